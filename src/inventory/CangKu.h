#pragma once
// The bag and item picker. This class holds the refresh the snapshot and the poll
// call after the store's lists changed, the bookings of items, fruits and seeds into
// the store, and opening the bag: for browsing, or as a picker on one category that
// reports the chosen row with GameEvent SELECK_THING and its own close with
// GameEvent CLOSE. The category lists, item use and selling come with the bag itself;
// until then the picker lists the fruits (category 16) and seeds (category 17).
#include <memory>
#include <vector>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class CangKu : public rt::Sprite {
 public:
  static constexpr int kFruits = 16;
  static constexpr int kSeeds = 17;

  static CangKu& getInstance();
  // Rebuilds the bag's category lists from the store.
  void setData(bool refresh = true);
  // Adds `count` (negative takes away) to the stack of item `id` in the store's `items`:
  // a stack that reaches 0 goes, an id without a stack is appended; then the lists are rebuilt.
  void changeItem(long long id, long long count, bool refresh = true);
  // Adds `count` to the fruits of herb `id` in `info.garden_fruit`; an entry that reaches 0 goes.
  void changeFruit(long long id, long long count, bool refresh = true);
  // Adds `count` to the grade-1 seeds of herb `id` in `info.garden_seed`.
  void changeSeed(long long id, long long count, bool refresh = true);
  // Inner-skill books in `playerInnerBooks`: adds `count` (with `add`) or sets it as the
  // new total; a row that reaches 0 goes, an id without a row is appended; then the lists
  // are rebuilt.
  void changeBook(long long id, long long count, bool add = true);
  // The same for the meridian books in `MeridiansBooks`.
  void changeMeridiansBook(long long id, long long count, bool add = true);

  // Opens the bag for browsing.
  void show(rt::DisplayObjectContainer& parent);
  // Opens the bag on `category`; with `clickBT` false it is a picker whose row taps are
  // reported with GameEvent SELECK_THING (a fruit or seed row's record as `data`).
  void showAndNoSelect(rt::DisplayObjectContainer& parent, int category, int type = 0, bool clickBT = false,
                       bool isDispatchEvent = false, int select_type = 0);
  // Takes the bag off its parent without dispatching GameEvent CLOSE.
  void close();

  bool isOpen() const { return parent() != nullptr; }
  int category() const { return category_; }
  bool isPicker() const { return picker_; }
  // The rows the open category lists (fruit {id, num}, seed {id, num, lv}).
  const std::vector<rt::Json>& rows() const { return rows_; }

 private:
  CangKu() { name = "CangKu"; }
  template <class T>
  friend T& rt::instanceOf();
  void open(rt::DisplayObjectContainer& parent, int category, bool picker);
  void fill();
  void clickRow(size_t i);
  void clickClose();

  std::shared_ptr<rt::MovieClip> mc_;
  std::vector<std::shared_ptr<rt::Sprite>> rowViews_;
  std::vector<rt::Json> rows_;
  rt::Scope open_;
  int category_ = 0;
  bool picker_ = false;
};
