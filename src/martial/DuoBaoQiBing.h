#pragma once
// Fragment robbing: up to three opponents the server offers and the tries left today; a
// fight is the server's, replayed, and a won one brings the scroll it names. The enemies
// tab lists who robbed the player, to strike back at or strike off; the log opens in the
// battle-log viewer. The screen plays its own music while open.
#include <array>
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class ClickBox;
class GameEvent;

class DuoBaoQiBing : public rt::Sprite {
 public:
  static constexpr int kCards = 3;
  static constexpr long long kTriesPerDay = 3;
  static constexpr double kListW = 520, kListH = 488, kRowPitch = 80;
  static constexpr const char* kMusic = "sound_jjcbg";
  static constexpr const char* kNoTries = "少侠还可以参加：\n\n以武会友（好友）\n华山论剑（竞技场）\n江湖奇遇（出游）";
  static constexpr const char* kLost = "对手太强，换个人试试？";

  static DuoBaoQiBing& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  void close();
  bool isOpen() const { return parent() != nullptr; }

  long long nowUid = 0;
  rt::Json nowRobInfo;
  std::string del_id;
  std::string nowSound;
  // Tries left as the last RobInfo gave them (3 − tries used).
  long long triesLeft() const { return tries_; }
  ClickBox* list() const { return tBox_.get(); }

 private:
  DuoBaoQiBing();
  template <class T>
  friend T& rt::instanceOf();

  void clickRobTab();
  void clickEnemyTab();
  void clickCard(int i);
  void forgetChoice();
  void clickChallenge();
  void rob(long long uid);
  void clickDelete(const rt::Json& enemy);
  void sendRobInfo();
  void RobInfo(const rt::Json& d);
  void RobPK(const rt::Json& d);
  void replayClosed();
  void RobEnemyList(const rt::Json& d);
  void clickLog();

  std::shared_ptr<rt::MovieClip> mc_;
  std::shared_ptr<ClickBox> tBox_;
  rt::Sprite* rb_mc_ = nullptr;
  rt::MovieClip* tz_mc_ = nullptr;
  rt::MovieClip* yy_mc_ = nullptr;
  rt::TextField* times_txt_ = nullptr;
  std::array<rt::MovieClip*, kCards> cards_{};
  std::array<long long, kCards> cardUids_{};
  int nowDS = -1;  // the chosen card; -1 = none
  long long tries_ = kTriesPerDay;
  rt::Scope open_;
  rt::Scope replay_;  // the wait for the replay's close
};
