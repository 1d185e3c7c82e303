/*
 * Fills a row from one founded sect's summary, in a single step since the summary already carries
 * level, member count and leader. Unlike the NPC row it keeps just the id, not the record.
 */
#include "Item/SectMyItem.h"

#include "utils/GameGlobals.h"

SectMyItem::SectMyItem() {
  attachArt("Item.SectMyItem");
  name_txt_ = rt::child<rt::TextField>(art(), "name_txt");
  camp_txt_ = rt::child<rt::TextField>(art(), "camp_txt");
  lv_txt_ = rt::child<rt::TextField>(art(), "lv_txt");
  num_txt_ = rt::child<rt::TextField>(art(), "num_txt");
  skill_name_txt_ = rt::child<rt::TextField>(art(), "skill_name_txt");
  boss_txt_ = rt::child<rt::TextField>(art(), "boss_txt");
  type_mc_ = rt::child<rt::MovieClip>(art(), "type_mc");
  join_bt_ = rt::child<rt::DisplayObject>(art(), "join_bt");
}

void SectMyItem::setThing(const rt::Json& summary) {
  // The list's click handler sends `obj` as the event's data, so changing what is stored here
  // changes what listeners of a join receive.
  obj = rt::jget(summary, "id");
  name_txt_->setText(rt::jstr(summary, "name"));
  const long long camp = rt::jint(summary, "camp");
  // Camps count from 1; 0, negative or too large codes leave the text empty.
  camp_txt_->setText(camp >= 1 && camp < static_cast<long long>(GameGlobals::camps.size())
                         ? GameGlobals::camps[static_cast<size_t>(camp)]
                         : std::string());
  lv_txt_->setText(rt::jstr(summary, "lv"));
  num_txt_->setText(rt::jstr(summary, "count"));
  skill_name_txt_->setText(rt::jstr(summary, "skill_name"));
  boss_txt_->setText(rt::jstr(summary, "headname"));
  const long long type = rt::jint(summary, "skill_type");
  // The frame is changed only when the type lies within the clip's frames; otherwise the icon is
  // hidden.
  type_mc_->visible = type >= 1 && type <= type_mc_->totalFrames();
  if (type_mc_->visible) type_mc_->gotoAndStop(static_cast<int>(type));
}

void SectMyItem::setJoin(bool shown) { join_bt_->visible = shown; }
