/*
 * Turns a stored skill record into a display row by merging it with its configuration. The merged
 * `obj` serves both the drawing here and whoever receives the row's payload, so setArt builds it
 * before reading anything.
 */
#include "Item/WuGong.h"

#include <algorithm>

#include "utils/GameGlobals.h"

using rt::Json;

WuGong::WuGong() {
  name = "WuGong";
  rt::MovieClip& art = attachArt("Item.WuGong");
  type_mc_ = rt::child<rt::MovieClip>(&art, "type_mc");
  layer_txt_ = rt::child<rt::TextField>(&art, "layer_txt");
  state_txt_ = rt::child<rt::TextField>(&art, "state_txt");
  name_txt_ = rt::child<rt::TextField>(&art, "name_txt");
  buttonMode = true;
}

Json WuGong::payload(const Json& record, bool isInner) {
  const Json& id = rt::jget(record, "id");
  // A copy, so the fields written below do not reach the shared table.
  Json row = isInner ? GameGlobals::getObjByConf("inner_skill", "id", id) : GameGlobals::getWuGongInfo(id);
  if (!row.is_object()) row = Json::object();
  row["id"] = id;
  row["ceng"] = rt::jint(record, "lv");
  row["state"] = rt::jint(record, "state");
  row["real_lv"] = rt::jint(record, "real_lv");
  return row;
}

void WuGong::setArt(const Json& record, bool isInner) {
  obj = payload(record, isInner);
  // Levels 1 to 10 give layer 1 and level 11 gives 2; `ceng` in `obj` keeps the raw level.
  long long layer = rt::jint(obj, "ceng");
  // An inner skill's level counts ten to a layer.
  if (isInner) layer = (layer + 9) / 10;
  long long frame = rt::jint(obj, isInner ? "img" : "type");
  // A missing or zero frame shows frame 1, and one past the end shows the last.
  type_mc_->gotoAndStop(static_cast<int>(std::clamp<long long>(frame, 1, type_mc_->totalFrames())));
  layer_txt_->setText(GameGlobals::returnDX(static_cast<double>(layer)) + "层");
  state_txt_->setText(GameGlobals::returnDX(static_cast<double>(rt::jint(obj, "state"))) + "境");
  name_txt_->setText(rt::jstr(obj, "name"));
}
