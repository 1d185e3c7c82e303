#pragma once
// The first-play story, made new for each creation of a role; it dispatches
// GameEvent::CLOSE when it has ended, and the main class then loads the account.
// The story's own scenes come with it; until then it ends on the frame after it begins.
#include <memory>

#include "platform/Display.h"

class YinDao : public rt::Sprite {
 public:
  static std::shared_ptr<YinDao> create();

 private:
  YinDao() = default;
};
