/*
 * Fills the one shared ShiJian card with four different contents and wires its buttons. Each show
 * function opens the card on a kind and frame, writes its texts and icons, and records what is
 * shown through setYardCard. The thanks and wish cards also apply the server's reply to the local
 * account: some gains are booked at once in the bag, purse or study record, others are left to an
 * account reload. The visitor card runs longer: its yes button opens the bag, and the pick comes
 * back through giftChosen. Button handlers live in the card's scope, the bag's two listeners in a
 * separate one.
 */
#include "events/ShiJianYardCards.h"

#include <functional>

#include "core/DianJiBangZhu.h"
#include "core/ScreenKit.h"
#include "core/Screens.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "events/ShiJian.h"
#include "events/ShiJianCardFrames.h"
#include "events/ShiJianStatus.h"
#include "events/YouXiXiaoXi.h"
#include "gdata/Bag.h"
#include "gdata/LocalData.h"
#include "gdata/MartialArts.h"
#include "gdata/Purse.h"
#include "gevent/GameEvent.h"
#include "inventory/CangKu.h"
#include "social/YaoQing.h"
#include "utils/GameGlobals.h"
#include "utils/GameSound.h"

using rt::Json;
namespace frame = shijian::frame;

namespace {

constexpr int kCultivationFrame = 6;  // the type icon's cultivation picture


// Indexing with a missing key creates a null member, which is then turned into an object; a value
// of another type under the key is replaced too. The reference points into the store itself, so
// writing through it changes the account data.
Json& storeRecord(const char* key) {
  Json& r = SignedIn::store("ShiJianYardCards").data[key];
  if (!r.is_object()) r = Json::object();
  return r;
}

void addCoin(long long n) { SignedIn::purse("ShiJianYardCards::addCoin").book(Purse::Currency::Coin, n); }

void addCultivation(long long n) {
  Json& study = storeRecord("Study");
  study["w_exp"] = rt::jint(study, "w_exp") + n;
}

void reloadAccount() {
  SignedIn::shell("ShiJianYardCards::reloadAccount").loadUserInfo();
}

std::string itemName(const Json& id) { return rt::jstr(GameGlobals::getThingInfo(id), "name"); }

// The frame of an art's type icon; an art whose type the icon has no picture for shows the first.
int typeFrame(const Json& artId) {
  // Type 3 gives frame 3, while 0 or 7 gives frame 1. Type 6 falls back to 1 as well, because
  // frame 6 of the same icon is the cultivation picture and not an art type.
  long long t = rt::jint(GameGlobals::getWuGongInfo(artId), "type");
  return t >= 1 && t <= 5 ? static_cast<int>(t) : 1;
}

const std::shared_ptr<rt::Sprite>& top() { return GameGlobals::top; }

}  // namespace

// ===================== the visitor =====================

void ShiJianYardCards::showVisitor(rt::DisplayObjectContainer& parent, long long id, int picture, bool isClick) {
  // Offered by itself, the card comes once per new visitor.
  if (!isClick && !GameGlobals::isNewVisitor) return;
  ShiJian& card = ShiJian::getInstance();
  card.openCard(parent, shijian::kind::Visitor, frame::Visitor);
  card.setYardCard("visitor", {{"id", id}, {"frame", picture}, {"isClick", isClick}});
  // The visitor's text is fetched, with the sound, when the visitor is new or no text is held yet.
  // Tapping a known visitor again reuses nowVisitorStr and stays silent. The fetch has to come
  // before the text is put on the card below.
  if (GameGlobals::isNewVisitor || GameGlobals::nowVisitorStr.empty()) {
    GameGlobals::getVisitor(id);
    GameSound::playOnceSound("sound_bf", 0.2);
  }
  card.txt("show_txt")->setText(GameGlobals::nowVisitorStr);
  // Picture 0, the default argument, leaves the head on the frame it already has.
  if (picture != 0) card.clip("head_mc")->gotoAndStop(picture);

  rt::Scope& wire = card.cardScope();
  ScreenKit::wireClick(wire, *card.clip("help_bt"), [] {
    DianJiBangZhu::getInstance().show(*top(), kHelpPage);
  });
  ScreenKit::wireClick(wire, *card.clip("no_bt"), [&card] { clickNo(card); });
  ScreenKit::wireClick(wire, *card.clip("yes_bt"), [&card] { clickYes(card); });
}

