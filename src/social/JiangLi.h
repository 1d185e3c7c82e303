#pragma once
// The HUD's slide-out reward panel, one display object that the HUD places and keeps.
// This class holds what the snapshot load drives: how far the panel opens and its
// open state; the four reward buttons come with the panel itself.
#include <memory>

#include "platform/Display.h"
#include "platform/Runtime.h"

class JiangLi : public rt::Sprite {
 public:
  static JiangLi& getInstance();
  // Recomputes how far the panel slides open from the store's `info`.
  void setData();
  // Puts the panel in its open position at once.
  void openJiangLiMc();
  double openWidth() const { return openWidth_; }
  bool isOpen = false;

 private:
  JiangLi();
  template <class T>
  friend T& rt::instanceOf();
  double openWidth_ = 404;
};
