#pragma once
// The battle replay, in the least form the screens that show fights need: both sides'
// names, lives and pets, the turns of the record written as a combat log one entry a
// second, a skip button, the winner line and a result panel whose back button leaves.
// The player's own side (`id` equal to the signed-in uid) is put on the left, the
// record's sides swapped in the copy it plays when needed. The battle music loops while
// it plays and the earlier loop comes back when it closes. It dispatches GameEvent
// CLOSE each time it is left; callers listen for that and stop listening when it comes.
#include <memory>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class PiKi : public rt::Sprite {
 public:
  static constexpr double kTickMs = 1000;
  static constexpr double kEndMs = 2000;

  static PiKi& getInstance();

  // Plays `obj.info`, a BattleRecord. `skip`: the end at once, then the screen closes
  // by itself 2 s later. `showSkip`: the skip button is offered while it plays.
  void show(rt::DisplayObjectContainer& parent, const rt::Json& obj, bool skip = false, bool showSkip = true);

  bool isOpen() const { return parent() != nullptr; }
  // The record as played (the player's side first).
  const rt::Json& record() const { return record_; }
  std::string logText() const;
  size_t entriesShown() const { return shown_; }
  size_t entryCount() const { return entries_.size(); }
  bool ended() const { return ended_; }

 private:
  PiKi();
  template <class T>
  friend T& rt::instanceOf();

  struct Entry {
    std::string text;
    long long life1 = 0, life2 = 0;
  };
  void prepare();
  void showEntry(const Entry& e);
  void setLives(long long left, long long right);
  void onTick();
  void clickSkip();
  void end();
  void clickBack();
  void close();

  std::shared_ptr<rt::MovieClip> mc_;
  rt::TextField* name_txt1_ = nullptr;
  rt::TextField* name_txt2_ = nullptr;
  rt::TextField* life_txt1_ = nullptr;
  rt::TextField* life_txt2_ = nullptr;
  rt::TextField* pet_txt1_ = nullptr;
  rt::TextField* pet_txt2_ = nullptr;
  rt::TextField* txt_ = nullptr;
  rt::Sprite* tiaoguo_mc_ = nullptr;
  rt::Sprite* over_mc_ = nullptr;
  rt::Sprite* back_bt_ = nullptr;

  rt::Json record_;
  std::vector<Entry> entries_;
  size_t shown_ = 0;
  bool skip_ = false;
  bool ended_ = false;
  std::string music_;  // the loop that played before the fight
  std::string log_;
  rt::Scope open_;
};
