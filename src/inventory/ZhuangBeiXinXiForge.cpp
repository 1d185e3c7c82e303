// The forging operations of the equipment detail: strengthening equipment and treasures,
// star-up, forging, blood refining and its line locks, re-forging, separation and the
// amulet upgrade. Each asks with its cost (the client's preview), sends one command and,
// on the reply, shows the result card, renders the new record and books what the reply
// reports. A reply whose record is not the piece shown, held in the store, changes nothing.
#include <algorithm>
#include <climits>

#include "core/HttpQQ.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "events/ShiJianCraftCards.h"
#include "gdata/Bag.h"
#include "gdata/LocalData.h"
#include "gdata/Purse.h"
#include "inventory/ZhuangBei.h"
#include "inventory/ZhuangBeiXinXi.h"
#include "utils/GameGlobals.h"
#include "utils/GameSound.h"

using rt::Json;

namespace {

using message_box::ask;
using message_box::say;

// Coins for one treasure strengthening. The question in clickStrengthen spells the same 50000 out
// in its text, so the two must change together.
constexpr long long kTreasureCoin = 50000;
// Id of the bag item that TreasureStrengthen takes off the stock.
constexpr long long kTreasureMaterial = 7006;
// Coins for blood refining per point of the piece's `quality`: quality 4 asks for 12000.
constexpr long long kBloodCoin = 3000;
// Highest template grade: it caps the cost in strengthenCost and selects the dearer question in
// clickForging.
constexpr long long kTopGrade = 5;

// Returned by reference, not copied: compare it at once rather than keep it across an account
// load.
const Json& curBaby() { return rt::jget(rt::jget(SignedIn::record(), "info"), "curBaby"); }
std::string num(long long n) { return std::to_string(n); }

}  // namespace

// Each grade doubles the cost by one left shift: grade 1 gives 5000, grade 3 gives 5000 << 2 =
// 20000, grade 5 gives 80000. The clamp also keeps the shift count within 0-4, so a grade of 0 or
// less never shifts by a negative number.
long long ZhuangBeiXinXi::strengthenCost(long long slv) {
  // A grade outside 1-5 costs as the nearest grade.
  return 5000LL << (std::clamp<long long>(slv, 1, kTopGrade) - 1);
}

// Level 3 with 2 stars costs 1000 x 3 x 4 = 12000. The largest result is 80000, at level 5 with 4
// stars.
long long ZhuangBeiXinXi::starCoins(long long lv, long long starLv) {
  if (lv < 1 || lv > 5 || starLv < 0 || starLv > 4) return 0;
  return 1000 * lv * (1LL << starLv);
}

// `data` needs only the fields to be booked: `coin`, and `item_id` with `num` when an item was
// used. Callers that want the coin alone pass an object holding just that.
void ZhuangBeiXinXi::bookForgeReply(const Json& data) {
  SignedIn::purse("ZhuangBeiXinXi::bookForgeReply").book(Purse::Currency::Coin, 0, rt::jget(data, "coin"));
  long long item = rt::jint(data, "item_id"), n = rt::jint(data, "num");
  // `num` is the amount used, so it goes to the bag negated: a `num` of 10 changes the stock by
  // -10.
  if (item > 0 && n != 0) SignedIn::bag("ZhuangBeiXinXi::bookForgeReply").changeItem(item, -n);
}

namespace {

// A piece counts as worn here only with `flag` 1 and the current child as its `baby`; one worn by
// another child must not appear on this panel.
bool wornByCurrent(const Json& record) {
  return rt::jint(record, "flag") == 1 && rt::looseEquals(rt::jget(record, "baby"), curBaby());
}

// The reply's record stands for the piece asked about (its id `asked`) when it carries that
// id and the store holds that piece.
bool samePiece(const Json& asked, const Json& reply, const char* list, const char* key) {
  // `reply` is the record itself: the `equipInfo` part for equipment, the whole reply for a
  // treasure. A null id is refused first, so that two missing ids can't pass as equal.
  const Json& id = rt::jget(reply, key);
  if (!reply.is_object() || id.is_null() || !rt::looseEquals(id, asked)) return false;
  for (const Json& row : rt::jarr(SignedIn::record(), list))
    if (rt::looseEquals(rt::jget(row, key), id)) return true;
  return false;
}

}  // namespace

// Picks the panel call by the kind on screen, so it suits only the record being shown. Replies for
// a piece no longer shown call setEquip or setTreasure themselves, since `kind_` may have changed
// by then. An amulet is left alone.
void ZhuangBeiXinXi::refreshWorn(const Json& record) {
  if (!wornByCurrent(record)) return;
  if (isEquip()) ZhuangBei::getInstance().setEquip(record);
  else if (isTreasure()) ZhuangBei::getInstance().setTreasure(record);
}

