#pragma once
// The hang narration: a running hang told as a little story in the hang view, one line
// every 4 seconds. The child explores, a foe or a beast comes out, words are exchanged,
// the child fights (on a beast map: rushes at the prey) and finds loot or nothing, then
// rests until the next heartbeat brings a new story. A story's loot is what the newest
// heartbeat added to the hang's tally. The narration also keeps the loot list up to date.
// Mode 0 tells a copy map, mode 1 a beast map; each hang screen owns one.
#include <memory>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Scope.h"
#include "platform/Timer.h"

class WenZiZhanDou {
 public:
  static constexpr double kTickMs = 4000;
  static constexpr const char* kSeparator = "----------------------------------------<br>";

  WenZiZhanDou(rt::TextField* txt, rt::TextField* itemTxt, int mode = 0);

  // Resets the narration for the hang shown: its totals, and, while a hang is current
  // (MengRuJiangHu::UPID), its map, an empty queue, step 0 and the loot list.
  void initData(const rt::Json& tally, const rt::Json& coin);
  // One heartbeat's totals: queued for a story, its difference kept as the newest delta.
  void pushData(const rt::Json& tally, const rt::Json& coin);
  void startGuaJi();
  // Stops the timer and shows the child at rest.
  void stopGuaJi();

  int step() const { return step_; }
  size_t queued() const { return queue_; }
  bool running() const { return timer_->running(); }
  int mode() const { return mode_; }

 private:
  void onTick();
  void append(const std::string& html);
  std::string lootText() const;
  void drawLootList();
  bool storyHasLoot() const;
  std::string camp() const;

  rt::TextField* txt_;
  rt::TextField* item_txt_;
  int mode_;

  int step_ = 0;
  size_t queue_ = 0;
  rt::Json delta_ = rt::Json::object();  // newest heartbeat's difference
  long long deltaCoin_ = 0;
  rt::Json story_ = rt::Json::object();  // the delta of the story being told
  long long storyCoin_ = 0;
  rt::Json totals_ = rt::Json::object();
  long long totalCoin_ = 0;
  rt::Json mapRow_ = rt::Json::object();
  std::vector<std::string> monsters_;
  std::string monster_;
  std::string name_;  // the child's name, escaped for the narration

  std::shared_ptr<rt::Timer> timer_;
  rt::Scope life_;
};
