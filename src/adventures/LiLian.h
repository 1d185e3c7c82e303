#pragma once
// The training hub. This class holds opening it on a tab (1 idle hang, 2 arena, 3 story
// campaign, 4 rankings, 5 points exchange; 0 the tab used last, tab 1 at first), which
// pauses the poll until it closes. The tabs' contents come with the hub itself.
#include <memory>
#include <string>

#include "core/PlaceholderPanel.h"
#include "platform/Display.h"
#include "platform/Runtime.h"

class LiLian : public PlaceholderPanel {
 public:
  static LiLian& getInstance();
  void show(rt::DisplayObjectContainer& parent, int nowPage = 0);
  void close() override;
  int nowPage() const { return nowPage_; }

 private:
  LiLian();
  template <class T>
  friend T& rt::instanceOf();

  int nowPage_ = 1;
};
