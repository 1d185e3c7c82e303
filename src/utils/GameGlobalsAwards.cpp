// Awards: the text form used by configuration tables, the display text of every kind
// word and its icon.
#include <cmath>

#include "core/LoadSwf.h"
#include "utils/GameGlobals.h"

using rt::Json;

// The count goes through jint, so a reply with num as the text "3" gives 3.
AwardRecord AwardRecord::fromJson(const Json& obj) {
  AwardRecord a;
  a.award = rt::jstr(obj, "award");
  a.id = rt::jstr(obj, "id");
  a.num = rt::jint(obj, "num");
  return a;
}

// num is written even when it is 0; only the id is optional.
Json AwardRecord::toJson() const {
  Json out = Json::object();
  out["award"] = award;
  if (!id.empty()) out["id"] = id;
  out["num"] = num;
  return out;
}

namespace {

// Character k of the id, counted from 1; "" past its end.
std::string idChar(const std::string& id, size_t k) { return k >= 1 && k <= id.size() ? id.substr(k - 1, 1) : ""; }

// The parts of an id with an inner shape ("3#5": gem type and level, herb and grade).
std::pair<std::string, std::string> splitHash(const std::string& id) {
  // Cuts at the first '#': "3#5" gives "3" and "5". Without one, the whole id is the first part
  // and the second is empty.
  size_t hash = id.find('#');
  if (hash == std::string::npos) return {id, ""};
  return {id.substr(0, hash), id.substr(hash + 1)};
}

std::string itemName(const std::string& id) { return rt::jstr(GameGlobals::getThingInfo(Json(id)), "name"); }

std::string rowName(const char* table, const std::string& id) {
  return rt::jstr(GameGlobals::getObjByConf(table, "id", Json(id)), "name");
}

// Text that is no number gives 0, which word() turns into "" for the lists that start at 1.
long long asIndex(const std::string& text) { return rt::jint(Json(text)); }

// The short form, for the kind "attr" with the attribute in the id. An award whose kind is itself
// "hp" gets the longer "体力" in awardText().
std::string attrWord(const std::string& id) {
  if (id == "hp") return "体";
  if (id == "str") return "力";
  if (id == "int") return "智";
  if (id == "wil") return "耐";
  if (id == "dex") return "敏";
  if (id == "inner") return "内力";
  if (id == "wexp") return "修为";
  return "";
}

// The picture numbers do not follow GameGlobals::attrs: strength is 3 in that list but T_SX_2
// here, so the name cannot be built from an attrs index.
std::string attrIcon(const std::string& id) {
  if (id == "hp") return "T_SX_1";
  if (id == "str") return "T_SX_2";
  if (id == "int") return "T_SX_4";
  if (id == "wil") return "T_SX_5";
  if (id == "dex") return "T_SX_3";
  if (id == "inner") return "T_SX_NL";
  if (id == "wexp") return "T_SX_XW";
  return "";
}

bool isFragmentKind(const std::string& k) { return k == "fid" || k == "fragment_id" || k == "skill_fragment"; }
// Shared by getAwardIcon() and creatBitMapByType(), so that the icon and the badge laid over it
// are chosen for the same kinds.
bool isEquipFragmentKind(const std::string& k) { return k == "equipFragment" || k == "equip_fragment"; }

std::string awardText(const AwardRecord& a) {
  const std::string& k = a.award;
  const std::string& id = a.id;
  if (k == "wexp" || k == "w_exp") return "武学修为";
  if (isFragmentKind(k)) return GameGlobals::returnDX(Json(id)) + "阶残卷";
  if (k == "coin") return "铜钱";
  if (k == "skill") return "秘籍:" + rt::jstr(GameGlobals::getWuGongInfo(Json(id)), "name");
  if (k == "attr") return attrWord(id);
  if (k == "hp") return "体力";
  if (k == "str") return "力量";
  if (k == "int") return "智力";
  if (k == "wil") return "耐力";
  if (k == "dex") return "敏捷";
  if (k == "speed") return "加速次数";
  if (k == "power") return "挂机体力";
  if (k == "integral") return "历练值";
  if (k == "book") return "内功心法" + rowName("inner_skill", id);
  if (k == "mbook") return rowName("meridians_book", id);
  // Same table as "mbook"; the suffix alone tells the loose page from the book.
  if (k == "mid") return rowName("meridians_book", id) + "残页";
  if (k == "bid") return rowName("inner_skill_fragment", id);
  if (k == "egg") return GameGlobals::word(GameGlobals::colorTxts, asIndex(id)) + "宠物蛋";
  if (k == "pitem") return rowName("pet_item", id);
  if (k == "seed") {
    // For "3#5" the herb is row 2 of garden_drug, since ids count from 1 and rows from 0, and
    // grade 5 is "绝品". The result is the herb's name followed by "绝品种子".
    auto [herb, grade] = splitHash(id);
    std::string drug = rt::jstr(rt::jat(GameGlobals::garden_drug, asIndex(herb) - 1), "name");
    return drug + GameGlobals::word(GameGlobals::seedTypes, asIndex(grade)) + "种子";
  }
  if (k == "gem") {
    // "3#5" reads "力胆石[5级]". The level is inserted as text, without being parsed.
    auto [type, level] = splitHash(id);
    return GameGlobals::word(GameGlobals::gemTxts, asIndex(type)) + "[" + level + "级]";
  }
  if (k == "yb") return "元宝";
  if (k == "sw") return "血战积分";
  if (k == "aPoint") return "侠义值";
  // inner, meridians, meridians_fragments, inner_exp, the equipment kinds, item and
  // every word we do not know: the item template's name
  return itemName(id);
}

}  // namespace

