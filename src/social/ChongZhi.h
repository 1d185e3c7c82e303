#pragma once
// The premium-currency top-up: the packs of the "recharge" table, each bought for real
// money. A tap asks the game server for an order (`Recharge`) and hands it to the
// publisher's SDK (AdInterface::buy), which takes the payment and tells the client
// nothing; the currency comes when the game server confirms the order
// (AdInterface::startVerifyPay), which opens this screen again with the new balance.
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class ClickBox;

class ChongZhi : public rt::Sprite {
 public:
  static ChongZhi& getInstance();
  // Opens the screen in the parent; opened again while open it comes to the front
  // with the balance shown anew.
  void show(rt::DisplayObjectContainer& parent);
  void close();
  bool isOpen() const { return parent() != nullptr; }
  std::string balanceText() const;
  ClickBox& list() const { return *list_; }

 private:
  // The premium-currency count of the purse, shown.
  void showPurse();
  ChongZhi();
  template <class T>
  friend T& rt::instanceOf();

  void clickUse(const rt::Json& row);
  void Recharge(const rt::Json& data);

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Sprite* close_mc_ = nullptr;
  rt::Sprite* back_ = nullptr;
  rt::TextField* money_txt_ = nullptr;
  rt::Sprite* pay_mc_ = nullptr;
  std::shared_ptr<ClickBox> list_;
  double restY_ = 0;

  // The row last tapped, which the order's reply pays for.
  std::string type_id_;
  std::string money_;
  std::string propsName_;
  rt::Scope open_;
};
