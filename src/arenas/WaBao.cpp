/*
 * Shows a treasure map whose spots the player digs with spades, plus a small shop for spades and
 * compasses. show wires the buttons and requests the state, DigInit stores it and showInfo draws
 * it. A dig runs clickSpot, DigAct, then revealDig after a delay, with digLock_ held the whole
 * way; the final award keeps the lock until its notice is confirmed and freshMap loads the next
 * map. Listeners, delays and replies are tied to open_, which show and close clear. The tool
 * counts live in their text fields, which replies adjust in place.
 */
#include "arenas/WaBao.h"

#include <cctype>

#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "inventory/HuoDeWuPing.h"
#include "platform/Fields.h"
#include "platform/Tween.h"

namespace {

using message_box::ask;
using message_box::say;

const char* const kConf = "dig_conf";

// A price is readable when it is a whole number as written; a buy without one asks nothing.
bool readablePrice(const std::string& text) {
  // Twelve digits at most, so a price multiplied by ten still fits a long long.
  if (text.empty() || text.size() > 12) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

std::string awardText(const rt::Json& awardString) {
  return GameGlobals::getAwardStr(WaBao::digAward(rt::jstr(awardString)));
}

}  // namespace

WaBao& WaBao::getInstance() { return rt::instanceOf<WaBao>(); }

// Reads two forms. "item:12_3" gives award "item", id "12" and num 3; without a colon, as in
// "0_500", the award is "coin", the number is the second field, 500, and the first field is
// ignored.
AwardRecord WaBao::digAward(const std::string& text) {
  AwardRecord a;
  const size_t colon = text.find(':');
  if (colon == std::string::npos) {
    a.award = "coin";
    a.num = rt::fieldInt(text, "_", 1);
    return a;
  }
  a.award = text.substr(0, colon);
  const std::string rest = text.substr(colon + 1);
  a.id = rt::fieldText(rest, "_", 0);
  a.num = rt::fieldInt(rest, "_", 1);
  return a;
}

WaBao::WaBao() {
  name = "WaBao";
  mc_ = LoadSwf::Instance().getSwfElement("WBYX_MC");
  addChild(mc_);
  bg_ = rt::child<rt::MovieClip>(mc_.get(), "bg");
  back_bt_ = rt::child<rt::Sprite>(mc_.get(), "back_bt");
  compasses_ = rt::child<rt::TextField>(mc_.get(), "top_mc/num_txt1");
  spades_ = rt::child<rt::TextField>(mc_.get(), "top_mc/num_txt2");
  open_bt1_ = rt::child<rt::Sprite>(mc_.get(), "top_mc/open_bt1");
  open_bt2_ = rt::child<rt::Sprite>(mc_.get(), "top_mc/open_bt2");
  login_award_bt_ = rt::child<rt::Sprite>(mc_.get(), "top_mc/login_award_bt");
  list_txt_ = rt::child<rt::TextField>(mc_.get(), "bottom_mc/txt");
  direction_txt_ = rt::child<rt::TextField>(mc_.get(), "bottom_mc/direction_txt");
  item_txt_ = rt::child<rt::TextField>(mc_.get(), "bottom_mc/item_txt");
  change_bt_ = rt::child<rt::Sprite>(mc_.get(), "bottom_mc/change_bt");
  buy_mc_ = rt::child<rt::Sprite>(mc_.get(), "buy_mc");
  buy_num_txt_ = rt::child<rt::TextField>(buy_mc_, "buy_num_txt");
  digger_ = rt::child<rt::MovieClip>(bg_, "wj_mc");
  wb_dh_ = rt::child<rt::MovieClip>(bg_, "wb_dh");
  for (int i = 0; i < kSpots; ++i) {
    Spot& s = spots_[static_cast<size_t>(i)];
    s.clip = rt::child<rt::Sprite>(bg_, "wb_mc_" + std::to_string(i + 1));
    s.mcc = rt::child<rt::Sprite>(s.clip, "mcc");
    s.guan = rt::child<rt::DisplayObject>(s.clip, "guan_mc");
  }
  // The panel's resting height, saved before any slide moves it; clickShop slides back to it.
  buyY_ = buy_mc_->y;

  // The map is drawn 1138 high: a tall screen shows all of it, a short one its middle.
  if (GameGlobals::myScale > 1.8 || GameGlobals::myScale < 1.55) {
    // Ratios from 1.55 to 1.8 keep the map as drawn. Above that it is stretched to the full
    // height, below it to 960 / 1138, about 0.84. The shift on the next line is relative, so it
    // belongs here in the constructor and would add up if repeated on each show.
    bg_->scaleY = (GameGlobals::myScale > 1.8 ? GameGlobals::fullHeight : 960.0) / 1138.0;
    bg_->y = bg_->y - GameGlobals::gapHeight / 2;
  }

  // Only the text after the "_" is kept, in list order. showInfo looks it up by map_id - 1, so the
  // entries must be listed in map order starting from 1.
  for (const std::string& entry : rt::splitText(GameGlobals::getKeyByConf(kConf, "map"), ","))
    hints_.push_back(rt::fieldText(entry, "_", 1));
  // One setting holds both price and daily cap: "20_50" means 20 each and 50 a day. The price
  // stays text so that readablePrice can still reject it.
  const std::string yb = GameGlobals::getKeyByConf(kConf, "yb_num");
  spadePrice_ = rt::fieldText(yb, "_", 0);
  spadeCap_ = rt::fieldInt(yb, "_", 1);
  compassPrice_ = rt::fieldText(GameGlobals::getKeyByConf(kConf, "refresh_num"), "_", 0);
  const std::string award = GameGlobals::getKeyByConf(kConf, "award_num");
  awardSpades_ = rt::fieldInt(award, "_", 0);
  awardCompasses_ = rt::fieldInt(award, "_", 1);

  auto price = [this](const char* label, const std::string& one, long long times) {
    // An unreadable price leaves its label blank, matching clickBuy, which then refuses to ask.
    rt::child<rt::TextField>(buy_mc_, label)
        ->setText(readablePrice(one) ? std::to_string(rt::fieldInt(one, "_", 0) * times) : "");
  };
  price("num_wb_txt1", spadePrice_, 1);
  price("num_wb_txt10", spadePrice_, 10);
  price("num_re_txt1", compassPrice_, 1);
  price("num_re_txt10", compassPrice_, 10);
}

void WaBao::show(rt::DisplayObjectContainer& parent) {
  // Drops whatever an earlier showing wired, so showing twice without a close does not make one
  // tap act twice.
  open_.clear();
  GameGlobals::isString = false;
  dug_ = false;
  parent.addChild(ptr());
  buy_mc_->visible = false;
  compasses_->setText("0");
  spades_->setText("0");
  clearSpots();
  for (Spot& s : spots_) s.mcc->removeChildren();
  digger_->visible = false;
  wb_dh_->visible = false;
  // A dig cut short by the clear above would never release its lock, so each showing starts
  // unlocked.
  digLock_ = false;
  lines_.clear();
  list_txt_->setHtmlText("");

  ScreenKit::wireSilent(open_, *back_bt_, [this] { close(); });
  ScreenKit::wireSilent(open_, *open_bt1_, [this] { clickShop(); });
  ScreenKit::wireSilent(open_, *open_bt2_, [this] { clickShop(); });
  ScreenKit::wireSilent(open_, *login_award_bt_, [this] { clickDayAward(); });
  ScreenKit::wireSilent(open_, *change_bt_, [this] { clickChange(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(buy_mc_, "close_bt"), [this] { buy_mc_->visible = false; });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(buy_mc_, "buy_wb_bt1"), [this] { clickBuy(Goods::Spade, 1); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(buy_mc_, "buy_wb_bt10"), [this] { clickBuy(Goods::Spade, 10); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(buy_mc_, "buy_re_bt1"), [this] { clickBuy(Goods::Compass, 1); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(buy_mc_, "buy_re_bt10"), [this] { clickBuy(Goods::Compass, 10); });
  for (int i = 0; i < kSpots; ++i)
    ScreenKit::wireSilent(open_, *spots_[static_cast<size_t>(i)].clip, [this, i] { clickSpot(i + 1); });

  HttpQQ::toRequest(HttpQQ::DigInit, open_.guard([this](const rt::Json& d) { DigInit(d); }));
  DianJiBangZhu::getInstance().show(*GameGlobals::top, kHelpPage);
}

void WaBao::close() {
  // The dug awards and the tools reach the store with a fresh account.
  if (dug_) SignedIn::shell("WaBao::close").loadUserInfo();
  GameGlobals::isString = true;
  open_.clear();
  // The reply that would have released the lock was dropped with open_.
  digLock_ = false;
  removeFromParent();
}

void WaBao::DigInit(const rt::Json& d) {
  login_award_bt_->visible = rt::jint(d, "dayStatus") != 0;
  data_ = d;
  info_ = rt::jobj(d, "info");
  const rt::Json& items = rt::jget(d, "items");
  compasses_->setText(rt::jstr(items, kCompass));
  spades_->setText(rt::jstr(items, kSpade));
  showInfo(true);
}

void WaBao::showInfo(bool withSpots) {
  // The reply counts purchases made, so the text shows the cap minus that: 50 - 12 gives 38.
  buy_num_txt_->setText("剩余：" + std::to_string(spadeCap_ - rt::jint(info_, "yb_num")) + "次");
  const long long map = rt::jint(info_, "map_id");
  // A map number outside the hint list shows no direction instead of reading past its end.
  direction_txt_->setText(map >= 1 && map <= static_cast<long long>(hints_.size()) ? hints_[static_cast<size_t>(map - 1)]
                                                                                    : "");
  item_txt_->setText(awardText(rt::jget(info_, "award_last")));
  if (!withSpots) return;
  // The list is rebuilt from the server's rows, so lines added locally are replaced, not
  // duplicated.
  lines_.clear();
  for (const rt::Json& row : rt::jarr(info_, "pos")) {
    const long long pos = rt::jint(row, "pos");
    if (pos < 1 || pos > kSpots) continue;
    Spot& s = spots_[static_cast<size_t>(pos - 1)];
    s.clip->alpha = 1;
    s.guan->visible = false;
    lines_.push_back(awardText(rt::jget(row, "val")));
  }
  // An empty line adds nothing; the call only redraws the list and scrolls it.
  addLine("");
}

void WaBao::addLine(const std::string& line) {
  if (!line.empty()) lines_.push_back(line);
  std::string html;
  // Award names are escaped because the field parses markup; a "<" in one would otherwise be read
  // as a tag.
  for (const std::string& l : lines_) html += rt::escapeHtml(l) + "<br>";
  list_txt_->setHtmlText(html);
  // Must follow the new text, since the furthest scroll position depends on it.
  list_txt_->setScrollV(list_txt_->maxScrollV());
}

void WaBao::clearSpots() {
  // Undug spots are made transparent, not invisible, because they still have to take the player's
  // taps.
  for (Spot& s : spots_) s.clip->alpha = 0;
}

void WaBao::addCount(rt::TextField& counter, long long n) {
  // The shown text is the only running count: "7" with -1 becomes "6". Anything else written into
  // the field would break the next sum.
  counter.setText(std::to_string(rt::jint(rt::Json(counter.text())) + n));
}

void WaBao::clickSpot(int pos) {
  if (digLock_) return;
  // Locked from the send: a second tap before the reply would dig twice.
  digLock_ = true;
  // The last callback releases the lock when the request fails. On success it stays held, and
  // revealDig or freshMap releases it.
  HttpQQ::toRequest(HttpQQ::DigAct, open_.guard([this, pos](const rt::Json& d) { DigAct(d, pos); }), {{"pos", pos}},
                    "post", true, false, true, open_.guard([this] { digLock_ = false; }));
}

void WaBao::DigAct(const rt::Json& d, int pos) {
  const Spot& s = spots_[static_cast<size_t>(pos - 1)];
  for (rt::MovieClip* anim : {digger_, wb_dh_}) {
    anim->x = s.clip->x;
    anim->y = s.clip->y;
    anim->visible = true;
    anim->gotoAndPlay(2);
  }
  // The spade is taken off on the reply, so a failed request leaves the count as it was.
  addCount(*spades_, -1);
  dug_ = true;
  // The delayed reveal outlives this call, so it captures its own copy of the reply.
  const rt::Json reply = d;
  open_.delay(kRevealMs, [this, reply, pos] { revealDig(reply, pos); });
}

void WaBao::revealDig(const rt::Json& d, int pos) {
  Spot& s = spots_[static_cast<size_t>(pos - 1)];
  const bool isEnd = rt::jint(d, "is_end") == 1;
  const rt::Json& award = rt::jget(d, "award");
  if (isEnd) {
    // On the final award showInfo is not run, so the spot and its line are brought up by hand. The
    // text is captured by value for the later notice.
    s.clip->alpha = 1;
    const std::string text = GameGlobals::getAwardStr(award);
    addLine(text);
    open_.delay(kFinalNoticeMs, [this, text] { say("恭喜挖到最终奖励\n" + text, open_.guard([this] { freshMap(); })); });
  } else {
    info_ = rt::jobj(d, "info");
    // Has to come before the guan_mc choice below, because showInfo hides that clip on every spot
    // it lists, which can include this one.
    showInfo(true);
  }
  s.mcc->removeChildren();
  if (rt::jobj(award).empty()) {
    s.guan->visible = false;
  } else {
    GameGlobals::creatBitMapByType(*s.mcc, award, kIconW, kIconH);
    s.guan->visible = rt::jstr(award, "award") != "bid";
  }
  // After the final award the lock stays, so no spot of the finished map can be dug while the
  // notice is pending.
  if (!isEnd) digLock_ = false;
}

void WaBao::freshMap() {
  digLock_ = false;
  HttpQQ::toRequest(HttpQQ::DigInit, open_.guard([this](const rt::Json& d) { DigInit(d); }));
  // The old map is blanked without waiting; DigInit then uncovers whatever the new state lists as
  // dug.
  clearSpots();
  lines_.clear();
  addLine("");
}

void WaBao::clickChange() {
  ask("是否消耗一个八卦分金定位，刷新地图奖励？", open_.guard([this] {
        HttpQQ::toRequest(HttpQQ::DigRefresh, open_.guard([this](const rt::Json& d) { DigRefresh(d); }));
      }));
}

void WaBao::DigRefresh(const rt::Json& d) {
  say("分金定位成功，当前地图宝物已发生变化");
  addCount(*compasses_, -1);
  // Here the reply itself is the info object, whereas DigInit and DigAct replies carry it under
  // "info". Passing false skips the dug rows, as the spots and list are emptied right after.
  info_ = rt::jobj(d);
  showInfo(false);
  clearSpots();
  lines_.clear();
  addLine("");
}

void WaBao::clickDayAward() {
  HttpQQ::toRequest(HttpQQ::DigDayAward, open_.guard([this](const rt::Json&) { DigDayAward(); }));
}

void WaBao::DigDayAward() {
  // The reply is not read: the amounts come from the configuration loaded in the constructor, and
  // the counters are raised by the same numbers.
  say("领取每日奖励成功\n洛阳铲+" + std::to_string(awardSpades_) + "\n罗盘+" + std::to_string(awardCompasses_));
  addCount(*compasses_, awardCompasses_);
  addCount(*spades_, awardSpades_);
  login_award_bt_->visible = false;
}

void WaBao::clickShop() {
  buy_mc_->visible = true;
  ScreenKit::slideIn(open_, *buy_mc_, buyY_);
}

void WaBao::clickBuy(Goods goods, long long count) {
  const std::string& one = goods == Goods::Spade ? spadePrice_ : compassPrice_;
  if (!readablePrice(one)) return;
  // The total is only for the question, for example 20 * 10 = 200; the request carries just the
  // count.
  const long long price = rt::fieldInt(one, "_", 0) * count;
  const std::string name = goods == Goods::Spade ? "洛阳铲" : "罗盘";
  ask("花费" + std::to_string(price) + "元宝购买" + std::to_string(count) + "个" + name + ",确定吗？",
      open_.guard([this, goods, count] {
        if (goods == Goods::Spade) {
          HttpQQ::toRequest(HttpQQ::DigBuy, open_.guard([this, count](const rt::Json& d) { DigBuy(d, count); }),
                            {{"num", count}});
        } else {
          HttpQQ::toRequest(HttpQQ::DigBuyRefresh,
                            open_.guard([this, count](const rt::Json&) { DigBuyRefresh(count); }), {{"num", count}});
        }
      }));
}

void WaBao::DigBuy(const rt::Json& d, long long count) {
  HuoDeWuPing::getInstance().show(*GameGlobals::top, "购买成功", AwardRecord{"item", kSpade, count});
  addCount(*spades_, count);
  // Without the count bought today the count left stays as shown.
  if (!rt::jget(d, "yb_num").is_null())
    buy_num_txt_->setText("剩余：" + std::to_string(spadeCap_ - rt::jint(d, "yb_num")) + "次");
}

void WaBao::DigBuyRefresh(long long count) {
  HuoDeWuPing::getInstance().show(*GameGlobals::top, "购买成功", AwardRecord{"item", kCompass, count});
  addCount(*compasses_, count);
}