// `key` must be the id field of the kind asked about: `eid` for equipment, `t_id` for treasures
// and amulets.
bool ZhuangBeiXinXi::showing(const char* key, const Json& id) const {
  return isOpen() && rt::looseEquals(rt::jget(record_, key), id);
}

// Works on a copy because the reply is const and `gem_open` may have to be filled in with 0. It
// leaves `record_` and the view untouched, as they may belong to another piece.
void ZhuangBeiXinXi::bookEquipAway(const Json& piece, const Json& costs) {
  Json record = piece;
  if (rt::jget(record, "gem_open").is_null()) record["gem_open"] = 0;
  if (Json* row = storeRow("EquipList", "eid", rt::jget(record, "eid"))) *row = record;
  bookForgeReply(costs);
  if (wornByCurrent(record)) ZhuangBei::getInstance().setEquip(record);
}

// ----- strengthening -----

void ZhuangBeiXinXi::clickStrengthen() {
  if (isTreasure()) {
    // The level before the strengthening sets the material count, so it travels with the request
    // to the reply. From level 4 the question states 5 x 5 = 25, and TreasureStrengthen takes the
    // same 25.
    long long before = rt::jint(record_, "strengthen");
    ask("强化需要花费50000铜钱和宝物材料x" + num(5 * (before + 1)), [this, before] {
      const Json tid = rt::jget(record_, "t_id");
      HttpQQ::toRequest(HttpQQ::TreasureStrengthen,
                        replies_.guard([this, tid, before](const Json& data) { TreasureStrengthen(data, tid, before); }),
                        {{"tid", tid}});
    });
    return;
  }
  long long cost = strengthenCost(rt::jint(tpl_, "slv"));
  // Having exactly the cost is enough. When coins are short, no question is asked and nothing is
  // sent.
  if (rt::jint(rt::jget(SignedIn::record(), "playerInfo"), "coin") < cost) {
    say("铜钱不足" + num(cost) + ",不能强化哦！");
    return;
  }
  std::string q = "强化需要花费" + num(cost) + "铜钱";
  // The warning of a possible failure starts at level 10 itself, the step from +10 to +11.
  if (rt::jint(record_, "strengthen") >= 10) q += ",+10再强化可能会失败!";
  askAndSend(q, HttpQQ::EquipStrengthen, &ZhuangBeiXinXi::EquipStrengthen);
}

void ZhuangBeiXinXi::EquipStrengthen(const Json& data, const Json& eid) {
  const Json& piece = rt::jget(data, "equipInfo");
  if (!samePiece(eid, piece, "EquipList", "eid")) return;
  // Only the coin is handed on, so an item named in the reply is not booked for strengthening; the
  // shown path below does the same.
  if (!showing("eid", eid)) return bookEquipAway(piece, {{"coin", rt::jget(data, "coin")}});
  ShiJianCraftCards::showEquipStrengthen(*GameGlobals::top, piece, rt::jint(data, "rate"), "equip");
  setData(piece);
  bookForgeReply({{"coin", rt::jget(data, "coin")}});
  resetRank();
  refreshWorn(record_);
}

// The reply is the treasure's new record itself, not wrapped in `equipInfo`. Material and coins
// are booked from the client's own figures, whether the treasure is still shown or not.
void ZhuangBeiXinXi::TreasureStrengthen(const Json& data, const Json& tid, long long before) {
  if (!samePiece(tid, data, "TreasureList", "t_id")) return;
  SignedIn::bag("ZhuangBeiXinXi::TreasureStrengthen").changeItem(kTreasureMaterial, -5 * (before + 1));
  const bool shown = showing("t_id", tid);
  if (shown) {
    ShiJianCraftCards::showEquipStrengthen(*GameGlobals::top, data, 2, "treasure");
    setData(data);
  }
  // A stale store could take the coin below what the player has: it stops at 0.
  addCoin(-kTreasureCoin);
  // The store's row is written here for both cases, because setData puts only equipment into the
  // store.
  if (Json* row = storeRow("TreasureList", "t_id", tid)) *row = data;
  if (shown) refreshWorn(record_);
  else if (wornByCurrent(data)) ZhuangBei::getInstance().setTreasure(data);
}

// ----- stars, forging, blood -----

