// The gem sockets and the awakening panel of the equipment detail. Sockets show for
// equipment only, as many as the base key `take_gem` has entries (at most four); a
// locked one offers to open the next socket, an open one takes a gem from the gem bag,
// a filled one shows the gem and lets it be taken out. The awakening (开光 for
// equipment, 通灵 for treasures) consumes a second piece of the same grade.
#include "core/HttpQQ.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "gdata/Bag.h"
#include "gdata/BagCategory.h"
#include "gdata/LocalData.h"
#include "gevent/GameEvent.h"
#include "inventory/CangKu.h"
#include "inventory/CangKuBaoShi.h"
#include "inventory/ZhuangBei.h"
#include "inventory/ZhuangBeiXinXi.h"
#include "utils/GameGlobals.h"
#include "utils/ReplyFields.h"

using rt::Json;

namespace {

using message_box::ask;
using message_box::say;

constexpr long long kTalisman = 5008;        // 锻造符, spent by every socket opening
constexpr long long kEquipMaterial = 5042;   // 千年玄铁
constexpr long long kTreasureMaterial = 5041;  // 灵山宝玉

std::string num(long long n) { return std::to_string(n); }
std::string firstFour(const Json& id) { return rt::jstr(id).substr(0, 4); }

// An empty list has to be caught first, because counting commas and adding one would report one
// entry for it. "a,b,c" holds two commas and gives 3.
size_t entryCount(const std::string& list) {
  if (list.empty()) return 0;
  return static_cast<size_t>(std::count(list.begin(), list.end(), ',')) + 1;
}

// The two blank words keep the grade usable as a direct index, so 2 reads 蓝色 and 5 reads 红色.
// clickJueXing turns grade 1 away before it asks for a word.
const std::string& gradeWord(long long slv) {
  static const std::vector<std::string> words = {"", "", "蓝色", "紫色", "橙色", "红色"};
  return GameGlobals::word(words, slv);
}

const std::string& attrWord(long long pos) {
  static const std::vector<std::string> words = {"", "智力", "耐力", "敏捷", "力量", "体力"};
  return GameGlobals::word(words, pos);
}

// The stock a socket reply carries replaces the stored one; a reply without it keeps it.
void storeGems(const Json& reply) {
  if (replies::carriesMap(reply, "gem_list")) {
    Json& info = SignedIn::store("ZhuangBeiXinXi::storeGems").data["info"];
    if (!info.is_object()) info = Json::object();
    info["gem_list"] = rt::jget(reply, "gem_list");
  }
  // The gem bag is refreshed even when the reply brought no stock.
  CangKuBaoShi::getInstance().setData();
}

}  // namespace

// ----- sockets -----

void ZhuangBeiXinXi::renderSockets() {
  // `take_gem` holds one entry per socket, and the cap keeps the count within the sprites there
  // are. With three entries and gem_open at 2, sockets 1 and 2 are usable, 3 shows its lock and 4
  // is hidden.
  const size_t shown = std::min<size_t>(entryCount(takeGem_), kSockets);
  const long long open = rt::jint(record_, "gem_open");
  const Json& gems = rt::jobj(rt::jget(record_, "gem"));
  // Sockets count from 1, both in socket_ and in the keys of the record's gem map.
  for (int i = 1; i <= kSockets; ++i) {
    rt::Sprite* s = socket_[static_cast<size_t>(i)];
    s->visible = isEquip() && static_cast<size_t>(i) <= shown;
    if (!s->visible) continue;
    auto* holder = rt::child<rt::Sprite>(s, "mcc");
    auto* txt = rt::child<rt::TextField>(s, "txt");
    // The old bitmap and text go before the lock and gem are looked at, so a socket whose gem was
    // taken out ends up blank instead of keeping its last picture.
    holder->removeChildren();
    txt->setText("");
    rt::child<rt::DisplayObject>(s, "suo_mc")->visible = i > open;
    const Json& gem = rt::jget(gems, std::to_string(i));
    // A filled socket is an array of kind and level; anything else counts as empty. clickSocket
    // makes the same test, so what is drawn and what a tap does stay in step.
    if (i > open || !gem.is_array()) continue;
    const Json& kind = rt::jat(gem, 0);
    holder->addChild(GameGlobals::creatBitMap("T_B00" + rt::jstr(kind), 71, 59));
    txt->setText(GameGlobals::word(GameGlobals::gemTxts, kind) + "[" + rt::jstr(rt::jat(gem, 1)) + "级]");
  }
}

