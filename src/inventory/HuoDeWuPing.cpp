/*
 * Looks an award's kind word up in one chain of branches, then shows the result as a popup card or
 * books it with no display. `card` gathers the texts, the picture and a `book` function; `show`,
 * `book` and `showOrBook` go through it, so what the player reads and what the store gets come
 * from the same branch. The popup is one shared instance: a new `show` replaces the award and the
 * opener's function of the one before, and `clickClose` copes with that happening inside the
 * opener's own callback.
 */
#include "inventory/HuoDeWuPing.h"

#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "gdata/Bag.h"
#include "gdata/LocalData.h"
#include "gdata/MartialArts.h"
#include "gdata/Purse.h"
#include "inventory/CangKu.h"
#include "inventory/CangKuBaoShi.h"
#include "inventory/WuPingShuoMing.h"
#include "platform/Tween.h"
#include "utils/GameSound.h"

using rt::Json;
using Shuo = WuPingShuoMing;

namespace {

// The store's section `key` grows by n, both read as integers.
void grow(const char* section, const char* key, long long n) {
  // A section that is not an object is replaced by an empty one before the sum; 5 stored and 3
  // awarded leave 8.
  Json& s = SignedIn::store("HuoDeWuPing::book").data[section];
  if (!s.is_object()) s = Json::object();
  s[key] = rt::jint(s, key) + n;
}

std::string plus(long long n) { return "+" + std::to_string(n); }

std::string rowName(const char* table, const std::string& id) {
  return Shuo::isNumber(id) ? rt::jstr(GameGlobals::getObjByConf(table, "id", Json(id)), "name") : "";
}

std::string itemName(const std::string& id) {
  return Shuo::isNumber(id) ? rt::jstr(GameGlobals::getThingInfo(Json(id)), "name") : "";
}

long long idNumber(const std::string& id) { return rt::jint(Json(id)); }

void reload() {
  SignedIn::shell("HuoDeWuPing::reload").loadUserInfo();
}

// A change of one of the bag's lists, for an id that names a row.
std::function<void()> bag(const std::string& id, void (*change)(long long, long long), long long n) {
  // No number, no function: the empty result leaves `Card::book` unset, which callers test.
  // `change` is a plain function pointer, so the lambdas passed in cannot capture and receive id
  // and count as arguments.
  if (!Shuo::isNumber(id)) return {};
  long long i = idNumber(id);
  return [change, i, n] { change(i, n); };
}

}  // namespace

HuoDeWuPing& HuoDeWuPing::getInstance() { return rt::instanceOf<HuoDeWuPing>(); }

HuoDeWuPing::HuoDeWuPing() {
  name = "HuoDeWuPing";
  mc_ = LoadSwf::Instance().getSwfElement("HDWP_MC");
  mcc_ = rt::child<rt::Sprite>(mc_.get(), "mcc");
  show_txt_ = rt::child<rt::TextField>(mc_.get(), "mcc/show_txt");
  name_txt_ = rt::child<rt::TextField>(mc_.get(), "mcc/name_txt");
  num_txt_ = rt::child<rt::TextField>(mc_.get(), "mcc/num_txt");
  item_mc_ = rt::child<rt::Sprite>(mc_.get(), "mcc/item_mc");
  close_mc_ = rt::child<rt::Sprite>(mc_.get(), "close_mc");
  mcc_->buttonMode = true;
  // Place and bounds are taken at full size; `show` computes from them while the card is scaled.
  home_ = {mcc_->x, mcc_->y};
  size_ = mcc_->localBounds();
  addChild(mc_);
}

