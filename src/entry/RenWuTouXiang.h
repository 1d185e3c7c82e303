#pragma once
// The HUD portrait of the current child. This class holds its name line, which
// setData redraws from the store; the head, looks and child switcher come with it.
#include <memory>

#include "platform/Display.h"

class RenWuTouXiang : public rt::Sprite {
 public:
  static std::shared_ptr<RenWuTouXiang> create();
  void setData();

 private:
  RenWuTouXiang() = default;
  std::shared_ptr<rt::MovieClip> mc_;
  rt::TextField* txt_ = nullptr;
};
