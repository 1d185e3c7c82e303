/*
 * Runs the screen of a visiting NPC, whose id selects one of five pages: buyer, seller, dice,
 * fortune teller or stranger. show() reads the visitor from the signed-in record, turns the shared
 * clip to the page's frame and wires it; clicks then send a request whose reply handler updates
 * the page. Listeners, guards and delays for the whole visit belong to open_, those of page
 * buttons that must go dead after a click to buttons_, and both are cleared on opening and
 * closing. A dice result still waiting to be shown is tracked by resultPending_, so that closing
 * early still triggers the poll.
 */
#include "events/YuanZiQiYu.h"

#include <algorithm>
#include <cmath>

#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "gdata/LocalData.h"
#include "gdata/Purse.h"
#include "social/ShangCheng.h"
#include "utils/GameGlobals.h"

namespace {

const rt::Json& store() { return SignedIn::record(); }

// Reloads the user's events after the visit changed something. The two dice paths pass false; a
// trade, a settled fortune and the stranger's answer pass true.
void poll(bool withVisitor) {
  SignedIn::shell("YuanZiQiYu::poll").loadUserEvent(withVisitor);
}

int draw(int n) {
  // floor(n * random) for a random number in [0, 1), kept inside 0..n-1.
  int v = static_cast<int>(std::floor(n * rt::Runtime::get().random()));
  // Catches a random value of exactly 1, which would give n. The inner max keeps the upper bound
  // from dropping below the lower one when n is 0, so draw(0) is 0.
  return std::clamp(v, 0, std::max(0, n - 1));
}

// One offer entry, "kind:id_price".
struct Offer {
  AwardRecord award;
  long long price = 0;
};

// Example: "item:12_300" gives kind "item", id "12" and price 300. Without a colon the whole text
// is the kind and the rest is empty; without an underscore the price is 0.
Offer parseOffer(const std::string& text) {
  Offer o;
  size_t colon = text.find(':');
  o.award.award = text.substr(0, colon);
  std::string rest = colon == std::string::npos ? std::string() : text.substr(colon + 1);
  size_t under = rest.find('_');
  // The id goes through a number and back to text; when there is no underscore, substr takes all
  // that follows the colon.
  o.award.id = std::to_string(rt::jint(rt::Json(rest.substr(0, under))));
  o.price = under == std::string::npos ? 0 : rt::jint(rt::Json(rest.substr(under + 1)));
  return o;
}

}  // namespace

YuanZiQiYu& YuanZiQiYu::getInstance() { return rt::instanceOf<YuanZiQiYu>(); }

