/*
 * Draws one member and decides whether the operate marker shows, by comparing the member's key
 * with the player's own. The post title is looked up by id in a shared table at each fill, so a
 * row has to be filled again to show changed titles.
 */
#include "Item/SectPeopItem.h"

#include <vector>

#include "utils/GameGlobals.h"

std::string SectPeopItem::roleName(const rt::Json& id) {
  const std::vector<std::string>& names = GameGlobals::sect_role_names;
  const double n = rt::jnum(id);
  // With five titles, ids 0 to 4 are accepted. The range is tested before the cast, so a huge id
  // is refused unconverted; 2.5 casts to 2, differs, and gives an empty title.
  if (n < 0 || n >= static_cast<double>(names.size()) || n != static_cast<double>(static_cast<long long>(n))) return "";
  return names[static_cast<size_t>(n)];
}

SectPeopItem::SectPeopItem() {
  attachArt("Item.SectPeopItem");
  head_mc_ = rt::child<rt::MovieClip>(art(), "head_mc");
  name_txt_ = rt::child<rt::TextField>(art(), "name_txt");
  lv_txt_ = rt::child<rt::TextField>(art(), "lv_txt");
  exp_txt_ = rt::child<rt::TextField>(art(), "exp_txt");
  all_exp_txt_ = rt::child<rt::TextField>(art(), "all_exp_txt");
  type_txt_ = rt::child<rt::TextField>(art(), "type_txt");
  caozuo_bt_ = rt::child<rt::DisplayObject>(art(), "caozuo_bt");
}

void SectPeopItem::setThing(const rt::Json& member, const std::string& ownKey) {
  obj = member;
  head_mc_->gotoAndStop(rt::jint(member, "sex") == 2 ? 2 : 1);
  name_txt_->setText(rt::jstr(member, "nickname"));
  lv_txt_->setText(rt::jstr(member, "lv"));
  exp_txt_->setText(rt::jstr(member, "calc_exp"));
  all_exp_txt_->setText(rt::jstr(member, "exp"));
  type_txt_->setText(roleName(rt::jget(member, "role_id")));
  // With an empty key no row counts as the player's own, so the marker shows on each.
  caozuo_bt_->visible = ownKey.empty() || rt::jstr(member, "uidkBaby") != ownKey;
}
