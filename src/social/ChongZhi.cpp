/*
 * A tapped pack becomes a payment in two steps: the tap keeps the row's id, price and display name
 * in members, and the order reply joins its order id to them for the SDK call. The balance comes
 * from the signed-in record, not from any reply here, and is redrawn on each purse change while
 * the screen is open.
 */
#include "social/ChongZhi.h"

#include "Item/ClickBox.h"
#include "Item/RechargeItem.h"
#include "core/AdInterface.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "gdata/Purse.h"
#include "gevent/GameEvent.h"
#include "utils/GameGlobals.h"

namespace {
constexpr double kRowPitch = 142;
}

ChongZhi& ChongZhi::getInstance() { return rt::instanceOf<ChongZhi>(); }

ChongZhi::ChongZhi() {
  name = "ChongZhi";
  mc_ = LoadSwf::Instance().getSwfElement("CZZX_MC");
  close_mc_ = rt::child<rt::Sprite>(mc_.get(), "close_mc");
  back_ = rt::child<rt::Sprite>(mc_.get(), "back");
  money_txt_ = rt::child<rt::TextField>(mc_.get(), "money_txt");
  pay_mc_ = rt::child<rt::Sprite>(mc_.get(), "pay_mc");
  addChild(mc_);
  list_ = std::make_shared<ClickBox>("RechargeItem", 475, 570);
  pay_mc_->addChild(list_);
  // The rows are built once, at construction; show does not refill them.
  list_->ceartBox(rt::jarr(GameGlobals::recharge), kRowPitch);
  // Taken before any slide has moved the sprite, so every later slide ends at the same resting
  // place.
  restY_ = y;
}

void ChongZhi::show(rt::DisplayObjectContainer& parent) {
  // Must be read before addChild, which sets the parent and would make isOpen true in every case.
  const bool wasOpen = isOpen();
  parent.addChild(ptr());
  // A flag shared through GameGlobals: false from here on, and set back to true by close.
  GameGlobals::isString = false;
  showPurse();
  // On a screen already open the wirings are still in place, so a second set and a second slide
  // are skipped.
  if (wasOpen) return;
  open_.clear();
  open_.listen(SignedIn::purse("ChongZhi::show"), Purse::CHANGE, [this](rt::Event&) { showPurse(); });
  ScreenKit::slideIn(open_, *this, restY_);
  ScreenKit::wireSilent(open_, *close_mc_, [this] { close(); });
  ScreenKit::wireSilent(open_, *back_, [this] { close(); });
  open_.on<GameEvent>(*list_, GameEvent::CLICK_USE, [this](GameEvent& e) {
    clickUse(e.data);
  });
}

void ChongZhi::showPurse() { money_txt_->setText(rt::jstr(rt::jget(SignedIn::record(), "info"), "yb_num")); }

void ChongZhi::close() {
  GameGlobals::isString = true;
  open_.clear();
  removeFromParent();
}

std::string ChongZhi::balanceText() const { return money_txt_->text(); }

void ChongZhi::clickUse(const rt::Json& row) {
  type_id_ = rt::jstr(row, "type_id");
  money_ = rt::jstr(row, "money");
  // A row with num 60 gives the name 元宝60.
  propsName_ = "元宝" + rt::jstr(row, "num");
  HttpQQ::toRequest(HttpQQ::Recharge, open_.guard([this](const rt::Json& data) { Recharge(data); }),
                    rt::Json{{"id", type_id_}});
}

void ChongZhi::Recharge(const rt::Json& data) {
  const std::string orderId = rt::jstr(data, "orderId");
  // Without an order there is nothing the server could confirm: no payment starts.
  if (orderId.empty()) return;
  // The two details of child "1" come from different places: the nickname from the record's own
  // babysInfo, the level from the babysInfo under info.
  const rt::Json& record = SignedIn::record();
  const rt::Json& child = rt::jget(rt::jget(record, "babysInfo"), "1");
  const rt::Json& childInfo = rt::jget(rt::jget(rt::jget(record, "info"), "babysInfo"), "1");
  AdInterface::buy(type_id_, money_, orderId, HttpQQ::sid, HttpQQ::serverName, HttpQQ::uid,
                   rt::jstr(child, "nickname"), propsName_, rt::jstr(childInfo, "lv"));
}