YuanZiQiYu::YuanZiQiYu() {
  name = "YuanZiQiYu";
  mc_ = LoadSwf::Instance().getSwfElement("YZQY_MC");
  time_txt_ = rt::child<rt::TextField>(mc_.get(), "time_txt");
  close_mc_ = rt::child<rt::Sprite>(mc_.get(), "close_mc");
  back_ = rt::child<rt::Sprite>(mc_.get(), "back");
  tip_mc_ = rt::child<rt::MovieClip>(mc_.get(), "tip_mc");
  // Remembers the panel's resting height from the layout, since slideTip moves it there each time
  // it opens.
  tipY_ = tip_mc_->y;

  // Children of one page exist only on its frame: each is looked up there once.
  mc_->gotoAndStop(Buyer);
  // The slots found on the buyer's frame also serve the seller's page, which is why that frame is
  // not looked up separately.
  for (int i = 0; i < kSlots; ++i) {
    Slot& s = slots_[i];
    s.mc = rt::child<rt::Sprite>(mc_.get(), "shop_mc" + std::to_string(i));
    s.item_mc = rt::child<rt::Sprite>(s.mc, "item_mc");
    s.name_txt = rt::child<rt::TextField>(s.mc, "name_txt");
    s.type_txt = rt::child<rt::TextField>(s.mc, "type_txt");
    s.coin_txt = rt::child<rt::TextField>(s.mc, "coin_txt");
  }
  mc_->gotoAndStop(Dice);
  wan_mc_ = rt::child<rt::MovieClip>(mc_.get(), "wan_mc");
  sai_mc1_ = rt::child<rt::MovieClip>(mc_.get(), "sai_mc1");
  sai_mc2_ = rt::child<rt::MovieClip>(mc_.get(), "sai_mc2");
  dice_coin_txt_ = rt::child<rt::TextField>(mc_.get(), "coin_txt");
  da_bt_ = rt::child<rt::Sprite>(mc_.get(), "da_bt");
  xiao_bt_ = rt::child<rt::Sprite>(mc_.get(), "xiao_bt");
  mc_->gotoAndStop(Fortune);
  dh_mc_ = rt::child<rt::MovieClip>(mc_.get(), "dh_mc");
  suan_txt_ = rt::child<rt::TextField>(mc_.get(), "suan_txt");
  show_txt_ = rt::child<rt::TextField>(mc_.get(), "show_txt");
  show_txt2_ = rt::child<rt::TextField>(mc_.get(), "show_txt2");
  sg_bt_ = rt::child<rt::Sprite>(mc_.get(), "sg_bt");
  sg_label_ = rt::child<rt::TextField>(sg_bt_, "label");
  mc_->gotoAndStop(Stranger);
  stranger_coin_txt_ = rt::child<rt::TextField>(mc_.get(), "coin_txt");
  give_bt_ = rt::child<rt::Sprite>(mc_.get(), "yes_bt");
  no_txt_ = rt::child<rt::TextField>(mc_.get(), "no_txt");
  mc_->gotoAndStop(Buyer);

  // The panel has two frames: 2 shows the dice result, 1 asks to confirm a trade. Children are
  // fetched with their frame showing, and the clip is left on frame 1.
  tip_mc_->gotoAndStop(2);
  win_mc_ = rt::child<rt::MovieClip>(tip_mc_, "win_mc");
  tip_qd_bt_ = rt::child<rt::Sprite>(tip_mc_, "qd_bt");
  tip_mc_->gotoAndStop(1);
  tip_title_txt_ = rt::child<rt::TextField>(tip_mc_, "title_txt");
  tip_type_txt_ = rt::child<rt::TextField>(tip_mc_, "type_txt");
  tip_num_txt_ = rt::child<rt::TextField>(tip_mc_, "num_txt");
  tip_txt_ = rt::child<rt::TextField>(tip_mc_, "tip_txt");
  tip_yes_bt_ = rt::child<rt::Sprite>(tip_mc_, "yes_bt");
  tip_no_bt_ = rt::child<rt::Sprite>(tip_mc_, "no_bt");
  tip_close_mc_ = rt::child<rt::Sprite>(tip_mc_, "close_mc");
  addChild(mc_);
}

int YuanZiQiYu::page() const { return mc_->currentFrame(); }

long long YuanZiQiYu::npcId() const { return rt::jint(npc_, "npc_id"); }

