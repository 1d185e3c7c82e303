#pragma once
// The notice board: type 1 shows the second row of `notice_info`, any other type the
// third; either close control removes it. The gift-code button comes with the board.
#include <memory>

#include "platform/Display.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class GongGaoPai : public rt::Sprite {
 public:
  static GongGaoPai& getInstance();
  void show(rt::DisplayObjectContainer& parent, int type);
  void close();

 private:
  GongGaoPai();
  template <class T>
  friend T& rt::instanceOf();
  std::shared_ptr<rt::MovieClip> mc_;
  rt::TextField* title_txt_ = nullptr;
  rt::TextField* show_txt_ = nullptr;
  rt::Sprite* close_ = nullptr;
  rt::Scope open_;
};
