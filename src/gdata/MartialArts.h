#pragma once
// The martial arts of the current child as a model: the store's `wuXue` list, the
// operations through which every screen adds, raises, removes and looks up arts, the
// regrouping into tiers, the masters' and the sect arts, and the inner-power bonus of the
// treasures the child wears. The server decides every change; these only mirror its
// replies on the device. Every regroup dispatches CHANGE, whether or not a screen shows
// the arts: the martial-arts screen rebuilds its tabs from it, the masters follow their
// arts. Reached through `SignedIn::martialArts(who)`, which fails loudly without a store.
#include <array>
#include <vector>

#include "platform/Events.h"
#include "platform/Json.h"
#include "platform/Runtime.h"

class MartialArts : public rt::EventDispatcher {
 public:
  static constexpr const char* CHANGE = "ARTS_CHANGE";
  static constexpr int kMasterGroup = 10;  // second id digit 1
  static constexpr int kSectGroup = 11;    // second id digit 2
  static constexpr int kTreasureSlots = 4;

  // Re-sorts the store's list (normal arts by id, then masters' and sect arts by id) and
  // fills the groups and tabs.
  void setData();
  // Records a learnt or improved art: a known art gains one layer (and one cumulative layer)
  // when `lv` is 0, else takes `lv`; a layer past 9 carries into the realm; `state` and
  // `real_lv` above 0 replace them. An art not yet known is appended at layer 1, realm 1,
  // cumulative 1 whatever was passed. True when the art was known.
  bool changeItem(long long id, long long lv = 0, long long state = 0, long long real_lv = 0);
  // Removes the first record of art `id` (an art refined away); an absent id changes nothing.
  void delItem(long long id);
  // The stored record of art `id`, or nullptr.
  const rt::Json* getItem(long long id) const;
  // Removes every masters' and sect art (the child leaves its master).
  void delTech();
  // type 2: among the sect arts, type 1: among the masters' arts (as last regrouped);
  // any other type: in the stored list.
  bool isHave(long long id, int type) const;

  // Group of an art id: 1-9 by its first digit, 10 and 11 for masters' and sect arts; 0 when
  // the id names no group (not a number).
  static int groupOf(const rt::Json& id);
  const std::array<std::vector<rt::Json>, 12>& groups() const { return groups_; }
  const std::vector<int>& tabs() const { return tabs_; }

  // The treasures the current child wears, by slot 1-4 (null while a slot is empty): the
  // store's `TreasureList` records worn by it, in list order, so that of two for one slot
  // the later stays.
  std::array<rt::Json, kTreasureSlots + 1> wornTreasures() const;
  // What the worn treasures add to the inner power gained per period: each one's
  // `inner_exp`, plus the last digit of its `up_info` for every level it is strengthened.
  long long treasureBonus() const;

 private:
  MartialArts() = default;
  template <class T>
  friend T& rt::instanceOf();

  rt::Json& artList(const char* who);

  std::array<std::vector<rt::Json>, 12> groups_;
  std::vector<int> tabs_;
};
