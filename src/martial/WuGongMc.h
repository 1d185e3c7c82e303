#pragma once
// The martial-arts screen. This class holds the regrouping after a snapshot; the
// screen and its training modes come with it.
#include <memory>

#include "platform/Display.h"
#include "platform/Runtime.h"

class WuGongMc : public rt::Sprite {
 public:
  static WuGongMc& getInstance();
  void setData();
  // Records a learnt or improved art in the store's `wuXue`: a known art gains one layer
  // (and one cumulative layer) when `layer` is 0, else takes `layer`; past layer 9 the
  // layer wraps and the realm follows; `realm` and `total` above 0 replace them. An art
  // not yet known is appended at layer 1, realm 1. True when the art was known.
  bool changeItem(long long id, long long layer = 0, long long realm = 0, long long total = 0);
  // Removes art `id` from the store's `wuXue` (an art refined away); an absent id changes nothing.
  void delItem(long long id);
  // Opens the screen on `parent` in a mode: 1 the view, 2 training.
  void show(rt::DisplayObjectContainer& parent, int mode);
  int mode = 1;

 private:
  WuGongMc() { name = "WuGongMc"; }
  template <class T>
  friend T& rt::instanceOf();
};
