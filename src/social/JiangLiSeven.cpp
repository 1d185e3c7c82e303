/*
 * Shows the seven awards and sends the player's claim. The constructor fills the cells once from
 * the award table; each show() wires the buttons anew and calls draw(), which works out the stamps
 * and the claim button from the stored dates. A claim runs from clickReceive() through the server
 * to AwardSeven(), which must store the new dates before it draws again, because draw() reads them
 * from the store. Button wiring belongs to open_ and the claim's reply to claims_, and close()
 * clears just the first.
 */
#include "social/JiangLiSeven.h"

#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "gdata/LocalData.h"
#include "social/JiangLiDengLu.h"
#include "utils/GameGlobals.h"

namespace {
constexpr double kIconW = 60, kIconH = 50;

// Looked up afresh on each call, so draw() sees the dates AwardSeven() has just stored.
const rt::Json& sevenDates() {
  return rt::jarr(rt::jget(rt::jget(SignedIn::record(), "info"), "playerSeven"), "seven_dates");
}

void fillAward(rt::DisplayObject* box, const AwardRecord& award) {
  auto* mcc = rt::child<rt::Sprite>(box, "mcc");
  auto* num = rt::child<rt::TextField>(box, "num_txt");
  mcc->removeChildren();
  num->setText("");
  if (award.award.empty()) return;
  GameGlobals::creatBitMapByType(*mcc, award, kIconW, kIconH);
  num->setText(JiangLiDengLu::countText(award.num));
}
}  // namespace

JiangLiSeven& JiangLiSeven::getInstance() { return rt::instanceOf<JiangLiSeven>(); }

JiangLiSeven::JiangLiSeven() {
  name = "JiangLiSeven";
  mc_ = LoadSwf::Instance().getSwfElement("JLQT_MC");
  receive_bt_ = rt::child<rt::Sprite>(mc_.get(), "receive_bt");
  close_mc_ = rt::child<rt::Sprite>(mc_.get(), "close_mc");
  const rt::Json& table = rt::jarr(GameGlobals::seven_award);
  for (int i = 0; i < kDays; ++i) {
    auto* cell = rt::child<rt::Sprite>(mc_.get(), "day_" + std::to_string(i));
    stamps_[i] = rt::child<rt::DisplayObject>(cell, "chen_1");
    // A missing or malformed row leaves its boxes empty.
    const std::string list = rt::jstr(rt::jat(table, i), "award");
    // "a,b" splits into "a" and "b". Without a comma the position is npos, so substr takes the
    // whole text as the first award and the second is parsed from "".
    const size_t comma = list.find(',');
    const AwardRecord first = GameGlobals::getAwardObj(list.substr(0, comma));
    const AwardRecord second = GameGlobals::getAwardObj(comma == std::string::npos ? "" : list.substr(comma + 1));
    // The boxes are crossed: award_1 shows the second award, while award_2 and the text below show
    // the first.
    fillAward(rt::child<rt::DisplayObject>(cell, "award_1"), second);
    fillAward(rt::child<rt::DisplayObject>(cell, "award_2"), first);
    rt::child<rt::TextField>(cell, "txt")->setText(first.award.empty() ? "" : GameGlobals::getAwardStr(first, false));
    rt::child<rt::TextField>(cell, "day_txt")->setText("第" + GameGlobals::returnDX(i + 1) + "天");
  }
  addChild(mc_);
}

void JiangLiSeven::show(rt::DisplayObjectContainer& parent) {
  open_.clear();
  parent.addChild(ptr());
  ScreenKit::wireSilent(open_, *close_mc_, [this] { close(); });
  ScreenKit::wireSilent(open_, *receive_bt_, [this] { clickReceive(); });
  draw();
}

void JiangLiSeven::close() {
  open_.clear();
  removeFromParent();
}

bool JiangLiSeven::stamped(int cell) const { return stamps_.at(cell)->visible; }

void JiangLiSeven::draw() {
  const rt::Json& dates = sevenDates();
  const size_t n = dates.size();
  // Only the count matters: with three dates, cells 0 to 2 are stamped and 3 to 6 are not.
  for (size_t i = 0; i < kDays; ++i) stamps_[i]->visible = i < n;
  // The device's own date: one claim a local day, whatever the server's clock says.
  const std::string today = GameGlobals::getTimeStr(rt::Runtime::get().epochMs(), 3);
  // The dates are compared as text, so format 3 of getTimeStr has to match the form of the
  // seven_dates entries.
  bool claimedToday = false;
  for (const rt::Json& d : dates) claimedToday = claimedToday || rt::jstr(d) == today;
  receive_bt_->visible = !claimedToday && n < kDays;
}

void JiangLiSeven::clickReceive() {
  // Hidden before the request goes out, so a second tap cannot send the claim twice; draw()
  // decides whether it returns.
  receive_bt_->visible = false;
  HttpQQ::toRequest(HttpQQ::AwardSeven, claims_.guard([this](const rt::Json& d) { AwardSeven(d); }));
}

void JiangLiSeven::AwardSeven(const rt::Json& data) {
  std::string text = "恭喜获得新手七日奖励:\n";
  for (const rt::Json& a : rt::jarr(data, "award")) text += GameGlobals::getAwardStr(a) + "\n";
  TiShi::getInstance().show(text, true, false);
  SignedIn::shell("JiangLiSeven::AwardSeven").loadUserInfo();
  const rt::Json& dates = rt::jget(data, "seven_dates");
  if (dates.is_array()) {
    rt::Json& info = SignedIn::store("JiangLiSeven::AwardSeven").data["info"];
    // A level holding another type, say a number, cannot be indexed by key, so it is replaced by
    // an empty object first.
    if (!info.is_object()) info = rt::Json::object();
    rt::Json& seven = info["playerSeven"];
    if (!seven.is_object()) seven = rt::Json::object();
    seven["seven_dates"] = dates;
  }
  draw();
}