// Reads two shapes: "coin_100" is a kind and a count, "item:1001_5" a kind, an id and a count. The
// colon is looked for first, so a kind with an underscore survives in the second shape:
// "skill_fragment:3_2" keeps its whole word.
AwardRecord GameGlobals::getAwardObj(const std::string& str) {
  AwardRecord a;
  auto readCount = [](const std::string& text) { return rt::jint(Json(text)); };
  size_t colon = str.find(':');
  if (colon == std::string::npos) {
    size_t us = str.find('_');
    // With no underscore, us is npos and substr takes the whole text, so a bare "coin" has a count
    // of 0.
    a.award = str.substr(0, us);
    if (us != std::string::npos) {
      size_t next = str.find('_', us + 1);
      // Stops at the next underscore: in "coin_100_7" us is 4 and next is 8, so three characters,
      // "100", are read.
      a.num = readCount(str.substr(us + 1, next == std::string::npos ? std::string::npos : next - us - 1));
    }
    return a;
  }
  a.award = str.substr(0, colon);
  size_t end = str.find(':', colon + 1);
  // Only the part up to a second colon is used; what follows it is ignored.
  std::string rest = str.substr(colon + 1, end == std::string::npos ? std::string::npos : end - colon - 1);
  size_t us = rest.find('_');
  a.id = rest.substr(0, us);
  if (us != std::string::npos) {
    size_t next = rest.find('_', us + 1);
    a.num = readCount(rest.substr(us + 1, next == std::string::npos ? std::string::npos : next - us - 1));
  }
  if (a.award == "item") {
    // Ids strictly between 6000 and 7000 change kind, so 6001 becomes an equipFragment while 6000
    // and 7000 stay items. fromJson() makes no such change.
    double n = rt::jnum(Json(a.id));
    if (n > 6000 && n < 7000) a.award = "equipFragment";
  }
  return a;
}

// For 100 coins the result is "铜钱x100", or "铜钱100" without isShowAdd. Without isNumber it is "铜钱"
// and isShowAdd has no effect.
std::string GameGlobals::getAwardStr(const AwardRecord& obj, bool isNumber, bool isShowAdd) {
  std::string out = awardText(obj);
  if (isNumber) out += (isShowAdd ? "x" : "") + std::to_string(obj.num);
  return out;
}

