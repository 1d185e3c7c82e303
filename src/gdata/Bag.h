#pragma once
// The bag as the client's inventory model: the 24 category lists sorted out of the
// store, the counts and holdings screens ask about, and the one place through which
// screens book items between two server snapshots. Every change edits the store, then
// rebuilds all lists and dispatches CHANGE, whether or not a screen shows the bag; the
// bag screen and the screens that show counts refresh from that signal. Reached through
// `SignedIn::bag(who)`, which fails loudly without a store.
//
// A stack never stays at 0 or below: a change that leaves a count at 0 or less removes
// the entry, and a change of 0 or less to an entry that is not held adds nothing, so that
// a consumption booked twice cannot leave a negative stack behind.
#include <array>
#include <vector>

#include "gdata/BagCategory.h"
#include "platform/Events.h"
#include "platform/Json.h"
#include "platform/Runtime.h"

class Bag : public rt::EventDispatcher {
 public:
  // Dispatched as a GameEvent after every rebuild; its `data` is true when the lists
  // should scroll back to their tops.
  static constexpr const char* CHANGE = "BAG_CHANGE";

  // Rebuilds the 24 category lists from the store (after a snapshot); with `isShuaXin`
  // the lists shown scroll back to their tops.
  void setData(bool isShuaXin = true);
  // Category n as last built (empty outside 0-23).
  const std::vector<rt::Json>& category(int n) const;
  // The count of the `items` stack of that id; 0 when there is none.
  long long count(long long id) const;
  // True when category `type`, as last built, holds an entry with that id.
  bool has(int type, long long id) const;

  // `num` added to the `items` stack of `id` (negative to consume); then the lists are
  // rebuilt, scrolling back only with `isShuaXin` (an appended stack always scrolls back).
  void changeItem(long long id, long long num, bool isShuaXin = true);
  // The same on `innerFragments` and on `MeridiansFragments`.
  void changeInnerFragments(long long id, long long num, bool isShuaXin = true);
  void changeMeridiiansFragment(long long id, long long num, bool isShuaXin = true);
  // Inner-skill books in `playerInnerBooks`: `num` added, or with `isChange` false set as
  // the count; always rebuilds with the scroll reset.
  void changeBook(long long id, long long num, bool isChange = true);
  // The same on `MeridiansBooks`.
  void changeMeridiansBook(long long id, long long num, bool isChange = true);
  // `num` added to the fruits of herb `id` in `info.garden_fruit`; rebuilds only with `isShuaXin`.
  void changeFruit(long long id, long long num, bool isShuaXin = true);
  // `num` added to grade "1" of herb `id` in `info.garden_seed`; rebuilds only with `isShuaXin`.
  void changeSeed(long long id, long long num, bool isShuaXin = true);
  // Appends the record to `EquipList` and rebuilds.
  void changeEquip(const rt::Json& data);

 private:
  Bag();
  template <class T>
  friend T& rt::instanceOf();

  void rebuild();

  BagCategory::BaseLists base_;
  std::array<std::vector<rt::Json>, BagCategory::kCount> boxs;
};
