/*
 * Builds the pack list once and redraws the purse counts at every opening. A tap on a pack travels
 * from the list's CLICK_USE through clickUse and a confirmation to the mall's payOrOffer, whose
 * reply comes back to Pay. The list's own listener sits in life_; the buttons, purse listener and
 * purchase callbacks belong to open_, which both show and close clear.
 */
#include "social/ShangChengSouChong.h"

#include "Item/BuyItem.h"
#include "Item/ClickBox.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "gdata/Purse.h"
#include "gevent/GameEvent.h"
#include "social/ChongZhi.h"
#include "social/ShangCheng.h"
#include "utils/GameGlobals.h"

namespace {
constexpr double kRowPitch = 142;
long long storedCoin() { return rt::jint(rt::jget(SignedIn::record(), "playerInfo"), "coin"); }
}  // namespace

ShangChengSouChong& ShangChengSouChong::getInstance() { return rt::instanceOf<ShangChengSouChong>(); }

ShangChengSouChong::ShangChengSouChong() {
  name = "ShangChengSouChong";
  mc_ = LoadSwf::Instance().getSwfElement("SCSC_MC");
  addChild(mc_);
  close_mc_ = rt::child<rt::Sprite>(mc_.get(), "close_mc");
  back_ = rt::child<rt::Sprite>(mc_.get(), "back");
  coin_txt_ = rt::child<rt::TextField>(mc_.get(), "coin_txt");
  money_txt_ = rt::child<rt::TextField>(mc_.get(), "money_txt");
  addYb_ = rt::child<rt::Sprite>(mc_.get(), "addYb");
  pay_mc_ = rt::child<rt::Sprite>(mc_.get(), "pay_mc");
  list_ = std::make_shared<ClickBox>("BuyItem", 475, 500);
  pay_mc_->addChild(list_);
  rt::Json packs = rt::Json::array();
  for (const rt::Json& row : rt::jarr(GameGlobals::pay_list))
    if (rt::jint(row, "type_name") == kShelf) packs.push_back(row);
  list_->ceartBox(packs, kRowPitch);
  // Registered once, in life_: in open_ it would be gone after the first close, as show does not
  // wire the list again.
  life_.on<GameEvent>(*list_, GameEvent::CLICK_USE, [this](GameEvent& e) {
    clickUse(e.data);
  });
  restY_ = y;
}

void ShangChengSouChong::show(rt::DisplayObjectContainer& parent) {
  GameGlobals::isString = false;
  // Clearing first keeps a second show without a close from wiring the buttons twice.
  open_.clear();
  ScreenKit::slideIn(open_, *this, restY_);
  showPurse();
  open_.listen(SignedIn::purse("ShangChengSouChong::show"), Purse::CHANGE, [this](rt::Event&) { showPurse(); });
  parent.addChild(ptr());
  ScreenKit::wireSilent(open_, *close_mc_, [this] { close(); });
  ScreenKit::wireSilent(open_, *back_, [this] { close(); });
  ScreenKit::wireSilent(open_, *addYb_, [] { ChongZhi::getInstance().show(*GameGlobals::top); });
}

void ShangChengSouChong::showPurse() {
  coin_txt_->setText(std::to_string(storedCoin()));
  money_txt_->setText(rt::jstr(rt::jget(SignedIn::record(), "info"), "yb_num"));
}

void ShangChengSouChong::close() {
  open_.clear();
  removeFromParent();
  GameGlobals::isString = true;
}

void ShangChengSouChong::clickUse(const rt::Json& row) {
  selected_ = rt::jstr(row, "type_id");
  const rt::Json& pack = GameGlobals::getPayList(rt::Json(selected_));
  // The confirmation keeps its own copy of the id, since another tap overwrites selected_.
  const std::string id = selected_;
  TiShi::getInstance().show(
      "确定花费" + rt::jstr(pack, "money") + "元宝购买[" + rt::jstr(pack, "name2") + "礼包]吗", true, true,
      open_.guard([this, id] { ShangCheng::payOrOffer(id, open_.guard([this](const rt::Json& d) { Pay(d); })); }));
}

void ShangChengSouChong::Pay(const rt::Json& data) {
  const long long coin = rt::jint(data, "coin");
  // The stored coin does not yet hold the purchase, so the gain is added for display: 1200 stored
  // and 500 bought show 1700.
  if (coin > 0) coin_txt_->setText(std::to_string(storedCoin() + coin));
  money_txt_->setText(rt::jstr(data, "left_yb"));
  // The callback captures nothing of this screen, so it can still reload the user's record after
  // the close below.
  TiShi::getInstance().show(ShangCheng::boughtText(data), true, false, [] {
    SignedIn::shell("ShangChengSouChong::Pay").loadUserInfo();
  });
  SignedIn::shell("ShangChengSouChong::Pay").setFirstRecharge();
  close();
}
