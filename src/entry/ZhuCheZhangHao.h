#pragma once
// The account screen that follows the SDK sign-in on a device without an account:
// server choice, then parent and child, then the name. It reports the end of its
// road to the main class: GameEvent::JOIN_GAME when the chosen server already holds
// a role, GameEvent::OVER_CREAT when a role was created. This class holds what the
// main class needs of it (its three panels and their start positions); the panels'
// controls and commands come with the screen itself.
#include <memory>

#include "platform/Display.h"

class ZhuCheZhangHao : public rt::Sprite {
 public:
  static std::shared_ptr<ZhuCheZhangHao> create();
  // The server panel on screen, the parent-and-child and name panels off to the right.
  void setStart();

 private:
  ZhuCheZhangHao() = default;
  std::shared_ptr<rt::MovieClip> mc_;
  rt::Sprite* server_mc_ = nullptr;
  rt::Sprite* xb_mc_ = nullptr;
  rt::Sprite* xm_mc_ = nullptr;
};
