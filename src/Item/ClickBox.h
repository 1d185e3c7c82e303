#pragma once
// The general list: rows made by class name (ListRow), pooled and reused on every
// refill, laid out as a column, a grid or a row; a tap on a row reaches the owner as
// GameEvent CLICK_USE, CLICK_NO, CLICK_BAI (by the name of the tapped button) or
// CLICK_THIS, with the row's `obj` as `data`. Taps that end a drag are ignored.
//
//     auto list = std::make_shared<ClickBox>("SelectBtItem", 110, 815);
//     scope.on<GameEvent>(*list, GameEvent::CLICK_THIS, [this](GameEvent& e) { ... e.data ... });
//     list->ceartBox(topics, 50);
#include <memory>
#include <set>
#include <string>

#include "Item/Box.h"
#include "Item/ListRow.h"
#include "platform/Json.h"

class ClickBox : public Box {
 public:
  // `className` names the row class without its "Item." prefix. An unknown class is
  // reported once and gives empty rows, so the owner still works.
  ClickBox(const std::string& className, double w, double h, bool click = true, bool isHeng = false);

  // Refills from the entries of `ary` (anything but an array counts as empty).
  // type 3: one row across, x = i * x_space; type 2: a grid of h_num columns;
  // any other type: a column, y = i * y_space. Only the coordinates named are set.
  void ceartBox(const rt::Json& ary, double y_space, double x_space = 0, int type = 1, int h_num = 0);

  // Row i of the pool (nullptr past its end); rows past the last refill's length are
  // detached and still hold their last record.
  ListRow* row(size_t i) const;
  // How many entries the last refill showed.
  size_t shownCount() const { return shown_; }

  const std::string& boxClass() const { return boxClass_; }
  bool isClick() const { return isClick_; }

 private:
  std::shared_ptr<ListRow> makeRow();
  // How many of the last refill's rows the content still holds, in order (0 when anything
  // else was added or taken away since).
  size_t keptRows() const;
  void arm(ListRow& row);
  void clickRow(ListRow& row, rt::MouseEvent& e);

  std::string boxClass_;
  bool isClick_;
  size_t shown_ = 0;
};