void YuanZiQiYu::show(rt::DisplayObjectContainer& parent) {
  // Drops whatever a former visit left wired, so that opening the screen again does not make one
  // click act twice.
  open_.clear();
  buttons_.clear();
  resultPending_ = false;

  ScreenKit::slideIn(open_, *this, 0);
  parent.addChild(ptr());
  tip_mc_->visible = false;
  ScreenKit::wireClick(open_, *close_mc_, [this] { clickBack(); });
  ScreenKit::wireClick(open_, *back_, [this] { clickBack(); });
  // Wired silently because clickTipYes plays the sound itself, and only once it has accepted the
  // click. The shop slots are handled in the same way.
  ScreenKit::wireSilent(open_, *tip_yes_bt_, [this] { clickTipYes(); });
  ScreenKit::wireClick(open_, *tip_no_bt_, [this] { clickTipClose(); });
  ScreenKit::wireClick(open_, *tip_close_mc_, [this] { clickTipClose(); });
  ScreenKit::wireClick(open_, *tip_qd_bt_, [this] { clickTipClose(); });

  npc_ = rt::jobj(store(), "appearNpc");
  time_txt_->setText("NPC离开时间：" + GameGlobals::getTimeStr(rt::jnum(npc_, "endTime") * 1000, 2));

  // The ids from Buyer to Stranger double as the frame numbers of their pages.
  long long id = npcId();
  // An NPC kind the screen has no page for shows an empty buyer's page: nothing to trade.
  mc_->gotoAndStop(id >= Buyer && id <= Stranger ? static_cast<int>(id) : Buyer);
  switch (id) {
    case Buyer:
    case Seller: setupShop(); break;
    case Dice: setupDice(); break;
    case Fortune: setupFortune(); break;
    case Stranger: setupStranger(); break;
    default:
      // Clearing the offer keeps goods of an earlier visitor from showing up; the slots are not
      // wired either.
      offer_ = rt::Json::object();
      fillSlots();
      break;
  }
}

// Clears the listeners first, which also drops a pending reveal of the dice.
void YuanZiQiYu::closeThis() {
  open_.clear();
  buttons_.clear();
  tip_mc_->visible = false;
  removeFromParent();
  // A throw already paid out: the poll that would have come with its result panel
  // still brings the coin won.
  if (resultPending_) {
    // Reset before the poll, so the result is fetched once only.
    resultPending_ = false;
    poll(false);
  }
}

void YuanZiQiYu::clickBack() {
  // Only the fortune teller asks before closing, because leaving makes the last fortune take
  // effect.
  if (npcId() != Fortune) {
    closeThis();
    return;
  }
  TiShi::getInstance().show("关闭后算卦开始生效，确定不再逆天改命了吗？", true, true, open_.guard([this] {
    closeThis();
    // closeThis has just cleared open_, so this reply is left unguarded; it captures nothing of
    // the screen and polls even though the visit is over.
    HttpQQ::toRequest(HttpQQ::SetLucky, [](const rt::Json&) { poll(true); });
  }));
}

// Sends a page's request and passes the reply to the given member function. The guard ties the
// reply to the current visit, so one that arrives after closing does not touch the page.
void YuanZiQiYu::sendNpc(rt::Json fields, void (YuanZiQiYu::*handler)(const rt::Json&)) {
  HttpQQ::toRequest(HttpQQ::ForecourtNpc, open_.guard([this, handler](const rt::Json& d) { (this->*handler)(d); }),
                    std::move(fields));
}

void YuanZiQiYu::slideTip() {
  tip_mc_->visible = true;
  ScreenKit::slideIn(open_, *tip_mc_, tipY_);
}

// ----- buyer and seller -----

void YuanZiQiYu::setupShop() {
  // The offer may come as a list or as an object; both are stored as an object keyed by slot
  // digit. Removing a traded entry therefore leaves the other goods in their slots.
  offer_ = rt::Json::object();
  const rt::Json& data = rt::jget(npc_, "data");
  if (data.is_array()) {
    for (size_t i = 0; i < data.size(); ++i) offer_[std::to_string(i)] = rt::jstr(data[i]);
  } else {
    for (const auto& [k, v] : rt::jobj(data).items()) offer_[k] = rt::jstr(v);
  }
  key_.clear();
  for (int i = 0; i < kSlots; ++i)
    ScreenKit::wireSilent(open_, *slots_[i].mc, [this, i] { clickSlot(i); });
  fillSlots();
}

void YuanZiQiYu::clearSlot(Slot& s) {
  s.item_mc->removeChildren();
  s.name_txt->setText("");
  s.type_txt->setText("");
  s.coin_txt->setText("");
  s.mc->buttonMode = false;
}

