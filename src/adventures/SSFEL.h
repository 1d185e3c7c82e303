#pragma once
// The bounty-hunt board. This class holds opening it, which pauses the poll while it is
// open, and closing it; the join panel, the board and its commands come with the bounty
// hunt itself.
#include "core/PlaceholderPanel.h"
#include "platform/Display.h"
#include "platform/Runtime.h"

class SSFEL : public PlaceholderPanel {
 public:
  static SSFEL& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  void close() override;

 private:
  SSFEL();
  template <class T>
  friend T& rt::instanceOf();
};
