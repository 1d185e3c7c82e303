#pragma once
// The weekly world boss "魔童降世": a demon child descends on one player's home; players
// sign up one child, duel the five elemental guardians beforehand for cultivation and an
// attack bonus, and at the set time every signed player fights the boss for 300 seconds.
// The server runs the event and its phases; the screen shows the phase it reports,
// counts the phase's countdown down on its own timer, asks again once it runs out,
// narrates the fight from the server's fighters and sends the sign-up and the duels.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"
#include "platform/Timer.h"

class ClickBox;

class MoTongJiangShi : public rt::Sprite {
 public:
  static constexpr int kGuardians = 5;
  static constexpr int kMoves = 5;
  static constexpr long long kFightSeconds = 300;

  static MoTongJiangShi& getInstance();

  void show(rt::DisplayObjectContainer& parent);
  void close();
  bool isOpen() const { return parent() != nullptr; }

  // The verdict of one exchange, the player's move element against the guardian's:
  // 1 a win, 2 a loss, 3 a draw.
  static int verdict(long long mine, long long theirs);
  // The result picture's frame for wins minus losses.
  static int resultFrame(long long balance);

  rt::MovieClip* view() const { return mc_.get(); }
  const rt::Json& state() const { return data_; }
  ClickBox& rankList() const { return *rank_list_; }

 private:
  MoTongJiangShi();
  template <class T>
  friend T& rt::instanceOf();

  struct Card {
    rt::Sprite* art = nullptr;
    double homeX = 0;
  };

  // Replies.
  void SoulInfo(const rt::Json& d);
  void SoulSign();
  void SoulRefreshSkill(const rt::Json& d);
  void SoulPkBossSkill(const rt::Json& d);
  void SoulRank(const rt::Json& d);

  // Buttons.
  void clickSign();
  void clickBoss();
  void clickGuardian(int g);
  void clickAttack();
  void clickInstantWin();
  void clickReroll();
  void clickRank();
  void clickHelp();
  void onTick();

  void sendInfo();
  void drawCaption();
  void hostCaption(bool arrived);
  void drawGuardians();
  void fillDuel(bool slideCards);
  void slideCardsOut();
  void narrate();
  void endText(const std::string& closing);
  void showLog();
  rt::Json& roundInfo();

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Sprite* rules_ = nullptr;      // shuoMing_mc
  rt::Sprite* sign_mc_ = nullptr;
  rt::Sprite* py_mc_ = nullptr;
  rt::Sprite* fight_mc_ = nullptr;
  rt::Sprite* pk_mc_ = nullptr;      // boss_pk_mc
  rt::Sprite* result_mc_ = nullptr;
  rt::Sprite* rank_mc_ = nullptr;
  rt::Sprite* award_mc_ = nullptr;
  rt::TextField* log_txt_ = nullptr;
  rt::TextField* sign_time_txt_ = nullptr;
  rt::MovieClip* boss_pic_ = nullptr;
  rt::DisplayObject* rules_rank_bt_ = nullptr;
  rt::DisplayObject* fight_rank_bt_ = nullptr;
  rt::DisplayObject* jinRu_mc_ = nullptr;
  rt::DisplayObject* qc_bt_ = nullptr;
  rt::TextField* hz_txt_ = nullptr;
  rt::MovieClip* hz_anim_ = nullptr;
  std::array<Card, kMoves> mine_{}, theirs_{};
  std::array<rt::MovieClip*, kMoves> badges_{};
  std::array<bool, kMoves> badgeSet_{};  // the badge holds a verdict of this filling
  std::shared_ptr<ClickBox> rank_list_;
  std::shared_ptr<rt::Timer> timer_;
  double pkY_ = 0, resultY_ = 0, rankY_ = 0, awardY_ = 0;
  std::string price_;

  rt::Json data_ = rt::Json::object();
  std::string bossKey_;  // the boss number, the key of the last good bossArr
  std::string bossName_, hostName_;
  long long signDown_ = 0, startDown_ = 0, fightDown_ = 0;
  int guardian_ = 1;
  rt::Json fighters_ = rt::Json::array();
  std::string log_;
  int counter_ = 0;
  bool infoInFlight_ = false;
  bool rolling_ = false;  // a reroll's wait or request is under way
  rt::Scope open_;
};
