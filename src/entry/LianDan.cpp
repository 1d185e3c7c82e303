/*
 * Runs one brewing session on a panel that is a single shared instance. A session goes from a pick
 * in the bag to a request carrying the herb's id, then to a reply that shows the pill and empties
 * the choice again. Two scopes split the wiring: open_ holds the slide, the button taps and the
 * reply guard, while pick_ holds the two bag listeners and so also tells whether the picker is
 * still open.
 */
#include "entry/LianDan.h"

#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "entry/ZhongCaiXiTong.h"
#include "gdata/Bag.h"
#include "gevent/GameEvent.h"
#include "inventory/CangKu.h"
#include "inventory/HuoDeWuPing.h"
#include "utils/GameGlobals.h"

LianDan& LianDan::getInstance() { return rt::instanceOf<LianDan>(); }

// The raw pointers are looked up by name inside mc_ and borrowed from it; the member mc_ keeps the
// clip alive as long as they are used.
LianDan::LianDan() {
  name = "LianDan";
  mc_ = LoadSwf::Instance().getSwfElement("LDL_MC");
  back_ = rt::child<rt::Sprite>(mc_.get(), "back");
  select_bt_ = rt::child<rt::Sprite>(mc_.get(), "select_bt");
  send_bt_ = rt::child<rt::Sprite>(mc_.get(), "send_bt");
  yao_mc_ = rt::child<rt::DisplayObject>(mc_.get(), "yao_mc");
  name_txt_ = rt::child<rt::TextField>(mc_.get(), "name_txt");
  addChild(mc_);
}

void LianDan::show(rt::DisplayObjectContainer& parent) {
  // Both scopes are emptied first, so opening the panel twice in a row doesn't leave two handlers
  // on each button.
  open_.clear();
  pick_.clear();
  parent.addChild(ptr());
  ScreenKit::slideIn(open_, *this, 0);
  GameGlobals::isString = false;
  isShow = true;
  ScreenKit::wireClick(open_, *back_, [this] { clickBack(); });
  ScreenKit::wireClick(open_, *select_bt_, [this] { clickSelect(); });
  ScreenKit::wireClick(open_, *send_bt_, [this] { clickSend(); });
  clearChoice();
}

void LianDan::clearChoice() {
  // A null chosen_ is what clickSend tests, so clearing it here also blocks a second brew until
  // another herb is picked.
  chosen_ = nullptr;
  yao_mc_->visible = false;
  name_txt_->setText("");
}

void LianDan::clickSelect() {
  GameGlobals::isString = false;
  auto& bag = CangKu::getInstance();
  pick_.clear();
  bag.showAndNoSelect(*GameGlobals::top, CangKu::kFruits, 0);
  pick_.on<GameEvent>(bag, GameEvent::SELECK_THING, [this](GameEvent& e) { picked(e.data); });
  // Closed without a pick: the earlier choice stays.
  pick_.on<GameEvent>(bag, GameEvent::CLOSE, [this](GameEvent&) { pick_.clear(); });
}

void LianDan::picked(const rt::Json& fruit) {
  // A copy: configuration rows are shared.
  chosen_ = ZhongCaiXiTong::herbRow(rt::jint(fruit, "id"));
  // The listeners go before the bag is closed, so a CLOSE event raised by that call finds no
  // handler here.
  pick_.clear();
  CangKu::getInstance().close();
  GameGlobals::isString = true;
  name_txt_->setText(rt::jstr(chosen_, "name"));
  yao_mc_->visible = true;
}

void LianDan::clickSend() {
  if (chosen_.is_null()) {
    TiShi::getInstance().show("请先选择药材", true, false);
    return;
  }
  HttpQQ::toRequest(HttpQQ::GardenItemCombine, open_.guard([this](const rt::Json& d) { GardenItemCombine(d); }),
                    {{"id", rt::jget(chosen_, "id")}});
}

void LianDan::GardenItemCombine(const rt::Json& data) {
  AwardRecord pill{"item", rt::jstr(data, "item_id"), rt::jint(data, "item_num")};
  HuoDeWuPing::getInstance().show(*GameGlobals::top, "恭喜，炼丹成功，获得", pill);
  // A positive left_id names the fruit to take from the bag, and the count is negated: left_id 12
  // with combine_num 3 books -3 of fruit 12. Zero or a missing id books nothing.
  if (rt::jint(data, "left_id") > 0) SignedIn::bag("LianDan::GardenItemCombine").changeFruit(rt::jint(data, "left_id"), -rt::jint(data, "combine_num"));
  clearChoice();
}

void LianDan::clickBack() {
  // Live handles in pick_ mean the bag was opened from here and has neither delivered a pick nor
  // closed, so it must be closed along with the furnace.
  if (pick_.handleCount() > 0) {
    pick_.clear();
    CangKu::getInstance().close();
  }
  open_.clear();
  isShow = false;
  removeFromParent();
  GameGlobals::isString = true;
}
