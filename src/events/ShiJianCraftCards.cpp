/*
 * Fills the one shared card from a reply's JSON and carries parts of the outcome into the
 * signed-in account's data. Each public show method opens a frame before it writes to the named
 * texts and clips; showPiece and showArt do the part that pieces and arts have in common.
 * Strengthened, forged, blood-refined and starred pieces go through replaceRow, and whether it
 * hands back an old row decides what some of those cards can tell. Art changes go to the martial
 * arts list and dismantling coins to the purse. Reforging and learning from a master also reload
 * the account.
 */
#include "events/ShiJianCraftCards.h"

#include <algorithm>
#include <climits>

#include "core/SignedIn.h"
#include "events/ShiJian.h"
#include "events/ShiJianCardFrames.h"
#include "gdata/Bag.h"
#include "gdata/LocalData.h"
#include "gdata/MartialArts.h"
#include "gdata/Purse.h"
#include "martial/BaiShi.h"
#include "platform/Tween.h"
#include "utils/GameGlobals.h"

using rt::Json;
namespace frame = shijian::frame;

namespace {

// Frames of the "upDown" marker.
constexpr int kImproved = 1, kWorse = 2, kUnchanged = 3;
// Lies just past the frames 1 to 5 that typeFrame yields, so a failed synthesis shows this icon in
// place of an art type.
constexpr int kCultivationFrame = 6;
// Art id that showLianHua treats as kept whatever its "is_out" value is.
constexpr long long kArtKeptOnRefining = 1022;

std::string name(const Json& id) { return rt::jstr(GameGlobals::getThingInfo(id), "name"); }
std::string count(const Json& v) { return std::to_string(rt::jint(v)); }
// An id shorter than four characters comes back whole, since substr only clips the length. "30125"
// gives "3012", which picks the picture "T_3012".
std::string firstFour(const Json& id) { return rt::jstr(id).substr(0, 4); }

// The grade background of equipment: its template's fifth digit, plus one.
int gradeFrame(const Json& tplEid) {
  std::string s = rt::jstr(tplEid);
  // A short id or a non-digit in that place counts as grade 0 and so gives frame 1. "30125" has
  // '5' at index 4 and gives frame 6.
  int grade = s.size() >= 5 && s[4] >= '0' && s[4] <= '9' ? s[4] - '0' : 0;
  return grade + 1;
}

int typeFrame(const Json& artId) {
  long long t = rt::jint(GameGlobals::getWuGongInfo(artId), "type");
  // A type outside 1 to 5 falls back to frame 1, so an unknown art never lands on the cultivation
  // frame.
  return t >= 1 && t <= 5 ? static_cast<int>(t) : 1;
}

void addCoin(long long n) { SignedIn::purse("ShiJianCraftCards::addCoin").book(Purse::Currency::Coin, n); }

void reloadAccount() {
  SignedIn::shell("ShiJianCraftCards::reloadAccount").loadUserInfo();
}

}  // namespace

// Gives up with null, changing nothing, when the list is not an array or the piece has no key.
// Only the first matching row is replaced, and the new piece takes over its position in the list.
// A piece that is not stored yet is not added.
Json ShiJianCraftCards::replaceRow(const char* list, const char* key, const Json& piece) {
  Json& rows = SignedIn::store("ShiJianCraftCards::replaceRow").data[list];
  if (!rows.is_array()) return Json();
  const Json& id = rt::jget(piece, key);
  if (id.is_null()) return Json();
  for (Json& row : rows) {
    // The loose comparison is there for ids that may differ in JSON type between the reply and the
    // store.
    if (!row.is_object() || !rt::looseEquals(rt::jget(row, key), id)) continue;
    // The old row has to be taken out before the assignment overwrites it, because showEquipBlood
    // compares its quality with the new one.
    Json old = std::move(row);
    row = piece;
    SignedIn::bag("ShiJianCraftCards::replaceRow").setData();
    return old;
  }
  return Json();
}

