#pragma once
// The first-purchase packs. This class holds opening them, which pauses the poll until
// they close; the packs, their purchase and the HUD button's removal come with the screen itself.
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class ShangChengSouChong : public rt::Sprite {
 public:
  static ShangChengSouChong& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  void close();
  bool isOpen() const { return parent() != nullptr; }
 private:
  ShangChengSouChong();
  template <class T>
  friend T& rt::instanceOf();

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Scope open_;
};
