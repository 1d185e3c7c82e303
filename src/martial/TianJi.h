#pragma once
// The sage's synthesis screen: scrolls for martial arts, pages for inner skills. This
// class holds opening it; the exchanges come with the screen itself.
#include <memory>

#include "platform/Display.h"
#include "platform/Runtime.h"

class TianJi : public rt::Sprite {
 public:
  static TianJi& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  bool isOpen() const { return parent() != nullptr; }

 private:
  TianJi() { name = "TianJi"; }
  template <class T>
  friend T& rt::instanceOf();
};
