#pragma once
// One category of the bag as a drag-scrolled list (500 x 610): one row per entry, of the
// row class the category takes, pooled and reused by position on every refill (a row is
// made only when the category grows past its largest size so far). A touch on a row,
// unless it ends a drag, plays the click sound and reaches the bag as one GameEvent,
// chosen by the row type and the touched child:
//   fragments and crystals: compose_bt COMPOSE_THIS, crystal_bt COMPOSE_EQUIP_CRYSTAL
//     ({record, row type}); elsewhere nothing;
//   equipment, treasures, amulets: CLICK_EQUIP {template row, store record, row type};
//   items, fruits, seeds, souls: use_bt CLICK_USE, elsewhere CLICK_THIS {record, row type};
//   meridian books: SELECT_BOOK {record}; inner-skill books: use_bt CLICK_STUDY {id},
//     elsewhere SELECT_BOOK {record}.
#include <memory>
#include <string>
#include <vector>

#include "Item/Box.h"
#include "Item/ThingRow.h"
#include "platform/Json.h"

class ThingBox : public Box {
 public:
  static constexpr double kRowPitch = 120;
  static constexpr double kFilteredPitch = 130;

  explicit ThingBox(int category);

  // Fills the list with the entries of category `type`; `isSuanXin` scrolls back to the top.
  void ceartThingBox(const std::vector<rt::Json>& ary, int type, bool isSuanXin);
  // Lists only the equipment rows of the last fill whose template id has `type` as its
  // second digit; showAllType lists them all again.
  void showOnlyType(int type);
  void showAllType();
  // Highlights every pooled row whose record's id is `id`, and hides every other highlight.
  void openXuan(const rt::Json& id);
  void closeXuan();

  // The row class and row type of a category's rows.
  static std::string rowClass(int category);
  // Pool row i (nullptr past the pool); the rows shown by the last fill.
  ThingRow* row(size_t i) const;
  size_t shownCount() const { return shown_.size(); }
  size_t rowsMade() const { return boxs.size(); }
  int category() const { return category_; }

 private:
  std::shared_ptr<ThingRow> makeRow() const;
  void clickRow(ThingRow& row, rt::MouseEvent& e);
  void layOut(const std::vector<ThingRow*>& rows, double pitch);

  int category_;
  std::vector<ThingRow*> shown_;
};
