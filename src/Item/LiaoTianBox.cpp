#include "Item/LiaoTianBox.h"

#include <cmath>

#include "core/HttpQQ.h"
#include "gevent/GameEvent.h"
#include "platform/Runtime.h"

using rt::Json;

LiaoTianBox::LiaoTianBox(double w, double h) : Box(w, h) {
  // Registered after the box's own press handler, so the drag has begun when this runs.
  on<rt::MouseEvent>(rt::MouseEvent::MOUSE_DOWN, [this](rt::MouseEvent&) { watchDrag(); });
}

int LiaoTianBox::kindOf(const Json& msg) {
  // The card test comes first: the player's own red packet is a card too.
  const long long type = rt::jint(msg, "type");
  if (type >= 1 && type <= 3) return 2;
  return rt::jstr(msg, "uid") == HttpQQ::uid ? 1 : 2;
}

std::shared_ptr<LT_item> LiaoTianBox::takeRow(int kind) {
  auto& pool = kind == 1 ? boxs1 : boxs2;
  // The front row is of that kind, unless the pool also served another kind of list.
  for (auto it = pool.begin(); it != pool.end(); ++it) {
    if ((*it)->kind() != kind) continue;
    auto row = *it;
    pool.erase(it);
    return row;
  }
  std::shared_ptr<LT_item> row;
  if (kind == 1) {
    row = std::make_shared<LT_item1>();
  } else if (kind == 3) {
    row = std::make_shared<LT_item3>();
  } else {
    auto card = std::make_shared<LT_item2>();
    // The rows live in this list's pools, so their listeners lapse with it.
    std::weak_ptr<void> alive = weak_from_this();
    LT_item2* r = card.get();
    card->head_mc->addEventListener(
        rt::MouseEvent::CLICK, [this, r](rt::Event&) { clickHead(*r); }, alive);
    card->getRed_bt->addEventListener(
        rt::MouseEvent::CLICK, [this, r](rt::Event&) { clickGrab(*r); }, alive);
    row = card;
  }
  return row;
}

void LiaoTianBox::giveBack(const std::shared_ptr<LT_item>& row) {
  if (row->parent()) row->removeFromParent();
  (row->kind() == 1 ? boxs1 : boxs2).push_back(row);
}

void LiaoTianBox::returnAll() {
  // The content holds only the rows: emptied at once, rather than row by row from the
  // front, which would move all the rows after each one.
  content->removeChildren();
  for (auto& o : boxs) giveBack(std::static_pointer_cast<LT_item>(o));
  boxs.clear();
}

void LiaoTianBox::addRow(const std::shared_ptr<LT_item>& row, const Json& msg, double y) {
  boxs.push_back(row);
  content->addChild(row);
  row->y = y;
  row->setTalk(msg);
  // Taken while the row's objects are fresh from its filling: the list's height then asks
  // each row for the bounds it kept instead of walking every row's objects once more, which
  // in a long list have left the cache by then.
  row->localBounds();
}

void LiaoTianBox::layOut() {
  for (size_t i = 0; i < boxs.size(); ++i) boxs[i]->y = kPitch * static_cast<double>(i);
}

void LiaoTianBox::scrollToNewest() {
  const double h = content->height();
  content->y = h > mask_height ? mask_height - h : 0;
}

void LiaoTianBox::ceartTalk(const Json& messages) {
  returnAll();
  const Json& list = rt::jarr(messages);
  for (size_t i = 0; i < list.size(); ++i) addRow(takeRow(kindOf(list[i])), list[i], kPitch * static_cast<double>(i));
  if (content->height() > mask_height) scrollToNewest();
  isCeart = true;
}

void LiaoTianBox::addTalk(const Json& messages) {
  const Json& list = rt::jarr(messages);
  const size_t had = boxs.size(), count = list.size();
  // Message i takes its row, then (once the list holds more than 50) the oldest row
  // leaves for its pool: the rows that were there first, then the first messages of a
  // batch too long to stay. The pools see every take and return in that order; only the
  // rows that stay are filled and shown.
  const size_t firstPush = had >= kMaxRows ? 0 : kMaxRows - had;
  std::vector<std::shared_ptr<LT_item>> taken;
  taken.reserve(count);
  size_t oldGone = 0, newGone = 0;
  for (size_t i = 0; i < count; ++i) {
    taken.push_back(takeRow(kindOf(list[i])));
    if (i < firstPush) continue;
    if (oldGone < had) giveBack(std::static_pointer_cast<LT_item>(boxs[oldGone++]));
    else giveBack(taken[newGone++]);
  }
  boxs.erase(boxs.begin(), boxs.begin() + static_cast<std::ptrdiff_t>(oldGone));
  for (size_t i = newGone; i < count; ++i) {
    double y = 0;
    if (!boxs.empty()) {
      const auto& last = *boxs.back();
      y = last.y + last.height() + kAppendGap;
    }
    addRow(taken[i], list[i], y);
  }
  // The view stays where it is: new rows appear below what the player is reading.
  if (content->height() > mask_height) layOut();
}

void LiaoTianBox::ceartSTalk(const Json& notices) {
  returnAll();
  const Json& list = rt::jarr(notices);
  for (size_t i = 0; i < list.size(); ++i) addRow(takeRow(3), list[i], kPitch * static_cast<double>(i));
  scrollToNewest();
}

void LiaoTianBox::removeAll() {
  returnAll();
  isCeart = false;
  content->y = 0;
}

void LiaoTianBox::clickHead(LT_item2& row) {
  if (isTuo) return;
  GameEvent e(GameEvent::SELECK_THING, row.uid(), static_cast<double>(row.y) + static_cast<double>(content->y),
              row.sid());
  dispatchEvent(e);
}

void LiaoTianBox::clickGrab(LT_item2& row) {
  if (isTuo) return;
  static const char* const kinds[] = {"", GameEvent::GET_HONGBAO, GameEvent::GET_HONGBAO2, GameEvent::GET_HONGBAO3};
  if (row.cardType() < 1 || row.cardType() > 3) return;
  GameEvent e(kinds[row.cardType()], row.msg());
  dispatchEvent(e);
}

void LiaoTianBox::watchDrag() {
  auto& stage = rt::Runtime::get().stage();
  if (moveId_) stage.removeEventListener(moveId_);
  moveId_ = 0;
  if (!dragging()) return;
  pressY_ = content->y;
  moveSent_ = false;
  moveId_ = stage.on<rt::MouseEvent>(
      rt::MouseEvent::MOUSE_MOVE,
      [this](rt::MouseEvent&) {
        if (moveSent_ || !dragging()) return;
        if (std::abs(static_cast<double>(content->y) - pressY_) <= kMoveNotice) return;
        moveSent_ = true;
        dispatchEvent(GameEvent(GameEvent::MOVE_THING));
      },
      weak_from_this());
}
