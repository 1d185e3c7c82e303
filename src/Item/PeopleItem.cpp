/*
 * Fills one seat row in either of two forms and lets the button's current frame stand for the
 * action it offers. Both forms first store the holder with its position, then set every text and
 * frame, so a row can change form without leftovers.
 */
#include "Item/PeopleItem.h"

#include <string>

namespace {

constexpr long long kMasterRank = 6;

int sexFrame(const rt::Json& holder) { return rt::jint(holder, "sex") == 2 ? 2 : 1; }

}  // namespace

PeopleItem::PeopleItem() {
  attachArt("Item.PeopleItem");
  type_txt_ = rt::child<rt::TextField>(art(), "type_txt");
  name_txt_ = rt::child<rt::TextField>(art(), "name_txt");
  npc_txt_ = rt::child<rt::TextField>(art(), "npc_txt");
  dec_txt_ = rt::child<rt::TextField>(art(), "dec_txt");
  ren_ = rt::child<rt::MovieClip>(art(), "ren");
  click_bt_ = rt::child<rt::MovieClip>(art(), "click_bt");
}

void PeopleItem::setHolder(const rt::Json& holder, long long pos) {
  // A holder that is not an object becomes an empty one, so the position always has a record to go
  // into.
  obj = holder.is_object() ? holder : rt::Json::object();
  obj["point"] = pos;
}

void PeopleItem::setThing5(const std::string& seatName, const rt::Json& holder, long long pos, long long cost) {
  setHolder(holder, pos);
  type_txt_->setText(seatName + ":");
  name_txt_->setText(rt::jstr(holder, "name"));
  ren_->gotoAndStop(sexFrame(holder));
  npc_txt_->setText(rt::jint(holder, "is_npc") == 1 ? "NPC" : "玩家");
  dec_txt_->setText("消耗" + std::to_string(cost) + "贡献");
  click_bt_->gotoAndStop(kChallenge);
}

void PeopleItem::setThing10(long long rank, long long seat, const rt::Json& holder) {
  setHolder(holder, seat);
  // Tests the holder passed in, not obj, which already contains point and is never empty.
  const bool held = holder.is_object() && !holder.empty();
  type_txt_->setText("十大高手:");
  dec_txt_->setText("");
  npc_txt_->setText("");
  name_txt_->setText(held ? rt::jstr(holder, "name") : "暂无");
  ren_->gotoAndStop(held ? sexFrame(holder) : 1);
  // Rank 6 sees frame 3 on a held seat and 2 on an empty one; other ranks see 5 and 4.
  if (rank == kMasterRank) {
    click_bt_->gotoAndStop(held ? kDismiss : kAppoint);
  } else {
    click_bt_->gotoAndStop(held ? kTaken : kApply);
  }
}

// Read back from the artwork, so it matches the button on display.
int PeopleItem::frame() const { return click_bt_->currentFrame(); }