void ZhuangBeiXinXi::clickUpStar() {
  // The crystal count grows by 5 per star: a level 3 piece with 2 stars is asked for 12000 coins
  // and 15 crystals.
  long long star = rt::jint(record_, "star_lv");
  askAndSend("升星需要" + num(starCoins(rt::jint(record_, "lv"), star)) + "铜钱和" + num(5 * (star + 1)) + "颗同颜色的玄晶！",
             HttpQQ::EquipUpStar, &ZhuangBeiXinXi::EquipUpStar);
}

void ZhuangBeiXinXi::EquipUpStar(const Json& data, const Json& eid) {
  forged(data, eid, &ShiJianCraftCards::showEquipUpStar);
}
void ZhuangBeiXinXi::EquipForge(const Json& data, const Json& eid) {
  forged(data, eid, &ShiJianCraftCards::showEquipForging);
}
// The blood card compares the new quality with the stored one: it comes before the rendering.
void ZhuangBeiXinXi::EquipBlood(const Json& data, const Json& eid) {
  forged(data, eid, &ShiJianCraftCards::showEquipBlood);
}

// Shared by star-up, forging and blood refining, which differ only in their card. setData must run
// after the card, which may still need the old stored record, and before refreshWorn, which passes
// on the new `record_`.
void ZhuangBeiXinXi::forged(const Json& data, const Json& eid, ResultCard card) {
  const Json& piece = rt::jget(data, "equipInfo");
  if (!samePiece(eid, piece, "EquipList", "eid")) return;
  if (!showing("eid", eid)) return bookEquipAway(piece, data);
  card(*GameGlobals::top, piece);
  setData(piece);
  bookForgeReply(data);
  resetRank();
  refreshWorn(record_);
}

// The id is read when OK is pressed and kept in the reply's closure, so the handler knows which
// piece was asked about even if another one is on screen when the answer comes. It sends `eid`, so
// it serves equipment only.
void ZhuangBeiXinXi::askAndSend(const std::string& question, const char* command,
                                 void (ZhuangBeiXinXi::*reply)(const Json&, const Json&)) {
  ask(question, [this, command, reply] {
    const Json eid = rt::jget(record_, "eid");
    HttpQQ::toRequest(command, replies_.guard([this, reply, eid](const Json& data) { (this->*reply)(data, eid); }),
                      {{"eid", eid}});
  });
}

void ZhuangBeiXinXi::clickForging() {
  std::string coins = GameGlobals::getKeyByConf("base", "equip_forge_coin");
  // `equip_forge_coin` holds both prices in its first entry: field 1 for the top grade, which uses
  // ten charms, and field 0 for the other grades, which use one.
  std::string q = rt::jint(tpl_, "slv") == kTopGrade
                      ? "消耗十张锻造符和" + num(listField(coins, 0, 1)) + "铜钱可增加一点基础属性,确定锻造吗？"
                      : "消耗一张锻造符和" + num(listField(coins, 0, 0)) + "铜钱可增加一点基础属性,确定锻造吗？";
  askAndSend(q, HttpQQ::EquipForge, &ZhuangBeiXinXi::EquipForge);
}

void ZhuangBeiXinXi::clickBlood() {
  std::string c = num(kBloodCoin * rt::jint(record_, "quality"));
  // The number of locked lines picks the entry of `bloodLock_`, counted from 0, and its field 1 is
  // the price stated. With 2 lines locked it reads entry 1; with none the other question is asked
  // and the list is not read.
  long long locked = static_cast<long long>(rt::jarr(rt::jget(record_, "blood_attr_lock")).size());
  std::string q = locked > 0 ? "血炼需要" + c + "铜钱和1颗同颜色的玄晶,锁定当前属性需要血精" +
                                   num(listField(bloodLock_, locked - 1, 1)) +
                                   "颗，锁定位置属性不会变化，装备品相也不会变化，确定血炼？"
                             : "血炼需要" + c + "铜钱和1颗同颜色的玄晶,血炼后属性将会全部改变，确定血炼？";
  askAndSend(q, HttpQQ::EquipBlood, &ZhuangBeiXinXi::EquipBlood);
}

void ZhuangBeiXinXi::clickBloodLock(int line) {
  // Frame 1 means the line is not locked. The frame is read before the question and passed on, so
  // the question and the later message describe the same toggle.
  int frame = xls_[static_cast<size_t>(line)]->currentFrame();
  ask(frame == 1 ? "开启该血炼锁后，每次血炼会消耗一定的血精，该条血炼属性不会改变，装备品级也不会发生改变，确定吗？"
                 : "确定取消该血炼位置的锁定吗？",
      [this, line, frame] {
        HttpQQ::toRequest(HttpQQ::EquipBloodLock,
                          open_.guard([this, frame](const Json& data) { EquipBloodLock(data, frame); }),
                          {{"eid", rt::jget(record_, "eid")}, {"index", line}});
      });
}

