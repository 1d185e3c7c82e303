#pragma once
// The bounty hunt (悬赏): nine fugitives of the demon sect sit on the squares of the dice
// board; the child throws the server's die, hops and fights the fugitive it reaches, and
// the player chooses the fate of each one caught. A lost manual lies on the track as a side
// task. A hunter for hire at the stall finishes the rest for a price; its keeper chats.
// The poll pauses while the hunt is open.
#include <memory>
#include <string>

#include "adventures/DiceBoard.h"
#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class SweepBox;

class SSFEL : public rt::Sprite {
 public:
  static constexpr int kFugitives = 9;
  static constexpr int kKeepers = 5;
  static constexpr int kJoinHelp = 40, kBoardHelp = 42;
  static constexpr double kHireMs = 5000;

  static SSFEL& getInstance();
  ~SSFEL() override;
  void show(rt::DisplayObjectContainer& parent);
  // The back button: refused while a turn is under way.
  void clickBack();
  void close() { clickBack(); }

  bool isOpen() const { return parent() != nullptr; }
  DiceBoard& board() { return *board_; }
  int caught() const { return caught_; }
  int chats() const { return chats_; }
  SweepBox& results() { return *list_; }

  // The texts of a fate: its button, its success lead and its failure line (k from 1 to 4).
  static std::string fateButton(int k);
  static std::string fateSuccess(int k);
  static std::string fateFailure(int k);

 private:
  SSFEL();
  template <class T>
  friend T& rt::instanceOf();

  void MapArrestInit(const rt::Json& data);
  void drawFugitives();
  void applyCaught();
  void taskLine();
  void clickJoin();
  void clickDie();
  void MapArrestWalk(const rt::Json& data);
  void landed();
  void fightClosed();
  void turnEnd();
  void manualFound();
  void openCatch(long long pos);
  void openLoss();
  void MapArrestChoice(int k, const rt::Json& data);
  void closeResult();
  void chestNotice(const char* text);
  void openStall();
  void drawKeeper();
  void openHire();
  void clickRequirement(int k);
  void clickStart();
  void MapArrestEntrust(const rt::Json& data);
  void showResults();
  void closeResults();
  void slide(rt::DisplayObject& panel, double restY);
  std::string fugitiveName(long long pos) const;

  rt::Scope open_;
  rt::Scope page_;    // the stall page's controls, made anew with its frame
  rt::Scope replay_;  // waits for the replay's close
  std::shared_ptr<rt::MovieClip> mc_;
  std::unique_ptr<DiceBoard> board_;
  std::shared_ptr<SweepBox> list_;
  rt::Sprite* join_mc_ = nullptr;
  rt::Sprite* bottom_mc_ = nullptr;
  rt::Sprite* die_ = nullptr;
  rt::Sprite* back_mc_ = nullptr;
  rt::Sprite* get_task_mc_ = nullptr;
  rt::TextField* npc_num_txt_ = nullptr;
  rt::TextField* rw_num_txt_ = nullptr;
  rt::MovieClip* jieGuo_mc_ = nullptr;
  rt::TextField* show_txt_ = nullptr;
  rt::Sprite* close_bt_ = nullptr;
  rt::Sprite* type_mc_[4] = {};
  rt::MovieClip* panTan_mc_ = nullptr;
  rt::Sprite* award_mc_ = nullptr;
  double joinY_ = 0, resultY_ = 0, stallY_ = 0;

  rt::Json record_;  // the ArrestRecord
  rt::Json pass_;    // the caught list
  rt::Json manual_;  // the lost manual's award of the last walk or hire
  rt::Json fight_;
  rt::Json hired_;   // the hire's result rows
  long long pending_ = 0;
  int caught_ = 0;
  int chats_ = 0;
  int selected_ = 0;
  int hireType_ = 0;
  bool chest_ = false;
};
