/*
 * Runs a five-tab shop in which points are exchanged for awards. The constructor builds the two
 * configured catalogues and wires what lasts in made_; each show() asks for PointInit, whose reply
 * fills balance_ and the three server lists. A tap on an offer goes through clickUse() to the
 * quantity dialog, and the reply returns to pointExchange(), which updates the balance and list of
 * tab_. Tabs count from 1, while balance_, lists_ and the point types count from 0.
 */
#include "social/JiFenDuiHuan.h"

#include <algorithm>

#include "Item/ClickBox.h"
#include "Item/ExchangeThing.h"
#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/TiShi.h"
#include "gevent/GameEvent.h"
#include "inventory/HuoDeWuPing.h"
#include "inventory/ShiYongDaoJu.h"
#include "inventory/WuPingShuoMing.h"
#include "platform/Fields.h"
#include "utils/GameGlobals.h"

using rt::Json;

namespace {
constexpr int kHelpPage = 16;
constexpr int kExchangeMode = 7;
constexpr double kRowPitch = 165;
constexpr double kColumnPitch = 141;
constexpr double kIconGap = 26;

const char* const kBalanceField[] = {"point", "cPoint", "prestige", "mPoint", "aPoint"};
// Tabs 3 to 5: the field of their server list in the replies.
const char* listField(int tab) {
  switch (tab) {
    case 3: return "jhSwList";
    case 4: return "ywSwList";
    case 5: return "seSwList";
    default: return "";
  }
}
const char* label(int tab, bool afterSwitch) {
  static const char* const kLabels[] = {"历练值：", "战场积分：", "凌云塔积分：", "药王谷积分：", "侠客岛积分："};
  if (tab == 1 && afterSwitch) return "历练积分：";
  return kLabels[tab - 1];
}
bool isCatalogue(int tab) { return tab <= 2; }
int pointType(int tab) { return tab - 1; }

// Compares whole entries of the comma list, so "2,4" closes tabs 3 and 5, and an entry of 12 would
// not match type 1 or 2.
bool closedType(int type) {
  for (const std::string& f : rt::splitText(GameGlobals::getKeyByConf("base", "point_no_exchange_type"), ","))
    if (f == std::to_string(type)) return true;
  return false;
}
}  // namespace

JiFenDuiHuan& JiFenDuiHuan::getInstance() { return rt::instanceOf<JiFenDuiHuan>(); }

JiFenDuiHuan::~JiFenDuiHuan() = default;

JiFenDuiHuan::JiFenDuiHuan() {
  name = "JiFenDuiHuan";
  mc_ = LoadSwf::Instance().getSwfElement("JFDH_MC");
  addChild(mc_);
  for (int i = 0; i < kTabs; ++i) tab_bt_[i] = rt::child<rt::Sprite>(mc_.get(), "x" + std::to_string(i + 1));
  x_mc_ = rt::child<rt::MovieClip>(mc_.get(), "x_mc");
  type_mc_ = rt::child<rt::MovieClip>(mc_.get(), "type_mc");
  num_txt_ = rt::child<rt::TextField>(mc_.get(), "num_txt");
  content_ = rt::child<rt::Sprite>(mc_.get(), "content");
  sx_mc_ = rt::child<rt::Sprite>(mc_.get(), "sx_mc");
  time_txt_ = rt::child<rt::TextField>(sx_mc_, "time_txt");
  sx_bt_ = rt::child<rt::Sprite>(sx_mc_, "sx_bt");
  help_bt_ = rt::child<rt::Sprite>(mc_.get(), "help_bt");

  // The catalogue, grouped once by point type in table order.
  Json catalogue[2] = {Json::array(), Json::array()};
  for (const Json& row : rt::jarr(GameGlobals::point_exchange)) {
    const long long type = rt::jint(row, "point_type");
    // The type is used as an index into two slots, so rows of other types must be passed over.
    if (type == 0 || type == 1) catalogue[type].push_back(row);
  }
  for (int i = 0; i < kTabs; ++i) {
    lists_[i] = std::make_shared<ClickBox>("ExchangeThing", 410, 475);
    // These listeners sit in made_ because the lists outlive each opening; in open_ they would be
    // gone after the first show().
    made_.on<GameEvent>(*lists_[i], GameEvent::CLICK_USE, [this](GameEvent& e) { clickUse(e.data); });
    made_.on<GameEvent>(*lists_[i], GameEvent::CLICK_THIS, [this](GameEvent& e) { clickThis(e.data); });
  }
  rebuild(1, catalogue[0]);
  rebuild(2, catalogue[1]);
  for (int i = 0; i < kTabs; ++i) ScreenKit::wireSilent(made_, *tab_bt_[i], [this, i] { clickTab(i + 1); });
  sx_mc_->visible = false;
  x_mc_->gotoAndStop(1);
  type_mc_->gotoAndStop(1);
  content_->addChild(lists_[0]);
  timer_ = rt::Timer::create(1000);
  made_.own(timer_);
  made_.listen(*timer_, rt::Event::TIMER, [this](rt::Event&) { onTick(); });
  // The resting height is taken before a slide can move the panel; show() slides to it each time.
  restY_ = y;
}

