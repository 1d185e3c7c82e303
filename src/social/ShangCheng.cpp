/*
 * Shows the pack shelves and the balances and carries a purchase from tap to reload. `show` builds
 * the lists when `isInit` is false, wires the buttons into `open_` when the mall was closed, then
 * applies its arguments. A tapped pack goes through `clickUse`, `askPay` and `payOrOffer`, and the
 * answer arrives in `Pay`, which shows the result, clears `isInit` and hands the account reload to
 * the message. The four lists take turns in `pay_holder_`, so it is emptied before another goes
 * in.
 */
#include "social/ShangCheng.h"

#include "Item/BuyItem.h"
#include "Item/ClickBox.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "gdata/Purse.h"
#include "gevent/GameEvent.h"
#include "platform/Tween.h"
#include "social/ChongZhi.h"
#include "social/ShangChengOffers.h"
#include "utils/GameGlobals.h"

bool ShangCheng::isInit = false;

namespace {
constexpr double kRowPitch = 142;
constexpr const char* kShort = "元宝不足，是否现在去购买元宝，现充值有大量优惠哦";

const rt::Json& info() { return rt::jget(SignedIn::record(), "info"); }
long long storedCoin() { return rt::jint(rt::jget(SignedIn::record(), "playerInfo"), "coin"); }

void reload() {
  SignedIn::shell("ShangCheng::Pay").loadUserInfo();
}
}  // namespace

ShangCheng& ShangCheng::getInstance() { return rt::instanceOf<ShangCheng>(); }

// Defaulted here, where `ShangChengOffers` is a complete type: the header only declares it, and
// the `unique_ptr` needs the full type to delete it.
ShangCheng::~ShangCheng() = default;

ShangCheng::ShangCheng() {
  name = "ShangCheng";
  mc_ = LoadSwf::Instance().getSwfElement("YBSC_MC");
  addChild(mc_);
  ScreenKit::stretchTall(*rt::child<rt::DisplayObject>(mc_.get(), "bg"));
  close_mc_ = rt::child<rt::Sprite>(mc_.get(), "close_mc");
  back_ = rt::child<rt::Sprite>(mc_.get(), "back");
  for (int k = 0; k < 6; ++k) buy_bt_[k] = rt::child<rt::Sprite>(mc_.get(), "buy_mc/buy_bt" + std::to_string(k + 1));
  coin_txt_ = rt::child<rt::TextField>(mc_.get(), "buy_mc/coin_txt");
  money_txt_ = rt::child<rt::TextField>(mc_.get(), "buy_mc/money_txt");
  addCoin_ = rt::child<rt::Sprite>(mc_.get(), "buy_mc/addCoin");
  addYb_ = rt::child<rt::Sprite>(mc_.get(), "buy_mc/addYb");
  pay_panel_ = rt::child<rt::Sprite>(mc_.get(), "pay_mc");
  pay_holder_ = rt::child<rt::Sprite>(pay_panel_, "pay_mc");
  pay_back_ = rt::child<rt::Sprite>(pay_panel_, "back");
  payY_ = pay_panel_->y;
  pay_panel_->visible = false;
  for (auto& list : lists_) list = std::make_shared<ClickBox>("BuyItem", 475, 570);
  offers_ = std::make_unique<ShangChengOffers>(*this, *mc_);
  restY_ = y;
}

void ShangCheng::setData() { offers_->setData(); }

void ShangCheng::build() {
  rt::Json shelves[kLastShelf - kFirstShelf + 1];
  for (auto& s : shelves) s = rt::Json::array();
  for (const rt::Json& row : rt::jarr(GameGlobals::pay_list)) {
    const long long shelf = rt::jint(row, "type_name");
    // Shelf numbers start at 2, so a row of shelf 3 goes to `shelves[1]` and ends up in
    // `lists_[1]`. A number outside 2 to 5 would index past the array, so its row is dropped.
    if (shelf < kFirstShelf || shelf > kLastShelf) continue;
    const std::string condition = rt::jstr(row, "show_condition");
    // A pack for buyers of another pack shows once that one has been bought.
    if (!condition.empty() && rt::jint(rt::jget(GameGlobals::payTimes, condition)) <= 0) continue;
    shelves[shelf - kFirstShelf].push_back(row);
  }
  for (int k = 0; k <= kLastShelf - kFirstShelf; ++k) lists_[k]->ceartBox(shelves[k], kRowPitch);
  pay_holder_->removeChildren();
  pay_panel_->visible = false;
  offers_->build();
}

void ShangCheng::show(rt::DisplayObjectContainer& parent, bool vip, bool ad, bool fourth) {
  isShowVip = vip;
  isShowAd = ad;
  isFourth = fourth;
  if (!isInit) {
    build();
    isInit = true;
  }
  // Taken before `addChild`, after which `isOpen` is true. A second `show` on an open mall skips
  // the wiring below, which would otherwise run each handler twice.
  const bool wasOpen = isOpen();
  GameGlobals::isString = false;
  parent.addChild(ptr());
  if (!wasOpen) {
    open_.clear();
    ScreenKit::slideIn(open_, *this, restY_);
    ScreenKit::wireSilent(open_, *close_mc_, [this] { close(); });
    ScreenKit::wireSilent(open_, *back_, [this] { close(); });
    for (int k = 0; k < 6; ++k) ScreenKit::wireSilent(open_, *buy_bt_[k], [this, k] { clickShelf(k + 1); });
    for (auto& list : lists_)
      open_.on<GameEvent>(*list, GameEvent::CLICK_USE, [this](GameEvent& e) {
        clickUse(e.data);
      });
    ScreenKit::wireSilent(open_, *pay_back_, [this] { pay_panel_->visible = false; });
    ScreenKit::wireSilent(open_, *addCoin_, [this] {
      pay_holder_->removeChildren();
      openPack(2);
    });
    ScreenKit::wireSilent(open_, *addYb_, [] { ChongZhi::getInstance().show(*GameGlobals::top); });
    offers_->wire(open_);
    open_.listen(SignedIn::purse("ShangCheng::show"), Purse::CHANGE, [this](rt::Event&) { showBalances(); });
  }
  // `vip` is applied first, so the pack panel comes in front of the month card when both are asked
  // for; `ad` wins over `fourth`.
  if (vip) offers_->openMonth();
  if (ad) {
    pay_holder_->removeChildren();
    openPack(3);
  } else if (fourth) {
    pay_holder_->removeChildren();
    openPack(4);
  }
  showBalances();
}

