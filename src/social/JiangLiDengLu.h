#pragma once
// The 30-day sign-in calendar (JLDL_MC). Each claim, today's or a bought make-up, takes
// the next unclaimed cell and the server grants its reward; the calendar draws the
// cells from `playerSign` of the store, which every claim's reply renews. Built once,
// from the "login_award" table, and kept for the run.
#include <array>
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class JiangLiDengLu : public rt::Sprite {
 public:
  static constexpr int kDays = 30;
  // The states a cell's `type_mc` shows, which a tap reads.
  enum CellState { kClaimed = 1, kMakeUp = 2, kClaim = 3, kLocked = 4 };

  static JiangLiDengLu& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  void close();
  // Claims today's reward, open or not; the reply is handled as a tap on the claim cell's.
  void startLoginAward();

  bool isOpen() const { return parent() != nullptr; }
  // The coin the next make-up costs after `bought` make-ups.
  static long long remedyPrice(long long bought);
  // A reward count as a cell writes it: whole thousands and "k" above 999.
  static std::string countText(long long num);
  std::string summary() const;
  int cellState(int day) const;  // 1 to 30

 private:
  JiangLiDengLu();
  template <class T>
  friend T& rt::instanceOf();

  struct Cell {
    rt::MovieClip* root = nullptr;
    rt::MovieClip* type_mc = nullptr;
    rt::MovieClip* biao_mc = nullptr;
  };
  void draw();
  void clickCell(int day);
  void clickRemedy();
  void LoginAward(const rt::Json& data);
  void LoginAwardRemedy(const rt::Json& data);
  void copySign(const rt::Json& data);
  static void popup(const std::string& title, const rt::Json& data);

  std::shared_ptr<rt::MovieClip> mc_;
  rt::TextField* txt_ = nullptr;
  rt::Sprite* back_ = nullptr;
  std::array<Cell, kDays> cells_;
  long long price_ = 0;  // of the make-up being confirmed, from the tap to the reply
  rt::Scope open_;
  rt::Scope claims_;  // replies, which land whether the calendar is open or not
};
