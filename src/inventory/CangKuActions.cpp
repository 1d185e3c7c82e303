// What the bag does when the player presses a row's button or touches a piece: use,
// sell, study, combine, convert, forge from a blueprint, wear from the pickers, show a
// piece, and go to the market for what a basic category lacks. Each either opens
// another screen or sends one command and books its reply through the change
// operations.
#include <string>

#include "core/HttpQQ.h"
#include "core/ScreenKit.h"
#include "core/Screens.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "events/ShiJianCraftCards.h"
#include "gdata/Bag.h"
#include "gdata/LocalData.h"
#include "gevent/GameEvent.h"
#include "inventory/CangKu.h"
#include "inventory/HuoDeWuPing.h"
#include "inventory/ShiYongDaoJu.h"
#include "inventory/ZhuangBei.h"
#include "inventory/ZhuangBeiXinXi.h"
#include "martial/NeiGong.h"
#include "utils/GameGlobals.h"
#include "utils/GameSound.h"

using rt::Json;


namespace {

using message_box::say;


// The piece a blueprint of category 11 forges.
std::string blueprintWord(long long id) {
  // Any other id gives an empty word, and the question in startBlueprint then names no piece.
  switch (id) {
    case 8001: return "头盔";
    case 8002: return "衣服";
    case 8003: return "鞋子";
    case 8004: return "武器";
    case 8005: return "饰品";
    default: return "";
  }
}

// An empty object counts as an empty slot, just as a non-object does.
bool holds(const Json& slot) { return slot.is_object() && !slot.empty(); }

}  // namespace

// The last digit is the grade: an id ending in 1 needs 40, one ending in 3 needs (3 - 1) x 20 + 40
// = 80. An id ending in 0 gives 20.
long long CangKu::fragmentsNeeded(long long fragmentId) {
  long long g = fragmentId % 10;
  return (g - 1) * 20 + 40;
}

// ----- use and study -----

void CangKu::clickUse(GameEvent& e) {
  const std::string type = rt::jstr(e.dataI);
  const Json& record = e.data;
  long long id = rt::jint(record, "id");
  long long num = rt::jint(record, "num");
  if (type == "Thing") {
    // The test is on the leading digits, not on a range: 8001 matches, and so would any longer id
    // that begins with 80.
    if (std::to_string(id).rfind("80", 0) == 0) return startBlueprint(id);
    ShiYongDaoJu::getInstance().show(*GameGlobals::top, 1, id, num);
  } else if (type == "fruit") {
    // With the furnace screen open the press is ignored.
    if (SignedIn::screens("CangKu::clickUse").isOpen(ScreenId::Furnace)) return;
    ShiYongDaoJu::getInstance().show(*GameGlobals::top, 6, id, num);
  } else if (type == "ThingSoul") {
    // Kept in a member because the question is answered after this handler has returned; the
    // callback reads the field at that moment.
    xuan_id = id;
    // Both the answer and the reply are guarded by `actions_`, not `open_`, so closing the bag in
    // between does not drop them.
    TiShi::getInstance().show("使用后一天内有效，确定使用吗？", true, true, actions_.guard([this] {
      HttpQQ::toRequest(HttpQQ::SoulUse, actions_.guard([this](const Json& d) { SoulUse(d); }), {{"id", xuan_id}});
    }));
  }
}

// The reply's content is not read; the new state comes from loading the user's info again.
void CangKu::SoulUse(const Json&) {
  say("使用成功，有效期24小时，赶紧去找你的小伙伴们切磋吧");
  SignedIn::shell("CangKu::SoulUse").loadUserInfo();
}

// Asks first, then sends one use of the blueprint. The id waits in `nowClickPaperID` until the
// player agrees.
void CangKu::startBlueprint(long long id) {
  nowClickPaperID = id;
  TiShi::getInstance().show("需要图纸和红色玄晶200颗打造一件红色" + blueprintWord(id) + "，确定吗？", true, true,
                            actions_.guard([this] {
                              HttpQQ::toRequest(HttpQQ::UseSundries, actions_.guard([this](const Json& d) { UseSundries(d); }),
                                                {{"id", nowClickPaperID}, {"num", 1}});
                            }));
}

void CangKu::UseSundries(const Json& d) {
  GameSound::playOnceSound("sound_dd", 0.5);
  const Json& piece = rt::jget(d, "equipInfo");
  // Without a piece in the reply there is no card to show, but the poll below is still asked for.
  if (piece.is_object() && !piece.empty()) {
    SignedIn::bag("CangKu::UseSundries").changeEquip(piece);
    ShiJianCraftCards::showComposeEquip(*GameGlobals::top, piece);
  }
  // The spent blueprint and crystals leave the bag with the poll's item list.
  SignedIn::shell("CangKu::UseSundries").loadUserEvent();
}

