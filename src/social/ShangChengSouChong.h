#pragma once
// The first-purchase packs: the "pay" rows of shelf 7, bought for premium currency like
// the mall's packs, reached from the HUD's first-purchase button only. A purchase
// takes that button off the HUD and closes the screen; the list is made once.
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class ClickBox;

class ShangChengSouChong : public rt::Sprite {
 public:
  static constexpr long long kShelf = 7;

  static ShangChengSouChong& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  void close();
  bool isOpen() const { return parent() != nullptr; }
  ClickBox& list() const { return *list_; }

 private:
  // The coin and premium-currency counts of the purse, shown.
  void showPurse();
  ShangChengSouChong();
  template <class T>
  friend T& rt::instanceOf();

  void clickUse(const rt::Json& row);
  void Pay(const rt::Json& data);

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Sprite* close_mc_ = nullptr;
  rt::Sprite* back_ = nullptr;
  rt::TextField* coin_txt_ = nullptr;
  rt::TextField* money_txt_ = nullptr;
  rt::Sprite* addYb_ = nullptr;
  rt::Sprite* pay_mc_ = nullptr;
  std::shared_ptr<ClickBox> list_;
  double restY_ = 0;
  std::string selected_;
  rt::Scope life_;
  rt::Scope open_;
};