void ZhuangBeiXinXi::clickSocket(int socket) {
  if (socket > rt::jint(record_, "gem_open")) return openSocket();
  const Json& gem = rt::jget(rt::jobj(rt::jget(record_, "gem")), std::to_string(socket));
  if (gem.is_array()) showGemPanel(socket);
  else pickGem(socket);
}

void ZhuangBeiXinXi::openSocket() {
  // Whichever locked socket is tapped, the one opened is the next.
  long long open = rt::jint(record_, "gem_open");
  // Entries count from 0 and sockets from 1, so the number already open is also the index of the
  // next socket's entry. With gem_open at 1 the cost comes from entry 1 and the question names
  // socket 2.
  long long cost = listField(takeGem_, open, 1);
  ask("是否花费" + num(cost) + "铜钱和一张锻造符打开第" + num(open + 1) + "个孔，有较低机率成功,确定吗？", [this, cost] {
    // The id is copied and travels with the request, because the panel may show another piece by
    // the time the reply comes. GemOpen compares it with what is shown then.
    const Json eid = rt::jget(record_, "eid");
    HttpQQ::toRequest(HttpQQ::GemOpen, replies_.guard([this, cost, eid](const Json& data) { GemOpen(data, cost, eid); }),
                      {{"eid", eid}});
  });
}

void ZhuangBeiXinXi::GemOpen(const Json& data, long long cost, const Json& eid) {
  // A failed opening is still paid for.
  addCoin(-cost);
  const bool opened = rt::jint(data, "succ") != 0;
  // When the player has moved on to another piece, the result is booked without a message and the
  // panel is left alone. A failure then changes nothing but the coin and the talisman.
  if (!showing("eid", eid)) {
    const Json* row = storeRow("EquipList", "eid", eid);
    if (opened && row) {
      // The new socket count is worked out here from the held record, 2 becoming 3, and is not
      // read from the reply. Working on a copy leaves the stored row as it is until bookEquipAway
      // takes the finished piece.
      Json piece = *row;
      piece["gem_open"] = rt::jint(piece, "gem_open") + 1;
      bookEquipAway(piece, Json::object());
    }
  } else if (!opened) {
    say("很遗憾，开孔失败");
  } else {
    say("恭喜您，装备开孔成功，现在可以镶嵌宝石了");
    Json piece = record_;
    piece["gem_open"] = rt::jint(piece, "gem_open") + 1;
    setData(piece);
  }
  // Stands after all the branches because the talisman is spent on success and failure alike,
  // whichever piece is on show.
  SignedIn::bag("ZhuangBeiXinXi::GemOpen").changeItem(kTalisman, -1);
}

void ZhuangBeiXinXi::pickGem(int socket) {
  CangKuBaoShi& bag = CangKuBaoShi::getInstance();
  // Listeners left from an earlier pick must go first, or one chosen gem would send a request for
  // the earlier socket as well.
  pick_.clear();
  bag.show(*GameGlobals::top, true);
  // Choosing a gem sends the request but leaves the bag open; GemTakeOn closes it when the reply
  // arrives.
  pick_.on<GameEvent>(bag, GameEvent::SELECK_THING, [this, socket](GameEvent& e) {
    const Json eid = rt::jget(record_, "eid");
    HttpQQ::toRequest(HttpQQ::GemTakeOn, replies_.guard([this, eid](const Json& data) { GemTakeOn(data, eid); }),
                      {{"eid", eid}, {"pos", socket}, {"id", e.data}, {"lv", e.dataI}});
  });
  pick_.on<GameEvent>(bag, GameEvent::CLOSE, [this](GameEvent&) { pick_.clear(); });
}

// Tells the caller whether the reply belongs to a piece that has left the panel. True means there
// is nothing more to do, even if nothing was booked; booking needs a matching equipInfo and a row
// for that piece still in the store.
bool ZhuangBeiXinXi::bookSocketAway(const Json& data, const Json& eid) {
  if (showing("eid", eid)) return false;
  const Json& piece = rt::jget(data, "equipInfo");
  if (piece.is_object() && rt::looseEquals(rt::jget(piece, "eid"), eid) && storeRow("EquipList", "eid", eid)) {
    bookEquipAway(piece, Json::object());
    storeGems(data);
  }
  return true;
}

