/*
 * Fills the herb entries from the store, keeps one choice and sends it to be sown. open() resets
 * the choice and rewires the view, clickEntry() accepts unlocked herbs, clickSow() sends the
 * request, and its reply closes the panel before running the caller's callback. The sowing map is
 * read anew at each step, so the tap test and the request follow the store as it is then.
 */
#include "entry/GardenSeedPicker.h"

#include <string>

#include "core/HttpQQ.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "entry/ZhongCaiXiTong.h"
#include "utils/GameGlobals.h"

namespace {

const rt::Json& gardenSow() { return rt::jget(rt::jget(SignedIn::record(), "info"), "garden_sow"); }

}  // namespace

GardenSeedPicker::GardenSeedPicker(rt::Sprite* view) : view_(view) {
  for (int i = 1; i <= kHerbs; ++i) entries_[i - 1] = rt::child<rt::MovieClip>(view, "zz_" + std::to_string(i));
  mark_ = rt::child<rt::DisplayObject>(view, "mark");
  select_bt_ = rt::child<rt::Sprite>(view, "select_bt");
  back_bt_ = rt::child<rt::Sprite>(view, "back_bt");
  restY_ = view->y;
  view->visible = false;
}

// With "1:2000,2:3000", grade 1 starts at 2 and gives 2000, grade 2 starts at 9 and gives 3000. A
// grade below 1 or beyond the text yields an empty string; the bound also keeps substr from
// throwing.
std::string GardenSeedPicker::coinFigure(const std::string& lvCoin, long long g) {
  size_t at = 2 + static_cast<size_t>(g - 1) * 7;
  if (g < 1 || at >= lvCoin.size()) return "";
  return lvCoin.substr(at, 4);
}

void GardenSeedPicker::open(int pos, std::function<void(int)> sown) {
  open_.clear();
  pos_ = pos;
  sown_ = std::move(sown);
  chosen_ = 0;
  view_->visible = true;
  ScreenKit::slideIn(open_, *view_, restY_);
  fill();
  for (int i = 1; i <= kHerbs; ++i)
    ScreenKit::wireClick(open_, *entries_[i - 1], [this, i] { clickEntry(i); });
  ScreenKit::wireClick(open_, *select_bt_, [this] { clickSow(); });
  ScreenKit::wireClick(open_, *back_bt_, [this] { clickBack(); });
}

void GardenSeedPicker::fill() {
  mark_->visible = false;
  const rt::Json& sow = gardenSow();
  for (int i = 1; i <= kHerbs; ++i) {
    rt::MovieClip* e = entries_[i - 1];
    const rt::Json& row = ZhongCaiXiTong::herbRow(i);
    std::string key = std::to_string(i);
    bool open = rt::jobj(sow).contains(key);
    // A locked herb has no grade in the map and is shown with the coin figure of grade 1.
    long long g = open ? rt::jint(sow, key) : 1;
    e->gotoAndStop(open ? 1 : 2);
    rt::child<rt::MovieClip>(e, "bg")->gotoAndStop(open ? static_cast<int>(g) : 1);
    rt::child<rt::DisplayObject>(e, "suo")->visible = !open;
    std::string name = rt::jstr(row, "name");
    if (open) name += "[" + GameGlobals::word(GameGlobals::seedTypes, g) + "]";
    rt::child<rt::TextField>(e, "name_txt")->setText(name);
    rt::child<rt::TextField>(e, "coin_txt")->setText(coinFigure(rt::jstr(row, "lv_coin"), g));
    rt::child<rt::TextField>(e, "desc_txt")->setText(rt::jstr(row, "desc"));
  }
}

// A tap on a locked herb leaves an earlier choice and its mark as they were.
void GardenSeedPicker::clickEntry(int herb) {
  if (!rt::jobj(gardenSow()).contains(std::to_string(herb))) {
    TiShi::getInstance().show("请先通过培育解锁该植物哦", true, false);
    return;
  }
  chosen_ = herb;
  rt::MovieClip* e = entries_[herb - 1];
  mark_->x = e->x;
  mark_->y = e->y;
  mark_->visible = true;
}

void GardenSeedPicker::clickSow() {
  if (chosen_ == 0) {
    TiShi::getInstance().show("请先选择一种植物哦", true, false);
    return;
  }
  HttpQQ::toRequest(HttpQQ::GardenSow, open_.guard([this](const rt::Json& d) { GardenSow(d); }),
                    {{"id", chosen_}, {"lv", rt::jint(gardenSow(), std::to_string(chosen_))}, {"pos", pos_}});
}

void GardenSeedPicker::GardenSow(const rt::Json&) {
  // close() sets sown_ to null, so the callback is copied first. It runs last, so that it may open
  // the picker again without close() undoing that.
  int pos = pos_;
  auto sown = sown_;
  close();
  if (sown) sown(pos);
}

void GardenSeedPicker::clickBack() {
  close();
}

void GardenSeedPicker::close() {
  open_.clear();
  sown_ = nullptr;
  view_->visible = false;
  view_->y = restY_;
}
