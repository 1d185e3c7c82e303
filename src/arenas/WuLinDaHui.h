#pragma once
// The monthly sect tournament "武林大会": the last edition's winner while none runs; the
// sign-up page; the arena panel with the own sect's line-up and attack points and the
// list of signed sects (replays of the sects that are out); the stake panel with the
// current round's picks and the history of past rounds. The screen shows what the server
// sends and sends each action as one command; it keeps the three countdowns itself and
// asks again one second after one of them reaches 0.
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"
#include "platform/Timer.h"

class ClickBox;
class SectFightBox;

class WuLinDaHui : public rt::Sprite {
 public:
  static WuLinDaHui& getInstance();
  // Remembers the parent and asks for the state; the screen joins the parent with the reply.
  void show(rt::DisplayObjectContainer& parent);
  void close();
  bool isOpen() const { return parent() != nullptr; }

  rt::MovieClip* view() const { return mc_.get(); }
  const rt::Json& state() const { return data_; }
  const std::vector<std::string>& lineUp() const { return keys_; }
  long long remainingPoints() const { return remain_; }
  SectFightBox& sectList() const { return *sects_; }
  ClickBox& memberList() const { return *members_list_; }

 private:
  WuLinDaHui();
  template <class T>
  friend T& rt::instanceOf();

  // Replies.
  void SectArenaInfo(const rt::Json& d);
  void SectArenaSign();
  void SectBuildMembers(const rt::Json& d);
  void SectArenaTeamSort(const rt::Json& d);
  void SectArenaPointSort(const rt::Json& d);
  void SectArenaStake(const rt::Json& d);
  void SectArenaLog(const rt::Json& d);
  void sendInfo();

  // Buttons.
  void clickHelp();
  void clickSign();
  void clickLook();
  void clickSlot(int slot);
  void clickMember(const rt::Json& member);
  void clickPoint(int slot, int step);
  void clickStake();
  void clickPick(int row, int pick);
  void clickYes();
  void clickLog();
  void clickHistory(int step);
  void clickHistoryBack();
  void onTick();

  void wireBase();
  void wireRunning();
  void attach();
  void drawArena();
  void drawLineUp();
  void drawPoints();
  void drawStakeRows();
  void drawHistory();
  void openPicker();
  std::string roundText(long long r) const;

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Sprite* join_mc_ = nullptr;
  rt::Sprite* now_mc_ = nullptr;
  rt::Sprite* perv_mc_ = nullptr;
  rt::Sprite* arean_mc_ = nullptr;
  rt::Sprite* no_join_ = nullptr;
  rt::Sprite* join_info_mc_ = nullptr;
  rt::Sprite* apply_mc_ = nullptr;
  rt::Sprite* stake_mc_ = nullptr;
  rt::Sprite* now_stake_mc_ = nullptr;
  rt::Sprite* perv_stake_mc_ = nullptr;
  rt::MovieClip* yes_bt_ = nullptr;
  rt::TextField* type_txt_ = nullptr;
  rt::TextField* start_time_txt_ = nullptr;
  rt::TextField* sign_time_txt_ = nullptr;
  rt::TextField* stake_time_txt_ = nullptr;
  rt::TextField* round_txt_ = nullptr;
  rt::TextField* result_txt_ = nullptr;
  rt::TextField* all_num_txt_ = nullptr;
  std::shared_ptr<SectFightBox> sects_;
  std::shared_ptr<ClickBox> members_list_;
  std::shared_ptr<rt::Timer> timer_;
  double applyY_ = 0, stakeY_ = 0, pervY_ = 0;

  std::weak_ptr<rt::DisplayObject> parent_;
  rt::Json data_ = rt::Json::object();
  long long signDown_ = 0, startDown_ = 0, stakeDown_ = 0;
  std::vector<std::string> keys_;
  int slot_ = 1;
  long long remain_ = 0;
  rt::Json members_ = rt::Json::array();
  std::array<int, 5> picks_{};
  std::vector<std::pair<long long, rt::Json>> history_;  // round, that round's stakes (null: none)
  size_t cursor_ = 0;
  bool baseWired_ = false;
  bool runWired_ = false;
  rt::Scope open_;
};
