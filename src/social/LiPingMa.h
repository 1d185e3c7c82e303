#pragma once
// The gift-code dialog (LPM_MC): the player types a code and the reward popup shows and
// books what it gives. Opened from the notice board's gift-code button.
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class LiPingMa : public rt::Sprite {
 public:
  static LiPingMa& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  void close();
  bool isOpen() const { return parent() != nullptr; }

 private:
  LiPingMa();
  template <class T>
  friend T& rt::instanceOf();
  void clickRedeem();
  void GiftCode(const rt::Json& data);

  std::shared_ptr<rt::MovieClip> mc_;
  rt::TextField* num_txt_ = nullptr;
  rt::Sprite* yaoqing_bt_ = nullptr;
  rt::Sprite* back_ = nullptr;
  rt::Scope open_;
};
