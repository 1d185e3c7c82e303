/*
 * Switches a plot's layers between locked, empty, growing and ripe. showSown sets the stage from
 * the seconds left, and while it returns true the plot expects tick calls until one returns true.
 * Both reach the ripe look through ripe.
 */
#include "Item/GardenPlotItem.h"

#include "utils/GameGlobals.h"

namespace {
constexpr double kGrownRaise = 36;  // the grown plant is taller: its time label sits higher
}

// The show methods use these pointers unchecked, so a default-constructed plot must not be drawn.
GardenPlotItem::GardenPlotItem(rt::Sprite* plot) : plot_(plot) {
  suo_mc_ = rt::child<rt::Sprite>(plot, "suo_mc");
  zhong_mc_ = rt::child<rt::Sprite>(plot, "zhong_mc");
  shou_mc_ = rt::child<rt::Sprite>(plot, "shou_mc");
  food_mc_ = rt::child<rt::MovieClip>(plot, "food_mc");
  name_txt_ = rt::child<rt::TextField>(food_mc_, "name_txt");
  time_mc_ = rt::child<rt::DisplayObject>(food_mc_, "time_mc");
  time_txt_ = rt::child<rt::TextField>(time_mc_, "txt");
  // Read once, before the label is moved; later positions are worked out from it, so repeated
  // raises do not add up.
  timeY_ = time_mc_->y;
  food_mc_->gotoAndStop(1);
}

void GardenPlotItem::showLocked() {
  suo_mc_->visible = true;
  zhong_mc_->visible = false;
  shou_mc_->visible = false;
  food_mc_->visible = false;
}

void GardenPlotItem::showEmpty(bool own) {
  suo_mc_->visible = false;
  food_mc_->visible = false;
  shou_mc_->visible = false;
  zhong_mc_->visible = own;
}

bool GardenPlotItem::showSown(const std::string& name, long long lv, long long dtime, bool marker) {
  suo_mc_->visible = false;
  zhong_mc_->visible = false;
  shou_mc_->visible = false;
  food_mc_->visible = true;
  name_txt_->setText(name + "L" + std::to_string(lv));
  time_mc_->visible = true;
  if (dtime <= 0) {
    ripe(marker);
    return false;
  }
  // With 7201 seconds left the plant is young; with 7200 it is grown and its label sits 36 higher.
  food_mc_->gotoAndStop(dtime > kGrownFrom ? 1 : 2);
  time_mc_->y = dtime > kGrownFrom ? timeY_ : timeY_ - kGrownRaise;
  setTime(dtime);
  return true;
}

bool GardenPlotItem::tick(long long secondsLeft) {
  setTime(secondsLeft);
  // Only the exact value 7200 changes the stage here, so the countdown must go in single seconds:
  // a step from 7201 to 7199 would leave the young plant on show.
  if (secondsLeft == kGrownFrom) {
    food_mc_->gotoAndStop(2);
    time_mc_->y = timeY_ - kGrownRaise;
  }
  if (secondsLeft > 0) return false;
  ripe(true);
  return true;
}

// The plant is hidden but its frame is not reset, so stage() still gives the old stage.
void GardenPlotItem::harvested() {
  shou_mc_->visible = false;
  food_mc_->visible = false;
  zhong_mc_->visible = true;
}

void GardenPlotItem::stolen() { shou_mc_->visible = false; }

void GardenPlotItem::setTime(long long seconds) { time_txt_->setText(GameGlobals::returnTime(seconds) + "成熟"); }

void GardenPlotItem::ripe(bool marker) {
  time_mc_->visible = false;
  food_mc_->gotoAndStop(3);
  shou_mc_->visible = marker;
}
