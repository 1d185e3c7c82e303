#pragma once
// The daily riddle. This class holds opening it, the riddle's day kept in the store
// and its close, which dispatches GameEvent CLOSE. The riddle, its answer and its
// share come with the screen itself.
#include <memory>

#include "platform/Display.h"
#include "platform/Runtime.h"

class DaTi : public rt::Sprite {
 public:
  static DaTi& getInstance();
  // Opens the riddle on `parent`; a new day of the month clears the day's answer.
  void show(rt::DisplayObjectContainer& parent);
  void close();
  bool isOpen() const { return parent() != nullptr; }

 private:
  DaTi() { name = "DaTi"; }
  template <class T>
  friend T& rt::instanceOf();
};