void ShiJianCraftCards::open(rt::DisplayObjectContainer& parent, int frame) {
  ShiJian::getInstance().openCard(parent, kKind, frame);
}

// Chooses the template key by kind: "tpl_tid" for treasures, "tpl_eid" for equipment. Treasures
// get the fixed background frame 1, as only equipment goes through gradeFrame. The clip names are
// parameters so that showEquipForgeChg can fill two sets side by side.
void ShiJianCraftCards::showPiece(ShiJian& card, const Json& piece, bool treasure, const char* nameTxt,
                                  const char* bg, const char* mcc) {
  const Json& tpl = rt::jget(piece, treasure ? "tpl_tid" : "tpl_eid");
  card.txt(nameTxt)->setText(name(tpl));
  card.clip(bg)->gotoAndStop(treasure ? 1 : gradeFrame(tpl));
  rt::DisplayObjectContainer* holder = card.holder(mcc);
  // The card is reused, so without this a new picture would be stacked on the previous one.
  holder->removeChildren();
  holder->addChild(GameGlobals::creatBitMap("T_" + firstFour(tpl)));
}

void ShiJianCraftCards::showArt(ShiJian& card, const Json& artId) {
  card.txt("name_txt")->setText(rt::jstr(GameGlobals::getWuGongInfo(artId), "name"));
  rt::MovieClip* type = card.clip("type_mc");
  type->gotoAndStop(typeFrame(artId));
  // showLianHua fades "type_mc" to 0; without this reset a reused clip would stay invisible.
  type->alpha = 1;
}

// A rate of 2 means success, 1 a lost level, and any other value no change. The store is updated
// in all three cases, since the reply's piece already holds the resulting level.
void ShiJianCraftCards::showEquipStrengthen(rt::DisplayObjectContainer& parent, const Json& piece,
                                            long long rate, const std::string& kind) {
  ShiJian& card = ShiJian::getInstance();
  open(parent, frame::EquipStrengthen);
  bool treasure = kind == "treasure";
  std::string title = treasure ? "宝物" : "装备";
  card.txt("title_txt")->setText(title);
  Json old = treasure ? replaceRow("TreasureList", "t_id", piece) : replaceRow("EquipList", "eid", piece);
  // The level text belongs to a stored piece; without one it stays empty.
  card.txt("strengthen_txt")->setText(old.is_null() ? "" : count(rt::jget(piece, "strengthen")) + "级");
  showPiece(card, piece, treasure);
  card.txt("attr_0")->setText(GameGlobals::getAttrStr(rt::jget(piece, treasure ? "attr" : "strengthen_attr")));
  rt::MovieClip* marker = card.clip("upDown");
  if (rate == 2) {
    card.txt("show_txt")->setText("恭喜，" + title + "炼器成功，属性获得大幅度提升！");
    marker->gotoAndStop(kImproved);
  } else if (rate == 1) {
    card.txt("show_txt")->setText("装备炼器失败，您的装备强化等级下降!");
    marker->gotoAndStop(kWorse);
  } else {
    card.txt("show_txt")->setText("装备炼器失败，您的装备强化等级未发生变化！");
    marker->gotoAndStop(kUnchanged);
  }
}

// Reads the reply by position: art id, layer, success flag, cultivation gained. With layer 3 and
// flag 0, a fourth value of 50 shows "武学修为+50" and returns before changeItem, so the art list
// stays as it was. With layer 1 the flag is not consulted and the art counts as newly learned.
void ShiJianCraftCards::showCompose(rt::DisplayObjectContainer& parent, const Json& result) {
  ShiJian& card = ShiJian::getInstance();
  const Json& id = rt::jat(result, 0);
  long long layer = rt::jint(rt::jat(result, 1));
  bool success = rt::jint(rt::jat(result, 2)) == 1;
  std::string art = rt::jstr(GameGlobals::getWuGongInfo(id), "name");
  if (layer > 1 && !success) {
    open(parent, frame::ComposeArt);
    card.txt("show_txt")->setText("残卷已合成,提升\"" + art + "\"武功失败，走火入魔，获得修为");
    card.clip("type_mc")->gotoAndStop(kCultivationFrame);
    card.clip("type_mc")->alpha = 1;
    card.txt("name_txt")->setText("武学修为+" + count(rt::jat(result, 3)));
    return;
  }
  open(parent, layer > 1 ? frame::ComposeArtUp : frame::ComposeArt);
  if (layer <= 1) card.txt("show_txt")->setText("金光一闪，残卷瞬间化成一道真气注入到你的体内，你学会了");
  showArt(card, id);
  SignedIn::martialArts("ShiJianCraftCards::showCompose").changeItem(rt::jint(id), layer);
}

