/*
 * Keeps a column of tab buttons and one list per tab, pooled by position, with one list on show at
 * a time. attach has to come first, since rebuild and showList do nothing without the holders.
 * After a rebuild, select or keepSelection settles `tab_`, and showList puts that tab's list into
 * the holder. wire lends the object the scope of an open screen, which brings the taps and the
 * slide-in, and close lets go of it.
 */
#include "Item/TabLists.h"

#include "Item/QH_bt1.h"
#include "Item/WuGongBox.h"
#include "core/ScreenKit.h"
#include "gevent/GameEvent.h"
#include "platform/Tween.h"

namespace {
constexpr double kListRise = 100;
}

TabLists::TabLists(double pitch, double listW, double listH, bool isInner, std::function<int()> filter)
    : pitch_(pitch), listW_(listW), listH_(listH), isInner_(isInner), filter_(std::move(filter)) {}

void TabLists::attach(rt::DisplayObjectContainer& tabs, rt::DisplayObjectContainer& lists) {
  tabsMc_ = &tabs;
  listMc_ = &lists;
}

WuGongBox* TabLists::box(size_t i) const { return i < boxes_.size() ? boxes_[i].get() : nullptr; }
QH_bt1* TabLists::tab(size_t i) const { return i < tabBts_.size() ? tabBts_[i].get() : nullptr; }

void TabLists::rebuild(const std::vector<Tab>& tabs) {
  if (!tabsMc_) return;
  tabsMc_->removeChildren();
  listMc_->removeChildren();
  // The pools do not shrink: going from 5 tabs to 3 leaves 5 buttons and lists with `shown_` at 3,
  // so checks against the pool size alone do not tell whether a tab is listed.
  shown_ = tabs.size();
  for (size_t i = 0; i < tabs.size(); ++i) {
    if (i >= tabBts_.size()) {
      tabBts_.push_back(std::make_shared<QH_bt1>());
      tabBts_[i]->name = "tab" + std::to_string(i);
    }
    if (i >= boxes_.size()) {
      boxes_.push_back(std::make_shared<WuGongBox>(listW_, listH_));
      boxes_[i]->name = "list" + std::to_string(i);
      // A list made during an open was not there for the loop in wire, so its row taps are wired
      // here; one made while closed waits for the next wire.
      if (open_) wireBox(*boxes_[i]);
    }
    QH_bt1& bt = *tabBts_[i];
    bt.y = pitch_ * static_cast<double>(i);
    bt.setLabel(tabs[i].label);
    bt.select(false);
    // clickTab reads the tab's position back from `n`.
    bt.n = static_cast<int>(i);
    tabsMc_->addChild(tabBts_[i]);
    static const std::vector<rt::Json> kNone;
    boxes_[i]->setData(tabs[i].records ? *tabs[i].records : kNone, isInner_);
  }
}

void TabLists::select(size_t i) {
  if (tab_ < tabBts_.size()) tabBts_[tab_]->select(false);
  tab_ = i;
  if (tab_ < tabBts_.size() && tab_ < shown_) tabBts_[tab_]->select(true);
}

void TabLists::keepSelection() {
  // With 3 tabs left, a selection of 4 becomes 2. No tabs gives 0, tested apart because 0 - 1
  // would wrap round in size_t.
  if (tab_ >= shown_) tab_ = shown_ == 0 ? 0 : shown_ - 1;
  if (open_ && tab_ < tabBts_.size() && shown_ > 0) tabBts_[tab_]->select(true);
}

void TabLists::showList() {
  if (!listMc_) return;
  listMc_->removeChildren();
  if (shown_ == 0 || tab_ >= boxes_.size()) return;  // nothing listed: no tab and no list
  WuGongBox& box = *boxes_[tab_];
  box.showType(filter_ ? filter_() : 0);
  listMc_->addChild(boxes_[tab_]);
  box.x = 0;
  // Without an open there is no scope to run the tween in, so the end values are set at once; they
  // also undo a slide that was cut short.
  if (!open_) {
    box.y = 0;
    box.alpha = 1;
    return;
  }
  box.y = kListRise;
  box.alpha = 0;
  rt::tween(boxes_[tab_]).y(0).alpha(1).ease(rt::Ease::StrongOut).in(*open_).over(0.5);
}

void TabLists::wire(rt::Scope& open, RowTap tap) {
  open_ = &open;
  tap_ = std::move(tap);
  if (tabsMc_) open.on<rt::MouseEvent>(*tabsMc_, rt::MouseEvent::CLICK, [this](rt::MouseEvent& e) { clickTab(e); });
  for (auto& box : boxes_) wireBox(*box);
}

void TabLists::wireBox(WuGongBox& box) {
  // `tap_` is looked up at the time of the tap, and the test covers a tap that comes after close
  // has cleared it.
  open_->on<GameEvent>(box, GameEvent::CLICK_THIS, [this](GameEvent& e) {
    if (tap_) tap_(e);
  });
}

void TabLists::close(bool emptyList) {
  if (tab_ < tabBts_.size()) tabBts_[tab_]->select(false);
  if (emptyList && listMc_) listMc_->removeChildren();
  open_ = nullptr;
  tap_ = nullptr;
}

void TabLists::clickTab(rt::MouseEvent& e) {
  QH_bt1* bt = nullptr;
  // The target may be a child of the button, so the walk goes up the parents to the first QH_bt1;
  // a click that hits no button ends at null and is ignored.
  for (auto* o = dynamic_cast<rt::DisplayObject*>(e.target); o && !bt; o = o->parent()) bt = dynamic_cast<QH_bt1*>(o);
  if (!bt) return;
  ScreenKit::clickSound();
  select(static_cast<size_t>(bt->n));
  showList();
}