void YuanZiQiYu::fillSlots() {
  // Blanks all slots before filling, so a slot whose offer was traded ends up empty and without a
  // hand cursor.
  for (Slot& s : slots_) clearSlot(s);
  for (const auto& [key, text] : offer_.items()) {
    // Keys are the slots' digits; one that names no slot of this page is not shown.
    if (key.size() != 1 || key[0] < '0' || key[0] >= '0' + kSlots) continue;
    // The key's digit is the slot index: "2" fills slots_[2]. The check above keeps it below
    // kSlots.
    Slot& s = slots_[key[0] - '0'];
    Offer o = parseOffer(rt::jstr(text));
    GameGlobals::creatBitMapByType(*s.item_mc, o.award, 100, 83);
    s.name_txt->setText(GameGlobals::getAwardStr(o.award, false, false));
    s.type_txt->setText(npcId() == Buyer ? "收购:" : "出售:");
    s.coin_txt->setText(std::to_string(o.price));
    s.mc->buttonMode = true;
  }
}

void YuanZiQiYu::clickSlot(int index) {
  std::string key = std::to_string(index);
  if (!offer_.contains(key)) return;  // an empty or traded slot
  ScreenKit::clickSound();
  // The wording takes the player's side: with a buyer the player sells and gains the price, with a
  // seller the player pays it.
  bool buyer = npcId() == Buyer;
  tip_mc_->gotoAndStop(1);
  tip_title_txt_->setText(buyer ? "获得" : "花费");
  tip_type_txt_->setText(buyer ? "获得" : "消耗");
  tip_txt_->setText(buyer ? "确定卖出吗？" : "确定购买吗？");
  tip_num_txt_->setText(std::to_string(parseOffer(rt::jstr(offer_[key])).price));
  // Holds the chosen slot until clickTipYes; without it a confirmation does nothing.
  key_ = key;
  slideTip();
}

void YuanZiQiYu::clickTipYes() {
  if (tip_mc_->currentFrame() != 1 || key_.empty()) return;
  ScreenKit::clickSound();
  // The reply gets its own copy, so it removes the slot that was asked for even if key_ has
  // changed by then.
  std::string key = key_;
  HttpQQ::toRequest(HttpQQ::ForecourtNpc, open_.guard([this, key](const rt::Json&) { ForecourtNpcTrade(key); }),
                    {{"npc_id", npcId()}, {"obj_id", key}});
}

void YuanZiQiYu::ForecourtNpcTrade(const std::string& key) {
  tip_mc_->visible = false;
  // The offer goes first and the redraw follows, so the slot appears empty and clickSlot ignores
  // it from now on.
  offer_.erase(key);
  key_.clear();
  TiShi::getInstance().show(npcId() == Buyer ? "物品卖出成功" : "物品购买成功", true, false);
  fillSlots();
  poll(true);
}

void YuanZiQiYu::clickTipClose() {
  tip_mc_->visible = false;
  // The result panel of the dice ends the visit.
  if (tip_mc_->currentFrame() == 2) closeThis();
}

// ----- dice -----

std::pair<int, int> YuanZiQiYu::throwDice(bool big) {
  if (big) {
    // The total is 7 to 12 and the first die 1 to 6, which leaves at least 1 for the second.
    int total = 7 + draw(6);
    int first = std::min(6, 1 + draw(total));
    int second = total - first;
    if (second > 6) {
      // Moves the excess over 6 to the first die and keeps the total: 12 with a first die of 4
      // leaves 8, which becomes 6 and 6.
      first += second - 6;
      second = 6;
    }
    return {first, second};
  }
  // The total is 2 to 6. The first die stops at total - 1, so the second is at least 1 and neither
  // exceeds 5.
  int total = 2 + draw(5);
  int first = 1 + draw(total - 1);
  return {first, total - first};
}

