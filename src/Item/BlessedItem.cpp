/*
 * Fills one blessed-spot row, looking the art's children up by name on each fill instead of
 * keeping pointers to them.
 */
#include "Item/BlessedItem.h"

#include "platform/Fields.h"

BlessedItem::BlessedItem() {
  attachArt("Item.BlessedItem");
  rt::child<rt::MovieClip>(art(), "use_bt")->gotoAndStop(1);
}

void BlessedItem::setThing(const rt::Json& data) {
  obj = data;
  auto text = [this](const char* n, const std::string& t) { rt::child<rt::TextField>(art(), n)->setText(t); };
  rt::MovieClip* pic = rt::child<rt::MovieClip>(art(), "pic");
  const long long frame = rt::jint(data, "pic");
  // A frame outside 1..totalFrames falls back to 1: with 4 frames, both 0 and 5 show frame 1.
  pic->gotoAndStop(static_cast<int>(frame >= 1 && frame <= pic->totalFrames() ? frame : 1));
  rt::child<rt::TextField>(pic, "name_txt")->setText(rt::jstr(data, "name"));
  text("show_txt", rt::jstr(data, "desc"));
  // "a_b": b cultivation every a minutes.
  const std::string award = rt::jstr(data, "award");
  // An award of "5_20" reads "家族成员每5分钟获得20点修为".
  text("award_txt", "家族成员每" + rt::fieldText(award, "_", 0) + "分钟获得" + rt::fieldText(award, "_", 1) + "点修为");
  text("shu_txt", "可容纳" + rt::jstr(data, "max_num") + "人");
}
