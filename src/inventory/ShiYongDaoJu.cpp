/*
 * Runs one shared quantity dialog: show() prepares a mode, clickYes() turns the entry into a
 * server command, and one handler per command books the answer into the signed-in player's bag,
 * purse and store. Each confirm packs the opening number, item, count and callback into an Asked
 * record, and the handlers work from that record because the members may describe another opening
 * by the time the answer comes. Messages and closing depend on current(), bookings do not. open_
 * lives for one opening and is cleared by show() and close(), while replies_ is cleared by
 * neither, so pending answers survive both.
 */
#include "inventory/ShiYongDaoJu.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "events/ShiJianCraftCards.h"
#include "gdata/Bag.h"
#include "gdata/LocalData.h"
#include "gdata/Purse.h"
#include "gevent/GameEvent.h"
#include "inventory/CangKu.h"
#include "inventory/CangKuBaoShi.h"
#include "inventory/HuoDeWuPing.h"
#include "utils/GameGlobals.h"
#include "utils/GameSound.h"

using rt::Json;


namespace {

using message_box::say;

constexpr int kModes = 9;
// Nine digits keep a count at 999999999 or less, so the sum in entered() cannot overflow.
constexpr size_t kMaxDigits = 9;
// Sent as item_id for the tomb sweep, whatever item the opener passed.
constexpr long long kTombItem = 5001;

struct ModeText {
  const char *title, *prompt, *label;
};
// Indexed by mode minus one, so the row order is the mode numbering. A new mode needs a row here,
// a higher kModes and a case in clickYes().
const ModeText kTexts[kModes] = {
    {"道具使用", "当前可使用数量：", "输入数量:"},   {"道具合成", "当前可合成数量：", "输入数量:"},
    {"古墓扫荡", "最大可扫荡至：", "扫荡至:"},       {"道具卖出", "最大可售出：", "卖出:"},
    {"碎片转换", "最大碎片数：", "兑换:"},           {"果实卖出", "最大可售出：", "卖出:"},
    {"积分兑换", "可兑换数量：", "兑换:"},           {"宝石合成", "当前可合成数量：", "输入数量:"},
    {"宠物道具使用", "当前可使用数量：", "输入数量:"},
};

// Null, an empty string and an empty array or object count as absent. The number 0 counts as
// present, so {"point": 0} still passes.
bool has(const Json& data, const char* key) {
  const Json& v = rt::jget(data, key);
  return !v.is_null() && !(v.is_string() && v.get_ref<const std::string&>().empty()) &&
         !(v.is_structured() && v.empty());
}
// A reply that is itself an award: it names its kind.
bool isAward(const Json& data) { return !rt::jstr(data, "award").empty(); }
// A count taken off a stack: never a negative one, which would add to it.
long long taken(const Json& v) { return std::max<long long>(rt::jint(v), 0); }
// The store's `info` map `key`; the server's empty map arrives as [].
Json& infoMap(const char* who, const char* key) {
  // The repair is made in the store itself, and the returned reference points into it, so whatever
  // a caller writes is stored at once.
  Json& info = SignedIn::store(who).data["info"];
  if (!info.is_object()) info = Json::object();
  Json& m = info[key];
  if (!m.is_object()) m = Json::object();
  return m;
}
Json& playerInfo(const char* who) {
  Json& p = SignedIn::store(who).data["playerInfo"];
  if (!p.is_object()) p = Json::object();
  return p;
}
void addCoin(const char* who, long long coin) { SignedIn::purse(who).book(Purse::Currency::Coin, coin); }

}  // namespace

ShiYongDaoJu& ShiYongDaoJu::getInstance() { return rt::instanceOf<ShiYongDaoJu>(); }

ShiYongDaoJu::ShiYongDaoJu() { name = "ShiYongDaoJu"; }