void YuanZiQiYu::setupDice() {
  wan_mc_->gotoAndStop(1);
  sai_mc1_->gotoAndStop(1);
  sai_mc2_->gotoAndStop(1);
  dice_coin_txt_->setText("赌注金额：" + rt::jstr(rt::jget(npc_, "data"), "rule"));
  ScreenKit::wireClick(buttons_, *da_bt_, [this] { clickDice(true); });
  ScreenKit::wireClick(buttons_, *xiao_bt_, [this] { clickDice(false); });
}

void YuanZiQiYu::clickDice(bool big) {
  // Kept until the reply, which brings the amount won but not the side that was bet on.
  big_ = big;
  sendNpc({{"npc_id", npcId()}}, &YuanZiQiYu::ForecourtNpcDice);
}

void YuanZiQiYu::ForecourtNpcDice(const rt::Json& data) {
  long long num = rt::jint(data, "num");
  // The server decides; a throw that won nothing shows the faces of the other side,
  // so that the dice never contradict the result.
  bool big = num > 0 ? big_ : !big_;
  auto [first, second] = throwDice(big);
  sai_mc1_->gotoAndStop(first);
  sai_mc2_->gotoAndStop(second);
  wan_mc_->gotoAndPlay(2);
  // Takes away both bet buttons, so one visit allows one throw; the close buttons belong to open_
  // and keep working.
  buttons_.clear();
  // Set before the delay starts: if the screen closes before the panel appears, closeThis polls in
  // its place.
  resultPending_ = true;
  open_.delay(kRevealMs, [this, num] { showDiceResult(num); });
}

void YuanZiQiYu::showDiceResult(long long num) {
  resultPending_ = false;
  tip_mc_->gotoAndStop(2);
  win_mc_->gotoAndStop(1);
  tip_type_txt_->setText("获得");
  tip_num_txt_->setText("+" + std::to_string(num));
  slideTip();
  poll(false);
}

// ----- fortune teller -----

std::pair<std::string, std::string> YuanZiQiYu::fortuneTexts(const std::string& name) {
  // Gives the headline and the effect lines for a fortune's name; an unknown name gives two empty
  // texts.
  if (name == "大吉")
    return {"吉星高照，鸿运当头",
            "3分钟无限加速\n30分钟摇钱树金币收益提高10倍\n30分钟内增加15%获得武学概率\n30分钟内出游不遇悲剧事件"};
  if (name == "中吉")
    return {"运势难挡，高枕无忧",
            "2分钟无限加速\n30分钟摇钱树金币收益提高6倍\n30分钟内增加10%获得武学概率\n30分钟内出游大副度降低悲剧事件"};
  if (name == "小吉")
    return {"面泛桃花，喜事将临",
            "1分钟无限加速\n30分钟摇钱树金币收益提高4倍\n30分钟内增加5%获得武学概率\n30分钟内出游降低悲剧事件"};
  if (name == "普通") return {"好坏各半，且安天命", "无加成"};
  if (name == "大凶") return {"印堂发暗，霉运当头", "未知"};
  return {"", ""};
}

void YuanZiQiYu::setupFortune() {
  readings_ = 0;
  sg_label_->setText("算上一卦");
  suan_txt_->setText("暂无");
  show_txt_->setText("");
  show_txt2_->setText("");
  dh_mc_->gotoAndStop(1);
  ScreenKit::wireClick(buttons_, *sg_bt_, [this] { clickSuanGua(); });
}

void YuanZiQiYu::clickSuanGua() {
  // Read without making the section: a store without one has no coin either.
  if (rt::jint(rt::jget(store(), "playerInfo"), "coin") < kReadingCost) {
    TiShi::getInstance().show("铜钱不足，前往购买吗？", true, true,
                              [] { ShangCheng::getInstance().show(*GameGlobals::top); });
    return;
  }
  ++readings_;
  // After the first reading the button offers to change fate, as each further click replaces the
  // fortune for the same price.
  if (readings_ == 1) sg_label_->setText("逆天改命");
  suan_txt_->setText("暂无");
  show_txt_->setText("");
  show_txt2_->setText("");
  dh_mc_->gotoAndPlay(2);
  sendNpc({{"npc_id", npcId()}}, &YuanZiQiYu::ForecourtNpcFortune);
  // The button stays dead until the result is revealed, so a second reading cannot be started and
  // charged meanwhile.
  buttons_.clear();
  SignedIn::purse("YuanZiQiYu::clickSuanGua").book(Purse::Currency::Coin, -kReadingCost);
}

