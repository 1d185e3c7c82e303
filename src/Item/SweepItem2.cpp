/*
 * Fills one result row: a two-line heading made of the catch number and the text from outcome,
 * then the two award slots. Rows are refilled in place, so setSweepAward sets heading and slot
 * visibility anew on each call.
 */
#include "Item/SweepItem2.h"

#include "core/LoadSwf.h"
#include "utils/GameGlobals.h"

SweepItem2::SweepItem2() {
  mc_ = LoadSwf::Instance().getSwfElement("SweepItem2");
  addChild(mc_);
  txt_ = rt::child<rt::TextField>(mc_.get(), "txt");
  for (int i = 0; i < 2; ++i) slot_[i] = rt::child<rt::Sprite>(mc_.get(), "award_mc" + std::to_string(i));
}

std::string SweepItem2::outcome(int type, bool succ) {
  switch (type) {
    case 1: return succ ? "索金成功" : "索金失败";
    case 2: return succ ? "搜到秘籍" : "搜到白纸";
    case 3: return "押送成功";  // the escort always arrives
    case 4: return succ ? "感化成功" : "感化失败";
    // A type outside 1 to 4 leaves the second line of the heading empty.
    default: return "";
  }
}

void SweepItem2::setSweepAward(int n, const rt::Json& row, int type) {
  txt_->setText("第" + GameGlobals::returnDX(static_cast<double>(n)) + "次抓捕\n" + outcome(type, rt::jbool(row, "succ")));
  const rt::Json& awards = rt::jarr(row, "award");
  for (int i = 0; i < 2; ++i) {
    const rt::Json& a = rt::jat(awards, i);
    // Set before the skip below, so a row reused with fewer awards hides the slot it no longer
    // fills.
    slot_[i]->visible = a.is_object();
    if (!a.is_object()) continue;
    GameGlobals::creatBitMapByType(*rt::child<rt::Sprite>(slot_[i], "mcc"), a, 75, 64);
    rt::child<rt::TextField>(slot_[i], "txt")->setText(GameGlobals::getAwardStr(a, true, false));
  }
}