void ShangCheng::showBalances() {
  coin_txt_->setText(std::to_string(storedCoin()));
  money_txt_->setText(rt::jstr(info(), "yb_num"));
}

void ShangCheng::close() {
  open_.clear();
  // The scope went first, and a slide it held may have stopped midway, so the panels get their
  // resting heights back for the next opening.
  pay_panel_->y = payY_;
  offers_->settle();
  removeFromParent();
  GameGlobals::isString = true;
}

ClickBox* ShangCheng::shownList() const {
  if (pay_holder_->numChildren() == 0) return nullptr;
  return dynamic_cast<ClickBox*>(pay_holder_->getChildAt(0));
}

void ShangCheng::openPanel(rt::DisplayObject& panel, double restY) {
  // The panel opened last is the one in front.
  if (auto* holder = panel.parent()) holder->setChildIndex(&panel, holder->numChildren() - 1);
  panel.visible = true;
  ScreenKit::slideIn(open_, panel, restY);
}

// `shelf` must be 2 to 5, as it indexes `lists_`. The callers empty `pay_holder_` first; otherwise
// the former list would stay as child 0, the one `shownList` reports.
void ShangCheng::openPack(int shelf) {
  pay_holder_->addChild(lists_[shelf - kFirstShelf]);
  openPanel(*pay_panel_, payY_);
}

// `k` is the button's place in the bar, not a shelf number: buttons 2 to 4 match their shelves,
// while button 6 opens shelf 5 and buttons 1 and 5 open offer panels.
void ShangCheng::clickShelf(int k) {
  pay_holder_->removeChildren();
  // One shelf shows at a time: the panel of the shelf chosen before goes.
  pay_panel_->visible = false;
  offers_->hidePanels();
  switch (k) {
    case 1: offers_->openMonth(); break;
    case 2: openPack(2); break;
    case 3: openPack(3); break;
    case 4: openPack(4); break;
    case 5: offers_->openNew(); break;
    case 6: openPack(5); break;
    default: break;
  }
}

void ShangCheng::clickUse(const rt::Json& row) {
  selected_ = rt::jstr(row, "type_id");
  const rt::Json& pack = GameGlobals::getPayList(rt::Json(selected_));
  askPay(selected_, "确定花费" + rt::jstr(pack, "money") + "元宝购买[" + rt::jstr(pack, "name2") + "礼包]吗");
}

void ShangCheng::askPay(const std::string& id, const std::string& question) {
  selected_ = id;
  // Both steps are guarded by the current opening: the OK of the question and, inside it, the
  // reply to the purchase.
  TiShi::getInstance().show(question, true, true, open_.guard([this, id] {
    payOrOffer(id, open_.guard([this](const rt::Json& data) { Pay(data); }));
  }));
}

void ShangCheng::payOrOffer(const std::string& id, std::function<void(const rt::Json&)> reply) {
  const rt::Json& pack = GameGlobals::getPayList(rt::Json(id));
  // A balance equal to the price is enough: 100 against a price of 100 sends the request, 99
  // brings up the top-up question. The request carries the id and no price.
  if (rt::jint(info(), "yb_num") >= rt::jint(pack, "money")) {
    HttpQQ::toRequest(HttpQQ::Pay, std::move(reply), rt::Json{{"id", id}});
    return;
  }
  TiShi::getInstance().show(kShort, true, true, [] { ChongZhi::getInstance().show(*GameGlobals::top); });
}

std::string ShangCheng::boughtText(const rt::Json& data) {
  const long long coin = rt::jint(data, "coin");
  std::string msg = "购买[" + rt::jstr(GameGlobals::getPayList(rt::jget(data, "id")), "name2") + "礼包]成功,";
  if (coin > 0) msg += "购得铜钱" + rt::jstr(data, "coin");
  for (const rt::Json& a : rt::jarr(data, "award")) msg += " 获得" + GameGlobals::getAwardStr(AwardRecord::fromJson(a));
  return msg;
}

void ShangCheng::Pay(const rt::Json& data) {
  // `coin` is the gain, not the new total: with 1000 stored and 500 gained the field shows 1500.
  // `left_yb` is the balance left and is shown as it comes.
  const long long coin = rt::jint(data, "coin");
  // What the purchase brought shows at once; the store changes with the reload only.
  if (coin > 0) coin_txt_->setText(std::to_string(storedCoin() + coin));
  money_txt_->setText(rt::jstr(data, "left_yb"));
  const std::string id = rt::jstr(data, "id");
  std::string msg;
  if (id == "player001") {
    msg = "将获得七重大礼包，请至新手礼包处领取奖励";
    offers_->drawNew();
  } else if (id == "ybmonth") {
    msg = "获得铜钱" + rt::jstr(data, "coin") + ",并在30天内将获得月卡大礼包，请至月卡礼包处领取奖励\n注：第一天奖励自动领取哦";
  } else {
    msg = boughtText(data);
  }
  isInit = false;
  TiShi::getInstance().show(msg, true, false, [] { reload(); });
}
