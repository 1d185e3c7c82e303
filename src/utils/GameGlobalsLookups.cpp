// Row lookups in the configuration tables and the short attribute and number texts.
// Tables come from the server, so every read is tolerant: a table that is not loaded,
// a row that is not an object or a field of the wrong kind simply does not match.
#include <cmath>

#include "core/QingLuo.h"
#include "gdata/LocalData.h"
#include "platform/Platform.h"
#include "platform/Runtime.h"
#include "utils/GameGlobals.h"
#include "utils/GameGlobalsInternal.h"

using rt::Json;

namespace {

// One shared null value stands for "no such row", so a lookup can return a reference in either
// case and callers test it with is_null.
const Json& none() {
  static const Json empty;
  return empty;
}

// Null, objects and arrays are left out, so a missing field never equals a missing argument
// through their texts.
bool isScalar(const Json& v) { return v.is_string() || v.is_number() || v.is_boolean(); }

// Both sides as text: the text 105 and the number 105 are the same key.
bool matchesAsText(const Json& field, const Json& value) {
  return isScalar(field) && isScalar(value) && rt::jstr(field) == rt::jstr(value);
}

// The argument as an integer (fraction dropped) against the field's numeric value;
// a field that holds no number (missing, null, a word) never matches.
bool matchesAsNumber(const Json& field, long long wanted) {
  return rt::looseEquals(field, Json(wanted));
}

// Scans the rows in [from, to), cut off at the table's end, and stops at the first match, so of
// duplicate keys the earliest row wins. The pointer leads into the table itself and holds only
// while the table is unchanged; nullptr means no match.
template <class Match>
const Json* findRow(const Json& table, Match&& match, size_t from = 0, size_t to = SIZE_MAX) {
  const Json& rows = rt::jarr(table);
  for (size_t i = from; i < rows.size() && i < to; ++i) {
    const Json& row = rows[i];
    if (row.is_object() && match(row)) return &row;
  }
  return nullptr;
}

// With this fallback a miss looks like a hit on row 0, so callers cannot tell an unknown id from
// the first row's.
const Json& firstRowOr(const Json& table, const Json* found) {
  if (found) return *found;
  return rt::jat(table, 0);
}

// The id is converted once, before the scan. fallBackToFirst decides what a miss gives: the
// table's first row, or the null value of none().
const Json& byNumber(const Json& table, const char* field, const Json& id, bool fallBackToFirst) {
  long long wanted = rt::jint(id);
  const Json* row = findRow(table, [&](const Json& r) { return matchesAsNumber(rt::jget(r, field), wanted); });
  if (fallBackToFirst) return firstRowOr(table, row);
  return row ? *row : none();
}

// Compares keys as text, so ids that are not numbers can be found too; a miss gives the first row.
const Json& byText(const Json& table, const char* field, const Json& id) {
  const Json* row = findRow(table, [&](const Json& r) { return matchesAsText(rt::jget(r, field), id); });
  return firstRowOr(table, row);
}

size_t drawIndex(size_t length) {
  double r = rt::Runtime::get().random();
  if (!(r >= 0)) r = 0;
  auto i = static_cast<size_t>(std::floor(static_cast<double>(length) * r));
  return i < length ? i : length - 1;
}

}  // namespace

namespace gameglobals_detail {

// The live store once the client has made it; before that (a screen built on its own)
// the record as last flushed.
const Json& storeRecord() {
  if (QingLuo::data) return QingLuo::data->data;
  static Json stored;
  // Read afresh on each call and kept in a static, so the returned reference outlives the call;
  // the next call overwrites what it refers to.
  stored = rt::SharedObject::getLocal(LocalData::kName)->data;
  return stored;
}

// The 0 returned for an empty list is not a usable index, so callers must rule out an empty list
// before indexing, as getSpeak does.
size_t randomIndex(size_t length) { return length == 0 ? 0 : drawIndex(length); }

}  // namespace gameglobals_detail

// ===== row lookups =====

const Json& GameGlobals::getObjByConf(const std::string& conf, const std::string& key, const Json& value) {
  const Json& table = rt::jget(config, conf);
  const Json* row = findRow(table, [&](const Json& r) { return matchesAsText(rt::jget(r, key), value); });
  return firstRowOr(table, row);
}

// Unlike getObjByConf, a miss gives an empty text here and not the first row's value.
std::string GameGlobals::getKeyByConf(const std::string& conf, const std::string& key) {
  const Json* row = findRow(rt::jget(config, conf), [&](const Json& r) { return matchesAsText(rt::jget(r, "key"), Json(key)); });
  return row ? rt::jstr(*row, "value") : std::string();
}