void ShiJianCraftCards::showComposeEquip(rt::DisplayObjectContainer& parent, const Json& piece) {
  ShiJian& card = ShiJian::getInstance();
  open(parent, frame::ComposeEquip);
  showPiece(card, piece, false);
  card.txt("attr_txt")->setText(GameGlobals::getAttrStr(rt::jget(piece, "attr")));
}

// Any kind other than "treasure" is handled as equipment. Coins are named and booked for equipment
// only; the item gained is shown but not stored here.
void ShiJianCraftCards::showSeparateEquip(rt::DisplayObjectContainer& parent, const Json& gain,
                                          const std::string& kind) {
  ShiJian& card = ShiJian::getInstance();
  open(parent, frame::SeparateEquip);
  bool equip = kind != "treasure";
  long long coin = rt::jint(gain, "coin");
  card.txt("title_txt")->setText(equip ? "装备" : "宝物");
  card.txt("name_txt")->setText(name(rt::jget(gain, "id")));
  card.txt("num_txt")->setText("+" + count(rt::jget(gain, "num")));
  card.icon("T_" + rt::jstr(rt::jget(gain, "id")), 0, 0);
  card.txt("show_txt")->setText(equip && coin > 0 ? "分解成功,获得铜钱+" + std::to_string(coin) + ",获得物品"
                                                  : "分解成功,获得物品");
  if (equip && coin != 0) addCoin(coin);
}

void ShiJianCraftCards::showMeltingTreasure(rt::DisplayObjectContainer& parent, const Json& gain) {
  ShiJian& card = ShiJian::getInstance();
  open(parent, frame::MeltingTreasure);
  card.txt("name_txt")->setText(name(rt::jget(gain, "id")));
  card.txt("num_txt")->setText("+" + count(rt::jget(gain, "num")));
  card.txt("show_txt")->setText("熔炼成功,宝物降为0级，并获得物品");
  card.icon("T_" + rt::jstr(rt::jget(gain, "id")), 0, 0);
}

// Takes a bare template id rather than a piece, so no attributes are shown. The number text is
// emptied because other cards write a count into a field of that name.
void ShiJianCraftCards::showCombineTreasure(rt::DisplayObjectContainer& parent, const Json& tplId) {
  ShiJian& card = ShiJian::getInstance();
  open(parent, frame::CombineTreasure);
  card.txt("name_txt")->setText(name(tplId));
  card.txt("num_txt")->setText("");
  card.txt("show_txt")->setText("恭喜！打造成功，获得宝物：");
  card.icon("T_" + firstFour(tplId), 100, 83);
}

void ShiJianCraftCards::showEquipForging(rt::DisplayObjectContainer& parent, const Json& piece) {
  ShiJian& card = ShiJian::getInstance();
  open(parent, frame::EquipForging);
  showPiece(card, piece, false);
  card.clip("upDown")->gotoAndStop(kImproved);
  card.txt("attr_0")->setText(GameGlobals::getAttrStr(rt::jget(piece, "attr")));
  replaceRow("EquipList", "eid", piece);
}

