#pragma once
// The inner-skill screen. This class holds the regrouping after a snapshot and opening
// it; the lists come with the screen itself.
#include <memory>

#include "core/PlaceholderPanel.h"
#include "platform/Display.h"
#include "platform/Runtime.h"

class NeiGong : public PlaceholderPanel {
 public:
  static NeiGong& getInstance();
  // False when the store holds no inner skills.
  bool setData();
  void show(rt::DisplayObjectContainer& parent);

 private:
  NeiGong();
  template <class T>
  friend T& rt::instanceOf();
};