void CangKu::clickStudy(GameEvent& e) {
  // With the market open the press is ignored.
  if (SignedIn::screens("CangKu::clickStudy").isOpen(ScreenId::Market)) return;
  // Here the event's `data` is the book's id itself, not a row with an `id` field.
  nowClickBookID = rt::jint(e.data);
  const std::string nickname = rt::jstr(rt::jget(SignedIn::record(), "playerInfo"), "nickname");
  TiShi::getInstance().show("当前少侠[" + nickname + "]将学习该心法，学习后该秘籍将会消失，确定吗？", true, true,
                            actions_.guard([this] {
                              HttpQQ::toRequest(HttpQQ::InnerSkillStudy,
                                                actions_.guard([this](const Json& d) { InnerSkillStudy(d); }),
                                                {{"skill_id", nowClickBookID}});
                            }));
}

void CangKu::InnerSkillStudy(const Json& d) {
  // The skill booked is the one the reply names, not the one asked for. A reply without a positive
  // id takes no book and adds no skill.
  long long skill = rt::jint(d, "skill_id");
  if (skill <= 0) return;
  SignedIn::bag("CangKu::InnerSkillStudy").changeBook(skill, -1);
  NeiGong::getInstance().addItem(skill);
  say("恭喜，学习内功心法成功，请至内功界面查看及提升");
}

// ----- compose and convert -----

void CangKu::clickCompose(GameEvent& e) {
  const std::string type = rt::jstr(e.dataI);
  const Json& record = e.data;
  long long id = rt::jint(record, "id");
  long long num = rt::jint(record, "num");
  if (type == "ThingEquipFragment") {
    // Checked before sending, so a short count costs no request: for an id ending in 2 the need is
    // 60, and 59 is refused.
    long long need = fragmentsNeeded(id);
    if (num < need) return say("碎片不足，需要" + std::to_string(need) + "个碎片才能合成装备哦!");
    HttpQQ::toRequest(HttpQQ::EquipCombine, actions_.guard([this](const Json& d) { EquipCombine(d); }), {{"item_id", id}});
  } else if (type == "ThingCrystalt") {
    if (num < 4) return say("玄晶不足，需要4个才能合成更高阶的玄晶哦!");
    xuan_id = id;
    xuan_num = num;
    TiShi::getInstance().show("每4个" + rt::jstr(GameGlobals::getThingInfo(id), "name") + "可以合成一颗更高阶的玄晶！", true,
                              true, actions_.guard([this] {
                                // Whole division gives the number that can be made: 11 crystals
                                // give 2, with 3 left over. The count is the one held when the
                                // button was pressed.
                                ShiYongDaoJu::getInstance().show(*GameGlobals::top, 2, xuan_id, xuan_num / 4);
                              }));
  } else if (type == "InnerFragment") {
    xuan_id = id;
    // The configured needs only fill the question. The counts held are not compared here, so the
    // request goes out whenever the player agrees.
    const Json& row = GameGlobals::getObjByConf("inner_skill_fragment", "id", id);
    TiShi::getInstance().show("需要" + rt::jstr(row, "need_num") + "个残页和" + rt::jstr(row, "need_item_num") +
                                  "本北冥奇书可合成心法，确定吗?",
                              true, true, actions_.guard([this] {
                                HttpQQ::toRequest(HttpQQ::InnerFragmentCombine,
                                                  actions_.guard([this](const Json& d) { InnerFragmentCombine(d); }),
                                                  {{"id", xuan_id}});
                              }));
  } else if (type == "MeridiansFragment") {
    xuan_id = id;
    const Json& row = GameGlobals::getObjByConf("meridians_book", "id", id);
    TiShi::getInstance().show("需要" + rt::jstr(row, "need_num") + "个残页可合成奇书，确定吗?", true, true,
                              actions_.guard([this] {
                                HttpQQ::toRequest(HttpQQ::MeridiansFragmentCombine,
                                                  actions_.guard([this](const Json& d) { MeridiansFragmentCombine(d); }),
                                                  {{"id", xuan_id}});
                              }));
  }
}

// Books the new piece and the spent fragments separately, each only if the reply carries it, and
// shows the card last, once the bag is up to date.
void CangKu::EquipCombine(const Json& d) {
  GameSound::playOnceSound("sound_dd", 0.5);
  const Json& piece = rt::jget(d, "equipInfo");
  bool made = piece.is_object() && !piece.empty();
  Bag& bag = SignedIn::bag("CangKu::EquipCombine");
  if (made) bag.changeEquip(piece);
  long long spent = rt::jint(d, "num");
  // Both the item and the amount come from the reply; a missing or zero amount takes nothing away.
  if (spent > 0) bag.changeItem(rt::jint(d, "item_id"), -spent);
  if (made) ShiJianCraftCards::showComposeEquip(*GameGlobals::top, piece);
}

