#pragma once
// The description of one thing by kind and id ({"item", id}, {"coin", 0}, {"fid",
// grade}). This class holds opening it; the icon, name and text come with the popup.
#include <memory>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"

class WuPingShuoMing : public rt::Sprite {
 public:
  static WuPingShuoMing& getInstance();
  void show(rt::DisplayObjectContainer& parent, const rt::Json& itemRef);
  bool isOpen() const { return parent() != nullptr; }
  const rt::Json& shown() const { return ref_; }

 private:
  WuPingShuoMing() { name = "WuPingShuoMing"; }
  template <class T>
  friend T& rt::instanceOf();
  rt::Json ref_;
};