void ShiYongDaoJu::build() {
  // The clip is fetched on the first show() and then kept; the raw field pointers below belong to
  // its children and rely on mc_ holding it.
  if (mc_) return;
  mc_ = LoadSwf::Instance().getSwfElement("SYDJ_MC");
  addChild(mc_);
  title_txt_ = rt::child<rt::TextField>(mc_.get(), "title_txt");
  show_txt_ = rt::child<rt::TextField>(mc_.get(), "show_txt");
  show_num_txt_ = rt::child<rt::TextField>(mc_.get(), "show_num_txt");
  shu_txt_ = rt::child<rt::TextField>(mc_.get(), "shu_txt");
  use_num_txt_ = rt::child<rt::TextField>(mc_.get(), "use_num_txt");
  coin_txt_ = rt::child<rt::TextField>(mc_.get(), "coin_txt");
  // A count is digits only, and never longer than a count can be.
  use_num_txt_->restrictChars = "0123456789";
  use_num_txt_->maxChars = static_cast<int>(kMaxDigits);
}

void ShiYongDaoJu::show(rt::DisplayObjectContainer& parent, int mode, const Json& id, long long max, const Json& p,
                        std::function<void(const Json& reply)> done) {
  build();
  // The buttons are wired again on each show, so the wiring of the previous opening has to go
  // first.
  open_.clear();
  // The new number makes current() false for requests of the previous opening, even though the
  // dialog is on screen again.
  ++opening_;
  done_ = std::move(done);
  parent.addChild(ptr());
  ScreenKit::slideIn(open_, *this, 0);
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(mc_.get(), "yes_bt"), [this] { clickYes(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(mc_.get(), "no_bt"), [this] { close(); });
  type = mode;
  itemId = id;
  para = p;
  // Only mode 8 fills this line, so the price of an earlier gem opening would otherwise stay
  // visible.
  coin_txt_->setText("");
  old_max = max;
  // The item table answers its first row for an id it lacks (a gem kind, a herb number):
  // only the item's own row says it is used one at a time. A pet box is opened one at a
  // time: the reply names the one book it held.
  const Json& row = GameGlobals::getThingInfo(id);
  bool single = mode == 9 || (rt::looseEquals(rt::jget(row, "id"), id) && rt::jint(row, "isMaxOne") == 1);
  // Holding 5 of a one-at-a-time item gives maxNum 1 and old_max 5: the entry is capped at one,
  // while old_max remembers the real stock for staysForTheNext().
  maxNum = single ? 1 : max;
  use_num_txt_->setText(single ? "1" : "");
  show_num_txt_->setText(std::to_string(maxNum));
  // A mode outside 1 to 9 borrows the nearest row (12 takes the ninth) so the lookup stays inside
  // the table; clickYes() then sends nothing for it.
  const ModeText& t = kTexts[std::clamp(mode, 1, kModes) - 1];
  title_txt_->setText(t.title);
  show_txt_->setText(t.prompt);
  shu_txt_->setText(t.label);
  if (mode == 8) coin_txt_->setText("注：升级一颗宝石需消耗" + rt::jstr(p, "up_coin") + "铜钱");
}

// opening_ and done_ keep their values; current() turns false here because isOpen() does.
void ShiYongDaoJu::close() {
  open_.clear();
  removeFromParent();
}

// Builds the number digit by digit: "042" runs through 0, 4 and 42. Empty, overlong or non-digit
// text gives 0, which clickYes() refuses as being below 1. With maxNum 0 no entry passes.
long long ShiYongDaoJu::entered() const {
  const std::string& s = use_num_txt_->text();
  if (s.empty() || s.size() > kMaxDigits) return 0;
  long long n = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

void ShiYongDaoJu::clickYes() {
  long long n = entered();
  if (n < 1 || n > maxNum) return say("请输入正确的数量");
  // Copied by value into the reply closure, because a later show() overwrites itemId, done_ and
  // opening_ while the request is still under way.
  const Asked at{opening_, itemId, n, done_};
  auto reply = [this, at](void (ShiYongDaoJu::*handle)(const Json&, const Asked&)) {
    return replies_.guard([this, at, handle](const Json& d) { (this->*handle)(d, at); });
  };
  switch (type) {
    case 1:
      return HttpQQ::toRequest(HttpQQ::UseSundries, reply(&ShiYongDaoJu::UseSundries), {{"id", itemId}, {"num", n}});
    case 2:
      return HttpQQ::toRequest(HttpQQ::EquipCrystaltCombine, reply(&ShiYongDaoJu::EquipCrystaltCombine),
                               {{"item_id", itemId}, {"num", n}});
    case 3:
      return HttpQQ::toRequest(HttpQQ::ExplorePlunder, reply(&ShiYongDaoJu::ExplorePlunder),
                               {{"item_id", kTombItem}, {"to_no", n}});
    case 4: return HttpQQ::toRequest(HttpQQ::ItemSell, reply(&ShiYongDaoJu::ItemSell), {{"id", itemId}, {"num", n}});
    case 5:
      return HttpQQ::toRequest(HttpQQ::EquipFragmentSeparate, reply(&ShiYongDaoJu::EquipFragmentSeparate),
                               {{"id", itemId}, {"num", n}});
    case 6: return HttpQQ::toRequest(HttpQQ::GardenSale, reply(&ShiYongDaoJu::GardenSale), {{"id", itemId}, {"num", n}});
    // What para holds depends on the mode: here it is sent whole as p_type, while mode 8 takes lv
    // from it and show() reads up_coin.
    case 7:
      return HttpQQ::toRequest(HttpQQ::PointExchange, reply(&ShiYongDaoJu::PointExchange),
                               {{"id", itemId}, {"num", n}, {"p_type", para}});
    case 8:
      return HttpQQ::toRequest(HttpQQ::GemUp, reply(&ShiYongDaoJu::GemUp),
                               {{"id", itemId}, {"lv", rt::jget(para, "lv")}, {"num", n}});
    case 9:
      return HttpQQ::toRequest(HttpQQ::PetSkillBox, reply(&ShiYongDaoJu::PetSkillBox), {{"id", itemId}, {"num", n}});
    default: return;
  }
}

// Has a side effect, so it is called once per answer, and only after current() holds. With old_max
// 3 the first two answers lower it to 2 and 1 and keep the dialog open; the third finds 1 and lets
// it close. An ordinary item opened with a maximum of 1 closes at once.
bool ShiYongDaoJu::staysForTheNext() {
  if (maxNum != 1 || old_max <= 1) return false;
  --old_max;
  use_num_txt_->setText("1");
  return true;
}

// ----- mode 1 -----

void ShiYongDaoJu::UseSundries(const Json& data, const Asked& at) {
  // The count comes from the request, not the answer, and leaves the bag before the effect is
  // applied, so an item that useTable() has no case for is used up too.
  SignedIn::bag("ShiYongDaoJu::UseSundries").changeItem(rt::jint(at.id), -at.n);
  useTable(data, at);
  if (current(at) && !staysForTheNext()) close();
}

// Picks the effect by item id. Prizes go through popup(), which passes the shown flag on to
// HuoDeWuPing; attributes, the special skill and the clothing box are written to the store right
// here. The local say() hides the file-wide one, so that texts are dropped once the opening is
// gone. Where a case checks for its field, an answer without it has no effect.
void ShiYongDaoJu::useTable(const Json& d, const Asked& at) {
  const char* who = "ShiYongDaoJu::UseSundries";
  const bool shown = current(at);
  auto popup = [shown](const std::string& title, const AwardRecord& award) {
    HuoDeWuPing::showOrBook(shown, title, award);
  };
  auto say = [shown](const std::string& text) {
    if (shown) message_box::say(text);
  };
  auto award = [](const char* kind, const Json& id, const Json& num) {
    // Kinds without an id pass {}, a null Json, which becomes an empty id.
    return AwardRecord{kind, id.is_null() ? "" : rt::jstr(id), rt::jint(num)};
  };
  // An [id, count] array: [3, 10] stands for ten of id 3. The size check covers both indexes read
  // by the cases below.
  auto pair = [](const Json& v) { return v.is_array() && v.size() >= 2; };
  switch (rt::jint(at.id)) {
    case 5002:
      if (has(d, "point")) popup("红包使用成功获得物品", award("integral", {}, d["point"]));
      return;
    case 5004:
      if (has(d, "w_exp")) popup("恭喜获得人物修为值", award("w_exp", {}, d["w_exp"]));
      return;
    case 5005:
    case 5010:
    case 5022:
    case 5039:
      // Only the first id is awarded, as a single piece; has() has already ruled out an empty
      // array, so index 0 exists.
      if (has(d, "t_ids") && d["t_ids"].is_array()) popup("恭喜获得宝物", award("treasure", d["t_ids"][0], 1));
      return;
    case 5006:
      if (has(d, "book_id"))
        popup("恭喜获得以下内功心法，您还可以去市集内找淘宝商人更换其他同等级的心法哦", award("book", d["book_id"], 1));
      return;
    case 5007: {
      if (!has(d, "add_point")) return;
      Json& p = playerInfo(who);
      p["body_point"] = rt::jint(p, "body_point") + rt::jint(d, "add_point");
      return say("恭喜获得" + rt::jstr(d, "add_point") + "点资质");
    }
    case 5011: {
      if (!has(d, "sp_skill_id")) return;
      Json& store = SignedIn::store(who).data;
      // Comes before the curBaby lookup because infoMap() also makes sure that info is an object.
      // The entry of the baby named there is created if the map has none.
      Json& babys = infoMap(who, "babysInfo");
      Json& baby = babys[rt::jstr(rt::jget(store["info"], "curBaby"))];
      if (!baby.is_object()) baby = Json::object();
      baby["sp_skill"] = d["sp_skill_id"];
      return say(rt::jstr(store["playerInfo"], "nickname") + "的特技发生了变化，当前特技为：\n" +
                 rt::jstr(GameGlobals::getSpecialSkill(d["sp_skill_id"]), "name"));
    }
    case 5012:
    case 5013:
    case 5014:
    case 5015:
    case 5016: {
      if (!has(d, "attr_v")) return;
      static const std::pair<const char*, const char*> attrs[] = {
          {"体", "hp"}, {"力", "str"}, {"敏", "dex"}, {"智", "int"}, {"耐", "wil"}};
      // The five ids are consecutive and index attrs, so the array must keep their order: 5014 -
      // 5012 = 2 picks dex.
      const auto& [word, key] = attrs[rt::jint(at.id) - 5012];
      Json& p = playerInfo(who);
      p[key] = rt::jint(p, key) + rt::jint(d, "attr_v");
      // Set to the new total instead of being raised by attr_v, so both fields agree afterwards:
      // hp 100 with attr_v 5 leaves 105 in each.
      p[std::string("real_") + key] = p[key];
      return say("恭喜" + rt::jstr(p, "nickname") + "获得" + word + "+" + rt::jstr(d, "attr_v") + "点的提升");
    }
    case 5017:
      if (has(d, "book_id")) popup("恭喜获得内功心法", award("book", d["book_id"], 1));
      return;
    case 5018:
      if (has(d, "add_coin")) popup("恭喜获得奖励", award("coin", {}, d["add_coin"]));
      return;
    case 5019:
      if (has(d, "add_inner_exp")) popup("恭喜获得奖励", award("inner_exp", {}, d["add_inner_exp"]));
      return;
    case 5025: return say("使用成功，化功冷却时间减少了4个小时");
    case 5028:
      // The award is nested under "award" here and in 5032, while for 5034, 5037 and 5045 the
      // answer itself is the award.
      if (isAward(rt::jget(d, "award"))) popup("福袋使用成功,获得物品", AwardRecord::fromJson(d["award"]));
      return;
    case 5032:
      if (isAward(rt::jget(d, "award"))) popup("福袋使用成功,获得种子", AwardRecord::fromJson(d["award"]));
      return;
    case 5034:
      if (isAward(d)) popup("宝箱使用成功,获得丹药", AwardRecord::fromJson(d));
      return;
    case 5035:
      if (has(d, "mid")) popup("使用成功,获得经脉书", award("meridians", d["mid"], 1));
      return;
    case 5037:
      if (isAward(d)) popup("宝箱使用成功,获得", AwardRecord::fromJson(d));
      return;
    case 5045:
      if (isAward(d)) popup("神秘宝箱使用成功,获得", AwardRecord::fromJson(d));
      return;
    case 5046: {
      if (!d.is_object()) return;
      std::string txt = "服饰宝箱使用成功，获得：\n";
      // The answer maps item ids to counts: {"301": 2, "302": 0} adds two of 301 and skips the
      // other. Each entry goes into the bag here, shown or not; the text only reports it.
      for (const auto& [id, num] : d.items()) {
        long long item = rt::jint(Json(id)), count = rt::jint(num);
        if (item <= 0 || count <= 0) continue;
        SignedIn::bag("ShiYongDaoJu::useTable").changeItem(item, count);
        txt += rt::jstr(GameGlobals::getThingInfo(item), "name") + "+" + std::to_string(count) + "个\n";
      }
      return say(txt);
    }
    case 5047:
      if (pair(rt::jget(d, "fid"))) popup("传家宝使用成功,获得物品", award("fid", d["fid"][0], d["fid"][1]));
      return;
    case 5048:
    case 5049:
      if (const Json& items = rt::jarr(d, "items"); !items.empty() && pair(items[0]))
        popup("传家宝使用成功,获得物品", award("item", items[0][0], items[0][1]));
      return;
    case 5050:
      if (pair(rt::jget(d, "egg"))) popup("传家宝使用成功,获得宠物蛋", award("egg", d["egg"][0], d["egg"][1]));
      return;
    case 5051:
      if (has(d, "add_coin")) popup("传家宝使用成功,获得铜钱", award("coin", {}, d["add_coin"]));
      return;
    default: return;
  }
}

// ----- modes 2 to 9 -----

void ShiYongDaoJu::EquipCrystaltCombine(const Json& d, const Asked& at) {
  long long made = taken(rt::jget(d, "num"));
  Bag& bag = SignedIn::bag("ShiYongDaoJu::EquipCrystaltCombine");
  // Four pieces go into each crystal, and the number made is the server's, not the requested one:
  // 3 made takes 12 of the asked item and adds 3 of crystalt_id.
  bag.changeItem(rt::jint(at.id), -4 * made);
  bag.changeItem(rt::jint(d, "crystalt_id"), made);
  if (!current(at)) return;
  ShiJianCraftCards::showCrystaltCombine(*GameGlobals::top, d);
  close();
}

void ShiYongDaoJu::ExplorePlunder(const Json& d, const Asked& at) {
  // The tomb books the floor reached from the event, if it still waits for it.
  dispatchEvent(GameEvent(GameEvent::GAME_OVER, d));
  SignedIn::shell("ShiYongDaoJu::ExplorePlunder").loadUserInfo();
  if (current(at)) close();
}

void ShiYongDaoJu::ItemSell(const Json& d, const Asked& at) {
  if (current(at)) say("物品卖出成功，获得铜钱" + rt::jstr(d, "coin"));
  SignedIn::bag("ShiYongDaoJu::ItemSell").changeItem(rt::jint(d, "item_id"), -taken(rt::jget(d, "item_num")));
  // coin is the amount earned here and is added to the purse; in GemUp() the field of the same
  // name is the new balance.
  addCoin("ShiYongDaoJu::ItemSell", rt::jint(d, "coin"));
  if (current(at)) close();
}

void ShiYongDaoJu::EquipFragmentSeparate(const Json& d, const Asked& at) {
  Bag& bag = SignedIn::bag("ShiYongDaoJu::EquipFragmentSeparate");
  // Both amounts come from the answer, with no ratio assumed: num 20 and crystalt_num 2 take 20
  // fragments and add 2 crystals.
  bag.changeItem(rt::jint(at.id), -taken(rt::jget(d, "num")));
  bag.changeItem(rt::jint(d, "crystal_id"), taken(rt::jget(d, "crystalt_num")));
  if (!current(at)) return;
  ShiJianCraftCards::showEquipCrystaltCombine(*GameGlobals::top, d);
  close();
}

void ShiYongDaoJu::GardenSale(const Json& d, const Asked& at) {
  if (current(at)) say("物品卖出成功，获得铜钱" + rt::jstr(d, "coin"));
  // The stock differs from ItemSell(): fruit is counted through changeFruit(), not changeItem().
  SignedIn::bag("ShiYongDaoJu::GardenSale").changeFruit(rt::jint(d, "item_id"), -taken(rt::jget(d, "item_num")));
  addCoin("ShiYongDaoJu::GardenSale", rt::jint(d, "coin"));
  if (current(at)) close();
}

void ShiYongDaoJu::PointExchange(const Json& d, const Asked& at) {
  // Uses the callback saved with the request, since done_ may belong to a later opening by now.
  if (at.done) at.done(d);
  if (current(at)) close();
}

void ShiYongDaoJu::GemUp(const Json& d, const Asked& at) {
  const char* who = "ShiYongDaoJu::GemUp";
  if (current(at)) {
    GameSound::playOnceSound("sound_jl", 0.5);
    say("宝石合成成功");
  }
  // The reply carries the new totals; a reply without them keeps what is stored.
  SignedIn::purse(who).book(Purse::Currency::Coin, 0, rt::jget(d, "coin"));
  const Json& gems = rt::jget(d, "gem_list");
  // The list is replaced as a whole. An array is accepted as well because an empty map arrives as
  // [], and storing it clears the old gems; a missing list changes nothing.
  if (gems.is_object() || gems.is_array()) {
    Json& info = SignedIn::store(who).data["info"];
    if (!info.is_object()) info = Json::object();
    info["gem_list"] = gems;
  }
  // Called after the purse and gem_list are updated, so whatever it reads from the store is
  // current.
  CangKuBaoShi::getInstance().setData();
  if (current(at)) close();
}

void ShiYongDaoJu::PetSkillBox(const Json& d, const Asked& at) {
  const char* who = "ShiYongDaoJu::PetSkillBox";
  // One box opened, one book named.
  Json& items = infoMap(who, "pet_item");
  std::string item = rt::jstr(at.id);
  // A stock of 3 is stored as 2, while 1 or a missing entry is erased, so no zero or negative
  // count stays in the map.
  long long left = rt::jint(items, item) - 1;
  if (left > 0) items[item] = left;
  else items.erase(item);
  // The answer is the bare book id, as 12 or "12", not an object. With anything else the box is
  // still spent, but no book is added.
  bool named = (d.is_number() && rt::jint(d) > 0) || (d.is_string() && rt::jint(d) > 0);
  if (named) {
    Json& books = infoMap(who, "pet_book");
    std::string book = rt::jstr(d);
    books[book] = rt::jint(books, book) + 1;
  }
  if (at.done) at.done(d);
  if (!current(at)) return;
  if (named) {
    GameSound::playOnceSound("sound_jl", 0.5);
    // The book is already stored above, so this calls show() and not the showOrBook() that
    // useTable() uses for its prizes.
    HuoDeWuPing::getInstance().show(*GameGlobals::top, "恭喜，打开宝箱获得魔兽要诀:", AwardRecord{"pbook", rt::jstr(d), 1});
  }
  if (!staysForTheNext()) close();
}
