#pragma once
// The activity hub. This class holds opening it on a tab: 1 daily, 2 weekly, 3 monthly,
// 0 the tab shown last (daily at first). The activities themselves come with the hub.
#include <memory>
#include <string>

#include "core/PlaceholderPanel.h"
#include "platform/Display.h"
#include "platform/Runtime.h"

class HuoDong : public PlaceholderPanel {
 public:
  static HuoDong& getInstance();
  void show(rt::DisplayObjectContainer& parent, int page = 0);
  // The tab shown: 1 daily, 2 weekly, 3 monthly.
  int page() const { return page_; }

 private:
  HuoDong();
  template <class T>
  friend T& rt::instanceOf();

  int page_ = 1;
};
