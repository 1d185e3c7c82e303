#pragma once
// The daily tasks overview. This class holds opening it, which asks for the day's tasks;
// the task rows and their tips come with the screen itself.
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class MeiRiRenWu : public rt::Sprite {
 public:
  static MeiRiRenWu& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  void close();
  bool isOpen() const { return parent() != nullptr; }
 private:
  MeiRiRenWu();
  template <class T>
  friend T& rt::instanceOf();

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Scope open_;
};
