#pragma once
// The daily riddle (DT_MC): one riddle a device day from the client's own set, judged
// on the device. A right answer claims the day's coin reward; sharing the riddle card to
// a WeChat chat claims a second, share reward. Its day, riddle and answered and shared
// marks live in the store, one per device. Closing dispatches GameEvent CLOSE.
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class DaTi : public rt::Sprite {
 public:
  static constexpr int kRiddles = 70;
  static constexpr double kClaimDelayMs = 1500;

  struct Riddle {
    const char* clue;
    const char* answer;
  };
  static const Riddle& riddle(int index);  // 0 to 69

  static DaTi& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  void close();
  // The day test: true when the device's day of the month differs from the stored one,
  // which it then takes, clearing the day's answered and shared marks.
  bool setDate();
  bool isOpen() const { return parent() != nullptr; }
  int riddleInForce() const { return ankInt_; }
  bool rewardShown() const;

 private:
  DaTi();
  template <class T>
  friend T& rt::instanceOf();

  void dayCheck();
  void showUnanswered();
  void showAnswered();
  void clickAnswer();
  void claimAnswer(bool repeat);
  void GiveCoin(const rt::Json& data, bool repeat);
  void clickShare();
  void shareResult(bool ok);
  void claimShare();
  void GiveCoinShare(const rt::Json& data);
  void clickHelp();
  void setBadges(bool shown);

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Sprite* ti_ = nullptr;
  rt::TextField* txt_ = nullptr;
  rt::TextField* an_txt_ = nullptr;
  rt::Sprite* bt_ = nullptr;
  rt::MovieClip* yes_mc_ = nullptr;
  rt::TextField* yes_txt_ = nullptr;
  rt::MovieClip* share_mc_ = nullptr;
  rt::Sprite* close_mc_ = nullptr;
  rt::Sprite* help_bt_ = nullptr;
  rt::Sprite* get_mc_ = nullptr;
  rt::MovieClip* get_share_mc_ = nullptr;
  rt::Sprite* get_close_mc_ = nullptr;

  int ankInt_ = 0;
  rt::Scope open_;
  rt::Scope share_;   // the one share result awaited
  rt::Scope claims_;  // the claims and their replies, which a close does not stop
};
