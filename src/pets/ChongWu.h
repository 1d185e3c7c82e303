#pragma once
// The pets screen. This class holds the redraw after a snapshot and opening the screen
// on a starting tab; its five lists come with the screen itself.
#include <memory>

#include "core/PlaceholderPanel.h"
#include "platform/Display.h"
#include "platform/Runtime.h"

class ChongWu : public PlaceholderPanel {
 public:
  static ChongWu& getInstance();
  void setData();
  void show(rt::DisplayObjectContainer& parent, int select = 0);
  int select() const { return select_; }

 private:
  ChongWu();
  template <class T>
  friend T& rt::instanceOf();

  int select_ = 0;
};