HuoDeWuPing::Card HuoDeWuPing::card(const AwardRecord& a) {
  const std::string& k = a.award;
  const std::string& id = a.id;
  const long long n = a.num;
  Card c;
  auto ref = [&](const char* type, const Json& refId) { c.ref = {{"type", type}, {"id", refId}}; };
  auto ownSize = [&] { c.width = c.height = 0; };
  auto sized = [&](double w, double h) { c.width = w, c.height = h; };
  // The default text, "+5" for 5. Branches below overwrite it, or clear it when the amount is
  // already part of the name.
  c.count = plus(n);
  if (k == "wexp" || k == "w_exp") {
    c.name = "武学修为", c.icon = "T_JN06", ownSize(), ref("wexp", 0);
    c.book = [n] { grow("Study", "w_exp", n); };
  } else if (k == "fid" || k == "fragment_id" || k == "skill_fragment") {
    // The id is pasted into the picture name: "3" gives T_J003. The count is displayed but not
    // added here; the shell's event load is asked instead.
    c.name = Shuo::numeral(id) + "阶残卷", c.icon = "T_J00" + id, ref("fid", id);
    c.book = [] {
      SignedIn::shell("HuoDeWuPing::card").loadUserEvent();
    };
  } else if (k == "coin") {
    c.name = "铜钱", c.icon = "t_0000", ownSize(), ref("coin", 0);
    c.book = [n] { SignedIn::purse("HuoDeWuPing::card").book(Purse::Currency::Coin, n); };
  } else if (k == "skill") {
    const Json& art = GameGlobals::getWuGongInfo(Json(id));
    c.name = "秘籍:" + (Shuo::isNumber(id) ? rt::jstr(art, "name") : std::string());
    c.count.clear(), c.icon = "T_JN0" + rt::jstr(art, "type"), ownSize(), ref("skill", id);
    // Without a numeric id the card keeps a bare 秘籍: and books nothing.
    if (Shuo::isNumber(id)) c.book = [i = idNumber(id)] { SignedIn::martialArts("HuoDeWuPing::card").changeItem(i); };
  } else if (k == "speed") {
    c.name = "出游体力" + plus(n), c.count.clear(), c.icon = "T_speed", sized(101, 84), ref("speed", 0);
    c.book = [n] { grow("info", "leftCleanCDTimes", n); };
  } else if (k == "power") {
    // No `book` in this branch, nor in `integral` and `pbook`: showing such an award leaves the
    // store as it is.
    c.name = "挂机体力" + plus(n), c.count.clear(), c.icon = "T_power", ownSize(), ref("power", 0);
  } else if (k == "integral") {
    c.name = "历练值" + plus(n), c.count.clear(), c.icon = "T_integral", sized(80, 89), ref("integral", 0);
  } else if (k == "treasure") {
    // The picture goes by the first four characters of the id: "130512" gives T_1305.
    c.name = itemName(id), c.count = "+1", c.icon = "T_" + id.substr(0, 4), ref("treasure", id);
    c.book = reload;
  } else if (k == "book") {
    c.name = rowName("inner_skill", id), c.count = "+1", c.icon = "T_book", sized(76, 80), ref("book", id);
    // One book, whatever the count says.
    c.book = bag(id, [](long long i, long long) { SignedIn::bag("HuoDeWuPing::card").changeBook(i, 1); }, 1);
  } else if (k == "inner_exp") {
    c.name = "内力值", c.icon = "T_JN06", ownSize(), ref("inner_exp", 0);
    c.book = [] {
      SignedIn::shell("HuoDeWuPing::card").loadUserEvent2();
    };
  } else if (k == "amulet") {
    // A count of 0 is shown as +1.
    c.name = itemName(id), c.count = plus(n == 0 ? 1 : n), c.icon = "T_" + id, ref("amulet", id);
    c.book = reload;
  } else if (k == "bid") {
    c.name = rowName("inner_skill_fragment", id), c.icon = "T_1300", ref("bid", id);
    c.book = bag(id, [](long long i, long long m) { SignedIn::bag("HuoDeWuPing::card").changeInnerFragments(i, m); }, n);
  } else if (k == "meridians") {
    c.name = rowName("meridians_book", id), c.count = "+1", c.icon = "T_book", sized(76, 80), ref("meridians", id);
    c.book = bag(id, [](long long i, long long) { SignedIn::bag("HuoDeWuPing::card").changeMeridiansBook(i, 1); }, 1);
  } else if (k == "mid" || k == "meridians_fragments") {
    c.name = rowName("meridians_book", id) + "残页", c.icon = "T_1300", ref("mid", id);
    c.book = bag(id, [](long long i, long long m) { SignedIn::bag("HuoDeWuPing::card").changeMeridiiansFragment(i, m); }, n);
  } else if (k == "gem") {
    c.name = Shuo::gemName(id), c.icon = "T_B00" + Shuo::digit(id, 1), ref("gem", id);
    // An id that `gemName` has no name for is not booked; `addGem` checks the id's form again and
    // refreshes the gem lists.
    if (!c.name.empty()) c.book = [id, n] { CangKuBaoShi::getInstance().addGem(id, n); };
  } else if (k == "pbook") {
    c.name = rowName("pet_inner_skill", id), c.icon = "T_PBook", sized(100, 100), ref("pbook", id);
  } else if (k == "yb") {
    c.name = "元宝", c.icon = "T_YuanBao", sized(100, 57.1), ref("yb", 0);
    c.book = [n] { SignedIn::purse("HuoDeWuPing::card").book(Purse::Currency::Premium, n); };
  } else if (k == "seed") {
    c.name = Shuo::seedName(id), c.icon = "T_ZhongZi", ref("seed", id);
    c.book = reload;
  } else if (k == "cPoint") {
    c.name = "战场积分", c.icon = "T_sw", ref("cPoint", 0);
    c.book = reload;
  } else if (k == "egg") {
    c.name = (Shuo::isNumber(id) ? GameGlobals::word(GameGlobals::colorTxts, idNumber(id)) : std::string()) + "宠物蛋";
    c.icon = "T_D00" + Shuo::digit(id, 1), ref("egg", id);
    c.book = reload;
  } else if (k == "fruit") {
    std::string herb = Shuo::herbName(id);
    c.name = herb + "果实", c.icon = "T_YaoCai", ref("fruit", id);
    if (!herb.empty()) c.book = bag(id, [](long long i, long long m) { SignedIn::bag("HuoDeWuPing::card").changeFruit(i, m); }, n);
  } else if (k == "equipFragment" || k == "equip_fragment" || Shuo::isEquipFragment(id)) {
    // Also catches a fragment id under a word not handled above, such as "item". It comes after
    // the named kinds, so those keep their own card. `icon` stays empty because `show` draws a
    // fragment from the award's id.
    c.name = itemName(id), c.fragment = true, ref("equipFragment", id);
    c.book = bag(id, [](long long i, long long m) { SignedIn::bag("HuoDeWuPing::card").changeItem(i, m); }, n);
  } else {
    // `item` and every kind word the table does not name
    c.name = itemName(id), c.icon = "T_" + id, ref("item", id);
    // An unknown kind word is booked as a bag item if its id is a number.
    c.book = bag(id, [](long long i, long long m) { SignedIn::bag("HuoDeWuPing::card").changeItem(i, m); }, n);
  }
  return c;
}

