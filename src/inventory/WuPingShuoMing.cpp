/*
 * Shows a description card for one thing, such as a currency, an item, a gem, a seed or a book,
 * named by a type and an id string. show() resets the card and hands both to fill(), which first
 * chooses a picture name, a title and a text for the type and only at the end draws and writes
 * them. Ids come in several shapes, plain numbers or two parts joined by '#', so the helpers check
 * the form and answer with an empty string or an empty row when it does not fit.
 */
#include "inventory/WuPingShuoMing.h"

#include <algorithm>

#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "utils/GameGlobals.h"

using rt::Json;

namespace {

constexpr double kPictureW = 240, kPictureH = 200;

// An id that is not all digits gives an empty string without a table lookup.
std::string rowText(const char* table, const std::string& id, const char* field) {
  return WuPingShuoMing::isNumber(id) ? rt::jstr(GameGlobals::getObjByConf(table, "id", Json(id)), field) : "";
}

// The static null row outlives the call, so a reference to it can be returned; fields read from it
// come out empty.
const Json& item(const std::string& id) {
  static const Json none;
  return WuPingShuoMing::isNumber(id) ? GameGlobals::getThingInfo(Json(id)) : none;
}

}  // namespace

WuPingShuoMing& WuPingShuoMing::getInstance() { return rt::instanceOf<WuPingShuoMing>(); }

WuPingShuoMing::WuPingShuoMing() {
  name = "WuPingShuoMing";
  mc_ = LoadSwf::Instance().getSwfElement("WPXQ_MC");
  mcc_ = rt::child<rt::Sprite>(mc_.get(), "mcc");
  name_txt_ = rt::child<rt::TextField>(mc_.get(), "name_txt");
  txt_ = rt::child<rt::TextField>(mc_.get(), "txt");
  close_mc_ = rt::child<rt::Sprite>(mc_.get(), "close_mc");
  addChild(mc_);
}

void WuPingShuoMing::show(rt::DisplayObjectContainer& parent, const rt::Json& itemRef) {
  open_.clear();
  ref_ = itemRef;
  parent.addChild(ptr());
  ScreenKit::slideIn(open_, *this, 0);
  ScreenKit::wireSilent(open_, *close_mc_, [this] { clickClose(); });
  // fill() only adds children, so without this the previous picture would stay in the holder.
  mcc_->removeChildren();
  fill(rt::jstr(itemRef, "type"), rt::jstr(itemRef, "id"));
}

void WuPingShuoMing::fill(const std::string& type, const std::string& id) {
  std::string picture, title, text;
  double w = kPictureW, h = kPictureH;
  // Called for amulet, book and fid, so that creatBitMap() gets 0 by 0 in place of 240 by 200. It
  // has to run before the drawing at the end.
  auto ownSize = [&] { w = h = 0; };
  // A fragment can also arrive as a plain item, recognised by its id. Its picture name stays empty
  // because drawFragment() composes it from two bitmaps.
  bool fragment = type == "equipFragment" || (type == "item" && isEquipFragment(id));
  if (type == "coin") {
    picture = "t_0000", title = "铜钱", text = "用于游戏内流通的货币";
  } else if (type == "wexp") {
    picture = "T_JN06", title = "武学修为", text = "武学修为，用于提升武功的等级，提升武功请移步至密室寻找神秘老人";
  } else if (type == "inner_exp") {
    picture = "T_JN06", title = "内力值", text = "内力值，用于提升内功心法的等级，可以点击人物头像>内功>提升相应的内功心法";
  } else if (type == "yb") {
    picture = "T_YuanBao", title = "元宝", text = "用于购买元宝商城里的货币";
  } else if (type == "speed") {
    picture = "T_speed", title = "出游体力", text = "用于出游获得所有道具与奖励的体力";
  } else if (type == "power") {
    picture = "T_power", title = "挂机体力", text = "用于梦入江湖挂机的体力";
  } else if (type == "integral") {
    picture = "T_integral", title = "历练值", text = "历练值，可以在历练>积分兑换页面，兑换相应的道具";
  } else if (type == "cPoint") {
    picture = "T_sw", title = "战场积分", text = "战场积分，可以在历练>积分兑换页面，兑换相应的道具";
  } else if (type == "item" || type == "equipFragment") {
    if (!fragment) picture = "T_" + id;
    title = rt::jstr(item(id), "name"), text = rt::jstr(item(id), "desc");
  } else if (type == "treasure") {
    // As the reward popup and the result cards draw a treasure.
    picture = "T_" + id.substr(0, 4), title = rt::jstr(item(id), "name"), text = rt::jstr(item(id), "desc");
  } else if (type == "amulet") {
    picture = "T_" + id, ownSize(), title = rt::jstr(item(id), "name");
    text = rt::jstr(item(id), "desc") + "，减少对方" + rt::jstr(item(id), "effect_desc") + "触发机率";
  } else if (type == "skill") {
    const Json& art = GameGlobals::getWuGongInfo(Json(id));
    // The row's type completes the picture name: type 3 gives T_JN03.
    picture = "T_JN0" + rt::jstr(art, "type");
    title = "秘籍:" + (isNumber(id) ? rt::jstr(art, "name") : std::string());
    text = isNumber(id) ? rt::jstr(art, "desc") : "";
  } else if (type == "book") {
    picture = "T_book", ownSize(), title = rowText("inner_skill", id, "name"), text = rowText("inner_skill", id, "desc1");
  } else if (type == "bid") {
    picture = "T_1300", title = rowText("inner_skill_fragment", id, "name") + "残页", text = "用于合成内功心法的残页";
  } else if (type == "meridians") {
    picture = "T_book", title = rowText("meridians_book", id, "name"), text = rowText("meridians_book", id, "desc");
  } else if (type == "mid") {
    picture = "T_1300", title = rowText("meridians_book", id, "name") + "残页", text = "用于合成经脉的残页";
  } else if (type == "fid") {
    // Ten scrolls per grade: id "3" asks for 30. For an id that is no number the count and the
    // numeral are both left blank.
    std::string scrolls = isNumber(id) ? std::to_string(10 * rt::jint(Json(id))) : "";
    picture = "T_J00" + id, ownSize(), title = numeral(id) + "阶残卷";
    text = "集齐" + scrolls + "张可以到后山找天机老人兑换" + numeral(id) + "阶武功哦";
  } else if (type == "gem") {
    picture = "T_B00" + digit(id, 1), title = gemName(id), text = "用于镶嵌装备的宝石";
  } else if (type == "egg") {
    std::string colour = isNumber(id) ? GameGlobals::word(GameGlobals::colorTxts, rt::jint(Json(id))) : "";
    picture = "T_D00" + digit(id, 1), title = colour + "宠物蛋", text = "用于孵化宠物的蛋";
  } else if (type == "pbook") {
    picture = "T_PBook", title = rowText("pet_inner_skill", id, "name"), text = rowText("pet_inner_skill", id, "desc2");
  } else if (type == "seed") {
    picture = "T_ZhongZi", title = seedName(id), text = "用于解锁新的药品种子";
  } else if (type == "fruit") {
    picture = "T_YaoCai", title = herbName(id) + "果实", text = rt::jstr(herbRow(id), "desc") + "，每500颗果实可炼制成一颗丹药";
  }
  // A kind outside the table leaves the holder, the name and the text empty.
  if (fragment) drawFragment(*mcc_, id, kPictureW, kPictureH, 60, 60);
  else if (!picture.empty()) mcc_->addChild(GameGlobals::creatBitMap(picture, w, h));
  name_txt_->setText(title);
  txt_->setText(text);
}