void JiFenDuiHuan::show(rt::DisplayObjectContainer& parent) {
  open_.clear();
  parent.addChild(ptr());
  ScreenKit::slideIn(open_, *this, restY_);
  HttpQQ::toRequest(HttpQQ::PointInit, open_.guard([this](const Json& d) { PointInit(d); }));
  ScreenKit::wireClick(open_, *help_bt_, [this] { clickHelp(); });
  ScreenKit::wireSilent(open_, *sx_bt_, [this] { clickRefresh(); });
  const rt::DateParts now = rt::Runtime::get().localNow();
  // Seconds left until local midnight: at 23:59:50 this is 86400 - 86390 = 10.
  left_ = 24 * 3600 - (now.hours * 3600 + now.minutes * 60 + now.seconds);
  timer_->reset();
  timer_->start();
}

void JiFenDuiHuan::clickBack(int) {
  // The timer belongs to made_, so clearing open_ would leave it ticking.
  timer_->stop();
  open_.clear();
  removeFromParent();
}

void JiFenDuiHuan::onTick() {
  // The lists are renewed only by the next opening or a draw: the count rests at zero.
  left_ = std::max(0LL, left_ - 1);
  time_txt_->setText("商品刷新时间 " + GameGlobals::returnTime(left_));
}

void JiFenDuiHuan::clickTab(int n) {
  if (closedType(pointType(n))) {
    TiShi::getInstance().show("活动暂未开启", true, false);
    return;
  }
  if (n == tab_) return;
  // Has to be set before showBalance(), which takes its label and balance from tab_.
  tab_ = n;
  x_mc_->gotoAndStop(n);
  type_mc_->gotoAndStop(n);
  showBalance(true);
  sx_mc_->visible = !isCatalogue(n);
  content_->removeChildren();
  content_->addChild(lists_[n - 1]);
  lists_[n - 1]->reY();
}

void JiFenDuiHuan::showBalance(bool afterSwitch) {
  num_txt_->setText(label(tab_, afterSwitch) + std::to_string(balance_[tab_ - 1]));
  // The text grows to the left from its right edge; the icon stands beside it.
  type_mc_->x = num_txt_->x + num_txt_->width() - num_txt_->textWidth() - kIconGap;
}

// Catalogue entries are rows already. A server entry supplies the id and the status, the award and
// price come from the configuration row, and `i` records the entry's place: if the second of three
// ids is unknown, the rows carry 0 and 2.
void JiFenDuiHuan::rebuild(int tab, const Json& entries) {
  Json rows = Json::array();
  if (isCatalogue(tab)) {
    rows = rt::jarr(entries);
  } else {
    const Json& list = rt::jarr(entries);
    for (size_t i = 0; i < list.size(); ++i) {
      const Json& row = GameGlobals::getPointExchangeID(rt::jget(list[i], "id"));
      // An offer the configuration does not know is left out; the rest keep their place
      // in the server's list, which is what an exchange sends.
      if (!row.is_object()) continue;
      rows.push_back({{"id", rt::jget(row, "id")},
                      {"award", rt::jget(row, "award")},
                      {"point", rt::jget(row, "point")},
                      {"point_type", rt::jget(row, "point_type")},
                      {"discount", rt::jget(row, "discount")},
                      {"status", rt::jget(list[i], "status")},
                      {"i", static_cast<long long>(i)}});
    }
  }
  lists_[tab - 1]->ceartBox(rows, kRowPitch, kColumnPitch, 2, 3);
}

