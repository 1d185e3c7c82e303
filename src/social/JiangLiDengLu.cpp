/*
 * Draws the sign-in calendar from the store's playerSign and sends the claims. draw() turns the
 * counts into a frame per cell, and clickCell() reads that frame back to choose between a claim, a
 * make-up and a notice. Each claim's reply goes through copySign() into the store before draw()
 * runs again, so the store is the one source of what is shown. Taps and the make-up question live
 * in open_, replies in claims_, which close() leaves alone.
 */
#include "social/JiangLiDengLu.h"

#include <algorithm>

#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "gdata/LocalData.h"
#include "gdata/Purse.h"
#include "inventory/HuoDeWuPing.h"
#include "utils/GameGlobals.h"
#include "utils/GameSound.h"

namespace {
constexpr long long kRemedyCap = 50000;
constexpr int kCapFrom = 3;  // make-ups bought from which the price stays at the cap

const rt::Json& sign() { return rt::jget(rt::jget(SignedIn::record(), "info"), "playerSign"); }
// A count below 0 is no count.
long long count(const rt::Json& obj, const char* key) { return std::max(0LL, rt::jint(obj, key)); }
}  // namespace

JiangLiDengLu& JiangLiDengLu::getInstance() { return rt::instanceOf<JiangLiDengLu>(); }

JiangLiDengLu::JiangLiDengLu() {
  name = "JiangLiDengLu";
  mc_ = LoadSwf::Instance().getSwfElement("JLDL_MC");
  txt_ = rt::child<rt::TextField>(mc_.get(), "txt");
  back_ = rt::child<rt::Sprite>(mc_.get(), "back");
  const rt::Json& table = rt::jarr(GameGlobals::login_award);
  for (int k = 1; k <= kDays; ++k) {
    Cell& cell = cells_[k - 1];
    const std::string day = "day_" + std::to_string(k);
    cell.root = rt::child<rt::MovieClip>(mc_.get(), day);
    cell.type_mc = rt::child<rt::MovieClip>(cell.root, "type_mc");
    cell.biao_mc = rt::child<rt::MovieClip>(cell.root, "biao_mc");
    auto* mcc = rt::child<rt::Sprite>(cell.root, "mcc");
    auto* num = rt::child<rt::TextField>(cell.root, "num_txt");
    // Icon and count are emptied first, as the loop may move on without filling them.
    cell.root->gotoAndStop(1);
    mcc->removeChildren();
    num->setText("");
    // A missing or malformed row leaves its cell without icon and count.
    const AwardRecord award = GameGlobals::getAwardObj(rt::jstr(rt::jat(table, k - 1), "award"));
    if (award.award.empty()) continue;
    GameGlobals::creatBitMapByType(*mcc, award, 60, 50);
    num->setText(countText(award.num));
  }
  addChild(mc_);
}

// Doubles from 10000: 0, 1 and 2 make-ups bought give 10000, 20000 and 40000, and 3 or more give
// 50000. The lower clamp matters because shifting by a negative number is undefined; the cap keeps
// the shift at 2 or less.
long long JiangLiDengLu::remedyPrice(long long bought) {
  bought = std::max(0LL, bought);
  return bought >= kCapFrom ? kRemedyCap : 10000LL << bought;
}

std::string JiangLiDengLu::countText(long long num) {
  return num > 999 ? std::to_string(num / 1000) + "k" : std::to_string(num);
}

void JiangLiDengLu::show(rt::DisplayObjectContainer& parent) {
  open_.clear();
  parent.addChild(ptr());
  ScreenKit::wireSilent(open_, *back_, [this] { close(); });
  for (int k = 1; k <= kDays; ++k) {
    cells_[k - 1].root->buttonMode = true;
    ScreenKit::wireSilent(open_, *cells_[k - 1].root, [this, k] { clickCell(k); });
  }
  draw();
}

void JiangLiDengLu::close() {
  open_.clear();
  removeFromParent();
}

