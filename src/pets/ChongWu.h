#pragma once
// The pets screen. This class holds the redraw after a snapshot and opening the screen
// on a starting tab; its five lists come with the screen itself.
#include <memory>

#include "platform/Display.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class ChongWu : public rt::Sprite {
 public:
  static ChongWu& getInstance();
  void setData();
  void show(rt::DisplayObjectContainer& parent, int select = 0);
  void close();
  bool isOpen() const { return parent() != nullptr; }
  int select() const { return select_; }

 private:
  ChongWu();
  template <class T>
  friend T& rt::instanceOf();

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Scope open_;
  int select_ = 0;
};
