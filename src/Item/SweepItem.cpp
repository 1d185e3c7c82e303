/*
 * Draws one numbered result line and, through the two static drawAward overloads, one award as an
 * icon and a text. setSweepAward switches between the nothing-found text and the award slot, then
 * hands an award object to the JSON overload, which unpacks its fields for the overload that picks
 * icon and text by kind. The static overloads touch no member of a row, so a caller can pass a
 * slot of its own as long as it has the children `mcc` and `txt`.
 */
#include "Item/SweepItem.h"

#include "core/LoadSwf.h"
#include "utils/GameGlobals.h"

namespace {
constexpr double kIcon = 75;

std::string itemName(const std::string& id) { return rt::jstr(GameGlobals::getThingInfo(rt::Json(id)), "name"); }
}  // namespace

SweepItem::SweepItem() {
  mc_ = LoadSwf::Instance().getSwfElement("SweepItem");
  addChild(mc_);
  txt_ = rt::child<rt::TextField>(mc_.get(), "txt");
  no_txt_ = rt::child<rt::TextField>(mc_.get(), "no_txt");
  award_mc_ = rt::child<rt::Sprite>(mc_.get(), "award_mc");
}

void SweepItem::setSweepAward(int n, const rt::Json& entry) {
  txt_->setText("第" + GameGlobals::returnDX(static_cast<double>(n)) + "次扫荡");
  // An empty list is a sweep that found nothing; so is anything else that is no award.
  const bool nothing = !entry.is_object();
  // Both flags are set on each call, because a reused row still shows what its previous entry
  // left.
  no_txt_->visible = nothing;
  award_mc_->visible = !nothing;
  if (!nothing) drawAward(*award_mc_, entry, true);
}

void SweepItem::drawAward(rt::DisplayObject& slot, const rt::Json& award, bool sweepRow) {
  if (!award.is_object()) {
    rt::child<rt::Sprite>(&slot, "mcc")->removeChildren();
    rt::child<rt::TextField>(&slot, "txt")->setText("");
    return;
  }
  drawAward(slot, rt::jstr(award, "award"), rt::jstr(award, "id"), rt::jstr(award, "num"), sweepRow);
}

void SweepItem::drawAward(rt::DisplayObject& slot, const std::string& kind, const std::string& id,
                          const std::string& count, bool sweepRow) {
  auto& mcc = *rt::child<rt::Sprite>(&slot, "mcc");
  auto& txt = *rt::child<rt::TextField>(&slot, "txt");
  // Icons are added to the holder, so without this a refilled slot would stack the new icon on the
  // old one.
  mcc.removeChildren();
  auto icon = [&mcc](const std::string& pic) { mcc.addChild(GameGlobals::creatBitMap(pic, kIcon, kIcon)); };
  if (kind == "?") {
    icon("T_unknown");
    txt.setText("");
  } else if (kind == "coin") {
    icon("T_coin");
    txt.setText("铜钱" + count);
  } else if (kind == "exp") {
    icon("T_exp");
    txt.setText("人物经验" + count);
  } else if (kind == "w_exp" || (sweepRow && kind == "wexp")) {
    // Outside sweep rows `wexp` and `sw` match no branch of their own and end in the last one,
    // looked up as items by id.
    icon("T_JN06");
    txt.setText("修为" + count);
  } else if (sweepRow && kind == "sw") {
    icon("T_sw");
    txt.setText("江湖声望" + count);
  } else if (kind == "equipFragment") {
    GameGlobals::creatBitMapByType(mcc, AwardRecord{kind, id, 0}, kIcon, kIcon);
    txt.setText(itemName(id) + "+" + count);
  } else if (kind == "fid") {
    icon("T_J00" + id);
    txt.setText(GameGlobals::returnDX(rt::Json(id)) + "阶残卷" + count + "张");
  } else if (kind == "bid") {
    icon("T_1300");
    txt.setText(rt::jstr(GameGlobals::getObjByConf("inner_skill_fragment", "id", rt::Json(id)), "name") + "+" + count);
  } else {
    // Any other kind counts as an item: id "12" takes the picture T_12, and a count of "5" is
    // shown as the item's name followed by +5.
    icon("T_" + id);
    txt.setText(itemName(id) + "+" + count);
  }
}
