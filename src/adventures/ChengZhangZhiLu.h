#pragma once
// The story campaign, a tab of the training hub. This class holds showing it in the hub's
// content area and taking it out (its back, and the hub's close from any page); the
// chapters, rooms and fights come with the campaign itself.
#include "core/PlaceholderPanel.h"
#include "platform/Display.h"
#include "platform/Runtime.h"

class ChengZhangZhiLu : public PlaceholderPanel {
 public:
  static ChengZhangZhiLu& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  void clickBack() { PlaceholderPanel::close(); }

 private:
  ChengZhangZhiLu();
  template <class T>
  friend T& rt::instanceOf();
};
