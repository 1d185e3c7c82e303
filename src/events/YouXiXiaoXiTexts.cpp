// The wording of the event history: one clause per logged event, chosen by its status
// code, and the award, trip and activity phrases the clauses are made of. Every field
// is read tolerantly: a missing number reads 0, a missing text "", a missing row of a
// table gives an empty name, and a number that indexes a fixed table outside it gives
// an empty word.
#include <functional>
#include <map>

#include "events/ShiJianActivityCards.h"
#include "events/YouXiXiaoXi.h"
#include "platform/Runtime.h"
#include "platform/Utf8.h"
#include "core/SignedIn.h"
#include "utils/GameGlobals.h"

namespace {

using rt::Json;
using G = GameGlobals;

// ----- reading -----

// A number field as the line shows it (missing: 0).
std::string n(const Json& v) { return rt::numText(rt::jnum(v)); }
// Reads the field and words it in one step, so a caller joins the result straight into a clause;
// an absent count shows as "0" and never leaves a gap.
std::string n(const Json& obj, std::string_view key) { return n(rt::jget(obj, key)); }
std::string s(const Json& obj, std::string_view key) { return rt::jstr(obj, key); }
const Json& at(const Json& obj, std::string_view key) { return rt::jget(obj, key); }

// A key holding an explicit null counts as absent, exactly like a missing key. 0, "" and false
// count as present, which is where this test differs from nonZero.
bool has(const Json& obj, std::string_view key) { return obj.is_object() && !at(obj, key).is_null(); }

// Present and neither 0 nor empty.
bool nonZero(const Json& v) {
  // The number test comes first so that 0 counts as nothing won; the builders use this for fields
  // that may be sent along although nothing was gained.
  if (v.is_number()) return rt::jnum(v) != 0;
  // A number may also arrive as text, so "0" counts as zero like the number 0. The comparison is
  // exact: "00" or "0.0" would still count as a value.
  if (v.is_string()) return !v.get<std::string>().empty() && v.get<std::string>() != "0";
  if (v.is_boolean()) return v.get<bool>();
  // Null, lists and objects end up here, where an empty one counts as nothing.
  return !rt::isEmptyValue(v);
}

// The entries of a list, or the values of an object keyed "0", "1", … in their order.
std::vector<const Json*> entries(const Json& v) {
  // The pointers refer into v, so v has to outlive the returned vector; callers pass fields of the
  // record and use the result at once. A number, a text or null yields no entries, so a loop over
  // the result needs no check beforehand.
  std::vector<const Json*> out;
  if (v.is_array() || v.is_object())
    for (const Json& e : v) out.push_back(&e);
  return out;
}

// Entry i of a list, or the value under the key i of an object.
const Json& entryAt(const Json& v, size_t i) {
  // Lets the builders read "the first award" in the same way whether it came as [a, b] or as {"0":
  // a, "1": b}: index 0 finds a in both.
  if (v.is_array()) return rt::jat(v, static_cast<long long>(i));
  return rt::jget(v, std::to_string(i));
}

// Character i (0-based) of a text, "" past its end.
std::string charAt(const std::string& text, size_t i) {
  // The whole text is decoded first so that i counts characters and not bytes. Gem ids are taken
  // apart with it: for "3#5", index 0 gives "3" and index 2 gives "5".
  std::vector<char32_t> cs = rt::utf8::decode(text);
  return i < cs.size() ? rt::utf8::encode(cs[i]) : "";
}

// ----- names -----

// The row of a table with that id; none when absent.
const Json& rowById(const Json& table, const Json& id, std::string_view key = "id") {
  // The first matching row wins if an id occurs twice. The comparison is loose because some ids
  // are cut out of a text key, as in addFBGua, while others come straight from a record field.
  for (const Json& row : rt::jarr(table))
    if (rt::looseEquals(rt::jget(row, key), id)) return row;
  // Being static, this null value outlives the call, so the returned reference stays valid.
  // Callers can test is_object() on it, as mapOrSpot does, or read a name from it directly.
  static const Json none;
  return none;
}
const Json& config(const char* table) { return rt::jget(G::config, table); }

// Words a tier or level number for display; scroll tiers, art tiers and the sitting level go
// through it.
std::string dx(const Json& v) { return G::returnDX(v); }
std::string artName(const Json& id) { return s(G::getWuGongInfo(id), "name"); }
std::string artTier(const Json& id) { return dx(at(G::getWuGongInfo(id), "lv")); }
std::string itemName(const Json& id) { return s(G::getThingInfo(id), "name"); }
// Inner arts have no lookup of their own here: the row is searched in the inner_skill table from
// the top on each call, as meridianName does with meridians_book.
std::string innerName(const Json& id) { return s(rowById(config("inner_skill"), id), "name"); }
std::string meridianName(const Json& id) { return s(rowById(config("meridians_book"), id), "name"); }
std::string masterName(const Json& id) { return s(G::getNPC(id), "name"); }
// The digit is a piece of text cut from a gem id, so it is wrapped as a Json text for the word
// lookup; colourWord does the same for pet eggs.
std::string gemName(const std::string& digit) { return G::word(G::gemTxts, Json(digit)); }
std::string colourWord(const std::string& digit) { return G::word(G::colorTxts, Json(digit)); }
// Anything but an object gives "", so callers may pass an absent award without testing it.
std::string awardName(const Json& a) { return a.is_object() ? G::getAwardStr(a) : ""; }
std::string quoted(const std::string& t) { return "\"" + t + "\""; }

// "[nickname]": of the child the event names, else of the current child.
std::string nameTag(const Json& rec) {
  const Json& store = SignedIn::record();
  if (has(rec, "baby")) {
    // The child's id is turned into text because babysInfo is an object keyed by id. The brackets
    // are written even when no nickname is found, which then reads "[]".
    const Json& babys = at(at(store, "info"), "babysInfo");
    return "[" + s(at(babys, rt::jstr(at(rec, "baby"))), "nickname") + "]";
  }
  return "[" + s(at(store, "playerInfo"), "nickname") + "]";
}

// ----- awards -----

std::string awardText(const Json& a, bool redPacket) {
  // Words one award by its kind. redPacket switches to the shorter set of kinds and to slightly
  // different wording. Example: {"award":"coin","num":50} becomes "获得铜钱50" in both modes.
  if (!a.is_object()) return "";
  const std::string kind = s(a, "award");
  const Json& id = at(a, "id");
  const std::string num = n(a, "num");
  if (kind == "wexp" || kind == "w_exp") return "武学修为+" + num;
  // Three kind names lead to the same scroll phrase; here the id is the tier of the scroll and not
  // the id of a table row.
  if (kind == "fid" || kind == "fragment_id" || kind == "skill_fragment") return "获得" + dx(id) + "阶残卷" + num + "张";
  if (kind == "coin") return "获得铜钱" + num;
  if (kind == "skill") return "获得武功" + artName(id);
  if (kind == "equipFragment" || kind == "equip_fragment") return "获得装备" + itemName(id) + "+" + num;
  // Only the ordinary wording mentions the seven-day limit; the red-packet wording leaves it out.
  if (kind == "speed") return (redPacket ? "加速次数+" : "七日内加速次数+") + num;
  if (kind == "point") return "历练值+" + num + "点";
  if (redPacket && kind == "power") return "挂机体力+" + num + "点";
  // These kinds are recognised only in the ordinary wording. With redPacket set they run on to the
  // last line and are worded as an item.
  if (!redPacket) {
    if (kind == "book") return "获得心法" + innerName(id) + "+" + num;
    if (kind == "mbook") return "获得经脉奇书" + meridianName(id) + "+" + num;
    if (kind == "gem") {
      // A gem id is "type#level": "3#5" gives type "3" and level "5". Without a '#', substr(0,
      // npos) takes the whole text as the type and the level stays empty.
      const std::string gem = rt::jstr(id);
      const size_t hash = gem.find('#');
      const std::string type = gem.substr(0, hash);
      const std::string level = hash == std::string::npos ? "" : gem.substr(hash + 1);
      return "获得宝石-" + gemName(type) + "[" + level + "级]" + num + "个";
    }
    if (kind == "yb") return "获得元宝" + num + "个";
    if (kind == "cPoint") return "获得战场积分" + num;
  }
  // The fallback for a kind not matched above, a missing one included: the id is looked up as an
  // item.
  return "获得物品" + itemName(id) + "+" + num;
}

std::string listAward(const Json& list) {
  // Joins the awards in ordinary wording without a separator and ends with one space, so an empty
  // or absent list still yields " ". Texts appended after it rely on that space as the gap.
  std::string out;
  for (const Json* a : entries(list)) out += awardText(*a, false);
  return out + " ";
}

// ----- trips -----

std::string attrChange(const Json& attr, bool up) {
  // The five attributes that can be shown, each with its one-character word; a key outside this
  // map is passed over by the loop.
  static const std::map<std::string, std::string> words = {
      {"attr_hp", "体"}, {"attr_dex", "敏"}, {"attr_int", "智"}, {"attr_str", "力"}, {"attr_wil", "耐"}};
  std::string out = "属性";
  if (!attr.is_object()) return out;
  for (auto it = attr.begin(); it != attr.end(); ++it) {
    auto w = words.find(it.key());
    const double v = rt::jnum(it.value());
    // Amounts are expected as positive numbers, the sign coming from the caller's up flag, so zero
    // and negative values are skipped. {"attr_hp":3,"attr_dex":0} with up set gives "属性体+3 ".
    if (w == words.end() || !(v > 0)) continue;
    out += w->second + (up ? "+" : "-") + rt::numText(v) + " ";
  }
  return out;
}

// Resolves one id against three sources in a fixed order: the copy_map table, then an event_2_odds
// row with a positive type, then the scenic spots. The first that applies decides the phrase, so
// reordering them would change the text of an id found in more than one.
std::string mapOrSpot(const Json& e) {
  const Json& id = at(e, "id");
  const Json& map = rowById(config("copy_map"), id);
  // Map 20001 is deliberately passed over even though it has a row, so its id is worded by the
  // odds table or as a scenic spot.
  if (map.is_object() && rt::jint(map, "id") != 20001) {
    // Without an award the event is the opening of the map; with one it is a return visit that
    // names what was found.
    if (!has(e, "award")) return "打开副本地图" + s(map, "name");
    const Json& award = at(e, "award");
    const std::string awardId = s(award, "id");
    std::string out = "故地重游" + s(map, "name");
    // From map 20046 on the award is a gem, otherwise an item. The gem id is read by position,
    // type at character 0 and level at character 2, so "3#5" works while a type of two digits
    // would shift the level.
    if (rt::jint(map, "id") >= 20046) out += ",获得宝石" + gemName(charAt(awardId, 0)) + "[" + charAt(awardId, 2) + "级]";
    else out += ",获得物品" + itemName(at(award, "id"));
    return out + "+" + n(award, "num");
  }
  const Json& odds = G::getObjByConf("event_2_odds", "id", id);
  if (rt::jint(odds, "type") > 0) return s(odds, "decs") + " ";
  const std::string spot = G::getJingDian(id);
  // Keeps the part before the first full-width comma. If there is none, find returns npos and
  // substr keeps the whole text.
  return spot.substr(0, spot.find("，")) + " ";
}

// Words one step of a trip or of practice by its type code. The meaning of id depends on that
// code: an art, an item, a map or a scroll tier. A code not listed gives "", which addYouLi still
// joins with its comma.
std::string tripEntry(const Json& e) {
  const Json& id = at(e, "id");
  switch (rt::jint(e, "type")) {
    case 1:
      // able_up 0 means the art was not learned and cultivation came instead; a missing able_up
      // reads the same way.
      if (rt::jint(e, "able_up") == 0) return "学习武功" + quoted(artName(id)) + "走火入魔获得修为" + n(e, "w_exp");
      return "学习武功" + quoted(artName(id)) + "[" + artTier(id) + "阶]";
    case 2: return mapOrSpot(e);
    // An id of 0 marks a failed attempt, so there is no art to name.
    case 3: return rt::jint(id) == 0 ? "提升武功，走火入魔，提升武功失败" : "提升武功《" + artName(id) + "》";
    case 4: return "获得铜钱" + n(e, "num");
    case 5: return "失去铜钱" + n(e, "num");
    case 6: return attrChange(at(e, "attr"), true);
    case 7: return attrChange(at(e, "attr"), false);
    case 8: return "经验+" + n(e, "exp");
    case 9: return "得到" + itemName(id);
    // Here award is a plain text naming the kind, unlike in mapOrSpot, where the same field holds
    // an object.
    case 10: return s(e, "award") == "skill_fragment" ? "得到" + dx(id) + "阶残卷" : "得到" + itemName(id);
    case 17: return masterName(at(e, "npc_id")) + "好感+" + n(e, "fav_point");
    case 18: return "武学修为+" + n(e, "num");
    // Types 27 to 29 carry their payload under data, each with a different id field: skill_id,
    // tpl_tid and id.
    case 27: return "获得内功心法《" + innerName(at(at(e, "data"), "skill_id")) + "》";
    case 28: return "获得宝物" + quoted(itemName(at(at(e, "data"), "tpl_tid")));
    case 29: return "获得奇书《" + meridianName(at(at(e, "data"), "id")) + "》";
    default: return "";
  }
}

// Serves both travel and practice, whose list entries share the same type codes. It puts the name
// tag in itself, which is why builders 1 and 2 leave their tag argument unused.
std::string addYouLi(const Json& rec) {
  std::string out = nameTag(rec);
  bool first = true;
  for (const Json& e : rt::jarr(at(rec, "list"))) {
    // The separator goes before each entry except the first, so none is left dangling at the end.
    if (!first) out += ", ";
    first = false;
    out += tripEntry(e);
  }
  return out;
}

// ----- other activities -----

// "w_exp" when the art came as cultivation, else the book of the art.
std::string artOrCultivation(const Json& list, const std::string& cultivation, const std::string& book) {
  // A positive w_exp wins even if a skillId is also present: w_exp 120 with skillId 7 shows the
  // cultivation text followed by 120 and no art name.
  if (rt::jnum(list, "w_exp") > 0) return cultivation + n(list, "w_exp");
  return book + "《" + artName(at(list, "skillId")) + "》";
}

// Goes through the keys and words each one it knows, so a wish with several gains lists them all,
// in the object's own order. A w_exp is read only by way of skillId; on its own it adds nothing.
std::string addXuYuan(const Json& list) {
  std::string out = "获得";
  if (!list.is_object()) return out;
  for (auto it = list.begin(); it != list.end(); ++it) {
    const std::string& key = it.key();
    if (key == "itemId") out += "物品" + itemName(it.value());
    else if (key == "coin") out += "铜钱" + n(it.value());
    else if (key == "skillId") out += artOrCultivation(list, "武学修为+", "秘籍");
    else if (key == "inner_skill_id") out += "内功心法《" + innerName(it.value()) + "》";
    else if (key == "treasure_id") out += "宝物" + itemName(it.value());
    else if (key == "custom_award") out += awardName(it.value());
  }
  return out;
}

// Names a single gain: coin goes before item and item before art, and the first that is neither 0
// nor empty ends the search. Used for visits and for sparring.
std::string addBaiFang(const Json& list) {
  std::string out = "获得";
  if (nonZero(at(list, "coin"))) return out + "铜钱" + n(list, "coin");
  if (nonZero(at(list, "itemId"))) return out + "物品" + itemName(at(list, "itemId"));
  if (nonZero(at(list, "skillId"))) return out + artOrCultivation(list, "武学修为+", "秘籍");
  return out;
}

// "排名:" rank, what was won in coin and scrolls (arena and tomb rankings).
std::string rankWinnings(const Json& list, const Json& rank) {
  // Example: rank 3, coin 500, fragment_id 2 and fragment_num 1 give "排名:3, 获得物品:铜钱500, 2级残卷1张".
  // The tier is printed as a plain number here, not through dx.
  std::string out = "排名:" + n(rank) + ", 获得物品:";
  if (nonZero(at(list, "coin"))) out += "铜钱" + n(list, "coin");
  if (nonZero(at(list, "fragment_id")))
    out += ", " + n(list, "fragment_id") + "级残卷" + n(list, "fragment_num") + "张";
  return out;
}

// Two shapes of record are understood. With an award field, the awards are worded one by one after
// the name tag; without it, the winnings are read from fixed fields of list, and no name tag is
// written.
std::string addJJC(const Json& rec) {
  if (has(rec, "award")) {
    const Json& award = at(rec, "award");
    // The first award decides whether there is anything to tell: if it is absent the result is "",
    // and only the heading added by the builder remains.
    if (entryAt(award, 0).is_null()) return "";
    std::string out = nameTag(rec) + "排名:" + n(rec, "rank") + ", 获得物品:";
    if (award.is_object()) {
      // An object holds the key isdouble next to its numbered awards; it is no award and must not
      // be worded as one.
      for (auto it = award.begin(); it != award.end(); ++it)
        if (it.key() != "isdouble") out += awardText(it.value(), false);
    } else {
      for (const Json& a : award) out += awardText(a, false);
    }
    return out;
  }
  const Json& list = at(rec, "list");
  std::string out = rankWinnings(list, at(rec, "rank"));
  // Experience points exist only in this ranking, so they are added here and not in rankWinnings,
  // which the tomb ranking shares.
  if (nonZero(at(list, "point"))) out += ", 历练值" + n(list, "point") + "点";
  return out;
}

// The name tag is put in front by builder 6. With able_up 0 the sentence goes on to say that the
// practice failed and what cultivation it gave.
std::string addTJ(const Json& rec) {
  std::string out = "使用" + n(rec, "num") + "个等级" + n(rec, "fid") + "的残卷获得了秘籍:《" + artName(at(rec, "skillId")) + "》";
  if (rt::jint(rec, "able_up") == 0) out += "但是走火入魔获得修为" + n(rec, "w_exp");
  return out;
}

// type comes from the record itself, while the coin is in its list. A type other than "share" and
// "answer" is worded as an invitation.
std::string addDaTi(const Json& list, const std::string& type) {
  if (type == "share") return "答题: 分享获得铜钱" + n(list, "coin");
  if (type == "answer") return "答题: 答对获得铜钱" + n(list, "coin");
  return "邀请: 分享获得铜钱" + n(list, "coin");
}

std::string addPay(const Json& list) {
  std::string out = "花费" + n(list, "money") + "元宝，";
  // Two ids have fixed wording and return at once, without looking at the pay list or at the award
  // field.
  const std::string id = s(list, "id");
  if (id == "player001") return out + "购买[新手礼包]成功，将获得七重大礼包";
  if (id == "ybmonth") return out + "购买[月卡礼包]成功，获得铜钱" + n(list, "coin") + "，将获得30天月卡礼包";
  // Other purchases take their pack name from the pay list; coin is then mentioned only when
  // positive, followed by the awards in list or object form.
  out += "购买[" + s(G::getPayList(at(list, "id")), "name2") + "礼包]成功，";
  if (rt::jnum(list, "coin") > 0) out += "获得铜钱" + n(list, "coin");
  for (const Json* a : entries(at(list, "award"))) out += " 获得" + awardName(*a);
  return out;
}

// The fields are independent, so one exploration can name several gains. Presence decides, not
// value: a coin field holding 0 is still shown, unlike in addBaiFang.
std::string addExport(const Json& list) {
  std::string out;
  if (has(list, "fragment_id")) out += "获得" + dx(at(list, "fragment_id")) + "阶残卷";
  if (has(list, "skillId")) out += artOrCultivation(list, "获得武学修为+", "获得秘籍");
  if (has(list, "coin")) out += " 获得铜钱" + n(list, "coin");
  if (has(list, "point")) out += " 历练值" + n(list, "point") + "点";
  if (has(list, "m_id")) out += " 获得" + meridianName(at(list, "m_id")) + "残页";
  if (has(list, "item_id")) out += " 获得" + itemName(at(list, "item_id")) + "+" + n(list, "item_num");
  return out;
}

// Coin takes precedence over scrolls. With neither field the result is "" and the line ends after
// the builder's invitation words.
std::string addYaoQing(const Json& list) {
  if (has(list, "coin")) return "获得铜钱" + n(list, "coin");
  if (has(list, "fragment_id")) return "获得" + n(list, "fragment_num") + "张" + dx(at(list, "fragment_id")) + "阶残卷";
  return "";
}

std::string addHuaGong(const Json& list) {
  // The presence of down_exp separates giving up an art, which returns cultivation, from
  // practising one, which consumes up_exp.
  if (has(list, "down_exp")) {
    if (s(list, "type") == "delSectBuildSkill") return "化去武功门派绝学,得到修为值:" + n(list, "down_exp") + "点";
    return "化去武功《" + artName(at(list, "skill_id")) + "》,得到修为值:" + n(list, "down_exp") + "点";
  }
  // A name sent with the event takes precedence; only without it is the art looked up by id.
  const std::string art = has(list, "skill_name") ? s(list, "skill_name") : artName(at(list, "skill_id"));
  return "修炼武功《" + art + "》,消耗修为值:" + n(list, "up_exp") + "点";
}

// Words an achievement in one of two ways. A row with is_show set announces a title and the first
// award; a hidden row is reported only for three kinds of terms, and then as a plain gain without
// mentioning the achievement. Other hidden rows give "".
std::string addChengJiu(const Json& e, const Json& rec) {
  const Json& row = G::getAvt(at(e, "id"));
  const Json& awards = rt::jarr(e, "award");
  const Json& first = rt::jat(awards, 0);
  if (rt::jint(row, "is_show") != 0) {
    std::string out = "成就:" + nameTag(rec) + "获得称号[" + s(row, "name") + "]";
    // Only the first award is named, even when more are attached.
    if (!awards.empty()) out += "获得奖励" + awardName(first);
    return out;
  }
  const std::string terms = s(row, "terms_type");
  const bool lv9 = terms == "out_num_lv9";
  // Hidden achievements of other kinds stay out of the wording, so the whole clause is empty.
  if (!lv9 && terms != "luck_point" && terms != "luck_point_count") return "";
  const std::string kind = s(first, "award");
  if (kind == "book") return "获得内功心法" + quoted(innerName(at(first, "id")));
  if (kind == "bw") return "获得宝物" + quoted(itemName(at(first, "id")));
  // The two luck kinds can report only an inner art or a treasure; what follows applies to
  // out_num_lv9 alone.
  if (!lv9) return "";
  // The second entry of data is the cultivation received. When it is positive the art turned into
  // cultivation; 0 or missing means the art itself was learned.
  const Json& gained = rt::jat(rt::jarr(first, "data"), 1);
  if (rt::jnum(gained) > 0) return "游历: 获得武学修为+" + n(gained);
  return "游历: 学习武功" + quoted(artName(at(first, "id"))) + "[" + artTier(at(first, "id")) + "阶]";
}

std::string addFBGua(const Json& list) {
  std::string out;
  if (rt::jnum(list, "addExp") > 0) out += "经验:" + n(list, "addExp") + "点;";
  if (rt::jnum(list, "getCoin") > 0) out += "铜钱:" + n(list, "getCoin");
  const Json& loot = at(list, "getItem");
  if (!loot.is_object()) return out;
  // Each loot key is "kind:id" and its value the count. "gem:3#5" with value 2 gives the gem word
  // for 3, then "[5级]x2 ". Kinds not handled below are left out.
  for (auto it = loot.begin(); it != loot.end(); ++it) {
    const std::string& key = it.key();
    // The split is at the first colon, so later colons stay in the id. A key without one is all
    // kind and has an empty id.
    const size_t colon = key.find(':');
    const std::string kind = key.substr(0, colon);
    const std::string id = colon == std::string::npos ? "" : key.substr(colon + 1);
    const std::string count = "x" + n(it.value()) + " ";
    if (kind == "item") out += itemName(Json(id)) + count;
    else if (kind == "gem") out += gemName(charAt(id, 0)) + "[" + charAt(id, 2) + "级]" + count;
    else if (kind == "pitem") out += s(rowById(config("pet_item"), Json(id)), "name") + count;
    else if (kind == "pbook") out += s(rowById(config("pet_inner_skill"), Json(id)), "name") + count;
    else if (kind == "egg") out += colourWord(charAt(id, 0)) + "宠物蛋" + count;
  }
  return out;
}

// is_end 0, or a missing one, means that another group took the place; otherwise the hold ran to
// its end. Both sentences give the time held and the members' cultivation.
std::string addDTFD(const Json& award) {
  const std::string held = G::returnHours(at(award, "time"));
  const std::string gain = "，家族成员获得修为" + n(award, "num");
  if (rt::jint(award, "is_end") == 0) return "被他人抢占，已占领时间" + held + gain;
  return "占领福地" + held + gain;
}

// Shared by statuses 29 and 30; the heading depends on the record's type and not on the status.
// The reward is scrolls for the kind "fid" and coin for any other kind.
std::string addInvite(const Json& rec) {
  const Json& list = at(rec, "list");
  std::string out = rt::jint(rec, "type") == 0 ? "绑定手机: 获得" : "邀请: 获得";
  if (s(list, "award") == "fid") return out + dx(at(list, "id")) + "阶残卷" + n(list, "num") + "张";
  return out + "铜钱" + n(list, "num");
}

// Adds up the phrases without separators. Sect contribution is skipped unless positive, while the
// other kinds are shown even at 0.
std::string addCampPK(const Json& rec) {
  std::string out;
  for (const Json* a : entries(at(rec, "list"))) {
    const std::string kind = s(*a, "award");
    if (kind == "cPoint") out += "战场积分+" + n(*a, "num");
    else if (kind == "item") out += "战场宝箱+" + n(*a, "num");
    else if (kind == "sectp" && rt::jnum(*a, "num") > 0) out += "门派贡献+" + n(*a, "num");
    else if (kind == "coin") out += "铜钱+" + n(*a, "num");
  }
  // The ranking over the whole region is a second, optional part with its own rank and award list,
  // from which only the battlefield points are worded.
  if (has(rec, "rsList")) {
    out += "，获得本区总积分排名：第" + n(rec, "rsRank") + "名,";
    for (const Json* a : entries(at(rec, "rsList")))
      if (s(*a, "award") == "cPoint") out += "奖励战场积分+" + n(*a, "num");
  }
  return out;
}

std::string minePunish(const Json& punish) {
  const std::string t = s(punish, "t");
  const Json& info = at(punish, "info");
  // Both "0" and "1" mean no punishment and say so, whereas a missing or unlisted code gives ""
  // and leaves only the heading.
  if (t == "0" || t == "1") return "无";
  if (t == "2") return "禁足";
  if (t == "3") return "被罚铜钱" + n(info, "num");
  if (t == "4") return "被暴打，属性" + G::getAttrTxt(s(info, "id")) + n(info, "num");
  return "";
}

// Up to four parts, each with its own heading and each left out when its field is empty: damage
// rank, last hit, main reward and soul.
std::string getSoulAward(const Json& rec) {
  const Json& award = at(rec, "award");
  // Puts a space after each award, the last included, so the next heading does not run into it.
  auto each = [](const Json& list) {
    std::string out;
    for (const Json* a : entries(list)) out += awardName(*a) + " ";
    return out;
  };
  std::string out;
  if (!rt::isEmptyValue(at(award, "rankAward")))
    out += "伤害排名(" + n(award, "rank") + "名):" + each(at(award, "rankAward"));
  if (!rt::isEmptyValue(at(award, "skillAward"))) out += "最后一击击杀奖励:" + each(at(award, "skillAward"));
  if (!rt::isEmptyValue(at(award, "mainAward"))) out += "BOSS降临获得奖励:" + each(at(award, "mainAward"));
  const Json& soul = at(award, "soulAward");
  if (soul.is_object()) {
    // The soul's id is matched against the npc_id column of the boss table, not against its id
    // column as in the other lookups.
    const Json& boss = rowById(config("soul_boss"), at(soul, "id"), "npc_id");
    out += "BOSS降临获得武魂:" + s(boss, "name") + "[魂]";
  }
  return out;
}

// Title i of a fixed list; a rank or role outside the lists gives none.
std::string title(const std::vector<std::string>& titles, long long i) { return G::word(titles, i); }

std::string manor(const Json& addrId) { return ShiJianActivityCards::manorName(addrId); }

// ----- the clause of one event, by its status code -----

using Builder = std::function<std::string(const Json& rec, const Json& list, const std::string& tag)>;

// Maps a status code to the function that words it. The table is built on the first call and then
// kept. A builder receives the whole record, its list field and the ready name tag, and uses what
// its event needs; helpers such as addYouLi and addJJC write the tag themselves, so passing it
// there as well would show it twice. A new event needs one row here and no change to clause.
const std::map<long long, Builder>& builders() {
  static const std::map<long long, Builder> table = {
      {0, [](const Json&, const Json& l, const std::string&) { return "充值: 您通过充值获得元宝" + n(l, "num"); }},
      {1, [](const Json& r, const Json&, const std::string&) { return "游历: " + addYouLi(r); }},
      {2, [](const Json& r, const Json&, const std::string&) { return "练功: " + addYouLi(r); }},
      {3, [](const Json&, const Json& l, const std::string&) { return "许愿: " + addXuYuan(l); }},
      {4, [](const Json&, const Json& l, const std::string&) { return "拜访: " + addBaiFang(l); }},
      {5, [](const Json& r, const Json&, const std::string&) { return "琅邪榜: " + addJJC(r); }},
      {6, [](const Json& r, const Json&, const std::string& t) { return "天机: " + t + addTJ(r); }},
      {7, [](const Json&, const Json& l, const std::string&) { return "切磋: " + addBaiFang(l); }},
      {8, [](const Json& r, const Json& l, const std::string&) { return addDaTi(l, s(r, "type")); }},
      {9, [](const Json&, const Json& l, const std::string&) { return "元宝消费: " + addPay(l); }},
      {10, [](const Json&, const Json& l, const std::string&) { return "探宝: 消耗铜钱-" + n(l, "coin"); }},
      {11, [](const Json&, const Json& l, const std::string&) { return "打工: 获得铜钱+" + n(l, "coin"); }},
      {12, [](const Json&, const Json& l, const std::string&) { return "探险: " + addExport(l); }},
      {13, [](const Json&, const Json& l, const std::string&) { return "邀请: 邀请好友" + addYaoQing(l); }},
      {14, [](const Json&, const Json& l, const std::string&) { return "邀请: 填写邀请码" + addYaoQing(l); }},
      {15, [](const Json& r, const Json& l, const std::string&) { return "摸金榜: " + rankWinnings(l, at(r, "rank")); }},
      {16, [](const Json&, const Json& l, const std::string&) { return "礼品码: " + awardText(l, false); }},
      {17, [](const Json&, const Json& l, const std::string& t) { return "炼化: " + t + addHuaGong(l); }},
      {18,
       [](const Json& r, const Json& l, const std::string&) {
         // A record with an award field has all its awards worded; otherwise only the first entry
         // of list is used.
         return "奖励: " + (has(r, "award") ? listAward(at(r, "award")) : awardText(entryAt(l, 0), false));
       }},
      {19, [](const Json& r, const Json& l, const std::string&) { return addChengJiu(entryAt(l, 0), r); }},
      {20, [](const Json&, const Json& l, const std::string& t) { return "挑战守卫: " + t + awardText(l, false); }},
      {21, [](const Json&, const Json& l, const std::string& t) { return "挂机: " + t + "获得" + addFBGua(l); }},
      {23,
       [](const Json& r, const Json&, const std::string&) {
         // The first two awards are named; a missing second one adds nothing, because awardText
         // returns "" for a value that is no object.
         const Json& a = at(r, "award");
         return "世家竞技场：第" + n(r, "rank") + "名 " + awardText(entryAt(a, 0), false) + awardText(entryAt(a, 1), false);
       }},
      {24, [](const Json& r, const Json&, const std::string&) { return "洞天福地：" + addDTFD(at(r, "award")); }},
      {25,
       [](const Json& r, const Json&, const std::string&) {
         return "装备排名：第" + n(r, "rank") + "名 " + listAward(at(r, "award"));
       }},
      {26, [](const Json&, const Json& l, const std::string& t) { return "特技: " + t + "获得" + awardText(l, true); }},
      {29, [](const Json& r, const Json&, const std::string&) { return addInvite(r); }},
      {30, [](const Json& r, const Json&, const std::string&) { return addInvite(r); }},
      {31,
       [](const Json&, const Json& l, const std::string&) {
         // Uses the red-packet wording, as does the extra gift below, which is mentioned only if
         // the list has exactly two entries.
         std::string out = "红包: 恭喜抢到土豪红包，获得" + awardText(entryAt(l, 0), true);
         if (l.is_array() && l.size() == 2) out += "，并额外" + awardText(l[1], true);
         return out;
       }},
      {32,
       [](const Json&, const Json& l, const std::string& t) {
         // Two names occur in this sentence: the helper's nickname from the entry, and the tag of
         // the player who was helped.
         const Json& e = entryAt(l, 0);
         return "红包: " + s(e, "nickname") + "给您助力了，" + t + "获得加速次数+" + n(e, "speed");
       }},
      {33,
       [](const Json&, const Json& l, const std::string&) {
         return "红包: 您发送的红包已过期退回，获得铜钱+" + n(entryAt(l, 0), "coin");
       }},
      {34, [](const Json& r, const Json&, const std::string&) { return "阵营战: " + addCampPK(r); }},
      {35, [](const Json&, const Json& l, const std::string&) { return "世家矿山: 招工结束" + listAward(l); }},
      {36, [](const Json&, const Json& l, const std::string&) { return "挖矿: " + listAward(l); }},
      {37, [](const Json&, const Json& l, const std::string&) { return "挖矿: 玩家逃跑失败上交物品" + listAward(l); }},
      {38, [](const Json&, const Json& l, const std::string&) { return "挖矿: 逃跑成功" + listAward(l); }},
      {39, [](const Json& r, const Json&, const std::string&) { return "挖矿: 惩罚 " + minePunish(at(r, "punish")); }},
      {40,
       [](const Json& r, const Json&, const std::string&) {
         const Json& a = at(r, "award");
         return "领地: 完成" + manor(at(a, "addr_id")) + "的悬赏任务获得 英雄令" + n(a, "num") + "个 铜钱" + n(a, "coin");
       }},
      {41,
       [](const Json&, const Json& l, const std::string&) {
         // Here entry 0 of the award is the family's cultivation and entry 1 its inner force; the
         // positions alone tell them apart, since the kind is not checked.
         const Json& a = at(l, "award");
         return "领地: 英雄令兑换，领地[" + manor(at(l, "addr_id")) + "]" + n(l, "num") + "个英雄令转换成奖励 世家修为值+" +
                n(entryAt(a, 0), "num") + " 世家内力值+" + n(entryAt(a, 1), "num");
       }},
      {42,
       [](const Json& r, const Json&, const std::string&) {
         const std::string city = manor(at(r, "addr_id"));
         // A capture field holds the name of the family that took the place, so its presence turns
         // the report from a conquest into a loss.
         if (has(r, "capture")) return "领地: 世家领地[" + city + "]被" + s(r, "capture") + "·世家占领";
         return "领地: 占领,成功占领世家领地[" + city + "]获得" + awardText(at(r, "award"), false);
       }},
      {43,
       [](const Json&, const Json& l, const std::string& t) {
         // The common part of both sentences: the forgotten inner art and the force returned for
         // it. A book_id other than 0 adds the book used and the new art it gave.
         const std::string forgot = innerName(at(l, "skill_id")) + "，获得内力值" + n(l, "exp");
         if (rt::jint(l, "book_id") == 0) return "散功: " + t + "遗忘内功" + forgot;
         return "散功: " + t + "使用笑忘书遗忘内功" + forgot + "并获得内功心法《" + innerName(at(l, "book_id")) + "》";
       }},
      {45,
       [](const Json&, const Json& l, const std::string& t) {
         return "门派: " + t + "完成商会任务个人获得铜钱" + n(l, "selfCoin") + " 门派获得资金" + n(l, "sectCoin");
       }},
      {46,
       [](const Json& r, const Json&, const std::string& t) {
         return "门派: " + t + "门派周贡献排名第" + n(r, "rank") + "名，获得铜钱" + n(entryAt(at(r, "award"), 0), "num");
       }},
      {47,
       [](const Json&, const Json& l, const std::string& t) {
         const Json& a = at(l, "award");
         // Positions are the reverse of those in status 41: entry 1 is the cultivation and entry 0
         // the inner force.
         const std::string gains = "，获得修为" + n(entryAt(a, 1), "num") + "，内力" + n(entryAt(a, 0), "num");
         if (rt::jint(l, "is_succ") == 1) return "门派: " + t + "调息完成，运功突破小周天" + dx(at(l, "sit_lv")) + "境成功" + gains;
         // A failed breakthrough names the level before the attempt and the layer reached, as
         // plain numbers, while success names the new level through dx.
         return "门派: " + t + "调息完成，运功至小周天" + n(l, "pre_sit_lv") + "境" + n(l, "num") + "层，突破失败" + gains;
       }},
      {48, [](const Json&, const Json& l, const std::string& t) { return "门派: " + t + "出师成功，获得奖励" + listAward(l); }},
      {49, [](const Json& r, const Json&, const std::string& t) { return "魔童降世: " + t + "获得奖励:" + getSoulAward(r); }},
      {50,
       [](const Json& r, const Json&, const std::string& t) {
         std::string out = "武林大会: " + t + "参于了武林大会,获得奖励:" + listAward(at(r, "award"));
         // Rank 2 with role 3 takes title 6. The bounds keep the product at 64 or less, so huge
         // numbers in a record cannot overflow it; a product above eight, such as 4 * 3, simply
         // finds no word. Without a positive role the title part is left out altogether.
         const long long rank = rt::jint(r, "rank"), role = rt::jint(r, "role");
         // Both index a table of eight: their product is taken only for values that can reach it.
         if (role > 0) out += "获得称号与buff:" + (rank > 0 && rank <= 8 && role <= 8 ? title(G::sectArenaTitles, rank * role) : "");
         return out;
       }},
      {51, [](const Json& r, const Json&, const std::string& t) { return "武林大会: " + t + "竞猜，获得奖励:" + listAward(at(r, "award")); }},
      {52, [](const Json& r, const Json&, const std::string& t) { return "聚贤庄: " + t + "竞猜，获得奖励:" + listAward(at(r, "award")); }},
      {53,
       [](const Json& r, const Json&, const std::string& t) {
         return "华山论剑: " + t + "论剑排行第" + n(r, "rank") + "，获得奖励:" + listAward(at(r, "award")) + "获得称号与buff:" +
                title(G::serverArenaTitles, rt::jint(r, "rank"));
       }},
      {54, [](const Json& r, const Json&, const std::string& t) { return "华山论剑: " + t + "竞猜，获得奖励:" + listAward(at(r, "award")); }},
      {55, [](const Json& r, const Json&, const std::string&) { return "挖宝: 获得奖励:" + awardName(at(r, "award")); }},
      {56, [](const Json& r, const Json&, const std::string&) { return "我是药神: 领取进度奖励" + awardName(at(r, "award")); }},
      {57,
       [](const Json& r, const Json&, const std::string&) {
         return "我是药神: 排名第" + n(r, "rank") + "名 " + listAward(at(r, "award"));
       }},
      {58,
       [](const Json& r, const Json&, const std::string&) {
         return "血战凌云塔: 排名第" + n(r, "rank") + "名 " + listAward(at(r, "award"));
       }},
  };
  return table;
}

// Finds the builder for one record. The name tag is made here once for all builders, and an
// unlisted status gives "" instead of an error, so a line with mixed events still shows the ones
// that are known.
std::string clause(const Json& rec) {
  if (!rec.is_object()) return "";
  auto it = builders().find(rt::jint(rec, "status"));
  if (it == builders().end()) return "";  // 22, 27, 28, 44 and codes this client does not know
  return it->second(rec, at(rec, "list"), nameTag(rec));
}

}  // namespace