void ZhuangBeiXinXi::GemTakeOn(const Json& data, const Json& eid) {
  if (bookSocketAway(data, eid)) return;
  // The listeners are dropped before the bag is closed, so the closing does not call back into
  // this pick. Both happen before equipInfo is checked, so the bag closes even when the reply has
  // no usable piece.
  pick_.clear();
  CangKuBaoShi& bag = CangKuBaoShi::getInstance();
  if (bag.isOpen()) bag.clickClose();
  const Json& piece = rt::jget(data, "equipInfo");
  if (!piece.is_object() || !rt::looseEquals(rt::jget(piece, "eid"), eid)) return;
  setData(piece);
  storeGems(data);
}

void ZhuangBeiXinXi::showGemPanel(int socket) {
  const Json& gem = rt::jget(rt::jobj(rt::jget(record_, "gem")), std::to_string(socket));
  const Json& kind = rt::jat(gem, 0);
  // The row is found by level alone. The kind merely selects the words beside the numbers, so gems
  // of different kinds at one level show the same figures.
  const Json& row = GameGlobals::getObjByConf("gem_list", "lv", rt::jat(gem, 1));
  // The name is copied from the socket's own text, so renderSockets must have filled it for this
  // record.
  rt::child<rt::TextField>(gem_mc_, "name_txt")
      ->setText(rt::child<rt::TextField>(socket_[static_cast<size_t>(socket)], "txt")->text());
  double effect = rt::jnum(row, "add_effect");
  rt::child<rt::TextField>(gem_mc_, "effect_txt")
      ->setText(effect > 0 ? GameGlobals::word(GameGlobals::skills, kind) + "+" + rt::numText(effect) + "%" : "无");
  rt::child<rt::TextField>(gem_mc_, "attr_txt")
      ->setText(GameGlobals::word(GameGlobals::attrs, kind) + "+" + rt::jstr(row, "add_attr"));
  gem_mc_->visible = true;
  // Drops the button's previous wiring; otherwise it would also ask to empty the socket looked at
  // before.
  gem_.clear();
  ScreenKit::wireSilent(gem_, *rt::child<rt::Sprite>(gem_mc_, "xieXia"), [this, socket] {
    ask("卸下宝石后，宝石将不能发挥作用，确定吗？", [this, socket] {
      const Json eid = rt::jget(record_, "eid");
      HttpQQ::toRequest(HttpQQ::GemTakeOff, replies_.guard([this, eid](const Json& data) { GemTakeOff(data, eid); }),
                        {{"eid", eid}, {"pos", socket}});
    });
  });
}

void ZhuangBeiXinXi::hideGemPanel() {
  gem_.clear();
  if (gem_mc_) gem_mc_->visible = false;
}

void ZhuangBeiXinXi::GemTakeOff(const Json& data, const Json& eid) {
  if (bookSocketAway(data, eid)) return;
  // The panel is hidden before the reply is checked, while the success message waits until the
  // returned piece is known to be the one asked about.
  hideGemPanel();
  const Json& piece = rt::jget(data, "equipInfo");
  if (!piece.is_object() || !rt::looseEquals(rt::jget(piece, "eid"), eid)) return;
  say("宝石拆除成功，请到内宅的宝箱内查看");
  setData(piece);
  storeGems(data);
}

// ----- awakening -----

std::string ZhuangBeiXinXi::gainEntry() const {
  // Treasures first, equipment second, then the pets' list; grade g is entry g - 2.
  size_t hash = gain_.find('#');
  // For "aa#bbb#c" a treasure takes "aa". Equipment finds marks at 2 and 6 and takes 6 - 2 - 1 = 3
  // characters, "bbb". Without a second mark the length becomes huge and substr stops at the end
  // of the text; with no mark at all equipment gets an empty list.
  std::string list = isTreasure() ? gain_.substr(0, hash)
                     : hash == std::string::npos ? std::string()
                                                 : gain_.substr(hash + 1, gain_.find('#', hash + 1) - hash - 1);
  return listEntry(list, rt::jint(tpl_, "slv") - 2);
}