void ShiJianCraftCards::showEquipBlood(rt::DisplayObjectContainer& parent, const Json& piece) {
  ShiJian& card = ShiJian::getInstance();
  open(parent, frame::EquipBlood);
  showPiece(card, piece, false);
  card.txt("ping")->setText(GameGlobals::getQualityTxt(rt::jget(piece, "quality")));
  const Json& bonuses = rt::jarr(rt::jget(piece, "blood_attr"));
  for (int i = 0; i < 4; ++i) {
    const Json& b = rt::jat(bonuses, i);
    // Writes all four slots even when there are fewer bonuses, so that no text from an earlier
    // piece is left standing.
    card.txt(("attr_" + std::to_string(i)).c_str())->setText(b.is_null() ? "" : GameGlobals::getBloodAttr(b));
  }
  Json old = replaceRow("EquipList", "eid", piece);
  rt::MovieClip* marker = card.clip("upDown");
  // The comparison needs the piece as it was stored; without it the card tells no result.
  marker->visible = !old.is_null();
  if (old.is_null()) {
    card.txt("show_txt")->setText("");
    return;
  }
  // A stored quality of 2 against a new 3 gives the improved marker, 3 against 2 the worse one.
  double before = rt::jnum(old, "quality"), now = rt::jnum(piece, "quality");
  if (now == before) {
    card.txt("show_txt")->setText("您的装备吸收了玄晶，灵力流动，品质无变化");
    marker->gotoAndStop(kUnchanged);
  } else if (now > before) {
    card.txt("show_txt")->setText("灵光一现，您的装备洗练成功，品相提升");
    marker->gotoAndStop(kImproved);
  } else {
    card.txt("show_txt")->setText("血炼失败，您的装备品相降低");
    marker->gotoAndStop(kWorse);
  }
}

void ShiJianCraftCards::showEquipUpStar(rt::DisplayObjectContainer& parent, const Json& piece) {
  ShiJian& card = ShiJian::getInstance();
  open(parent, frame::EquipUpStar);
  showPiece(card, piece, false);
  card.txt("attr_0")->setText(GameGlobals::getAttrStr(rt::jget(piece, "star_attr")));
  bool stored = !replaceRow("EquipList", "eid", piece).is_null();
  rt::MovieClip* stars = card.clip("xing");
  rt::MovieClip* marker = card.clip("upDown");
  // Stars and marker are shown only if the piece replaced a stored row.
  stars->visible = marker->visible = stored;
  // Frame 1 stands for level 0, hence the plus one: level 3 stops at frame 4. The clamp keeps the
  // narrowing to int within range.
  stars->gotoAndStop(static_cast<int>(std::clamp<long long>(rt::jint(piece, "star_lv") + 1, INT_MIN, INT_MAX)));
  marker->gotoAndStop(kImproved);
}

// Shows the old piece in the first set of clips and the new one in the second. Neither goes
// through replaceRow; the account reload is what refreshes the stored data.
void ShiJianCraftCards::showEquipForgeChg(rt::DisplayObjectContainer& parent, const Json& oldPiece,
                                          const Json& newPiece, const std::string& kind) {
  ShiJian& card = ShiJian::getInstance();
  open(parent, frame::EquipForgeChg);
  bool treasure = kind == "treasure";
  showPiece(card, oldPiece, treasure, "name_txt1", "bg1", "mcc1");
  showPiece(card, newPiece, treasure, "name_txt2", "bg2", "mcc2");
  card.txt("show_txt")->setText(treasure ? "恭喜，宝物重铸成功，属性发生了改变！" : "恭喜，装备重铸成功，类型发生了改变！");
  card.clip("upDown")->gotoAndStop(kImproved);
  reloadAccount();
}

void ShiJianCraftCards::showCrystaltCombine(rt::DisplayObjectContainer& parent, const Json& gain) {
  ShiJian& card = ShiJian::getInstance();
  open(parent, frame::CrystaltCombine);
  const Json& id = rt::jget(gain, "crystalt_id");
  card.txt("name_txt")->setText(name(id));
  card.txt("num_txt")->setText("+" + count(rt::jget(gain, "num")));
  card.icon("T_" + rt::jstr(id), 0, 0);
}

