#pragma once
// The NPC sect hall of the current child (whose `sect_id` is above 0). This class holds
// opening it; the ranks, duties and skills come with the hall itself.
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class MenPaiXT : public rt::Sprite {
 public:
  static MenPaiXT& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  void close();
  bool isOpen() const { return parent() != nullptr; }
 private:
  MenPaiXT();
  template <class T>
  friend T& rt::instanceOf();

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Scope open_;
};