void ZhuangBeiXinXi::clickJueXing() {
  const bool treasure = isTreasure();
  if (rt::jint(record_, "flag") > 0)
    return say(treasure ? "配戴中的宝物不能进行通灵操作" : "配戴中的装备不能进行开光操作");
  const long long slv = rt::jint(tpl_, "slv");
  // Grade 1 has no entry in the gain list: gainEntry would look for index 1 - 2 = -1.
  if (slv == 1) return say(treasure ? "绿色品质不能进行通灵操作" : "绿色品质不能进行开光操作");
  if (!treasure && rt::jint(record_, "star_lv") < 5) return say("开光前请先将装备打造至5星");
  if (treasure && rt::jint(record_, "strengthen") < 5) return say("通灵前请先将宝物强化至5级");

  // The choice and the name2 text are emptied together, because clickYes tells from that text
  // whether a second piece was chosen.
  chosen_ = Json();
  auto* mc1 = rt::child<rt::Sprite>(jueXing_mc_, "mc1");
  auto* mc2 = rt::child<rt::Sprite>(jueXing_mc_, "mc2");
  mc1->removeChildren();
  mc2->removeChildren();
  mc1->addChild(GameGlobals::creatBitMap("T_" + firstFour(rt::jget(tpl_, "id")), 110, 94));
  auto t = [this](const char* n) { return rt::child<rt::TextField>(jueXing_mc_, n); };
  t("name1")->setText(rt::jstr(tpl_, "name") + "[Lv" + num(rt::jint(record_, "strengthen")) + "]");
  t("name2")->setText("");
  std::string e = gainEntry();
  // In a gain entry, field 2 is what one awakening adds, field 3 the coin and field 4 the
  // material. clickYes and GainAct read the last two.
  std::string per = num(listField(e, 0, 2));
  t("show_txt")->setText(gradeWord(slv) + "品质可觉醒" + num(slv) + "次,每次增加" + per +
                         (treasure ? "%的基础属性" : "点" + attrWord(rt::jint(tpl_, "pos"))));
  t("title_txt")->setText(treasure ? "通灵" : "开光");
  t("title_txt1")->setText(treasure ? "通灵宝物" : "开光装备");
  t("title_txt2")->setText(treasure ? "消耗宝物" : "消耗装备");
  jueXing_mc_->visible = true;
  ScreenKit::slideIn(open_, *jueXing_mc_, 0);
}

void ZhuangBeiXinXi::clickSelect() {
  CangKu& bag = CangKu::getInstance();
  choose_.clear();
  if (isTreasure()) bag.showAndNoSelect(*GameGlobals::top, BagCategory::kTreasures, 0, true, true, 1);
  else
    bag.showAndNoSelect(*GameGlobals::top, BagCategory::kEquipment, ZhuangBei::slotOf(rt::jget(tpl_, "id")), true, true, 1);
  choose_.on<GameEvent>(bag, GameEvent::SELECK_THING, [this](GameEvent& e) { onChosen(e); });
  choose_.on<GameEvent>(bag, GameEvent::CLOSE, [this](GameEvent&) { stopChoosing(); });
}

void ZhuangBeiXinXi::onChosen(GameEvent& e) {
  const bool treasure = isTreasure();
  // The bag stays open after a refusal, for another choice.
  if (rt::looseEquals(e.dataI, rt::jget(record_, treasure ? "t_id" : "eid")))
    return say(treasure ? "不能选择同一件装备进行通灵" : "不能选择同一件装备进行开光");
  if (!rt::looseEquals(e.dataII, rt::jget(tpl_, "slv")))
    return say(treasure ? "只能选择同级别的宝物进行通灵" : "只能选择同级别的装备进行开光");
  auto* mc2 = rt::child<rt::Sprite>(jueXing_mc_, "mc2");
  mc2->removeChildren();
  mc2->addChild(GameGlobals::creatBitMap("T_" + firstFour(e.data), 110, 94));
  rt::child<rt::TextField>(jueXing_mc_, "name2")
      ->setText(rt::jstr(GameGlobals::getThingInfo(e.data), "name") + "[Lv" + rt::jstr(e.dataIII) + "]");
  chosen_ = e.dataI;
  // The listeners go before the bag closes, since the choice is already stored in chosen_.
  stopChoosing();
  CangKu::getInstance().close();
}

void ZhuangBeiXinXi::stopChoosing() { choose_.clear(); }