// This reply is guarded by `open_`, unlike the other forging replies, so it is checked against the
// record on screen and has no branch for a piece shown no longer.
void ZhuangBeiXinXi::EquipBloodLock(const Json& data, int frameBefore) {
  Json piece = rt::jget(data, "equipInfo");
  if (!samePiece(rt::jget(record_, "eid"), piece, "EquipList", "eid")) return;
  // The message follows the toggle as it was tapped, not the reply.
  say(frameBefore == 1 ? "已锁定该血炼位置，每次血炼会消耗一定的血精，该条血炼属性不会改变，装备品级也不会发生改变！"
                        : "注意，该条血炼锁定已取消，下次血炼将会改变其属性！");
  // A lock field that is not an array is removed, so the record rendered and stored has either a
  // list of locks or no such key. `piece` is a copy for this reason.
  if (!rt::jget(piece, "blood_attr_lock").is_array()) piece.erase("blood_attr_lock");
  setData(piece);
}

// ----- re-forging, separation, the amulet upgrade -----

void ZhuangBeiXinXi::clickJingLian() {
  // The first entry of the template's `forging` gives the item count, then the coins: "3_2000"
  // would state 3 items and 2000 coins.
  std::string forging = rt::jstr(tpl_, "forging");
  std::string count = num(listField(forging, 0, 0)), coins = num(listField(forging, 0, 1));
  bool treasure = isTreasure();
  ask(treasure ? "重铸宝物可改变其五行，需要消耗" + count + "个宝物材料与" + coins + "铜钱，确定吗？"
               : "重铸武器可改变其类型，需要消耗" + count + "张锻造符与" + coins + "铜钱，确定吗？",
      [this, treasure] {
        // `key` may be captured as a bare pointer because both choices are string literals, which
        // outlive the request.
        const char* key = treasure ? "t_id" : "eid";
        const Json id = rt::jget(record_, key);
        HttpQQ::toRequest(HttpQQ::EquipForgeChg,
                          replies_.guard([this, key, id](const Json& data) { EquipForgeChg(data, key, id); }),
                          {{"eid", id}, {"type", treasure ? 1 : 0}});
      });
}

void ZhuangBeiXinXi::EquipForgeChg(const Json& data, const char* key, const Json& id) {
  // The card's account load brings the new record and the costs; without the card, the
  // account is loaded all the same.
  if (!showing(key, id)) return SignedIn::shell("ZhuangBeiXinXi::EquipForgeChg").loadUserInfo();
  // The card gets the old record from `record_` and the new one from `info`, so it must come
  // before clickClose.
  ShiJianCraftCards::showEquipForgeChg(*GameGlobals::top, record_, rt::jget(data, "info"), isTreasure() ? "treasure" : "equip");
  clickClose();
}

void ZhuangBeiXinXi::clickFengJie() {
  const bool treasure = isTreasure();
  const std::string what = treasure ? "宝物" : "装备";
  ask("分解后" + what + "将不复存在，您确定要分解吗？", [this, what] {
    long long s = rt::jint(record_, "strengthen");
    // An unstrengthened piece is separated after one question; from level 1 a second one names the
    // level that would be lost.
    if (s < 1) return separate();
    ask("注意！\n该" + what + "已强化至" + num(s) + "级，您真的需要分解吗？", [this] { separate(); });
  });
}

void ZhuangBeiXinXi::separate() {
  if (isTreasure())
    HttpQQ::toRequest(HttpQQ::TreasureSeparate, replies_.guard([this](const Json& data) { TreasureSeparate(data); }),
                      {{"tid", rt::jget(record_, "t_id")}});
  else
    HttpQQ::toRequest(HttpQQ::EquipSeparate, replies_.guard([this](const Json& data) { EquipSeparate(data); }),
                      {{"eid", rt::jget(record_, "eid")}});
}

namespace {

// Removes the row of the store's `list` whose `key` equals `id`.
void dropRow(const char* list, const char* key, const Json& id) {
  // Holds a reference to the store's own array, so the erase acts on the store. It returns
  // straight after erasing, as the remaining rows have moved down by one.
  Json& rows = SignedIn::store("ZhuangBeiXinXi::dropRow").data[list];
  if (!rows.is_array()) return;
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].is_object() && rt::looseEquals(rt::jget(rows[i], key), id)) {
      rows.erase(rows.begin() + static_cast<long>(i));
      return;
    }
}

}  // namespace

