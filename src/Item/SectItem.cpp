/*
 * Shows an NPC sect in two independent steps: `setThing` writes the configuration fields and
 * `setInfo` later adds the standing, each leaving the other's fields alone. Numeric codes are
 * turned into names through shared tables, with a blank for codes outside them.
 */
#include "Item/SectItem.h"

#include "platform/Fields.h"
#include "platform/Utf8.h"
#include "utils/GameGlobals.h"

namespace {

// Codes count from 1, so entry 0 is never returned: with four names, 1 to 3 give a name while 0
// and 4 give an empty string. The comparison is signed and comes before the cast, so a negative
// code cannot wrap into a large index.
std::string named(const std::vector<std::string>& names, long long n) {
  return n >= 1 && n < static_cast<long long>(names.size()) ? names[static_cast<size_t>(n)] : std::string();
}

}  // namespace

SectItem::SectItem() {
  attachArt("Item.SectItem");
  name_txt_ = rt::child<rt::TextField>(art(), "name_txt");
  camp_txt_ = rt::child<rt::TextField>(art(), "camp_txt");
  type_txt_ = rt::child<rt::TextField>(art(), "type_txt");
  type_mc_ = rt::child<rt::MovieClip>(art(), "type_mc");
  boss_name_ = rt::child<rt::TextField>(art(), "boss_name");
  exp_txt_ = rt::child<rt::TextField>(art(), "exp_txt");
  rank_txt_ = rt::child<rt::TextField>(art(), "rank_txt");
  boss_txt_ = rt::child<rt::TextField>(art(), "boss_txt");
  boss_txt1_ = rt::child<rt::TextField>(art(), "boss_txt1");
  join_bt_ = rt::child<rt::DisplayObject>(art(), "join_bt");
}

void SectItem::setThing(const rt::Json& row) {
  obj = row;
  name_txt_->setText(rt::jstr(row, "name"));
  camp_txt_->setText(named(GameGlobals::camps, rt::jint(row, "camp")));
  const long long type = rt::jint(row, "type");
  type_txt_->setText(named(GameGlobals::typeTxts2, type));
  // A type without a frame of its own hides the icon, and the frame is then left as it was; a
  // later valid type shows it again.
  type_mc_->visible = type >= 1 && type <= type_mc_->totalFrames();
  if (type_mc_->visible) type_mc_->gotoAndStop(static_cast<int>(type));
  // Each title entry starts with two characters that are no part of the name.
  boss_name_->setText(rt::utf8::dropFirst(rt::fieldText(rt::jstr(row, "title"), ",", 6), 2));
}

void SectItem::setInfo(const rt::Json& standing) {
  exp_txt_->setText(rt::jstr(standing, "exp"));
  rank_txt_->setText(rt::jstr(standing, "rank"));
  const rt::Json& mainer = rt::jget(standing, "mainer");
  boss_txt_->setText(rt::jstr(mainer, "name"));
  // Any `is_npc` other than 1 is labelled as a player.
  boss_txt1_->setText(rt::jint(mainer, "is_npc") == 1 ? "NPC" : "玩家");
}

void SectItem::setJoin(bool shown) { join_bt_->visible = shown; }
