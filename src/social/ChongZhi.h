#pragma once
// The premium-currency purchase screen. This class holds what the purchase
// confirmation needs: opening it in front with the premium balance, pausing the poll
// until it closes. The pack rows and `Recharge` come with the screen itself.
#include <memory>

#include "platform/Display.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class ChongZhi : public rt::Sprite {
 public:
  static ChongZhi& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  void close();
  std::string balanceText() const;

 private:
  ChongZhi();
  template <class T>
  friend T& rt::instanceOf();
  std::shared_ptr<rt::MovieClip> mc_;
  rt::TextField* yb_txt_ = nullptr;
  rt::Sprite* close_bt_ = nullptr;
  rt::Scope open_;
};
