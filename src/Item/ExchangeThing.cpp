/*
 * Turns one exchange entry into a row and adds the parsed award back to obj. The point type picks
 * the icon and decides whether the discount and taken marks apply at all. A taken offer ends the
 * filling early; otherwise the award text is split into kind, id and count for the picture, name
 * and count fields.
 */
#include "Item/ExchangeThing.h"

#include <algorithm>

#include "platform/Fields.h"
#include "utils/GameGlobals.h"

ExchangeThing::ExchangeThing() {
  attachArt("Item.ExchangeThing");
  tu_ = rt::child<rt::Sprite>(art(), "tu");
  name_txt_ = rt::child<rt::TextField>(art(), "name_txt");
  shu_txt_ = rt::child<rt::TextField>(art(), "shu_txt");
  num_txt_ = rt::child<rt::TextField>(art(), "num_txt");
  type_mc_ = rt::child<rt::MovieClip>(art(), "type_mc");
  yf_mc_ = rt::child<rt::DisplayObject>(art(), "yf_mc");
  ys_mc_ = rt::child<rt::DisplayObject>(art(), "ys_mc");
  rt::child<rt::DisplayObject>(art(), "use_bt");
}

void ExchangeThing::setThing(const rt::Json& data) {
  obj = data.is_object() ? data : rt::Json::object();
  const long long pointType = rt::jint(obj, "point_type");
  // Frames run from 1 to 5: point_type 0 gives frame 1, and 4 or more gives frame 5.
  type_mc_->gotoAndStop(static_cast<int>(std::clamp(pointType + 1, 1LL, 5LL)));
  tu_->removeChildren();
  if (pointType >= 2) {
    yf_mc_->visible = rt::jint(obj, "discount") != 0;
    const bool taken = rt::jint(obj, "status") == 1;
    ys_mc_->visible = taken;
    // The picture was already removed above, so clearing the texts leaves just the marks; on this
    // path obj gets no type or item_id.
    if (taken) {
      name_txt_->setText("");
      num_txt_->setText("");
      shu_txt_->setText("");
      return;
    }
  } else {
    yf_mc_->visible = false;
    ys_mc_->visible = false;
  }
  // "kind:id_count" or "kind_count".
  const std::string award = rt::jstr(obj, "award");
  const std::string head = rt::fieldText(award, "_", 0);
  std::string type = rt::fieldText(head, ":", 0);
  const std::string itemId = rt::fieldText(head, ":", 1);
  // Stored before the fragment change below: "item:6123_5" leaves "item" and "6123" in obj, while
  // the row is drawn as "equipFragment" with count 5.
  obj["type"] = type;
  if (!itemId.empty()) obj["item_id"] = itemId;
  const long long id = rt::jint(rt::Json(itemId));
  // Both bounds are exclusive, so ids 6001 to 6999 count as fragments.
  if (type == "item" && id > 6000 && id < 7000) type = "equipFragment";
  rt::Json shown = {{"award", type}, {"id", itemId}, {"num", 0}};
  GameGlobals::creatBitMapByType(*tu_, shown, 67.5, 56.25);
  name_txt_->setText(GameGlobals::getAwardStr(shown, false, false));
  num_txt_->setText(rt::jstr(obj, "point"));
  shu_txt_->setText(rt::fieldText(award, "_", 1));
}