void CangKu::InnerFragmentCombine(const Json& d) {
  // The reply is the whole new page list; anything else keeps the stored one.
  if (!d.is_array()) return;
  // The store is replaced first, then the bag is told to set its data.
  SignedIn::store("CangKu::InnerFragmentCombine").data["innerFragments"] = d;
  SignedIn::bag("CangKu::InnerFragmentCombine").setData(true);
  // A page list does not say what was made, so the award shown uses the id kept in `xuan_id` when
  // the player pressed the button.
  HuoDeWuPing::getInstance().show(*GameGlobals::top, "恭喜合成成功，获得心法", AwardRecord{"book", rt::jstr(xuan_id), 1});
}

// Works as InnerFragmentCombine does, on the store's `MeridiansFragments`: a reply that is not a
// list changes nothing and shows no award.
void CangKu::MeridiansFragmentCombine(const Json& d) {
  if (!d.is_array()) return;
  SignedIn::store("CangKu::MeridiansFragmentCombine").data["MeridiansFragments"] = d;
  SignedIn::bag("CangKu::MeridiansFragmentCombine").setData(true);
  HuoDeWuPing::getInstance().show(*GameGlobals::top, "恭喜合成成功，获得经脉奇书，请至人物-经脉界面领悟学习奇书",
                                  AwardRecord{"meridians", rt::jstr(xuan_id), 1});
}

// Opens the dialog whatever the count held; the need appears only in the message shown after it.
void CangKu::clickConvert(GameEvent& e) {
  long long id = rt::jint(e.data, "id");
  long long need = fragmentsNeeded(id);
  ShiYongDaoJu::getInstance().show(*GameGlobals::top, 5, id, rt::jint(e.data, "num"));
  say("每" + std::to_string(need) + "个碎片可兑换成5个等颜色的玄晶");
}

// ----- wearing, the detail, buying -----

void CangKu::wear(const std::string& type, const Json& record) {
  // The panel tells what is worn now, and the detail screen carries out the change. A branch that
  // refuses or does not know the piece returns early and leaves the bag open for another pick.
  ZhuangBei& panel = ZhuangBei::getInstance();
  ZhuangBeiXinXi& detail = ZhuangBeiXinXi::getInstance();
  if (type == "ThingEquip") {
    int s = ZhuangBei::slotOf(rt::jget(record, "tpl_eid"));
    // A piece whose template maps to no body slot is ignored.
    if (s < 1) return;
    const Json& eid = rt::jget(record, "eid");
    bool worn = rt::jint(record, "flag") == 1;
    const Json& inSlot = panel.equips[static_cast<size_t>(s)];
    if (holds(inSlot)) {
      // The piece already in the slot is taken off. Another piece replaces it, unless its `flag`
      // says it is worn while the slot holds something else.
      if (rt::looseEquals(rt::jget(inSlot, "eid"), eid)) detail.startEquipTakeOff(eid);
      else if (worn) return say("请先卸下该装备!");
      else detail.startReplaceEquip(s, eid);
    } else {
      // The slot is empty on the panel, yet the piece is flagged as worn, so it has to be taken
      // off first.
      if (worn) return say("请先卸下该装备!");
      detail.startEquipTakeOn(eid);
    }
  } else if (type == "ThingTreasure") {
    long long p = rt::jint(record, "pos");
    const Json& tid = rt::jget(record, "t_id");
    // The bounds come first, because `p` indexes the panel's treasures in the last test. It counts
    // as in place only at the position the panel has selected; a treasure worn at another position
    // goes to the take-on call.
    bool inPlace = p >= 1 && p <= ZhuangBei::kTreasures && p == panel.now_pos &&
                   rt::looseEquals(rt::jget(panel.treasures[static_cast<size_t>(p)], "t_id"), tid);
    if (inPlace) detail.startTreasureTakeOff(tid, p);
    else detail.startTreasureTakeOn(tid, p, rt::jget(record, "baby"));
  } else if (type == "Amulet") {
    const Json& tid = rt::jget(record, "t_id");
    // Amulets have one fixed slot, so there is no slot to work out from the record: empty means
    // put on, the same one means take off, another one means replace.
    const Json& worn = panel.equips[ZhuangBei::kAmuletSlot];
    if (!holds(worn)) detail.startAmuletTakeOn(tid);
    else if (rt::looseEquals(rt::jget(worn, "t_id"), tid)) detail.startAmuletTakeOff(tid);
    else detail.startReplaceAmulet(tid);
  } else {
    return;
  }
  // Reached only once a change was started. This close sends no CLOSE, which is kept for the
  // player's own way out.
  close();
}

void CangKu::clickBuy() {
  ScreenKit::clickSound();
  // Category 0 goes to page 1, category 4 to page 3, and the rest to page 2. The button is visible
  // only for categories 0 to 4, so in practice the rest are 1 to 3.
  int page = nowBoxInt == 0 ? 1 : nowBoxInt == 4 ? 3 : 2;
  SignedIn::screens("CangKu::clickBuy").open(ScreenId::Market, ScreenArgs::onPage(page));
  // `nowBoxInt` is left alone, so the next browse returns to the category the player came from.
  close();
}
