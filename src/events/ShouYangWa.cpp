/*
 * Runs the adoption of one offered child as a chain of steps. show fills the screen and wires the
 * buttons; adopt asks the server for the child; BabyGet keeps the reply and opens the naming
 * dialog; sendName submits the chosen name, and BabyName stores it and closes the screen. Two
 * scopes carry the chain: open_ holds the buttons and the adoption request, naming_ the dialog's
 * events and the name request. Closing clears both.
 */
#include "events/ShouYangWa.h"

#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "core/XiuGaiMingZi.h"
#include "events/ShiJian.h"
#include "gdata/LocalData.h"
#include "gevent/GameEvent.h"
#include "sects/ShiJia.h"
#include "utils/GameGlobals.h"

namespace {

// The member `key` of an object, without making it; nullptr when absent.
rt::Json* member(rt::Json* obj, const std::string& key) {
  // A null pointer or a non-object passes through as nullptr, so lookups can be chained without a
  // check at each step. The result points into the object and allows writing in place.
  if (!obj || !obj->is_object()) return nullptr;
  auto it = obj->find(key);
  return it == obj->end() ? nullptr : &*it;
}

void setNickname(rt::Json* babys, const std::string& key, const std::string& name) {
  rt::Json* baby = member(babys, key);
  if (baby && baby->is_object()) (*baby)["nickname"] = name;
}

}  // namespace

ShouYangWa& ShouYangWa::getInstance() { return rt::instanceOf<ShouYangWa>(); }

// The element is held by mc_; the plain pointers to its children are borrowed from it.
ShouYangWa::ShouYangWa() {
  name = "ShouYangWa";
  mc_ = LoadSwf::Instance().getSwfElement("SYW_MC");
  addChild(mc_);
  baby_ = rt::child<rt::MovieClip>(mc_.get(), "baby");
  yes_bt_ = rt::child<rt::Sprite>(mc_.get(), "yes_bt");
  no_bt_ = rt::child<rt::Sprite>(mc_.get(), "no_bt");
  close_mc_ = rt::child<rt::Sprite>(mc_.get(), "close_mc");
}

void ShouYangWa::show(rt::DisplayObjectContainer& parent, const rt::Json& child) {
  // Clearing first keeps a second show from wiring the buttons twice. Resetting got_ and adopted_
  // makes the adopt button send a request again for the new offer.
  open_.clear();
  naming_.clear();
  child_ = child;
  got_ = rt::Json();
  adopted_ = false;
  parent.addChild(ptr());

  const rt::Json& art = GameGlobals::getWuGongInfo(rt::jget(child_, "skill_id"));
  const rt::Json& body = GameGlobals::getBreakBody(rt::jget(child_, "body_lv"));
  const rt::Json& sp = GameGlobals::getSpecialSkill(rt::jget(child_, "sp_skill"));
  auto text = [this](const char* path) { return rt::child<rt::TextField>(mc_.get(), path); };
  text("txt1")->setText(rt::jstr(art, "name") + "(" + GameGlobals::returnDX(rt::jget(art, "lv")) + ")");
  text("txt4")->setText(GameGlobals::word(GameGlobals::typeTxts, rt::jget(art, "type")));
  text("txt2")->setText(rt::jstr(body, "name"));
  text("txt3")->setText(rt::jstr(sp, "name"));
  text("txt3_2")->setText(rt::jstr(sp, "desc"));
  text("txt3_3")->setText(rt::jstr(sp, "award_desc"));
  // Only sex 2 selects frame 2; any other value shows frame 1.
  baby_->gotoAndStop(rt::jint(child_, "sex") == 2 ? 2 : 1);

  ScreenKit::wireSilent(open_, *yes_bt_, [this] { adopt(); });
  ScreenKit::wireSilent(open_, *no_bt_, [this] { close(); });
  ScreenKit::wireSilent(open_, *close_mc_, [this] { close(); });
}

void ShouYangWa::adopt() {
  if (adopted_) return askName();
  HttpQQ::toRequest(HttpQQ::BabyGet, open_.guard([this](const rt::Json& data) { BabyGet(data); }),
                    {{"id", rt::jget(child_, "id")}, {"act", 1}});
}

void ShouYangWa::BabyGet(const rt::Json& data) {
  // The reply is kept before the name is asked for, because sendName takes baby_id from it.
  got_ = data;
  adopted_ = true;
  SignedIn::shell("ShouYangWa::BabyGet").loadUserInfo();
  ShiJian::getInstance().closeChildThis();
  askName();
}

void ShouYangWa::askName() {
  naming_.clear();
  XiuGaiMingZi& dialog = XiuGaiMingZi::getInstance();
  // If there is no top layer or the dialog refuses to show, no listener is added; the adopt button
  // can then ask again.
  if (!GameGlobals::top || !dialog.show(*GameGlobals::top, 1, true, rt::jint(child_, "sex") == 2 ? 2 : 1)) return;
  naming_.on<GameEvent>(dialog, GameEvent::MODIFY_NAME, [this](GameEvent& e) { sendName(rt::jstr(e.data)); });
  // The dialog's own close: the screen stays, and its adopt button asks again.
  naming_.on<GameEvent>(dialog, GameEvent::CLOSE, [this](GameEvent&) { naming_.clear(); });
}

void ShouYangWa::sendName(const std::string& name) {
  HttpQQ::toRequest(HttpQQ::BabyName, naming_.guard([this](const rt::Json& data) { BabyName(data); }),
                    {{"name", name}, {"baby", rt::jget(got_, "baby_id")}});
}

void ShouYangWa::BabyName(const rt::Json& data) {
  // The name belongs to the child the server names (the second when it names none),
  // and is written only over a child the account has.
  const long long baby = rt::jint(data, "baby");
  const std::string key = baby == 1 ? "1" : "2";
  LocalData& store = SignedIn::store("ShouYangWa::BabyName");
  const std::string name = rt::jstr(data, "name");
  // The nickname is held in two places, info.babysInfo and babysInfo at the top level. Both are
  // written before the single save; a missing child is skipped, not created.
  setNickname(member(member(&store.data, "info"), "babysInfo"), key, name);
  // The copy of the children the poll keeps beside the snapshot follows.
  setNickname(member(&store.data, "babysInfo"), key, name);
  store.saveData();
  SignedIn::shell("ShouYangWa::BabyName").setRenWu();
  if (baby == 2)
    TiShi::getInstance().show("恭喜,家中多了一名成员,现在可以去组建你的世家了哦！", true, false, [] {
      // This runs later than the reply, so the top layer is checked again at that moment.
      if (GameGlobals::top) ShiJia::getInstance().show(*GameGlobals::top);
    });
  // The listeners go before the dialog is closed, so its CLOSE event does not come back to this
  // screen.
  naming_.clear();
  XiuGaiMingZi::getInstance().clickClose();
  close();
}

void ShouYangWa::close() {
  open_.clear();
  naming_.clear();
  removeFromParent();
}