std::string GameGlobals::getAwardStr(const Json& obj, bool isNumber, bool isShowAdd) {
  return getAwardStr(AwardRecord::fromJson(obj), isNumber, isShowAdd);
}

// A separate chain from awardText(), so a new kind needs a branch in both. Otherwise it gets "T_"
// plus its id here and an item name there.
std::string GameGlobals::getAwardIcon(const AwardRecord& a) {
  const std::string& k = a.award;
  const std::string& id = a.id;
  if (k == "wexp" || k == "w_exp" || k == "inner_exp") return "T_JN06";
  if (isFragmentKind(k)) return "T_J00" + id;
  if (k == "coin") return "t_0000";
  if (k == "skill") return "T_JN0" + rt::jstr(getWuGongInfo(Json(id)), "type");
  if (k == "attr") return attrIcon(id);
  // The kind is itself the attribute, so it is passed where attrIcon() expects an id.
  if (k == "hp" || k == "str" || k == "int" || k == "wil" || k == "dex") return attrIcon(k);
  if (k == "inner") return "T_SX_NL";
  if (k == "speed") return "T_speed";
  if (k == "power") return "T_power";
  if (k == "integral") return "T_integral";
  if (k == "book" || k == "meridians") return "T_book";
  if (k == "mid" || k == "bid" || k == "meridians_fragments") return "T_1300";
  if (k == "egg") return "T_D00" + idChar(id, 1);
  if (k == "pitem") return "T_P" + id;
  // Pet books share one picture, as their popup and description show them.
  if (k == "pbook") return "T_PBook";
  if (k == "seed") return "T_ZhongZi";
  if (k == "gem") return "T_B00" + splitHash(id).first;
  if (k == "sw" || k == "aPoint") return "T_sw";
  // The third character of the id picks the picture: "6235" gives "T_8300".
  if (isEquipFragmentKind(k)) return "T_8" + idChar(id, 3) + "00";
  // Only the first four characters name the picture, so "12345" gives "T_1234"; a shorter id is
  // used whole.
  if (k == "equip" || k == "treasure") return "T_" + id.substr(0, 4);
  // mbook, yb, amulet, item and any other word
  return "T_" + id;
}

std::shared_ptr<rt::Bitmap> GameGlobals::creatBitMap(const std::string& str, double w, double h) {
  auto bmp = std::make_shared<rt::Bitmap>(LoadSwf::Instance().getBitmapData(str));
  bmp->smoothing = true;
  // w alone decides: at 0 the picture keeps its own size and h is ignored, otherwise both are set,
  // so h must be given too.
  if (w != 0) {
    bmp->setWidth(w);
    bmp->setHeight(h);
  }
  return bmp;
}

void GameGlobals::creatBitMapByType(rt::DisplayObjectContainer& mcc, const AwardRecord& obj, double w, double h) {
  // Emptied before the symbol is tested, so an award without an icon leaves the container empty
  // instead of showing the previous one.
  mcc.removeChildren();
  std::string symbol = getAwardIcon(obj);
  if (symbol.empty()) return;
  mcc.addChild(creatBitMap(symbol, w, h));
  if (isEquipFragmentKind(obj.award)) {
    // The badge comes from the fourth character, "T_6005" for "6235", and is added last to lie in
    // front. On an 80 x 80 icon it is 20 x 20 at y 56. With no size given it keeps its own size
    // and sits at y 0.
    auto badge = creatBitMap("T_600" + idChar(obj.id, 4), w / 4, h / 4);
    badge->x = 0;
    badge->y = 0.7 * h;
    mcc.addChild(badge);
  }
}

void GameGlobals::creatBitMapByType(rt::DisplayObjectContainer& mcc, const Json& obj, double w, double h) {
  creatBitMapByType(mcc, AwardRecord::fromJson(obj), w, h);
}
