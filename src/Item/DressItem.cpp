/*
 * Fills one cell's artwork from a table row, in costume form or in accessory form. setItem and
 * setFace both replace the picture and set the button frame from isBuy and flag. Each also hides
 * or blanks what the other form shows, so one cell can switch between them. Refine texts go
 * through refineText, which splits them with bonusOf, before they reach the four lines.
 */
#include "Item/DressItem.h"

#include "core/LoadSwf.h"
#include "platform/Fields.h"
#include "utils/GameGlobals.h"

namespace {

// The part of "kind:key_value" after the colon, split into key and value.
std::pair<std::string, std::string> bonusOf(const std::string& attr) {
  // Text without a colon is split whole: "attr:3_12" and "3_12" both give key "3" and value "12".
  const size_t colon = attr.find(':');
  const std::string rest = colon == std::string::npos ? attr : attr.substr(colon + 1);
  return {rt::fieldText(rest, "_", 0), rt::fieldText(rest, "_", 1)};
}

}  // namespace

DressItem::DressItem() {
  name = "DressItem";
  mc_ = LoadSwf::Instance().getSwfElement("Item.DressItem");
  addChild(mc_);
  name_txt_ = rt::child<rt::TextField>(mc_.get(), "name_txt");
  tu_ = rt::child<rt::Sprite>(mc_.get(), "tu");
  now_bt_ = rt::child<rt::MovieClip>(mc_.get(), "now_bt");
  lian_mc_ = rt::child<rt::DisplayObject>(mc_.get(), "lian_mc");
  buy_mc_ = rt::child<rt::DisplayObject>(mc_.get(), "buy_mc");
  price_txt_ = rt::child<rt::TextField>(mc_.get(), "buy_mc/price_txt");
  for (int i = 0; i < kLines; ++i) lines_[i] = rt::child<rt::TextField>(mc_.get(), "add_attr_txt" + std::to_string(i + 1));
  lineX_ = rt::child<rt::TextField>(mc_.get(), "add_attr_txtX");
}

std::string DressItem::refineText(const std::string& attr) {
  const size_t colon = attr.find(':');
  const std::string kind = colon == std::string::npos ? "" : attr.substr(0, colon);
  auto [key, value] = bonusOf(attr);
  if (kind == "skillSubRate") return GameGlobals::getAttrRate(key) + value + "%";
  return GameGlobals::getAttrTxt(key) + "+" + value;
}

int DressItem::state() const { return now_bt_->currentFrame(); }

void DressItem::setState(int frame) { now_bt_->gotoAndStop(frame); }

// Any n outside 1 to 4, not just 5, reads the accessory line.
std::string DressItem::line(int n) const { return n >= 1 && n <= kLines ? lines_[n - 1]->text() : lineX_->text(); }

void DressItem::setRefineLines(const rt::Json& attrs) {
  const rt::Json& list = rt::jarr(attrs);
  // All four lines are written on each call, so a shorter list clears old text; entries past the
  // fourth are not shown.
  for (int i = 0; i < kLines; ++i)
    lines_[i]->setText(static_cast<size_t>(i) < list.size() ? refineText(rt::jstr(list[static_cast<size_t>(i)])) : "");
}

void DressItem::setItem(const rt::Json& row) {
  row_ = row;
  name_txt_->setText(rt::jstr(row, "name"));
  name_txt_->setTextColor(GameGlobals::equipColor(rt::jint(row, "lv") + 1));
  buy_mc_->visible = false;
  tu_->removeChildren();
  tu_->addChild(GameGlobals::creatBitMap((rt::jint(row, "sex") == 1 ? "man_" : "woman_") + rt::jstr(row, "img"), 90, 135));
  const bool owned = rt::jbool(row, "isBuy");
  // The flag counts only when the costume is owned: unowned gives frame 1, owned with flag 1 gives
  // 3, owned with another flag gives 2.
  setState(owned ? (rt::jint(row, "flag") == 1 ? kDressWorn : kWear) : kMake);
  lian_mc_->visible = owned;
  setRefineLines(owned ? rt::jget(row, "refine") : rt::Json());
  lineX_->setText("");
}

void DressItem::setFace(const rt::Json& row) {
  row_ = row;
  name_txt_->setText(rt::jstr(row, "name"));
  name_txt_->setTextColor(GameGlobals::equipColor(0));
  // The price sits inside buy_mc, so for an owned accessory it is filled but stays hidden.
  price_txt_->setText(rt::jstr(row, "money"));
  tu_->removeChildren();
  tu_->addChild(GameGlobals::creatBitMap("face_" + rt::jstr(row, "img"), 90, 90));
  setRefineLines(rt::Json());
  const bool owned = rt::jbool(row, "isBuy");
  setState(owned ? (rt::jint(row, "flag") == 1 ? kFaceWorn : kWear) : kBuy);
  buy_mc_->visible = !owned;
  // The kind before the colon is dropped, so an accessory's bonus takes the attribute form even
  // for "skillSubRate".
  auto [key, value] = bonusOf(rt::jstr(row, "attr"));
  lineX_->setText(GameGlobals::getAttrTxt(key) + "+" + value);
  lian_mc_->visible = false;
}
