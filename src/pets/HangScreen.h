#pragma once
// What the two hang screens share (the copy maps of MengRuJiangHu and the beast maps of
// MengRuJiangHuCW): the hang view with its countdown, heartbeat, narration, player and
// enemy lists, room change and rob log; the duration picker; the loot panel and the
// collect. Each screen derives from it and adds its own opening and the rules in which
// the two differ (which statics a reply writes, what a PK button does, how the loot is
// shown, the stamina rate, the start's fields).
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Scope.h"
#include "platform/Timer.h"
#include "utils/HangLoot.h"
#include "utils/HangStatics.h"

class ClickBox;
class PlayerBox;
class WenZiZhanDou;
class WuPingRongQi;

class HangScreen : public rt::Sprite, public HangStatics {
 public:
  static constexpr int kHeartTicks = 30;  // a heartbeat every 31st tick
  static constexpr double kEnemyRowSpace = 38;

  ~HangScreen() override;

  // The hang player key of the current child: uid "-" child "_" server.
  static std::string ownKey();
  // A reply's loot tally is an object, or empty (an empty list, or none).
  static bool isTally(const rt::Json& v);

  // ----- state, for the screens' owners and tests -----
  const rt::Json& hangState() const { return state_; }
  long long countdown() const { return countdown_; }
  int ticks() const { return ticks_; }
  bool timerRunning() const { return timer_->running(); }
  long long chosenTime() const { return chosenTime_; }
  int markedOption() const { return marked_; }
  WenZiZhanDou& narration() { return *narration_; }
  PlayerBox& players() { return *players_; }
  ClickBox& enemies() { return *enemies_; }
  WuPingRongQi& grid() { return *grid_; }
  rt::MovieClip* view() const { return mc_.get(); }

 protected:
  HangScreen(const std::string& screenName, const std::string& symbol, int mode);

  // ----- what the screens differ in -----
  // Stamina per hour of the map the picker opened for.
  virtual double staminaRate() const = 0;
  // The fields of HangStart for the picked map and duration.
  virtual rt::Json startFields(long long seconds) const = 0;
  // After a start reply's redraw.
  virtual void afterStart() {}
  // Whether a heartbeat writes POWER and HATRED (and redraws their labels).
  virtual bool heartWritesStatics() const = 0;
  // A player row's PK button.
  virtual void clickPlayer(const rt::Json& entry) = 0;
  // How a collect shows its tally, and what follows it.
  virtual HangLoot::Grid collectGrid() const = 0;
  virtual void afterCollect() {}
  // A tap on the loot panel after a collect.
  virtual void closeCollectPanel() = 0;

  // Redraws the hang view from a scene reply ({self, users}).
  virtual void redraw(const rt::Json& data) = 0;

  // ----- shared operations -----
  // Wires the hang view, picker, loot panel, lists and timer for this open.
  void wireHang();
  // Ends an open: the timer, the narration, the listeners and the waits go.
  void endHang();
  void drawLabels();
  // The hang part of a redraw, for a hang on `row`: the view, the lists, the narration
  // and the countdown (UPID and ROOMID are set by then).
  void drawHang(const rt::Json& row, const rt::Json& users);
  // The state of a redraw reply ({self, users}); false for a reply without them.
  static bool isScene(const rt::Json& data);
  void openPicker(const rt::Json& row);
  void closePicker();
  void sendSceneInfo(std::function<void(const rt::Json&)> then);
  // The loot panel: a collect (logo 1) or a rob result (won: logo 2, lost: logo 3).
  void showCollect(const rt::Json& tally, const rt::Json& coin);
  void showRobResult(const rt::Json& tally, bool won);
  void clearHangLists();
  void stopCountdown();

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Sprite* start_mc_ = nullptr;
  rt::Sprite* select_mc_ = nullptr;
  rt::Sprite* gua_ = nullptr;
  rt::MovieClip* head_mc_ = nullptr;
  rt::TextField* player_name_txt_ = nullptr;
  rt::TextField* up_id_txt_ = nullptr;
  rt::TextField* room_id_txt_ = nullptr;
  rt::TextField* time_txt_ = nullptr;
  rt::TextField* pk_time_ = nullptr;
  rt::TextField* txt_ = nullptr;
  rt::TextField* item_txt_ = nullptr;
  rt::MovieClip* gua_bt_ = nullptr;
  rt::Sprite* random_bt_ = nullptr;
  rt::Sprite* rob_bt_ = nullptr;
  rt::Sprite* time_bt_[3] = {};
  rt::TextField* time_txt_opt_[3] = {};
  rt::TextField* power_txt_opt_[3] = {};
  rt::DisplayObject* chen_[3] = {};
  rt::Sprite* yes_bt_ = nullptr;
  rt::Sprite* no_bt_ = nullptr;
  rt::Sprite* award_mc_ = nullptr;
  rt::DisplayObject* light_mc_ = nullptr;
  rt::MovieClip* logo_ = nullptr;
  rt::TextField* show_txt_ = nullptr;
  rt::DisplayObject* coin_mc_ = nullptr;
  rt::TextField* coin_txt_ = nullptr;
  rt::TextField* power_txt_ = nullptr;
  rt::TextField* hatred_txt_ = nullptr;

  std::unique_ptr<WenZiZhanDou> narration_;
  std::shared_ptr<PlayerBox> players_;
  std::shared_ptr<ClickBox> enemies_;
  std::shared_ptr<WuPingRongQi> grid_;

  rt::Json state_ = rt::Json::object();  // HangState of the current child
  rt::Json pickRow_ = rt::Json::object();  // the map the picker opened for
  long long countdown_ = 0;
  bool panelIsCollect_ = false;
  rt::Scope open_;   // one opening: taps, replies, the fight waited for
  rt::Scope fight_;  // the replay's close, while one is waited for

 private:
  void onTick();
  void sendHeart();
  void HangHeart(const rt::Json& data);
  void clickGua();
  void HangStop(const rt::Json& data);
  void clickRandom();
  void HangRandRoom(const rt::Json& data);
  void clickRobLog();
  void sendEnemyList();
  void HangEnemyList(const rt::Json& data);
  void clickEnemyDel(const rt::Json& enemy);
  void clickOption(int i);
  void clickYes();
  void HangStart(const rt::Json& data);
  void clickAward();
  void drawTime();

  std::shared_ptr<rt::Timer> timer_;
  int ticks_ = 0;  // counted across stops and starts of the timer
  long long options_[3] = {};
  double pickerY_ = 0;
  int marked_ = 0;          // the option marked since the picker opened, 0 none
  long long chosenTime_ = 0;  // kept from one opening of the picker to the next
  rt::Scope life_;
};
