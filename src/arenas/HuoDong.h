#pragma once
// The activity hub. This class holds opening it on a tab: 1 daily, 2 weekly, 3 monthly,
// 0 the tab shown last (daily at first). The activities themselves come with the hub.
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class HuoDong : public rt::Sprite {
 public:
  static HuoDong& getInstance();
  void show(rt::DisplayObjectContainer& parent, int page = 0);
  void close();
  bool isOpen() const { return parent() != nullptr; }
  // The tab shown: 1 daily, 2 weekly, 3 monthly.
  int page() const { return page_; }

 private:
  HuoDong();
  template <class T>
  friend T& rt::instanceOf();

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Scope open_;
  int page_ = 1;
};
