/*
 * Fills the two achievement rows from configuration records. Each constructor looks up its art's
 * children once, and setThing writes through those pointers on every refill. A number in the
 * record goes through a fixed switch to a Picture, and both rows draw the status and the picture
 * through the two static helpers of AvtItem. The worn title is read from the signed-in record
 * during the fill, so a change of title shows on a row at its next setThing.
 */
#include "Item/AvtItem.h"

#include "core/SignedIn.h"
#include "utils/GameGlobals.h"

namespace {

// An empty `name` means no picture; a `w` of 0 leaves the picture at its own size.
struct Picture {
  const char* name;
  double w, h;
};

// The achievement's picture by its `use_img`; 0 and any number outside the list: none.
Picture achievementPicture(long long useImg) {
  switch (useImg) {
    case 1: return {"T_coin", 94.5, 78.75};
    case 2:
    case 9: return {"T_avt_2", 106, 113.55};
    case 3: return {"T_avt_3", 92.5, 77.1};
    case 4: return {"t_4001", 0, 0};
    case 5: return {"T_book", 76, 80};
    case 6: return {"t_1004", 0, 0};
    case 7: return {"T_avt_7", 0, 0};
    case 8: return {"T_avt_8", 88.15, 79};
    case 10: return {"T_8402", 95.5, 81.6};
    case 11: return {"T_8405", 95.5, 81.6};
    case 12: return {"T_8404", 95.5, 81.6};
    case 13: return {"T_8403", 95.5, 81.6};
    case 14: return {"T_8401", 95.5, 81.6};
    default: return {"", 0, 0};
  }
}

// A condition step's picture by the progress row's `type`.
Picture stepPicture(long long type) {
  // Numbered apart from `use_img`: 3 is T_avt_3 there but t_1004 here. A type without a case, such
  // as 2, shows no picture.
  switch (type) {
    case 1: return {"T_avt_3", 92.5, 77.1};
    case 3: return {"t_1004", 0, 0};
    case 4: return {"T_book", 76, 80};
    case 5: return {"T_avt_7", 0, 0};
    case 6: return {"t_4001", 0, 0};
    default: return {"", 0, 0};
  }
}

}  // namespace

void AvtItem::showStatus(rt::TextField& txt, bool reached) {
  txt.setText(reached ? "已达成" : "未达成");
  txt.setTextColor(reached ? kReached : kNotReached);
}

void AvtItem::showPicture(rt::DisplayObjectContainer& tu, const std::string& picture, double w, double h) {
  // Rows are filled again and again, so the old picture goes first, even when no new one follows;
  // otherwise pictures would pile up.
  tu.removeChildren();
  if (!picture.empty()) tu.addChild(GameGlobals::creatBitMap(picture, w, h));
}

AvtItem::AvtItem() {
  attachArt("Item.AvtItem");
  name_txt_ = rt::child<rt::TextField>(art(), "name_txt");
  show_txt_ = rt::child<rt::TextField>(art(), "show_txt");
  status_ = rt::child<rt::TextField>(art(), "only_mc/txt");
  use_bt_ = rt::child<rt::MovieClip>(art(), "use_bt");
  tu_ = rt::child<rt::Sprite>(art(), "tu");
}

void AvtItem::setThing(const rt::Json& data) {
  obj = data;
  name_txt_->setText(rt::jstr(data, "name"));
  show_txt_->setText(rt::jstr(data, "desc"));
  const bool reached = rt::jbool(data, "isComplete");
  showStatus(*status_, reached);
  use_bt_->visible = reached;
  const rt::Json& worn = rt::jget(rt::jget(SignedIn::record(), "info"), "achieve_avt_id");
  // The test for an empty id keeps an achievement without one from being matched against a record
  // that has no title worn.
  const bool wearing = reached && !rt::isEmptyValue(rt::jget(data, "id")) && rt::looseEquals(rt::jget(data, "id"), worn);
  // Set on every fill, because a reused row may still stand on frame 2 from its last record.
  use_bt_->gotoAndStop(wearing ? 2 : 1);
  const Picture p = achievementPicture(rt::jint(data, "use_img"));
  showPicture(*tu_, p.name, p.w, p.h);
}

AvtShowItem::AvtShowItem() {
  attachArt("Item.AvtShowItem");
  show_txt_ = rt::child<rt::TextField>(art(), "show_txt");
  status_ = rt::child<rt::TextField>(art(), "only_mc/txt");
  tu_ = rt::child<rt::Sprite>(art(), "tu");
}

void AvtShowItem::setThing(const rt::Json& data) {
  obj = data;
  show_txt_->setText(rt::jstr(data, "decs"));
  AvtItem::showStatus(*status_, rt::jbool(data, "isComplete"));
  const Picture p = stepPicture(rt::jint(data, "type"));
  AvtItem::showPicture(*tu_, p.name, p.w, p.h);
}
