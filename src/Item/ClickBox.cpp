#include "Item/ClickBox.h"

#include <iostream>

#include "gevent/GameEvent.h"

ClickBox::ClickBox(const std::string& className, double w, double h, bool click, bool isHeng)
    : Box(w, h, isHeng), boxClass_("Item." + className), isClick_(click) {
  if (!ListRow::isRegistered(boxClass_)) {
    static std::set<std::string> reported;
    if (reported.insert(boxClass_).second)
      std::cerr << "ClickBox: no row class \"" << boxClass_ << "\"; its rows stay empty\n";
  }
}

std::shared_ptr<ListRow> ClickBox::makeRow() {
  auto r = ListRow::create(boxClass_);
  if (!r) r = std::make_shared<ListRow>();
  return r;
}

ListRow* ClickBox::row(size_t i) const {
  return i < boxs.size() ? static_cast<ListRow*>(boxs[i].get()) : nullptr;
}

void ClickBox::ceartBox(const rt::Json& ary, double y_space, double x_space, int type, int h_num) {
  const rt::Json& list = rt::jarr(ary);
  if (type == 2 && h_num <= 0) h_num = 1;  // a grid without columns lays out as one column
  size_t n = list.size();
  // Rows the last refill showed stay in place when the content still holds just them:
  // only the surplus goes and the new rows come, so a refill costs the rows it fills.
  size_t kept = keptRows();
  if (kept == 0) content->removeChildren();
  while (kept > n) content->removeChildAt(static_cast<int>(--kept));
  for (size_t i = 0; i < n; ++i) {
    if (i >= boxs.size()) {
      boxs.push_back(makeRow());
      // A pooled row is armed once, when it is made.
      if (isClick_) arm(*row(i));
    }
    ListRow& r = *row(i);
    if (i >= kept) content->addChild(boxs[i]);
    double di = static_cast<double>(i);
    if (type == 3) {
      r.x = di * x_space;
    } else if (type == 2) {
      r.x = static_cast<double>(i % static_cast<size_t>(h_num)) * x_space;
      r.y = static_cast<double>(i / static_cast<size_t>(h_num)) * y_space;
    } else {
      r.y = di * y_space;
    }
    r.setThing(list[i]);
  }
  shown_ = n;
  content->y = 0;
}

size_t ClickBox::keptRows() const {
  if (static_cast<size_t>(content->numChildren()) != shown_ || shown_ > boxs.size()) return 0;
  for (size_t i = 0; i < shown_; ++i)
    if (content->getChildAt(static_cast<int>(i)) != boxs[i].get()) return 0;
  return shown_;
}

void ClickBox::arm(ListRow& r) {
  // The row belongs to this list's pool, so its listener never outlives the list.
  r.on<rt::MouseEvent>(rt::MouseEvent::CLICK, [this, &r](rt::MouseEvent& e) { clickRow(r, e); });
}

void ClickBox::clickRow(ListRow& r, rt::MouseEvent& e) {
  if (isTuo) return;
  auto* t = dynamic_cast<rt::DisplayObject*>(e.target);
  std::string n = t ? t->name : "";
  const char* type = GameEvent::CLICK_THIS;
  if (n == "use_bt") type = GameEvent::CLICK_USE;
  else if (n == "no_bt") type = GameEvent::CLICK_NO;
  else if (n == "bai_bt") type = GameEvent::CLICK_BAI;
  GameEvent ev(type, r.obj);
  dispatchEvent(ev);
}