// The reply's keys differ from those in showCrystaltCombine: "crystal_id" and "crystalt_num" here,
// "crystalt_id" and "num" there.
void ShiJianCraftCards::showEquipCrystaltCombine(rt::DisplayObjectContainer& parent, const Json& gain) {
  ShiJian& card = ShiJian::getInstance();
  open(parent, frame::EquipCrystaltCombine);
  const Json& id = rt::jget(gain, "crystal_id");
  card.txt("name_txt")->setText(name(id));
  card.txt("num_txt")->setText("+" + count(rt::jget(gain, "crystalt_num")));
  card.icon("T_" + rt::jstr(id), 0, 0);
}

void ShiJianCraftCards::showLianHua(rt::DisplayObjectContainer& parent, const Json& result) {
  ShiJian& card = ShiJian::getInstance();
  const Json& id = rt::jget(result, "skill_id");
  long long type = rt::jint(result, "type");
  long long isOut = rt::jint(GameGlobals::getWuGongInfo(id), "is_out");
  long long art = rt::jint(id);
  MartialArts& arts = SignedIn::martialArts("ShiJianCraftCards::showLianHua");
  // Type 1 splits in two: arts with "is_out" 0 or 2, and the one exempt id, stay in the list,
  // while the others are removed.
  if (type == 1 && (isOut == 0 || isOut == 2 || art == kArtKeptOnRefining)) {
    open(parent, frame::RefineArtKept);
    showArt(card, id);
    // The arguments are level, state and real level, in the order of the type 2 call below, so a
    // kept art goes back to 1 in all three.
    arts.changeItem(art, 1, 1, 1);
  } else if (type == 1) {
    open(parent, frame::RefineArtLost);
    showArt(card, id);
    rt::MovieClip* icon = card.clip("type_mc");
    // showArt has just set the alpha to 1, so the fade starts from a fully visible icon. The art
    // leaves the list at once, without waiting for the tween.
    rt::tween(icon->ptr()).alpha(0).ease(rt::Ease::StrongOut).in(card.cardScope()).over(kFadeSeconds);
    arts.delItem(art);
  } else {
    open(parent, frame::RefineArt);
    showArt(card, id);
    // Types other than 1 and 2 show the art but leave the list untouched.
    if (type == 2)
      arts.changeItem(art, rt::jint(result, "skill_lv"), rt::jint(result, "skill_state"), rt::jint(result, "real_lv"));
  }
}

void ShiJianCraftCards::showTechStudy(rt::DisplayObjectContainer& parent, const Json& result) {
  ShiJian& card = ShiJian::getInstance();
  open(parent, frame::TechStudy);
  const Json& id = rt::jget(result, "skill_id");
  showArt(card, id);
  SignedIn::martialArts("ShiJianCraftCards::showTechStudy").changeItem(rt::jint(id), rt::jint(result, "skill_lv"));
  reloadAccount();
  BaiShi::getInstance().clickAll();
}

// Picture and name come from the "pet_list" row matching "pid"; stars, skill count and type come
// from the pet itself. Nothing is stored here.
void ShiJianCraftCards::showGetPet(rt::DisplayObjectContainer& parent, const Json& pet) {
  ShiJian& card = ShiJian::getInstance();
  open(parent, frame::GetPet);
  const Json& row = GameGlobals::getObjByConf("pet_list", "id", rt::jget(pet, "pid"));
  card.clip("img_mc")->gotoAndStop(static_cast<int>(rt::jint(row, "img")));
  card.txt("name_txt")->setText(rt::jstr(row, "name"));
  card.clip("xing")->gotoAndStop(static_cast<int>(rt::jint(pet, "star")));
  card.txt("jn_num_txt")->setText(std::to_string(rt::jarr(rt::jget(pet, "skills")).size()));
  card.txt("type_txt")->setText(GameGlobals::word(GameGlobals::typeTxts, rt::jget(pet, "type")));
}