const Json& GameGlobals::getThingInfo(const Json& id) { return byNumber(itemInfo, "id", id, true); }

const Json& GameGlobals::getWuGongInfo(const Json& id) {
  static const Json unknown = {{"name", "无id的武功"}, {"type", 1}};
  const Json& row = byNumber(wuXue, "id", id, false);
  return row.is_null() ? unknown : row;
}

// What a miss gives differs among these lookups: servers, NPCs and point exchanges give null,
// which callers can test, while the others give the first row of their table.
const Json& GameGlobals::getServerList(const Json& id) { return byNumber(serverList, "id", id, false); }
const Json& GameGlobals::getPayList(const Json& id) { return byText(pay_list, "type_id", id); }
const Json& GameGlobals::getRecharge(const Json& id) { return byText(recharge, "type_id", id); }
const Json& GameGlobals::getSpecialSkill(const Json& id) { return byNumber(specialSkill, "id", id, true); }
const Json& GameGlobals::getBreakBody(const Json& lv) { return byNumber(breakBody, "lv", lv, true); }
const Json& GameGlobals::getNPC(const Json& id) { return byNumber(tech, "npc_id", id, false); }
const Json& GameGlobals::getAvt(const Json& id) { return byNumber(avt_list, "id", id, true); }
const Json& GameGlobals::getPointExchangeID(const Json& id) { return byNumber(point_exchange, "id", id, false); }

int GameGlobals::returnDressID(const Json& n) {
  const Json& row = byNumber(dress, "id", n, false);
  if (row.is_null()) return 1;
  return static_cast<int>(rt::jint(row, "img"));
}

// The table is read as blocks of ten rows per chapter, counted from 0: chapter 3 searches rows 30
// to 39 only. An NPC not found in that block, or a chapter out of range, gives the first row of
// the whole table.
const Json& GameGlobals::getBattle(const Json& npc_id, const Json& chapter) {
  long long zhangJie = rt::jint(chapter);
  // A negative chapter would become a huge index when cast, and the upper bound keeps chapter * 10
  // + 10 from overflowing.
  if (zhangJie >= 0 && zhangJie < static_cast<long long>(SIZE_MAX / 16)) {
    size_t from = static_cast<size_t>(zhangJie) * 10;
    long long wanted = rt::jint(npc_id);
    const Json* row = findRow(
        battle, [&](const Json& r) { return matchesAsNumber(rt::jget(r, "npc_id"), wanted); }, from, from + 10);
    if (row) return *row;
  }
  return rt::jat(battle, 0);
}

// ===== speech and adoption stories =====

std::string GameGlobals::getSpeak(int action, const Json& label, const Json& childSex) {
  long long label_type = rt::jint(label);
  long long sex = rt::jint(childSex);
  if (label_type <= 0) label_type = 5;
  long long mySex = rt::jint(gameglobals_detail::storeRecord(), "mySex");
  // Action and label count from 1, the arrays from 0. Action 2 with label 0 takes label 5 and so
  // reads speak_config[1][4].
  const Json& pools = rt::jat(rt::jat(speak_config, action - 1), label_type - 1);
  std::vector<const Json*> lines;
  // Pool 0 is open to everyone, 1 or 2 goes by the child's sex and 3 or 4 by the player's. The
  // pools are joined before the draw, so each line is equally likely however the pools differ in
  // size.
  for (long long pool : {0, sex == 1 ? 1 : 2, mySex == 1 ? 3 : 4}) {
    for (const Json& line : rt::jarr(rt::jat(pools, pool))) lines.push_back(&line);
  }
  if (lines.empty()) return "";
  return rt::jstr(*lines[gameglobals_detail::randomIndex(lines.size())]);
}

std::string GameGlobals::replaceAllBySplit(const std::string& str, const std::string& from, const std::string& to) {
  // An empty pattern is found at every position without moving pos on, so the loop below would
  // never end.
  if (from.empty()) return str;
  std::string out;
  size_t pos = 0;
  while (true) {
    size_t hit = str.find(from, pos);
    if (hit == std::string::npos) break;
    out.append(str, pos, hit - pos);
    out += to;
    // The search resumes behind the match in the source text, so inserted text is not searched
    // again, even when it contains the pattern.
    pos = hit + from.size();
  }
  out.append(str, pos, std::string::npos);
  return out;
}

std::string GameGlobals::returnGetChild(const Json& id) { return returnGetChild(rt::jint(id)); }

