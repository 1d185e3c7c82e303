/*
 * Shows one entry of a shared list and counts its cool-down in that list. setEntry stores the list
 * and index before it calls setThing, because update finds the entry through them and not through
 * the `data` passed in.
 */
#include "Item/CampPeopleItem.h"

#include "utils/GameGlobals.h"

CampPeopleItem::CampPeopleItem() {
  attachArt("Item.CampPeopleItem");
  nv_mc_ = rt::child<rt::MovieClip>(art(), "nv_mc");
  name_txt_ = rt::child<rt::TextField>(art(), "name_txt");
  type_txt_ = rt::child<rt::TextField>(art(), "type_txt");
  pk_bt_ = rt::child<rt::MovieClip>(art(), "pk_bt");
}

void CampPeopleItem::setEntry(std::shared_ptr<rt::Json> list, size_t index, const std::string& myCamp) {
  list_ = std::move(list);
  index_ = index;
  myCamp_ = myCamp;
  setThing(entry());
}

rt::Json& CampPeopleItem::entry() {
  static rt::Json none;
  if (!list_ || !list_->is_array() || index_ >= list_->size() || !(*list_)[index_].is_object()) {
    // Made empty again on each call, since all rows share this one object and the caller gets it
    // writable.
    none = rt::Json::object();
    return none;
  }
  return (*list_)[index_];
}

void CampPeopleItem::setThing(const rt::Json& data) {
  obj = data;
  name_txt_->setText(rt::jstr(data, "nickname"));
  nv_mc_->gotoAndStop(rt::jint(data, "sex") == 2 ? 2 : 1);
  type_txt_->setText(GameGlobals::word(GameGlobals::camps, rt::jget(data, "camp")));
  update(true);
}

void CampPeopleItem::update(bool filling) {
  rt::Json& e = entry();
  const long long cd = rt::jint(e, "cd_pk_time");
  if (cd > 0) {
    pk_bt_->gotoAndStop(kCooling);
    // The button is drawn before the count drops: a value of 1 still shows cooling on this tick
    // and becomes 0, and the next tick frees the button.
    if (!filling) e["cd_pk_time"] = cd - 1;
  } else {
    pk_bt_->gotoAndStop(rt::jstr(e, "camp") == myCamp_ && !myCamp_.empty() ? kSameCamp : kAttack);
  }
  // Copies the entry again so that `obj` carries the counted value.
  obj = e;
}

std::string CampPeopleItem::uidkBaby() const { return rt::jstr(obj, "uidkBaby"); }
