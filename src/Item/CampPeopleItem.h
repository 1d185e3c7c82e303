#pragma once
// One player in a camp-war people list: the head by sex, the nickname, the camp and the
// attack button (frame 1 attack, 2 cooling down, 3 same camp). The row shows an entry of
// its list's shared data and counts that entry's `cd_pk_time` down in place, so that a
// rebuild of the list from the same data keeps the counted values.
#include <memory>
#include <string>

#include "Item/ListRow.h"

class CampPeopleItem : public ListRow {
 public:
  static constexpr int kAttack = 1, kCooling = 2, kSameCamp = 3;

  CampPeopleItem();
  // Shows entry `index` of `list`, compared with the player's camp `myCamp`.
  void setEntry(std::shared_ptr<rt::Json> list, size_t index, const std::string& myCamp);
  void setThing(const rt::Json& data) override;
  // The button's state; a tick (not the filling) counts the cool-down down by one.
  void update(bool filling);

  rt::MovieClip& pkButton() const { return *pk_bt_; }
  std::string uidkBaby() const;

 private:
  rt::Json& entry();

  rt::MovieClip* nv_mc_ = nullptr;
  rt::TextField* name_txt_ = nullptr;
  rt::TextField* type_txt_ = nullptr;
  rt::MovieClip* pk_bt_ = nullptr;
  std::shared_ptr<rt::Json> list_;
  size_t index_ = 0;
  std::string myCamp_;
};

QL_LIST_ROW(CampPeopleItem);