void JiangLiDengLu::draw() {
  const rt::Json& s = sign();
  const long long days = std::min<long long>(count(s, "day_num"), kDays);
  const long long open = count(s, "no_received_num");
  // More unclaimed days than days counted is no claimed cell.
  const long long claimed = std::clamp(days - open, 0LL, static_cast<long long>(kDays));
  txt_->setText("您已经连续签到" + std::to_string(claimed) + "天，请再接再励哦！");
  const bool signedToday = rt::jnum(s, "received_day_num") > 0;
  // With day_num 7 and no_received_num 2, cells 1 to 5 are claimed, cell 6 is the one that can be
  // taken and cell 7 stays locked until it is next. Cell 6 is a claim while received_day_num is 0,
  // a make-up once it is above 0.
  for (int k = 1; k <= kDays; ++k) {
    Cell& cell = cells_[k - 1];
    int frame = 1, state = kLocked, mark = 1;
    if (k <= claimed) {
      frame = 3, state = kClaimed;
    } else if (k == claimed + 1 && open != 0) {
      frame = 2;
      state = signedToday ? kMakeUp : kClaim;
      mark = signedToday ? 2 : 1;
    }
    cell.root->gotoAndStop(frame);
    cell.type_mc->gotoAndStop(state);
    cell.biao_mc->gotoAndStop(mark);
  }
}

std::string JiangLiDengLu::summary() const { return txt_->text(); }
// Takes the state from the frame draw() set. at() throws for a day outside 1 to 30.
int JiangLiDengLu::cellState(int day) const { return cells_.at(day - 1).type_mc->currentFrame(); }

void JiangLiDengLu::clickCell(int day) {
  GameSound::playOnceSound("sound_dj1", 0.5);
  switch (cellState(day)) {
    case kMakeUp: {
      const long long bought = count(sign(), "bu_day_num");
      const long long price = remedyPrice(bought);
      TiShi::getInstance().show("您是第" + std::to_string(bought + 1) + "次补签，需要消耗" + std::to_string(price) +
                                    "铜钱，确定补签吗？",
                                true, true, open_.guard([this, price] {
                                  // The price quoted is the price kept: LoginAwardRemedy() books
                                  // price_ and does not work it out again from the renewed counts.
                                  price_ = price;
                                  clickRemedy();
                                }));
      break;
    }
    case kClaim: startLoginAward(); break;
    case kClaimed: TiShi::getInstance().show("奖励已领取哦！", true, false); break;
    default: TiShi::getInstance().show("暂时还不能领取该奖励哦！", true, false); break;
  }
}

void JiangLiDengLu::clickRemedy() {
  // A balance equal to the price is enough.
  if (rt::jnum(rt::jget(SignedIn::record(), "playerInfo"), "coin") < static_cast<double>(price_)) {
    TiShi::getInstance().show("铜钱不足！", true, false);
    return;
  }
  // Guarded by claims_, so closing the calendar does not lose the payment and the new counts.
  HttpQQ::toRequest(HttpQQ::LoginAwardRemedy, claims_.guard([this](const rt::Json& d) { LoginAwardRemedy(d); }));
}

void JiangLiDengLu::startLoginAward() {
  HttpQQ::toRequest(HttpQQ::LoginAward, claims_.guard([this](const rt::Json& d) { LoginAward(d); }));
}

// Shows the first award of the reply; without one, or while GameGlobals::top is not set, there is
// no popup.
void JiangLiDengLu::popup(const std::string& title, const rt::Json& data) {
  const rt::Json& awards = rt::jarr(data, "award");
  if (!awards.empty() && GameGlobals::top) HuoDeWuPing::getInstance().show(*GameGlobals::top, title, AwardRecord::fromJson(awards[0]));
}

// The four counts, each as the reply gives it; one the reply leaves out stays as stored.
void JiangLiDengLu::copySign(const rt::Json& data) {
  LocalData& store = SignedIn::store("JiangLiDengLu::copySign");
  // These are references into the store, so the writes below change it directly; missing or
  // non-object levels are replaced by empty objects first.
  rt::Json& info = store.data["info"];
  if (!info.is_object()) info = rt::Json::object();
  rt::Json& s = info["playerSign"];
  if (!s.is_object()) s = rt::Json::object();
  for (const char* key : {"no_received_num", "day_num", "received_day_num", "bu_day_num"}) {
    const rt::Json& v = rt::jget(data, key);
    if (!v.is_null()) s[key] = rt::jint(v);
  }
}

void JiangLiDengLu::LoginAward(const rt::Json& data) {
  popup("获得签到奖励", data);
  copySign(data);
  draw();
  AppShell& shell = SignedIn::shell("JiangLiDengLu::LoginAward");
  shell.loadAward();
  shell.updataJiangLi();
}

void JiangLiDengLu::LoginAwardRemedy(const rt::Json& data) {
  popup("获得补签奖励", data);
  // The cost is taken out as a negative amount; copySign() carries no coin.
  SignedIn::purse("JiangLiDengLu::LoginAwardRemedy").book(Purse::Currency::Coin, -price_);
  copySign(data);
  draw();
  SignedIn::shell("JiangLiDengLu::LoginAwardRemedy").loadAward();
}
