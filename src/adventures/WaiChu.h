#pragma once
// The dice-board outing (外出): the current child walks a 56-square map against the server
// with a task to finish, outing stamina to spend, robbers and the map boss to fight, and
// properties and castles to buy, raise, sell, take, tax and collect from. Each tap on the
// die is one MapWalk; the screen plays the reply (flight, hops, countdown, replay, award)
// and ends the turn. The poll pauses while the outing is open.
#include <memory>
#include <string>

#include "adventures/DiceBoard.h"
#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class WaiChu : public rt::Sprite {
 public:
  static constexpr int kHelpPage = 31;
  static constexpr double kAwardPauseMs = 1500;
  static constexpr double kStripStayMs = 500;
  static constexpr double kMaxTax = 5, kTaxStep = 0.5;

  static WaiChu& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  // The back button: refused while a turn is under way.
  void clickBack();
  void close() { clickBack(); }

  bool isOpen() const { return parent() != nullptr; }
  DiceBoard& board() { return *board_; }
  bool hasTask() const { return hasTask_; }
  double taxValue() const { return tax_; }

  // ----- the rules the screen shows, also read by the tests -----
  // The text of a task's AwardString ("coin_100", "attr:hp_5", "fid:3_2", "5001_1").
  static std::string taskAwardText(const std::string& award);
  // The name of a walk or entrust award by its kind word.
  static std::string awardName(const rt::Json& award);
  // The name followed by "+" and a positive count, else by the count as it is.
  static std::string awardText(const rt::Json& award);
  // The award strip's sentence for the square's description, the award and whether a fight came.
  static std::string stripSentence(const std::string& desc, const rt::Json& award, bool fight);
  // round((rate − 1) × 100) with halves upward.
  static long long profit(double rate);
  // One step of the tax stepper, kept within 0 and 5.
  static double stepTax(double tax, int dir);

 private:
  WaiChu();
  template <class T>
  friend T& rt::instanceOf();

  // opening and drawing
  void MapInit(const rt::Json& data);
  void sendInit();
  void placeFigure(long long code);
  void drawBoard(int map);
  void drawBossLine(int map);
  void drawMarks(int map);
  void showNoTask();
  void showTask();
  // tasks
  void clickAccept();
  void TaskList(const rt::Json& data);
  void clickRefresh();
  void clickTaskRow(int i);
  void TaskAccept(const rt::Json& data);
  // a turn
  void clickDie();
  void MapWalk(const rt::Json& data);
  void landed();
  void fight();
  void fightClosed();
  void showAward();
  void turnEnd();
  void entrustPrompt(const std::string& lead);
  void TaskEntrust(const rt::Json& data);
  void afterTurn();
  // stamina, help, travel
  void openStamina();
  void MapBuyPower(const rt::Json& data);
  // properties and castles
  void openProperty();
  void openOwnCastle();
  void openLandingCastle();
  void fillTaxPart();
  void business(const std::string& act);
  void MapBusiness(const rt::Json& data);
  void clickCapture();
  void captureClosed(const rt::Json& fight);
  void clickSetTax();
  void clickCollect();
  void closeTaxPanel();
  void setCastleLine();
  void slide(rt::DisplayObject& panel);
  void showTax(rt::TextField& txt) const;

  rt::Scope open_;
  std::shared_ptr<rt::MovieClip> mc_;
  std::unique_ptr<DiceBoard> board_;
  rt::MovieClip* bg_ = nullptr;
  rt::Sprite* bottom_mc_ = nullptr;
  rt::Sprite* die_ = nullptr;
  rt::TextField* ti_txt_ = nullptr;
  rt::Sprite* help_bt_ = nullptr;
  rt::Sprite* jia_bt_ = nullptr;
  rt::Sprite* get_task_mc_ = nullptr;
  rt::TextField* name_txt_ = nullptr;
  rt::TextField* task_txt_ = nullptr;
  rt::Sprite* task_award_mc_ = nullptr;
  rt::TextField* task_award_txt_ = nullptr;
  rt::Sprite* accept_bt_ = nullptr;
  rt::Sprite* go_bt_ = nullptr;
  rt::Sprite* my_castle_bt_ = nullptr;
  rt::TextField* my_castle_txt_ = nullptr;
  rt::TextField* sw_txt_ = nullptr;
  rt::TextField* exp_txt_ = nullptr;
  rt::TextField* sect_txt_ = nullptr;
  rt::Sprite* accept_mc_ = nullptr;
  rt::Sprite* rw_[3] = {};
  rt::Sprite* shua_bt_ = nullptr;
  rt::Sprite* accept_back_ = nullptr;
  rt::Sprite* buyPowerMc_ = nullptr;
  rt::TextField* power_num_ = nullptr;
  rt::Sprite* huan_bt_ = nullptr;
  rt::Sprite* power_close_[2] = {};
  rt::Sprite* award_mc_ = nullptr;
  rt::TextField* award_txt_ = nullptr;
  rt::Sprite* boss_award_mc_ = nullptr;
  rt::TextField* boss_txt_ = nullptr;
  rt::Sprite* boss_mcc_ = nullptr;
  rt::Sprite* boss_close_ = nullptr;
  rt::Sprite* back_bt_ = nullptr;
  // the property panel
  rt::Sprite* buyMapMc_ = nullptr;
  rt::Sprite* buy_part_ = nullptr;
  rt::Sprite* sell_part_ = nullptr;
  // the castle panel
  rt::Sprite* castle_mc_ = nullptr;
  rt::Sprite* bulder_mc_ = nullptr;
  rt::DisplayObject* no_bulder_ = nullptr;
  rt::Sprite* sui_mc_ = nullptr;
  rt::Sprite* act_bt_ = nullptr;
  // the tax panel after a capture
  rt::Sprite* get_ok_mc_ = nullptr;

  rt::Scope replay_;  // waits for the replay's close
  bool isBuy_[DiceBoard::kLast + 1] = {};   // a property square of the drawn map
  bool isSell_[DiceBoard::kLast + 1] = {};  // owned by the child
  double restY_[6] = {};  // each sliding panel's place: choice, stamina, boss, property, castle, tax
  double stripY_ = 0;

  rt::Json init_;     // the opening record
  rt::Json map_;      // the current map record
  rt::Json walk_;     // the last walk record
  rt::Json award_;    // the pending award (null for none)
  rt::Json fight_;    // the pending fight (null for none)
  bool hasTask_ = false;
  long long taskId_ = 0;
  rt::Json offered_ = rt::Json::array();
  bool walked_ = false;
  bool collected_ = false;
  bool finished_ = false;
  bool bossAward_ = false;
  bool mapChanged_ = false;
  int drawnMap_ = 1;
  double tax_ = 1;
};
