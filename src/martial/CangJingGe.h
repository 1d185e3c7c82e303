#pragma once
// The fragment-scroll collection. This class holds the refresh after the store's
// fragments changed; the collection screen comes with it.
#include <memory>

#include "platform/Display.h"
#include "platform/Runtime.h"

class CangJingGe : public rt::Sprite {
 public:
  static CangJingGe& getInstance();
  void setData();
  // Opens the collection on `parent`; with `pick` it only lets a scroll be chosen.
  void show(rt::DisplayObjectContainer& parent, bool pick = false);

 private:
  CangJingGe() { name = "CangJingGe"; }
  template <class T>
  friend T& rt::instanceOf();
};
