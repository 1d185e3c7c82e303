/*
 * Shows one help page at a time by moving a page holder to the frame of that number behind a
 * masked window. show() drops what the last opening left, slides the card in, wires the drag and
 * close handlers, then picks the page and fills its table if it has one. The handlers of an
 * opening live in open_ and the release that ends a drag in drag_, so closing clears both.
 */
#include "core/DianJiBangZhu.h"

#include <iostream>
#include <string>

#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "utils/GameGlobals.h"

namespace {
// The page window: pages start at y 200 and x 88; one taller than 638 px can be dragged
// with its foot no higher than y 798.
constexpr double kPageX = 88;
constexpr double kPageTop = 200;
constexpr double kPageFoot = 798;
constexpr double kDragHeight = 638;
}  // namespace

DianJiBangZhu& DianJiBangZhu::getInstance() { return rt::instanceOf<DianJiBangZhu>(); }

DianJiBangZhu::DianJiBangZhu() {
  root_ = LoadSwf::Instance().getSwfElement("BZX_MC");
  mcc_ = rt::child<rt::MovieClip>(root_.get(), "mcc");
  tuo_mc_ = rt::child<rt::Sprite>(root_.get(), "tuo_mc");
  close_mc_ = rt::child<rt::Sprite>(root_.get(), "close_mc");
  // The window clips a page that is taller than the card.
  auto window = std::make_shared<rt::Shape>();
  window->name = "page_window";
  window->graphics.beginFill(0x000000);
  window->graphics.drawRect(kPageX - 8, kPageTop - 4, 480, kPageFoot - kPageTop + 8);
  window->graphics.endFill();
  root_->addChildAt(window, 0);
  mcc_->mask = window;
}

bool DianJiBangZhu::show(rt::DisplayObjectContainer& mc, int n) {
  if (n < 1 || n > kPages) {
    std::cerr << "DianJiBangZhu: no help page " << n << "\n";
    return false;
  }
  open_.clear();
  drag_.clear();
  mcc_->stopDrag();
  ScreenKit::slideIn(open_, *root_, 0);
  if (root_->parent()) root_->removeFromParent();
  mc.addChild(root_);

  open_.on<rt::MouseEvent>(*tuo_mc_, rt::MouseEvent::MOUSE_DOWN, [this](rt::MouseEvent& e) { pressPage(e); });
  ScreenKit::wireClick(open_, *close_mc_, [this] { clickClose(); });

  // The frame comes before the table: fillTable() looks up its text fields by name among the
  // children present on the current frame.
  mcc_->gotoAndStop(n);
  mcc_->x = kPageX;
  mcc_->y = kPageTop;
  if (n == 6) fillTable(GameGlobals::arena_rank, "point", "fragment_num_");
  else if (n == 9) fillTable(GameGlobals::explore_rank, "coin", "coin_");
  else if (n == 20) fillTable(GameGlobals::family_arena_rank_award, "point", "fragment_num_");
  return true;
}

void DianJiBangZhu::fillTable(const rt::Json& table, const char* awardField, const char* fieldPrefix) {
  const rt::Json& rows = rt::jarr(table);
  // The page, not the table, sets the length: the loop ends at the first index that lacks either
  // field, so surplus rows are not shown.
  for (size_t i = 0;; ++i) {
    auto* rank = dynamic_cast<rt::TextField*>(mcc_->getChildByName("rank_" + std::to_string(i)));
    auto* award = dynamic_cast<rt::TextField*>(mcc_->getChildByName(fieldPrefix + std::to_string(i)));
    if (!rank || !award) break;
    if (i >= rows.size()) {
      // A table shorter than the page leaves the rest of the page empty.
      rank->setText("");
      award->setText("");
      continue;
    }
    const rt::Json& row = rows[i];
    std::string start = rt::jstr(row, "rank_start"), end = rt::jstr(row, "rank_end");
    // Ranks 4 and 10 read "4-10"; a row whose start and end are both 1 reads "1".
    rank->setText(rt::looseEquals(rt::jget(row, "rank_start"), rt::jget(row, "rank_end")) ? end : start + "-" + end);
    award->setText(rt::jstr(row, awardField));
  }
}

void DianJiBangZhu::pressPage(rt::MouseEvent&) {
  double h = mcc_->height();
  if (h <= kDragHeight) return;
  mcc_->x = kPageX;
  // Zero width locks x. For a page 800 high, y runs from 798 - 800 = -2, where its foot rests at
  // 798, to -2 + 202 = 200, its starting place.
  mcc_->startDrag(false, rt::Rect{kPageX, kPageFoot - h, 0, h - (kPageFoot - kPageTop)});
  drag_.clear();
  // Heard on the stage, because the pointer may have left the page by the time it is released.
  drag_.on<rt::MouseEvent>(rt::Runtime::get().stage(), rt::MouseEvent::MOUSE_UP, [this](rt::MouseEvent&) {
    mcc_->stopDrag();
    drag_.clear();
  });
}

void DianJiBangZhu::clickClose() {
  mcc_->stopDrag();
  drag_.clear();
  open_.clear();
  root_->removeFromParent();
}
