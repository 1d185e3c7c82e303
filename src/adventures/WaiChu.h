#pragma once
// The dice-board outing. This class holds opening it, which pauses the poll while it is
// open, and closing it; the board, the dice and their commands come with the outing itself.
#include "core/PlaceholderPanel.h"
#include "platform/Display.h"
#include "platform/Runtime.h"

class WaiChu : public PlaceholderPanel {
 public:
  static WaiChu& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  void close() override;

 private:
  WaiChu();
  template <class T>
  friend T& rt::instanceOf();
};