// A balance of 250 at price 100 gives 2 on a catalogue and 1 on a server list, where covering the
// price is the whole test. With a positive price a negative balance gives 0, which clickUse()
// answers with a notice.
long long JiFenDuiHuan::exchangeCount(bool catalogue, long long balance, long long price) {
  // A price of nothing would divide by zero: one piece, as on a server list.
  if (!catalogue || price <= 0) return balance >= price ? 1 : 0;
  return balance >= 0 ? balance / price : 0;
}

void JiFenDuiHuan::clickUse(const Json& entry) {
  if (rt::jint(entry, "status") == 1) return;
  const long long count = exchangeCount(isCatalogue(tab_), balance_[tab_ - 1], rt::jint(entry, "point"));
  if (count <= 0) {
    TiShi::getInstance().show("积分不足", true, false);
    return;
  }
  // What names the offer differs: a catalogue row goes by its id, a server row by its position
  // `i`, which skipped offers do not shift.
  const Json id = isCatalogue(tab_) ? rt::jget(entry, "id") : rt::jget(entry, "i");
  // The callback is not guarded by open_, so closing this screen does not drop it; the reply's
  // award still has to be booked.
  ShiYongDaoJu::getInstance().show(*GameGlobals::top, kExchangeMode, id, count, Json(pointType(tab_)),
                                   [this](const Json& reply) { pointExchange(reply); });
}

void JiFenDuiHuan::clickThis(const Json& entry) {
  if (rt::jint(entry, "status") == 1) return;
  WuPingShuoMing::getInstance().show(*GameGlobals::top, Json{{"type", rt::jget(entry, "type")}, {"id", rt::jget(entry, "item_id")}});
}

void JiFenDuiHuan::clickRefresh() {
  const std::string cost = GameGlobals::getKeyByConf("base", "sw_item_refresh");
  // Without the configured cost there is no price to ask about.
  if (cost.empty() || isCatalogue(tab_)) return;
  // Held by value, because the player may change tabs before the reply, which must rebuild the
  // list that was asked for.
  const int tab = tab_;
  TiShi::getInstance().show("是否花费" + rt::fieldText(cost, "_", 0) + "元宝刷新商品？每天限2次，确定吗？", true, true,
                            open_.guard([this, tab] {
                              HttpQQ::toRequest(HttpQQ::PointListRefresh,
                                                open_.guard([this, tab](const Json& d) { PointListRefresh(tab, d); }),
                                                Json{{"type", pointType(tab)}});
                            }));
}

void JiFenDuiHuan::clickHelp() { DianJiBangZhu::getInstance().show(*GameGlobals::top, kHelpPage); }

// This reply is taken as complete: the five balances and three server lists are replaced without
// the checks renew() makes.
void JiFenDuiHuan::PointInit(const Json& data) {
  for (int i = 0; i < kTabs; ++i) balance_[i] = rt::jint(data, kBalanceField[i]);
  showBalance(false);
  for (int tab = 3; tab <= kTabs; ++tab) rebuild(tab, rt::jget(data, listField(tab)));
}

void JiFenDuiHuan::PointListRefresh(int tab, const Json& data) {
  TiShi::getInstance().show("商品刷新成功", true, false);
  renew(tab, data);
}

// What a reply leaves out stays as shown: the balance changes only with a number, a
// list only with a list (an object is the server's empty list).
void JiFenDuiHuan::renew(int tab, const Json& data) {
  const Json& list = rt::jget(data, listField(tab));
  if (!isCatalogue(tab) && (list.is_array() || list.is_object())) rebuild(tab, list);
}

void JiFenDuiHuan::pointExchange(const Json& data) {
  AwardRecord award = AwardRecord::fromJson(rt::jget(data, "award"));
  // An exchanged item whose id begins with "60" is an equipment fragment.
  if (award.award == "item" && award.id.rfind("60", 0) == 0) award.award = "equipFragment";
  // Shown after the retyping above, because the popup books the award under the type it is given.
  // A reply without an award still updates the balance and list.
  if (!award.award.empty()) HuoDeWuPing::getInstance().show(*GameGlobals::top, "兑换成功，获得", award);
  const Json& balance = rt::jget(data, kBalanceField[tab_ - 1]);
  if (balance.is_number()) balance_[tab_ - 1] = rt::jint(balance);
  showBalance(false);
  renew(tab_, data);
}