void ShiJianYardCards::clickNo(ShiJian& card) {
  // A visitor sent away no longer waits on the bag: a later pick sends no gift.
  card.bagWait().clear();
  card.dismiss();
}

// The visitor card stays open under the bag. The gift is sent only when a thing is picked; closing
// the bag without a pick just ends the wait, and the card can be answered again.
void ShiJianYardCards::clickYes(ShiJian& card) {
  if (!top()) return;
  CangKu& bag = CangKu::getInstance();
  bag.showAndNoSelect(*top(), kGiftCategory);
  // One pick at a time: listening again replaces the wait of an earlier open of the bag.
  rt::Scope& wait = card.bagWait();
  wait.clear();
  wait.on<GameEvent>(bag, GameEvent::SELECK_THING, [&card](GameEvent& e) { giftChosen(card, e.data); });
  wait.listen(bag, GameEvent::CLOSE, [&card](rt::Event&) { card.bagWait().clear(); });
}

void ShiJianYardCards::giftChosen(ShiJian& card, const Json& data) {
  // An item row reports its id; the bag's other rows report a record that carries one.
  Json itemId = data.is_object() ? rt::jget(data, "id") : data;
  // Both scopes are cleared before the bag closes, so its CLOSE event finds no listener here and
  // the card's buttons cannot answer a second time. The gift is announced while the card is still
  // up, and only then is the card dismissed.
  card.cardScope().clear();
  card.bagWait().clear();
  CangKu::getInstance().close();
  card.dispatchEvent(GameEvent(GameEvent::GIVE_GIFT, itemId));
  card.dismiss();
}

// ===================== the thanks card =====================

bool ShiJianYardCards::visitorName(std::string& name) {
  // nowVisitor is read by position. When element 0 is 1 the name is the one held in
  // nowVisitorName; otherwise it is element 1 of the list at element 3. If element 3 is null, name
  // is left untouched and the result is false.
  const Json& v = GameGlobals::nowVisitor;
  if (rt::jint(rt::jat(v, 0)) == 1) {
    name = GameGlobals::nowVisitorName;
    return true;
  }
  const Json& look = rt::jat(v, 3);
  if (look.is_null()) return false;
  name = rt::jstr(rt::jat(look, 1));
  return true;
}

void ShiJianYardCards::showFg(rt::DisplayObjectContainer& parent, const Json& reply) {
  std::string name;
  // Without a name the function returns before the card is opened or the reply is read.
  if (!visitorName(name)) return;
  ShiJian& card = ShiJian::getInstance();
  const Json& skillId = rt::jget(reply, "skillId");
  const char* gift = "非常感谢你的款待，临走前，他给你的娃留下了:";
  // An item id sent without a value (null, "", 0, [] or {}) names no item: nothing is booked,
  // and the next key of the reply decides.
  const Json& id = rt::jget(reply, "itemId");
  // The first matching case wins: item, cultivation, art, coin, then a card without a gift. For
  // itemId 0, skillId 12 and w_exp 50 the item case fails, and the second one shows and books 50
  // cultivation; skillId then serves only as a marker. With w_exp 0 the same reply would give art
  // 12 instead.
  if (rt::jint(id) != 0) {
    card.openCard(parent, shijian::kind::Thanks, frame::ThanksItem);
    card.txt("show_txt")->setText(name + gift);
    card.txt("name_txt")->setText(itemName(id));
    card.txt("num_txt")->setText("+1");
    card.icon("T_" + rt::jstr(id));
    SignedIn::bag("ShiJianYardCards::showFg").changeItem(rt::jint(id), 1);
    card.keepItem("item", id);
  } else if (!skillId.is_null() && rt::jint(reply, "w_exp") > 0) {
    card.openCard(parent, shijian::kind::Thanks, frame::ThanksText);
    card.txt("show_txt")->setText(name + "非常感谢你的款待，临走前帮你增加了武学修为" + rt::jstr(reply, "w_exp"));
    addCultivation(rt::jint(reply, "w_exp"));
  } else if (!skillId.is_null()) {
    // Books the art before the card opens, because the result decides the frame and the sentence:
    // true means the art was raised, false that it is new.
    bool known = SignedIn::martialArts("ShiJianYardCards::showFg").changeItem(rt::jint(skillId));
    card.openCard(parent, shijian::kind::Thanks, known ? frame::ThanksArtUp : frame::ThanksNewArt);
    card.txt("show_txt")->setText(name + (known ? "非常感谢你的款待，临走前，他帮助你的娃提升了武功层次:"
                                                : "非常感谢你的款待，临走前，他留下了毕生绝学:"));
    card.txt("name_txt")->setText(rt::jstr(GameGlobals::getWuGongInfo(skillId), "name"));
    card.clip("type_mc")->gotoAndStop(typeFrame(skillId));
  } else if (!rt::jget(reply, "coin").is_null()) {
    long long coin = rt::jint(reply, "coin");
    card.openCard(parent, shijian::kind::Thanks, frame::ThanksItem);
    card.txt("show_txt")->setText(name + gift);
    card.txt("name_txt")->setText("铜钱");
    card.txt("num_txt")->setText("+" + std::to_string(coin));
    card.icon("t_0000");
    addCoin(coin);
    card.keepItem("coin", 0);
  } else {
    card.openCard(parent, shijian::kind::Thanks, frame::ThanksText);
  }
  card.setYardCard("fg", reply);
}

