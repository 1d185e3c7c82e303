#pragma once
// One plot of the herb garden, over the plot artwork `food_mc1` … `food_mc8`: the lock
// (`suo_mc`), the sow marker (`zhong_mc`), the harvest marker (`shou_mc`) and the plant
// (`food_mc`, frames 1 young, 2 grown, 3 ripe) with its label and time label. The
// garden draws a plot from its record and ticks its countdown; the plot only shows.
#include <string>

#include "platform/Display.h"

class GardenPlotItem {
 public:
  // Growth shows the grown stage for the last two hours.
  static constexpr long long kGrownFrom = 7200;

  GardenPlotItem() = default;
  // Looks the layers up once; a missing one fails loudly by name.
  explicit GardenPlotItem(rt::Sprite* plot);

  // Beyond the open plots: only the lock.
  void showLocked();
  // An open plot without a herb; the sow marker shows in the own garden only.
  void showEmpty(bool own);
  // A sown plot: the label `name` + "L" + grade and the stage by `dtime` (seconds until
  // ripe). A ripe plot shows its harvest marker when `marker`. True while still growing.
  bool showSown(const std::string& name, long long lv, long long dtime, bool marker);
  // One second of growth shown: the time text, the grown stage at exactly two hours
  // left and the ripe plant with its harvest marker at 0. True once ripe.
  bool tick(long long secondsLeft);
  // After a harvest: the plot is empty again and may be sown.
  void harvested();
  // After a theft: the marker goes, the plant stays.
  void stolen();

  rt::Sprite* view() const { return plot_; }
  rt::Sprite* suo_mc() const { return suo_mc_; }
  rt::Sprite* zhong_mc() const { return zhong_mc_; }
  rt::Sprite* shou_mc() const { return shou_mc_; }
  rt::MovieClip* food_mc() const { return food_mc_; }
  rt::TextField* name_txt() const { return name_txt_; }
  rt::DisplayObject* time_mc() const { return time_mc_; }
  rt::TextField* time_txt() const { return time_txt_; }
  // The stage shown: 1 young, 2 grown, 3 ripe.
  int stage() const { return food_mc_->currentFrame(); }

 private:
  void setTime(long long seconds);
  void ripe(bool marker);

  rt::Sprite* plot_ = nullptr;
  rt::Sprite* suo_mc_ = nullptr;
  rt::Sprite* zhong_mc_ = nullptr;
  rt::Sprite* shou_mc_ = nullptr;
  rt::MovieClip* food_mc_ = nullptr;
  rt::TextField* name_txt_ = nullptr;
  rt::DisplayObject* time_mc_ = nullptr;
  rt::TextField* time_txt_ = nullptr;
  double timeY_ = 0;  // the time label's height on a young plant
};
