/*
 * Shows the activity menu with its three pages and opens the screen behind each entry. show and
 * clickTab set page_ and call showPage, which puts content_ on that page's frame and wires its
 * buttons. Handlers live in three scopes: open_ for one opening, page_hooks_ for one page and
 * drag_ for one press. pressPage sets dragged_, which the entry buttons consult so that a drag
 * does not open anything.
 */
#include "arenas/HuoDong.h"

#include <cmath>
#include <string>

#include "arenas/HuaShanLunJian.h"
#include "arenas/MoTongJiangShi.h"
#include "arenas/WuLinDaHui.h"
#include "arenas/XueZhanGMD.h"
#include "arenas/YaoShen.h"
#include "arenas/ZhenYingZhan.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/Screens.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "gdata/SectMembership.h"
#include "platform/Runtime.h"
#include "utils/GameGlobals.h"

namespace {

using message_box::say;

const char* const kTabNames[HuoDong::kPages] = {"日", "周", "月"};
// Entries per page; a new entry needs its count here and its case in clickEntry.
constexpr int kEntries[HuoDong::kPages] = {3, 2, 2};
constexpr double kDragMark = 5;  // a release further than this from its press ends a drag


}  // namespace


HuoDong& HuoDong::getInstance() { return rt::instanceOf<HuoDong>(); }

HuoDong::HuoDong() {
  name = "HuoDong";
  mc_ = LoadSwf::Instance().getSwfElement("HDJM_MC");
  addChild(mc_);
  // Once: the stretch also raises the background, so a second call would raise it again.
  ScreenKit::stretchTall(*rt::child<rt::DisplayObject>(mc_.get(), "bg"));
  content_ = rt::child<rt::MovieClip>(mc_.get(), "content");
  contentY_ = content_->y;
  for (int i = 0; i < kPages; ++i) {
    tabs_[i] = rt::child<rt::MovieClip>(mc_.get(), "select_mc/s_c" + std::to_string(i + 1));
    rt::child<rt::TextField>(tabs_[i], "txt")->setText(kTabNames[i]);
    tabs_[i]->gotoAndStop(i == 0 ? 1 : 2);
  }
}

void HuoDong::show(rt::DisplayObjectContainer& parent, int page) {
  open_.clear();
  parent.addChild(ptr());
  ScreenKit::wireSilent(open_, *rt::child<rt::DisplayObject>(mc_.get(), "back_mc/back_bt"), [this] { close(); });
  // A page outside 1 to 3 keeps the one shown last, as page_ survives close.
  if (page >= 1 && page <= kPages && page != page_) {
    // On these tabs frame 1 is the chosen state and frame 2 the other.
    tabs_[page_ - 1]->gotoAndStop(2);
    page_ = page;
  }
  tabs_[page_ - 1]->gotoAndStop(1);
  showPage();
  for (int i = 0; i < kPages; ++i) ScreenKit::wireSilent(open_, *tabs_[i], [this, i] { clickTab(i + 1); });
  open_.on<rt::MouseEvent>(*content_, rt::MouseEvent::MOUSE_DOWN, [this](rt::MouseEvent& e) { pressPage(e.stageY); });
}

void HuoDong::close() {
  page_hooks_.clear();
  drag_.clear();
  content_->stopDrag();
  open_.clear();
  removeFromParent();
}

void HuoDong::clickTab(int page) {
  if (page == page_) return;
  tabs_[page_ - 1]->gotoAndStop(2);
  page_ = page;
  tabs_[page_ - 1]->gotoAndStop(1);
  showPage();
}

void HuoDong::showPage() {
  // The old page's handlers and any drag under way go before the frame changes, since they belong
  // to the page being left.
  page_hooks_.clear();
  drag_.clear();
  content_->stopDrag();
  content_->gotoAndStop(page_);
  // An earlier drag may have left the layer elsewhere.
  content_->y = contentY_;
  dragged_ = false;
  for (int e = 1; e <= kEntries[page_ - 1]; ++e) {
    // Looked up after gotoAndStop, so that the new frame's buttons are found; a missing one is
    // skipped.
    if (auto* bt = rt::findByPath(content_, "sect_bt" + std::to_string(e)))
      ScreenKit::wireSilent(page_hooks_, *bt, [this, e] { clickEntry(e); }, [this] { return dragged_; });
  }
}

// A page taller than the screen can be dragged up and down; a release more than 5 units
// from its press makes the release no tap.
void HuoDong::pressPage(double stageY) {
  rt::Stage& stage = rt::Runtime::get().stage();
  const double pressY = stageY;
  const double h = content_->height();
  const double full = GameGlobals::fullHeight;
  if (h > full - 80) {
    // The rectangle has no width, so the page moves only up and down. With a screen height of 900,
    // a page of 1000 and no gap, y runs from -100 to 90.
    const double top = full - h - GameGlobals::gapHeight / 2;
    content_->startDrag(false, rt::Rect{content_->x, top, 0, std::fabs(full - h) + 90});
  }
  drag_.clear();
  // Heard on the stage, so a release outside the page also ends the drag.
  drag_.on<rt::MouseEvent>(stage, rt::MouseEvent::MOUSE_UP, [this, pressY](rt::MouseEvent& e) {
    content_->stopDrag();
    dragged_ = std::fabs(e.stageY - pressY) > kDragMark;
    // Cleared last, because this scope holds the running handler and its pressY.
    drag_.clear();
  });
}

void HuoDong::clickEntry(int entry) {
  rt::DisplayObjectContainer& top = *GameGlobals::top;
  const long long children = rt::jint(rt::jget(SignedIn::record(), "info"), "babysNum");
  // Page and entry form one number: page 2, entry 1 is 21. This works while a page has fewer than
  // ten entries.
  switch (page_ * 10 + entry) {
    case 11:
      // At least two children are needed; 0 or 1 gets the message.
      if (children > 1) XueZhanGMD::getInstance().show(top);
      else say("请成立世家后再来挑战");
      return;
    case 12:
      // The bounty hunt belongs to the outings, which this folder does not name.
      SignedIn::screens("HuoDong::clickEntry").open(ScreenId::BountyHunt);
      return;
    case 13:
      YaoShen::getInstance().show(top);
      return;
    case 21:
      MoTongJiangShi::getInstance().show(top);
      return;
    case 22:
      if (SectMembership::hasSect()) ZhenYingZhan::getInstance().show(top);
      else say("您没有加入门派，所以不能参加阵营战哦！");
      return;
    case 31:
      WuLinDaHui::getInstance().show(top);
      return;
    case 32:
      HuaShanLunJian::getInstance().show(top);
      return;
    default:
      return;
  }
}
