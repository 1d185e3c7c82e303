/*
 * Shows a manual whose chapters are the frames of one page clip, with tab clips that mark the
 * choice. Both ways of opening run through show(), which wires the controls and resets to chapter
 * 0. open_ holds the listeners and the slide of one opening, while drag_ serves the dragging of
 * the page and is cleared at every page change and on leaving.
 */
#include "entry/BangZhu.h"

#include <iostream>
#include <string>

#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "entry/ManualPage.h"

namespace {
using manual_page::kPageTop;
using manual_page::kPageX;
}  // namespace

BangZhu& BangZhu::getInstance() { return rt::instanceOf<BangZhu>(); }

BangZhu::BangZhu() {
  root_ = LoadSwf::Instance().getSwfElement("BZ_MC");
  for (int k = 0; k < kChapters; ++k) {
    tabs_[k] = rt::child<rt::MovieClip>(root_.get(), "x" + std::to_string(k));
    tabs_[k]->gotoAndStop(1);
  }
  txt_mc_ = rt::child<rt::MovieClip>(root_.get(), "txt_mc");
  back_ = rt::child<rt::Sprite>(root_.get(), "back");
  tuo_mc_ = rt::child<rt::Sprite>(root_.get(), "tuo_mc");
  choose(0);
  showPage(0);
}

// Whether the tab chosen in an earlier opening keeps its look is ours to say: every
// opening shows chapter 0 with its own tab chosen, so the tabs always tell the truth.
void BangZhu::choose(int k) {
  // Frame 1 is the plain look, frame 2 the chosen one. The old tab is reset before tab_ changes,
  // as tab_ is the only record of which one is lit.
  tabs_[tab_]->gotoAndStop(1);
  tab_ = k;
  tabs_[tab_]->gotoAndStop(2);
}

void BangZhu::showPage(int k) {
  // Ends a running drag before the page goes back to its top, or the pointer would go on pulling
  // the new chapter. Frames count from 1, so chapter 5 is frame 6.
  txt_mc_->stopDrag();
  drag_.clear();
  txt_mc_->gotoAndStop(k + 1);
  txt_mc_->x = kPageX;
  txt_mc_->y = kPageTop;
}

void BangZhu::open(rt::DisplayObjectContainer& mc) {
  open_.clear();
  if (root_->parent()) root_->removeFromParent();
  mc.addChild(root_);
  root_->x = -20;
  rt::tween(root_).x(0).ease(rt::Ease::StrongOut).in(open_).over(0.5);
  ScreenKit::wireClick(open_, *back_, [this] { clickBack(); });
  open_.on<rt::MouseEvent>(*tuo_mc_, rt::MouseEvent::MOUSE_DOWN, [this](rt::MouseEvent& e) { pressPage(e); });
  for (int k = 0; k < kChapters; ++k)
    ScreenKit::wireClick(open_, *tabs_[k], [this, k] { clickTab(k); });
}

void BangZhu::show(rt::DisplayObjectContainer& mc) {
  open(mc);
  for (auto* t : tabs_) t->visible = true;
  choose(0);
  showPage(0);
}

bool BangZhu::showNoSelct(rt::DisplayObjectContainer& mc, int id) {
  if (id < 0 || id >= kChapters) {
    std::cerr << "BangZhu: no chapter " << id << "\n";
    return false;
  }
  isSelect_ = true;
  // Has to come first: show() makes the tabs visible and turns to chapter 0, which would undo the
  // two steps below.
  show(mc);
  for (auto* t : tabs_) t->visible = false;
  showPage(id);
  return true;
}

void BangZhu::clickTab(int k) {
  choose(k);
  showPage(k);
}

void BangZhu::pressPage(rt::MouseEvent&) { manual_page::pressPage(txt_mc_, drag_); }

void BangZhu::clickBack() {
  txt_mc_->stopDrag();
  drag_.clear();
  open_.clear();
  if (isSelect_)
    for (auto* t : tabs_) t->visible = true;
  root_->removeFromParent();
}