// ===================== the wish card =====================

bool ShiJianYardCards::showWish(ShiJian& card, const std::string& key, const Json& reply) {
  // The key must exist in the reply, since indexing a const object does not create it; showXuYuan
  // passes keys taken from the reply itself. Each granting branch sets the frame before it fills
  // the fields.
  const Json& v = reply[key];
  auto txt = [&card](const char* n) { return card.txt(n); };
  if (key == "itemId") {
    card.setFrame(frame::WishItem);
    txt("show_txt")->setText("天降横福，你获得了");
    txt("num_txt")->setText("+1");
    card.icon("T_" + rt::jstr(v));
    txt("name_txt")->setText(itemName(v));
    SignedIn::bag("ShiJianYardCards::showWish").changeItem(rt::jint(v), 1);
  } else if (key == "skillId" && rt::jint(reply, "w_exp") > 0) {
    // The cultivation is not mirrored: the next full reload brings it.
    card.setFrame(frame::WishArtUp);
    txt("show_txt")->setText("您真诚的愿望打动了佛祖，一股真气注入你的体内");
    txt("name_txt")->setText("武学修为+" + rt::jstr(reply, "w_exp"));
    card.clip("type_mc")->gotoAndStop(kCultivationFrame);
  } else if (key == "skillId") {
    bool known = SignedIn::martialArts("ShiJianYardCards::showWish").changeItem(rt::jint(v));
    card.setFrame(known ? frame::WishArtUp : frame::WishBook);
    txt("show_txt")->setText(known ? "您真诚的愿望打动了佛祖，武功层次提升" : "您真诚的愿望打动了佛祖，赐予了你一本武功秘籍");
    txt("name_txt")->setText(rt::jstr(GameGlobals::getWuGongInfo(v), "name"));
    card.clip("type_mc")->gotoAndStop(typeFrame(v));
  } else if (key == "coin") {
    card.setFrame(frame::WishItem);
    txt("show_txt")->setText("天降横福，你获得了");
    card.icon("t_0000");
    txt("name_txt")->setText("铜钱");
    txt("num_txt")->setText("+" + std::to_string(rt::jint(v)));
    addCoin(rt::jint(v));
  } else if (key == "inner_skill_id") {
    // An inner skill is looked up in the inner_skill configuration by its id. Its own img value
    // picks the icon frame, so the 1 to 5 range of typeFrame does not apply here.
    const Json& row = GameGlobals::getObjByConf("inner_skill", "id", v);
    card.setFrame(frame::WishBook);
    txt("show_txt")->setText("您真诚的愿望打动了佛祖，赐予了你一本内功心法");
    txt("name_txt")->setText(rt::jstr(row, "name"));
    card.clip("type_mc")->gotoAndStop(static_cast<int>(rt::jint(row, "img")));
    SignedIn::bag("ShiJianYardCards::showWish").changeBook(rt::jint(v), 1);
  } else if (key == "treasure_id") {
    card.setFrame(frame::WishItem);
    txt("show_txt")->setText("天降横福，你获得了");
    txt("num_txt")->setText("+1");
    // The picture is named after the first four characters of the id, so id 12345 uses "T_1234"; a
    // shorter id is used whole. The name is still looked up by the full id.
    card.icon("T_" + rt::jstr(v).substr(0, 4));
    txt("name_txt")->setText(itemName(v));
    // Treasures, like the custom awards below, are not booked locally; the account reload brings
    // them in.
    reloadAccount();
  } else if (key == "custom_award") {
    card.setFrame(frame::WishItem);
    txt("show_txt")->setText("天降横福，你获得了");
    txt("num_txt")->setText("+" + std::to_string(rt::jint(v, "num")));
    GameGlobals::creatBitMapByType(*card.holder(), v, 100, 83);
    txt("name_txt")->setText(GameGlobals::getAwardStr(v, false, false));
    reloadAccount();
  } else {
    return false;
  }
  return true;
}