void HuoDeWuPing::book(const AwardRecord& award) {
  Card c = card(award);
  if (c.book) c.book();
}

void HuoDeWuPing::showOrBook(bool shown, const std::string& text, const AwardRecord& award) {
  // One branch runs, so the award is booked once; with no top layer it is booked without display.
  if (shown && GameGlobals::top) getInstance().show(*GameGlobals::top, text, award);
  else book(award);
}

void HuoDeWuPing::show(rt::DisplayObjectContainer& parent, const std::string& text, const AwardRecord& award,
                       std::function<void()> fun) {
  open_.clear();
  // `clickClose` compares this count to learn whether its callback opened the popup again: 3
  // before the callback and 4 after it mean it did.
  ++shows_;
  award_ = award;
  fun_ = std::move(fun);
  parent.addChild(ptr());
  // Grows from half size about the card's centre, from transparent.
  double cx = size_.x + size_.width / 2, cy = size_.y + size_.height / 2;
  mcc_->scaleX = mcc_->scaleY = 0.5;
  mcc_->alpha = 0;
  // Scaling works from the card's origin, so half size pulls the centre in by half its offset.
  // With home x 10 and cx 200 the card starts at 110, and its centre, 110 + 100, is at 210, where
  // it is at full size.
  mcc_->x = home_.x + cx * 0.5;
  mcc_->y = home_.y + cy * 0.5;
  rt::tween(mcc_->ptr()).x(home_.x).y(home_.y).scaleX(1).scaleY(1).alpha(1).ease(rt::Ease::BackOut).in(open_).over(0.3);
  ScreenKit::wireSilent(open_, *close_mc_, [this] { clickClose(); });
  GameSound::playOnceSound("sound_ddwp", 0.5);

  show_txt_->setText(text);
  item_mc_->removeChildren();
  num_txt_->setText("");
  Card c = card(award);
  name_txt_->setText(c.name);
  num_txt_->setText(c.count);
  if (c.fragment) Shuo::drawFragment(*item_mc_, award.id, 100, 83);
  else item_mc_->addChild(GameGlobals::creatBitMap(c.icon, c.width, c.height));
  ref_ = c.ref;
  // Booked on showing, not on closing, so the award counts however the popup ends.
  if (c.book) c.book();
  ScreenKit::wireSilent(open_, *mcc_, [this] { clickCard(); });
}

void HuoDeWuPing::clickCard() {
  if (GameGlobals::top) WuPingShuoMing::getInstance().show(*GameGlobals::top, ref_);
}

void HuoDeWuPing::clickClose() {
  open_.clear();
  // Taken out of `fun_` before the call, because the callback may call `show`, which assigns
  // `fun_`.
  auto fun = std::move(fun_);
  fun_ = nullptr;
  long long shown = shows_;
  if (fun) fun();
  // An opener that shows its next award from the callback keeps the popup open with it.
  if (shows_ == shown) removeFromParent();
}

std::string HuoDeWuPing::text() const { return show_txt_->text(); }
