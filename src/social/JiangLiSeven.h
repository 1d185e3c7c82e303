#pragma once
// The seven-day newcomer awards (JLQT_MC): one claim on each of seven different device
// dates. The cells come from the "seven_award" table once; the stamps and the claim
// button follow `seven_dates` of `playerSeven` and today's local date at each open.
#include <array>
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class JiangLiSeven : public rt::Sprite {
 public:
  static constexpr int kDays = 7;

  static JiangLiSeven& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  void close();
  bool isOpen() const { return parent() != nullptr; }
  bool claimShown() const { return receive_bt_->visible; }
  bool stamped(int cell) const;  // 0 to 6

 private:
  JiangLiSeven();
  template <class T>
  friend T& rt::instanceOf();
  void draw();
  void clickReceive();
  void AwardSeven(const rt::Json& data);

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Sprite* receive_bt_ = nullptr;
  rt::Sprite* close_mc_ = nullptr;
  std::array<rt::DisplayObject*, kDays> stamps_{};
  rt::Scope open_;
  rt::Scope claims_;
};