// Builds one line of the history from a list of events that share a line. Only the first event's
// time is shown. Two events give "time A；B。", and an empty list gives "".
std::string YouXiXiaoXi::getTxt(const Json& entry) {
  if (!entry.is_array()) return "";
  std::string out;
  // A first event without a time (or with one outside the calendar) starts the line without one.
  const double seconds = rt::jnum(rt::jat(entry, 0), "time");
  // Event times are in seconds, while the calendar check and the formatter take milliseconds.
  if (seconds != 0 && rt::Runtime::isCalendarTime(seconds * 1000)) out = G::getTimeStr(seconds * 1000, 1);
  // The mark is written after each record, even one whose clause is empty, so the last mark is a
  // full stop whatever the events were.
  for (size_t i = 0; i < entry.size(); ++i) out += clause(entry[i]) + (i + 1 < entry.size() ? "；" : "。");
  return out;
}

// The public entries to the award wording: this one takes the ordinary phrases, while addSpSkill
// takes the red-packet ones, which know fewer kinds.
std::string YouXiXiaoXi::addJiangLi(const Json& award) { return awardText(award, false); }
std::string YouXiXiaoXi::addSpSkill(const Json& award) { return awardText(award, true); }
std::string YouXiXiaoXi::getListAward(const Json& list) { return listAward(list); }
