#pragma once
// The gem bag. This class holds the refresh after a snapshot; its five lists come
// with the gem bag itself.
#include <memory>

#include "platform/Display.h"
#include "platform/Runtime.h"

class CangKuBaoShi : public rt::Sprite {
 public:
  static CangKuBaoShi& getInstance();
  void setData();
  // Opens the gem bag on `parent`; its close dispatches GameEvent CLOSE.
  void show(rt::DisplayObjectContainer& parent);
  void close();

 private:
  CangKuBaoShi() { name = "CangKuBaoShi"; }
  template <class T>
  friend T& rt::instanceOf();
};