void ShiJianYardCards::showXuYuan(rt::DisplayObjectContainer& parent, const Json& reply) {
  // Any leftTime other than 0 means today's wish is spent: only the message appears, and neither
  // the card nor the account changes.
  if (rt::jnum(reply, "leftTime") != 0) {
    TiShi::getInstance().show("今日已许愿，请明日再来哦!", true, false);
    return;
  }
  ShiJian& card = ShiJian::getInstance();
  // The card starts on the empty frame, which stays if no key grants anything. Keys such as
  // leftTime and w_exp also pass through showWish, which returns false for them; w_exp counts only
  // when read beside skillId.
  card.openCard(parent, shijian::kind::Thanks, frame::Empty);
  // A grant the reply names without a value (null, "", [] or {}) grants nothing.
  if (reply.is_object())
    for (const auto& [key, value] : reply.items())
      if (!rt::isEmptyValue(value)) showWish(card, key, reply);
  card.setYardCard("xuyuan", reply);
}

// ===================== the letters card =====================

void ShiJianYardCards::showFGCS(rt::DisplayObjectContainer& parent) {
  ShiJian& card = ShiJian::getInstance();
  card.openCard(parent, shijian::kind::Letters, frame::Letters);
  card.setYardCard("fgcs", Json());
  card.clip("gezi")->gotoAndStop(1);
  const Json& notices = GameGlobals::noticeInfo;
  // The notice positions do not follow the button numbers: notice_bt1 depends on entry 2 and
  // notice_bt3 on entry 1. A button whose notice has an empty desc is hidden; notice_bt2 is not
  // switched here.
  card.clip("notice_bt1")->visible = !rt::jstr(rt::jat(notices, 2), "desc").empty();
  card.clip("notice_bt3")->visible = !rt::jstr(rt::jat(notices, 1), "desc").empty();

  rt::Scope& wire = card.cardScope();
  auto on = [&wire, &card](const char* button, std::function<void()> fn) {
    // The action is moved into the handler, which outlives this function. GameGlobals::top is
    // tested at the press and not at wiring time, so a press without a top layer does nothing.
    ScreenKit::wireClick(wire, *card.clip(button), [fn = std::move(fn)] {
      if (top()) fn();
    });
  };
  on("lishi_bt", [] { YouXiXiaoXi::getInstance().show(*top()); });
  on("notice_bt1", [] { SignedIn::screens("ShiJianYardCards::notice_bt1").open(ScreenId::Notices, ScreenArgs::onPage(1)); });
  on("notice_bt2", [] { SignedIn::screens("ShiJianYardCards::notice_bt2").open(ScreenId::Notices, ScreenArgs::onPage(2)); });
  on("notice_bt3", [] { YaoQing::getInstance().show(*top(), true); });
  on("gonglue_bt", [] { SignedIn::screens("ShiJianYardCards::gonglue_bt").open(ScreenId::GuideBook); });
}