void ZhuangBeiXinXi::clickYes() {
  const bool treasure = isTreasure();
  if (rt::child<rt::TextField>(jueXing_mc_, "name2")->text().empty())
    return say(treasure ? "请选择副宝物" : "请选择副装备");
  std::string e = gainEntry();
  std::string coin = num(listField(e, 0, 3)), material = num(listField(e, 0, 4));
  ask(treasure ? "通灵操作不可逆转，使用后右边的宝物将会彻底消失，同时需要消耗铜钱" + coin + "、灵山宝玉" + material + "个，确定吗？"
               : "开光操作不可逆转，使用后右边的装备将会彻底消失，同时需要消耗铜钱" + coin + "、千年玄铁" + material + "个，确定吗？",
      [this, treasure, e] {
        // Both ids, the kind and the price entry are fixed in one record, so GainAct can book the
        // result without relying on record_, tpl_ or chosen_, which may have changed by then.
        const Awakening asked{e, rt::jget(record_, treasure ? "t_id" : "eid"), chosen_, treasure};
        HttpQQ::toRequest(HttpQQ::GainAct, replies_.guard([this, asked](const Json& data) { GainAct(data, asked); }),
                          {{"id1", asked.kept}, {"id2", asked.consumed}, {"type", treasure ? 1 : 2}});
      });
}

void ZhuangBeiXinXi::GainAct(const Json& data, const Awakening& asked) {
  const bool treasure = asked.treasure;
  const char* list = treasure ? "TreasureList" : "EquipList";
  const char* key = treasure ? "t_id" : "eid";
  const Json& info = rt::jget(data, "info");
  const Json& keptId = asked.kept;
  // A reply that lacks the kept piece, names another one, or concerns a piece no longer in the
  // store ends here, before any coin, material or row is touched.
  if (!info.is_object() || !rt::looseEquals(rt::jget(info, key), keptId) || !storeRow(list, key, keptId)) return;
  const Json& consumed = asked.consumed;
  // Decides whether the player sees the result. The bookkeeping below runs either way; the panel
  // update, the message and the closing need the piece still on show.
  const bool shown = showing(key, keptId);
  if (shown) setData(info);

  const Json& fj = rt::jget(data, "fj");
  long long itemId = rt::jint(fj, "itemId"), itemNum = rt::jint(fj, "itemNum"), back = rt::jint(fj, "coin");
  std::string text;
  if (itemNum > 0) {
    text = rt::jstr(GameGlobals::getThingInfo(Json(itemId)), "name") + "+" + num(itemNum);
    SignedIn::bag("ZhuangBeiXinXi::GainAct").changeItem(itemId, itemNum);
  }
  // A coin given back without items is booked and listed too.
  if (back > 0) {
    text += (text.empty() ? "" : "\n") + std::string("铜钱") + num(back);
    addCoin(back);
  }
  const std::string done = treasure ? "恭喜，通灵成功!" : "恭喜，开光成功!";
  if (shown) say(text.empty() ? done : done + (treasure ? "\n副宝物返回以下物品:\n" : "\n副装备返回以下物品:\n") + text);

  // The price comes from the entry saved with the request, because gainEntry would now answer for
  // whatever piece the panel shows.
  const std::string e = rt::jstr(asked.entry);
  addCoin(-listField(e, 0, 3));
  SignedIn::bag("ZhuangBeiXinXi::GainAct").changeItem(treasure ? kTreasureMaterial : kEquipMaterial, -listField(e, 0, 4), false);

  Json& rows = SignedIn::store("ZhuangBeiXinXi::GainAct").data[list];
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].is_object() && rt::looseEquals(rt::jget(rows[i], key), consumed)) {
      rows.erase(rows.begin() + static_cast<long>(i));
      break;
    }
  // The kept row is looked up again after the erase, since removing an earlier row shifts the
  // later ones. If the kept piece sat at index 2 and row 0 went, it is now at 1.
  if (Json* kept = storeRow(list, key, keptId)) *kept = info;
  // Runs once the consumed row is gone and the kept one replaced, so the bag is rebuilt from the
  // final list.
  SignedIn::bag("ZhuangBeiXinXi::GainAct").setData();
  // A worn piece is never awakened: the panel holds nothing of either.
  if (shown) closeJueXing();
}

void ZhuangBeiXinXi::closeJueXing() {
  stopChoosing();
  if (jueXing_mc_) jueXing_mc_->visible = false;
}