void ZhuangBeiXinXi::EquipSeparate(const Json& data) {
  const Json& eid = rt::jget(data, "eid");
  // A piece the store no longer holds ends here, so a repeated reply neither adds the crystals
  // again nor closes the screen.
  if (!storeRow("EquipList", "eid", eid)) return;
  ZhuangBei& panel = ZhuangBei::getInstance();
  // Slots count from 1, and the loop stops before the amulet slot. offEquip takes the template id,
  // not the slot.
  for (int s = 1; s < ZhuangBei::kAmuletSlot; ++s) {
    const Json& worn = panel.equips[static_cast<size_t>(s)];
    if (!worn.is_null() && rt::looseEquals(rt::jget(worn, "eid"), eid)) panel.offEquip(rt::jget(worn, "tpl_eid"));
  }
  // Kept in a variable because both the card and the closing at the end depend on it. The booking
  // between them runs in either case.
  const bool shown = showing("eid", eid);
  if (shown) {
    GameSound::playOnceSound("sound_fj", 0.5);
    ShiJianCraftCards::showSeparateEquip(
        *GameGlobals::top, {{"id", rt::jget(data, "crystalt_id")}, {"num", rt::jget(data, "num")}, {"coin", rt::jget(data, "coin")}},
        "equip");
  }
  // The row goes before the bag is updated, so that the bag's refresh no longer finds the piece.
  dropRow("EquipList", "eid", eid);
  long long item = rt::jint(data, "crystalt_id"), n = rt::jint(data, "num");
  // The bag's lists keep their scroll when the crystal is already listed.
  if (item > 0 && n != 0) SignedIn::bag("ZhuangBeiXinXi::EquipSeparate").changeItem(item, n, false);
  else SignedIn::bag("ZhuangBeiXinXi::EquipSeparate").setData(false);
  if (shown) clickClose();
}

void ZhuangBeiXinXi::TreasureSeparate(const Json& data) {
  const Json& tid = rt::jget(data, "tid");
  if (!storeRow("TreasureList", "t_id", tid)) return;
  // A worn treasure leaves its panel slot, as worn equipment does.
  ZhuangBei& panel = ZhuangBei::getInstance();
  // Treasure slots run from 1 to kTreasures inclusive, and offTreasure takes the slot number,
  // where offEquip takes a template id.
  for (int s = 1; s <= ZhuangBei::kTreasures; ++s) {
    const Json& worn = panel.treasures[static_cast<size_t>(s)];
    if (!worn.is_null() && rt::looseEquals(rt::jget(worn, "t_id"), tid)) panel.offTreasure(s);
  }
  const bool shown = showing("t_id", tid);
  if (shown) {
    GameSound::playOnceSound("sound_fj", 0.5);
    ShiJianCraftCards::showSeparateEquip(*GameGlobals::top, {{"id", rt::jget(data, "item_id")}, {"num", rt::jget(data, "num")}},
                                         "treasure");
  }
  dropRow("TreasureList", "t_id", tid);
  long long item = rt::jint(data, "item_id"), n = rt::jint(data, "num");
  // With no item to add, the bag is still set again, since the separated treasure has to leave its
  // list.
  if (item > 0 && n != 0) SignedIn::bag("ZhuangBeiXinXi::TreasureSeparate").changeItem(item, n, true);
  else SignedIn::bag("ZhuangBeiXinXi::TreasureSeparate").setData();
  if (shown) clickClose();
}

void ZhuangBeiXinXi::clickCompose() {
  ask("消耗两个完全相同的护符可以打造成下一个品级，确定吗？", [this] {
    const Json tid = rt::jget(record_, "t_id");
    HttpQQ::toRequest(HttpQQ::AmuletUp, replies_.guard([this, tid](const Json& data) { AmuletUp(data, tid); }),
                      {{"tid", tid}});
  });
}

// Nothing is read from the reply, so its parameter has no name. The message takes the name from
// `tpl_`, the template of the amulet that was upgraded, and so comes before the load and the
// closing.
void ZhuangBeiXinXi::AmuletUp(const Json&, const Json& tid) {
  // The account load books the new amulet, shown or not.
  if (!showing("t_id", tid)) return SignedIn::shell("ZhuangBeiXinXi::AmuletUp").loadUserInfo();
  say("恭喜" + rt::jstr(tpl_, "name") + "的品质上升了一级");
  SignedIn::shell("ZhuangBeiXinXi::AmuletUp").loadUserInfo();
  clickClose();
}