void YuanZiQiYu::ForecourtNpcFortune(const rt::Json& data) {
  std::string fortune = rt::jstr(data, "name");
  // Waits for the animation started by the click; the fortune's text is stored in the record only
  // at the reveal, together with the display.
  open_.delay(kRevealMs, [this, fortune] {
    suan_txt_->setText(fortune);
    SignedIn::shell("YuanZiQiYu::ForecourtNpcFortune").setLuckTxt(fortune);
    auto [headline, lines] = fortuneTexts(fortune);
    show_txt_->setText(headline);
    show_txt2_->setText(lines);
    // Wired again here to allow another reading.
    ScreenKit::wireClick(buttons_, *sg_bt_, [this] { clickSuanGua(); });
  });
}

// ----- stranger -----

const std::vector<std::string>& YuanZiQiYu::cheatLines() {
  static const std::vector<std::string> lines = {
      "谁知那人接过铜钱，转身便消失在人群之中，再也寻不见了。",
      "那人塞给你一本《绝世神功》，翻开一看，竟是一本空白册子。",
      "那人自称世外高人，拿了铜钱后说了句“后会有期”，便再无踪影。",
      "那人送你一张藏宝图，仔细一看，画的竟是你家的后院。",
      "那人传你一套“独门心法”，练了半天，才发现不过是寻常的广播体操。",
  };
  return lines;
}

void YuanZiQiYu::setupStranger() {
  stranger_coin_txt_->setText("赠予铜钱：" + rt::jstr(rt::jget(npc_, "data"), "rule"));
  ScreenKit::wireClick(buttons_, *give_bt_, [this] { clickGive(); });
  ScreenKit::wireClick(buttons_, *no_txt_, [this] { closeThis(); });
}

void YuanZiQiYu::clickGive() {
  // Removes both the give and the refuse button, so the gift is sent once; the close buttons still
  // work.
  buttons_.clear();
  sendNpc({{"npc_id", npcId()}}, &YuanZiQiYu::ForecourtNpcStranger);
}

void YuanZiQiYu::ForecourtNpcStranger(const rt::Json& data) {
  std::string text = "付出了" + rt::jstr(rt::jget(npc_, "data"), "rule") + "铜钱，";
  std::string type = rt::jstr(data, "type");
  const rt::Json& id = rt::jget(data, "id");
  // An empty type or "0" means nothing was given in return, and a random line tells how the
  // stranger got away. draw gives an index from 0 to size - 1.
  if (type.empty() || type == "0") {
    const auto& lines = cheatLines();
    text += lines[static_cast<size_t>(draw(static_cast<int>(lines.size())))];
  } else if (type == "book") {
    text += "你王霸之气一震，获得了：内功心法《" + rt::jstr(GameGlobals::getObjByConf("inner_skill", "id", id), "name") +
            "》一本";
  } else if (type == "item") {
    text += "你王霸之气一震，获得了：" + rt::jstr(GameGlobals::getThingInfo(id), "name") + "一张";
  } else {
    // Any other type is worded as scrolls, with id as their tier and num as their count.
    text += "你王霸之气一震，获得了：" + GameGlobals::returnDX(id) + "阶残卷x" + rt::jstr(data, "num") + "张";
  }
  // Closing is guarded by the visit, but the poll below is not, so the events are reloaded even if
  // the screen was closed before the message was confirmed.
  auto closeScreen = open_.guard([this] { closeThis(); });
  TiShi::getInstance().show(text, true, false, [closeScreen] {
    closeScreen();
    poll(true);
  });
}