// Ids count from 1, so id 1 tells stories[0], and an id outside the list gives an empty text.
// Every "XXX" is replaced, as a story may name the finder twice.
std::string GameGlobals::returnGetChild(long long id) {
  const auto& stories = phrases("show_txts");
  if (id < 1 || id > static_cast<long long>(stories.size())) return "";
  std::string nickname = rt::jstr(rt::jobj(gameglobals_detail::storeRecord(), "playerInfo"), "nickname");
  return replaceAllBySplit(stories[static_cast<size_t>(id - 1)], "XXX", nickname);
}

// ===== attribute and number texts =====

std::string GameGlobals::getAttrTxt(const std::string& txt) {
  if (txt == "int") return "智";
  if (txt == "str") return "力";
  if (txt == "dex") return "敏";
  if (txt == "wil") return "耐";
  if (txt == "hp") return "体";
  if (txt == "wexp") return "修为";
  if (txt == "all") return "全属性";
  return "";
}

// Zero, negative and non-scalar values are skipped: str 5 with hp 0 gives "力+5 ", with the space
// after each part kept.
std::string GameGlobals::getAttrStr(const Json& obj) {
  std::string out;
  for (const auto& [key, value] : rt::jobj(obj).items()) {
    if (!isScalar(value) || rt::jnum(value) <= 0) continue;
    out += getAttrTxt(key) + "+" + rt::numText(rt::jnum(value)) + " ";
  }
  return out;
}

// Takes the same keys as getAttrTxt but names the defence tied to each; "wexp" and "all" have none
// and give an empty text.
std::string GameGlobals::getAttrRate(const std::string& txt) {
  if (txt == "int") return "金防";
  if (txt == "str") return "火防";
  if (txt == "dex") return "水防";
  if (txt == "wil") return "木防";
  if (txt == "hp") return "土防";
  return "";
}

// The field t decides how v is read: 1 is a flat amount, 2 a percentage, anything else a martial
// art's id. With t 2, k "str" and v 5 the text is "力 +5%".
std::string GameGlobals::getBloodAttr(const Json& obj) {
  long long t = rt::jint(obj, "t");
  const Json& v = rt::jget(obj, "v");
  if (t == 1) return getAttrTxt(rt::jstr(obj, "k")) + " +" + rt::jstr(v);
  if (t == 2) return getAttrTxt(rt::jstr(obj, "k")) + " +" + rt::jstr(v) + "%";
  const Json& art = getWuGongInfo(v);
  return rt::jstr(art, "name") + "(" + returnDX(rt::jget(art, "lv")) + "阶)";
}

// The attribute comes from the first entry alone, from the part of its k after the colon, while v
// is summed over all entries. The list is therefore expected to hold one attribute: "x:str" with 3
// and 4 gives "力+7".
std::string GameGlobals::getJueXingStr(const Json& data) {
  const Json& list = rt::jarr(data);
  if (list.empty()) return "";
  std::string k = rt::jstr(list[0], "k");
  size_t colon = k.find(':');
  std::string attr = colon == std::string::npos ? std::string() : k.substr(colon + 1);
  // Summed as the phone runtime sums (a double): a long list of large values cannot overflow.
  double sum = 0;
  for (const Json& entry : list) sum += static_cast<double>(rt::jint(entry, "v"));
  return getAttrTxt(attr) + "+" + rt::numText(sum);
}

std::string GameGlobals::getQualityTxt(const Json& quality) {
  static const char* names[] = {"凡品", "良品", "奇品", "仙品", "神品", "圣品"};
  if (!isScalar(quality)) return "";
  double q = rt::jnum(quality);
  // Fractions, NaN and values outside 1 to 6 are turned away before the cast, which keeps the
  // array index within 0 to 5.
  if (q != std::floor(q) || q < 1 || q > 6) return "";
  return names[static_cast<int>(q) - 1];
}

// Whole numbers from 1 to 10 become Chinese numerals, so 3 gives "三"; others, such as 12, stay in
// digits.
std::string GameGlobals::returnDX(double n) {
  static const char* digits[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
  if (n >= 1 && n <= 10 && n == std::floor(n)) return digits[static_cast<int>(n) - 1];
  return rt::numText(n);
}

std::string GameGlobals::returnDX(const Json& n) {
  // A number or a decimal text is a number; any other text is shown as it stands.
  if (n.is_number() || (n.is_string() && rt::looseEquals(Json(rt::jnum(n)), n))) return returnDX(rt::jnum(n));
  return rt::jstr(n);
}