void WuPingShuoMing::clickClose() {
  open_.clear();
  removeFromParent();
}

bool WuPingShuoMing::isNumber(const std::string& id) {
  // The empty check is needed because all_of() is true for an empty range. Signs, decimal points
  // and '#' are refused, so "-5" and "2#5" are no numbers.
  return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool WuPingShuoMing::isEquipFragment(const std::string& id) {
  if (!isNumber(id)) return false;
  double n = rt::jnum(Json(id));
  // Both ends are excluded: whole ids from 6001 to 6999 qualify, 6000 and 7000 do not.
  return n > 6000 && n < 7000;
}

std::string WuPingShuoMing::digit(const std::string& id, size_t k) {
  // k counts from 1, so digit("6213", 3) is "1". A position past the end gives an empty string,
  // and the character itself is not checked to be a digit.
  return k >= 1 && k <= id.size() ? id.substr(k - 1, 1) : "";
}

std::string WuPingShuoMing::numeral(const std::string& id) {
  return isNumber(id) ? GameGlobals::returnDX(rt::jnum(Json(id))) : "";
}

const Json& WuPingShuoMing::herbRow(const std::string& herb) {
  static const Json none;
  if (!isNumber(herb)) return none;
  long long n = rt::jint(Json(herb));
  const Json& drugs = rt::jarr(GameGlobals::garden_drug);
  // Herb numbers start at 1 while the array starts at 0: herb "1" is drugs[0]. 0 and numbers
  // beyond the table get the empty row instead of an index outside it.
  if (n < 1 || n > static_cast<long long>(drugs.size())) return none;
  return drugs[static_cast<size_t>(n - 1)];
}

std::string WuPingShuoMing::herbName(const std::string& herb) { return rt::jstr(herbRow(herb), "name"); }

std::string WuPingShuoMing::gemName(const std::string& id) {
  // Takes exactly one digit on each side of '#': "2#5" gives gem word 2 followed by "[5级]". A
  // longer id such as "2#10" gives an empty name.
  if (id.size() != 3 || id[1] != '#' || !isNumber(id.substr(0, 1)) || !isNumber(id.substr(2))) return "";
  return GameGlobals::word(GameGlobals::gemTxts, id[0] - '0') + "[" + id.substr(2) + "级]";
}

std::string WuPingShuoMing::seedName(const std::string& id) {
  size_t hash = id.find('#');
  if (hash == std::string::npos) return "种子";  // neither herb nor grade can be read
  std::string grade = id.substr(hash + 1);
  std::string word = isNumber(grade) ? GameGlobals::word(GameGlobals::seedTypes, rt::jint(Json(grade))) : "";
  // "3#2" joins the name of herb 3, the word for grade 2 and the suffix. A part that cannot be
  // read drops out, so the suffix is left even when both fail.
  return herbName(id.substr(0, hash)) + word + "种子";
}

// The third digit of the id picks the main picture and the fourth the badge: 6213 draws T_8100
// with T_6003 on it. The badge is added second so that it lies on top, at the left edge and flush
// with the bottom: with h 200 and a badge 60 high, y is 140.
void WuPingShuoMing::drawFragment(rt::DisplayObjectContainer& holder, const std::string& id, double w, double h,
                                  double badgeW, double badgeH) {
  holder.addChild(GameGlobals::creatBitMap("T_8" + digit(id, 3) + "00", w, h));
  auto badge = GameGlobals::creatBitMap("T_600" + digit(id, 4), badgeW, badgeH);
  badge->x = 0;
  badge->y = h - badge->height();
  holder.addChild(badge);
}
