#pragma once
// The family home. This class holds opening it; its callers open it only for an account
// with two children. The manor cities, the mine and the territory come with the home itself.
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class ShiJia : public rt::Sprite {
 public:
  static ShiJia& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  void close();
  bool isOpen() const { return parent() != nullptr; }
 private:
  ShiJia();
  template <class T>
  friend T& rt::instanceOf();

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Scope open_;
};
