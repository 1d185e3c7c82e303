#pragma once
// The arena: a rank ladder on which the server offers up to five opponents. One screen
// serves the current child's personal ladder (a tab of the training hub, single fights)
// and the household's family ladder (over the family home, team fights). A challenge is
// fought by the server; the screen replays it, shows the result card and asks for the
// ladder again. Ranks, challenges left and outcomes are the server's.
#include <array>
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class RankBox;

class JingJiChang : public rt::Sprite {
 public:
  static constexpr int kSlots = 5;
  static constexpr double kRefreshLockMs = 3000;
  static constexpr long long kUnrankedAbove = 2000;
  static constexpr int kPersonalHelp = 6, kFamilyHelp = 20;
  static inline const std::string kFamilySuffix = "·世家";

  static bool isShow;  // true from show until clickBack

  static JingJiChang& getInstance();
  // `family`: the family ladder, else the personal one; `isChange`: keep the ladder shown
  // last instead of fetching it again (personal ladder only).
  void show(rt::DisplayObjectContainer& parent, bool family = false, bool isChange = false);
  void clickBack();
  void close() { clickBack(); }
  bool family() const { return family_; }

  rt::MovieClip* view() const { return mc_.get(); }
  RankBox& leaders() const { return *rank_box_; }
  const rt::Json& ladder() const { return data_; }
  long long selectedRank() const { return frank_; }
  bool refreshLocked() const { return refreshLock_; }

 private:
  JingJiChang();
  template <class T>
  friend T& rt::instanceOf();

  struct Slot {
    rt::Sprite* clip = nullptr;
    rt::MovieClip* head = nullptr;
    rt::TextField* name = nullptr;
    rt::TextField* rank = nullptr;
    long long frank = 0;
  };

  // Replies.
  void ArenaInfo(const rt::Json& d);
  void ArenaPK(const rt::Json& d);

  // Buttons.
  void clickSlot(int i);
  void clickChallenge();
  void clickRefresh();
  void clickRecords();
  void clickHelp();

  void askLadder();
  void replayClosed();
  std::string suffix() const { return family_ ? kFamilySuffix : std::string(); }

  std::shared_ptr<rt::MovieClip> mc_;
  rt::DisplayObject* bg_ = nullptr;
  rt::Sprite* close_bt_ = nullptr;
  rt::MovieClip* title_mc_ = nullptr;
  rt::TextField* name_txt_ = nullptr;
  rt::MovieClip* head_mc_ = nullptr;
  rt::TextField* myRank_txt_ = nullptr;
  rt::TextField* times_txt_ = nullptr;
  rt::TextField* lucky_num_ = nullptr;
  rt::Sprite* jjcjl_bt_ = nullptr;
  rt::Sprite* help_bt_ = nullptr;
  rt::Sprite* refresh_ = nullptr;
  std::array<Slot, kSlots> slots_;
  std::shared_ptr<RankBox> rank_box_;

  bool family_ = false;
  rt::Json data_ = rt::Json::object();
  int selected_ = -1;
  long long frank_ = 0;
  std::shared_ptr<rt::Json> pk_;  // the challenge reply, until its replay closes
  bool awaitingReplay_ = false;
  bool refreshLock_ = false;
  std::string music_;  // the loop that played before the arena's
  rt::Scope open_;
};
