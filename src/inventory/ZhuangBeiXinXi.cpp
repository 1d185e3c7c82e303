// The equipment detail: opening, rendering a record, wearing and taking off (with the
// two replace chains), the lock and the rank. Forging is in ZhuangBeiXinXiForge.cpp, the
// sockets and the awakening in ZhuangBeiXinXiGems.cpp.
#include "inventory/ZhuangBeiXinXi.h"

#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "gdata/Bag.h"
#include "gdata/BagCategory.h"
#include "gdata/LocalData.h"
#include "gdata/Purse.h"
#include "inventory/CangKu.h"
#include "inventory/ZhuangBei.h"
#include "utils/GameGlobals.h"
#include "utils/ReplyFields.h"

using rt::Json;

namespace {

// Compared with the template's `pos` in show(), where it decides whether an equipment piece gets
// the jingLian button.
constexpr long long kWeaponSlot = 4;
// Frames of the tiHuan button. setData sets the frame and clickTiHuan reads it back to choose the
// command, so the frame is the state.
constexpr int kWear = 1, kTakeOff = 2;
// Frames of the padlock, not values of the record: there 1 stands for locked, and a reply with 0
// leads to the unlocked frame.
constexpr int kLocked = 1, kUnlocked = 2;

const Json& curBaby() { return rt::jget(rt::jget(SignedIn::record(), "info"), "curBaby"); }

// Called after a store row has changed. The reply handlers copy what they still need from the row
// beforehand and do not use the row pointer after it.
void refreshBag() { SignedIn::bag("CangKu::getInstance").setData(); }

}  // namespace

ZhuangBeiXinXi& ZhuangBeiXinXi::getInstance() { return rt::instanceOf<ZhuangBeiXinXi>(); }

// The base keys are read once, when the screen is first made; the artwork waits for the
// first opening, so that the gem bag and the bag's picker may ask this screen without it.
ZhuangBeiXinXi::ZhuangBeiXinXi()
    : maxStrengthen_(rt::jint(Json(GameGlobals::getKeyByConf("base", "equip_max_strengthen")))),
      takeGem_(GameGlobals::getKeyByConf("base", "take_gem")),
      bloodLock_(GameGlobals::getKeyByConf("base", "equip_blood_lock")),
      gain_(GameGlobals::getKeyByConf("base", "gain")) {
  name = "ZhuangBeiXinXi";
}

Json* ZhuangBeiXinXi::storeRow(const char* list, const char* key, const Json& id) {
  // The list is tested on the read-only record first, since indexing the writable data with a
  // missing key would create it. A null id is refused because it could match a row that lacks the
  // key.
  if (id.is_null() || !rt::jget(SignedIn::record(), list).is_array()) return nullptr;
  // The result points into the stored list itself, so writing through it changes the account data.
  // It must not be kept once the list may have changed.
  for (Json& row : SignedIn::store("ZhuangBeiXinXi").data[list])
    if (row.is_object() && rt::looseEquals(rt::jget(row, key), id)) return &row;
  return nullptr;
}

void ZhuangBeiXinXi::addCoin(long long n) { SignedIn::purse("ZhuangBeiXinXi::addCoin").book(Purse::Currency::Coin, n); }

// Entries are counted from 0 and separated by commas: entry 1 of "1_10,2_20,3_30" is "2_20". A
// negative or too large index gives "".
std::string ZhuangBeiXinXi::listEntry(const std::string& list, long long n) {
  if (n < 0) return "";
  size_t from = 0;
  for (long long i = 0; i < n; ++i) {
    size_t comma = list.find(',', from);
    if (comma == std::string::npos) return "";
    from = comma + 1;
  }
  size_t to = list.find(',', from);
  return list.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

// Splits one entry further at the underscores: in "1_10,2_20,3_30", entry 1 and field 1 give 20.
// Field 2 finds no second underscore and gives 0.
long long ZhuangBeiXinXi::listField(const std::string& list, long long entry, size_t field) {
  std::string e = listEntry(list, entry);
  size_t from = 0;
  for (size_t i = 0; i < field; ++i) {
    size_t u = e.find('_', from);
    if (u == std::string::npos) return 0;
    from = u + 1;
  }
  size_t to = e.find('_', from);
  return rt::jint(Json(e.substr(from, to == std::string::npos ? std::string::npos : to - from)));
}

// ----- opening -----

void ZhuangBeiXinXi::show(rt::DisplayObjectContainer& parent, const std::string& kind, const Json& tpl,
                          const Json& record) {
  // The artwork is looked up on the first opening only, and the child pointers are reused
  // afterwards.
  if (!mc_) {
    mc_ = LoadSwf::Instance().getSwfElement("ZBSX_MC");
    addChild(mc_);
    ScreenKit::stretchTall(*rt::child<rt::DisplayObject>(mc_.get(), "bg"));
    auto t = [this](const std::string& n) { return rt::child<rt::TextField>(mc_.get(), n); };
    auto s = [this](const std::string& n) { return rt::child<rt::Sprite>(mc_.get(), n); };
    name_txt_ = t("name_txt");
    intr_txt_ = t("intr_txt");
    lian_int_ = t("lian_int");
    show_txt_ = t("show_txt");
    lian_txt_ = t("lian_txt");
    xing_txt_ = t("xing_txt");
    ping_txt_ = t("ping_txt");
    jue_ = t("jue");
    jue_txt_ = t("jue_txt");
    score_txt_ = t("score_txt");
    baby_txt_ = t("baby_txt");
    rank_txt_ = t("rank_txt");
    xing_ = rt::child<rt::MovieClip>(mc_.get(), "xing");
    // Blood lines are numbered from 0 and sockets from 1, both in the artwork's names and in the
    // arrays.
    for (int n = 0; n < kBloodLines; ++n) {
      ping_[static_cast<size_t>(n)] = t("ping_" + std::to_string(n));
      xls_[static_cast<size_t>(n)] = rt::child<rt::MovieClip>(mc_.get(), "xls_" + std::to_string(n));
    }
    for (int i = 1; i <= kSockets; ++i) socket_[static_cast<size_t>(i)] = s("gem_mc" + std::to_string(i));
    gem_mc_ = s("gem_mc");
    jueXing_mc_ = s("jueXing_mc");
    close_mc_ = s("close_mc");
    fengJie_ = s("fengJie");
    upStar_bt_ = s("upStar_bt");
    upStrengthen_bt_ = s("upStrengthen_bt");
    upBlood_bt_ = s("upBlood_bt");
    forging_bt_ = s("forging_bt");
    jingLian_ = s("jingLian");
    compose_bt_ = s("compose_bt");
    jueXing_bt_ = s("jueXing_bt");
    see_rank_bt_ = s("see_rank_bt");
    tiHuan_ = rt::child<rt::MovieClip>(mc_.get(), "tiHuan");
    suo_mc_ = rt::child<rt::MovieClip>(mc_.get(), "suo_mc");
    // Both inner panels start hidden; their visibility is also the state that gemPanelShown and
    // jueXingShown report.
    gem_mc_->visible = false;
    jueXing_mc_->visible = false;
  }
  // The detail can be shown again for another piece without being closed, so the handlers of the
  // previous opening are dropped before wireOpen adds new ones.
  open_.clear();
  // The template and, further down, the kind have to be in place before setData, which reads tpl_
  // and branches on the kind of piece.
  tpl_ = tpl;
  parent.addChild(ptr());
  ScreenKit::slideIn(open_, *this, 0);
  name_txt_->setText(rt::jstr(tpl, "name"));
  name_txt_->setTextColor(GameGlobals::equipColor(rt::jget(tpl, "slv")));
  intr_txt_->setText(rt::jstr(tpl, "desc"));
  kind_ = kind;
  setData(record);
  wireOpen();
  // setData hides the forging button for other kinds but does not bring it back, so its visibility
  // is set afresh at each opening.
  forging_bt_->visible = suo_mc_->visible = isEquip();
  if (isEquip()) suo_mc_->gotoAndStop(rt::jint(record_, "lock") == 1 ? kLocked : kUnlocked);
  // Offered for treasures and for equipment whose template names the weapon slot.
  jingLian_->visible = isTreasure() || (isEquip() && rt::jint(tpl, "pos") == kWeaponSlot);
  isShow = true;
  // Undoes what EquipRank left behind, so that the rank of the piece shown before does not stand
  // beside this one.
  resetRank();
}

void ZhuangBeiXinXi::wireOpen() {
  ScreenKit::wireSilent(open_, *close_mc_, [this] { clickClose(); });
  ScreenKit::wireSilent(open_, *tiHuan_, [this] { clickTiHuan(); });
  ScreenKit::wireSilent(open_, *suo_mc_, [this] { clickLock(); });
  ScreenKit::wireSilent(open_, *see_rank_bt_, [this] { clickRank(); });
  ScreenKit::wireSilent(open_, *upStrengthen_bt_, [this] { clickStrengthen(); });
  ScreenKit::wireSilent(open_, *upStar_bt_, [this] { clickUpStar(); });
  ScreenKit::wireSilent(open_, *forging_bt_, [this] { clickForging(); });
  ScreenKit::wireSilent(open_, *upBlood_bt_, [this] { clickBlood(); });
  ScreenKit::wireSilent(open_, *jingLian_, [this] { clickJingLian(); });
  ScreenKit::wireSilent(open_, *fengJie_, [this] { clickFengJie(); });
  ScreenKit::wireSilent(open_, *compose_bt_, [this] { clickCompose(); });
  ScreenKit::wireSilent(open_, *jueXing_bt_, [this] { clickJueXing(); });
  // The socket number is captured by value, so each button keeps its own.
  for (int i = 1; i <= kSockets; ++i)
    ScreenKit::wireSilent(open_, *socket_[static_cast<size_t>(i)], [this, i] { clickSocket(i); });
  for (int n = 0; n < kBloodLines; ++n)
    ScreenKit::wireSilent(open_, *xls_[static_cast<size_t>(n)], [this, n] { clickBloodLock(n); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(gem_mc_, "close_mc"), [this] { hideGemPanel(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(gem_mc_, "close"), [this] { hideGemPanel(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(jueXing_mc_, "close_bt"), [this] { closeJueXing(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(jueXing_mc_, "select_bt"), [this] { clickSelect(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(jueXing_mc_, "yes_bt"), [this] { clickYes(); });
}

void ZhuangBeiXinXi::clickClose() {
  isShow = false;
  // The inner panels are closed along with the detail, as they would otherwise still be visible at
  // the next opening.
  hideGemPanel();
  closeJueXing();
  pick_.clear();
  open_.clear();
  removeFromParent();
}

// The pointer test answers for the time before the first opening, when there is no artwork yet.
bool ZhuangBeiXinXi::gemPanelShown() const { return gem_mc_ && gem_mc_->visible; }
bool ZhuangBeiXinXi::jueXingShown() const { return jueXing_mc_ && jueXing_mc_->visible; }

void ZhuangBeiXinXi::resetRank() {
  // An amulet has neither the `pos` nor the `eid` the rank asks for: no rank button.
  see_rank_bt_->visible = isEquip();
  rank_txt_->visible = false;
}

// ----- rendering -----

void ZhuangBeiXinXi::setData(const Json& record) {
  // Anything but an object becomes an empty one, so the readings below find nothing and later
  // writes such as the lock still work.
  record_ = record.is_object() ? record : Json::object();
  const bool equip = isEquip(), treasure = isTreasure(), amulet = isAmulet();
  const long long strengthen = rt::jint(record_, "strengthen");
  const long long slv = rt::jint(tpl_, "slv");
  // Two levels share a key name: slv comes from the template, aslv from the record. The amulet
  // texts use the second.
  const long long aslv = rt::jint(record_, "slv");

  lian_int_->setText(amulet ? "" : std::to_string(strengthen) + "级");
  show_txt_->setText(GameGlobals::getAttrStr(rt::jget(record_, "attr")));
  if (equip) lian_txt_->setText(GameGlobals::getAttrStr(rt::jget(record_, "strengthen_attr")));
  else if (treasure) {
    std::string upInfo = rt::jstr(tpl_, "up_info");
    // The gain per strengthening level is the last digit of `up_info`, or 0 if it does not end in
    // one. With a last digit of 3, an `inner_exp` of 20 and strengthening 4, the text shows 20 + 3
    // * 4 = 32.
    long long step = !upInfo.empty() && upInfo.back() >= '0' && upInfo.back() <= '9' ? upInfo.back() - '0' : 0;
    lian_txt_->setText("回内+" + std::to_string(rt::jint(tpl_, "inner_exp") + step * strengthen));
  } else {
    lian_txt_->setText("");
  }
  xing_->visible = equip;
  // Frames count from 1, so 0 to 5 stars are frames 1 to 6 and three stars show frame 4. The clamp
  // keeps an odd value inside the artwork.
  if (equip) xing_->gotoAndStop(static_cast<int>(std::clamp<long long>(rt::jint(record_, "star_lv"), 0, 5)) + 1);
  xing_txt_->setText(equip ? GameGlobals::getAttrStr(rt::jget(record_, "star_attr")) : "");
  // An amulet's quality text is looked up one above its level: level 0 asks for quality 1.
  ping_txt_->setText(equip    ? GameGlobals::getQualityTxt(rt::jget(record_, "quality"))
                     : amulet ? GameGlobals::getQualityTxt(Json(aslv + 1))
                              : "");

  const Json& blood = rt::jarr(rt::jget(record_, "blood_attr"));
  const Json& locks = rt::jarr(rt::jget(record_, "blood_attr_lock"));
  const bool lockShow = GameGlobals::getKeyByConf("base", "equip_blood_lock_show") == "1";
  for (int n = 0; n < kBloodLines; ++n) {
    const Json& line = rt::jat(blood, n);
    rt::TextField* p = ping_[static_cast<size_t>(n)];
    rt::MovieClip* x = xls_[static_cast<size_t>(n)];
    // Each line is blanked first, since the piece shown before may have filled it.
    p->setText("");
    x->visible = false;
    if (equip && !line.is_null()) {
      p->setText(GameGlobals::getBloodAttr(line));
      x->visible = lockShow;
      bool locked = false;
      // The lock list holds line numbers; each is compared loosely with the number written as
      // text.
      for (const Json& l : locks) locked = locked || rt::looseEquals(l, Json(std::to_string(n)));
      x->gotoAndStop(locked ? 2 : 1);
    } else if (amulet && n == 0) {
      // The amulet's only line takes the entry for its level and drops the first two characters.
      // With level 1 and "5_20,5_30" the entry is "5_30" and the text ends in "-30%". An entry of
      // two characters or fewer leaves the number blank.
      std::string entry = listEntry(rt::jstr(tpl_, "up_add_effect"), aslv);
      p->setText("对方" + rt::jstr(tpl_, "effect_desc") + "概率-" + (entry.size() > 2 ? entry.substr(2) : "") + "%");
    }
  }

  const Json& gain = rt::jarr(rt::jget(record_, "gain"));
  if (amulet) {
    jue_->setText("");
    jue_txt_->setText("");
  } else if (!gain.empty()) {
    // Three entries on a piece whose template level is 5 read "3/5". Only for a treasure is a
    // percent sign added to the attribute text.
    jue_->setText(std::to_string(gain.size()) + "/" + std::to_string(slv));
    jue_txt_->setText(GameGlobals::getJueXingStr(gain) + (treasure ? "%" : ""));
  } else {
    // Without entries the counter reads "0/5" for level 5, but a level 1 piece shows no counter.
    jue_->setText(slv == 1 ? "" : "0/" + std::to_string(slv));
    jue_txt_->setText("");
  }
  score_txt_->setText(equip ? (rt::jget(record_, "score").is_null() ? "0" : rt::jstr(record_, "score")) : "暂无");

  upStar_bt_->visible = equip && rt::jint(record_, "star_lv") != 5;
  // Only equipment is held to the configured maximum; a treasure keeps the button at any level.
  upStrengthen_bt_->visible = treasure || (equip && strengthen != maxStrengthen_);
  upBlood_bt_->visible = equip;
  jueXing_bt_->visible = equip || treasure;
  rt::child<rt::TextField>(jueXing_bt_, "txt")->setText(treasure ? "通灵" : "开光");
  compose_bt_->visible = amulet;
  fengJie_->visible = !amulet;
  const bool worn = rt::jint(record_, "flag") == 1;
  // A treasure that is not worn gets no button, because clickTiHuan can only take treasures off;
  // putting one on goes through startTreasureTakeOn, which needs a slot.
  tiHuan_->visible = !treasure || worn;
  if (!equip) forging_bt_->visible = false;
  // The button offers the opposite of the present state, and clickTiHuan relies on this frame.
  tiHuan_->gotoAndStop(worn ? kTakeOff : kWear);
  // The wearer is named by looking up the record's `baby` in the account's `babysInfo`.
  baby_txt_->setText(worn ? "[ " +
                                rt::jstr(rt::jget(rt::jget(rt::jget(SignedIn::record(), "info"), "babysInfo"),
                                                  rt::jstr(record_, "baby")),
                                         "nickname") +
                                " ]"
                          : "");
  if (equip) {
    // A missing count of open sockets becomes 0 before the record is stored.
    if (rt::jget(record_, "gem_open").is_null()) record_["gem_open"] = 0;
    // Rendering also saves: the record handed in replaces the stored row with the same `eid`. A
    // caller that passes an incomplete record would therefore overwrite the full one.
    if (Json* row = storeRow("EquipList", "eid", rt::jget(record_, "eid"))) *row = record_;
  }
  renderSockets();
}

// ----- wearing -----

void ZhuangBeiXinXi::clickTiHuan() {
  // The frame, the record and the kind are taken before clickClose, so that the rest does not
  // depend on the state of a closed detail.
  const bool wear = tiHuan_->currentFrame() == kWear;
  const Json rec = record_;
  const std::string kind = kind_;
  clickClose();
  ZhuangBei& panel = ZhuangBei::getInstance();
  if (kind == "ThingEquip") {
    const Json& eid = rt::jget(rec, "eid");
    int slot = ZhuangBei::slotOf(rt::jget(rec, "tpl_eid"));
    if (!wear) startEquipTakeOff(eid);
    else if (slot != 0 && !panel.equips[static_cast<size_t>(slot)].is_null()) startReplaceEquip(slot, eid);
    else startEquipTakeOn(eid);
  } else if (kind == "ThingTreasure") {
    if (!wear) startTreasureTakeOff(rt::jget(rec, "t_id"), rt::jint(rec, "pos"));
  } else if (kind == "Amulet") {
    const Json& tid = rt::jget(rec, "t_id");
    if (!wear) startAmuletTakeOff(tid);
    else if (!panel.equips[ZhuangBei::kAmuletSlot].is_null()) startReplaceAmulet(tid);
    else startAmuletTakeOn(tid);
  }
}

void ZhuangBeiXinXi::startEquipTakeOn(const Json& eid) {
  // The callback is not guarded by open_: clickClose has already cleared that scope, and the reply
  // still has to be booked.
  HttpQQ::toRequest(HttpQQ::EquipTakeOn, [this](const Json& data) { EquipTakeOn(data); },
                    {{"eid", eid}, {"baby", curBaby()}});
}

void ZhuangBeiXinXi::startEquipTakeOff(const Json& eid) {
  HttpQQ::toRequest(HttpQQ::EquipTakeOff, [this](const Json& data) { EquipTakeOff(data); }, {{"eid", eid}});
}

void ZhuangBeiXinXi::startReplaceEquip(int slot, const Json& eid) {
  if (slot < 1 || slot > 5) return startEquipTakeOn(eid);
  const Json& worn = ZhuangBei::getInstance().equips[static_cast<size_t>(slot)];
  if (worn.is_null()) return startEquipTakeOn(eid);
  // Held in a member because the take-on is sent only when the take-off reply arrives. With A worn
  // and B chosen, the requests are take-off A, then take-on B.
  waitingEquip_ = eid;
  // The panel's piece is the current child's: its take-off empties the slot. The take-on
  // follows a granted take-off even when no local record matched.
  HttpQQ::toRequest(HttpQQ::EquipTakeOff,
                    [this](const Json& data) {
                      EquipTakeOff(data);
                      startEquipTakeOn(waitingEquip_);
                    },
                    {{"eid", rt::jget(worn, "eid")}});
}

void ZhuangBeiXinXi::EquipTakeOn(const Json& data) {
  Json* row = storeRow("EquipList", "eid", rt::jget(data, "eid"));
  // An id that is not in the stored list changes neither the bag nor the panel.
  if (!row) return;
  (*row)["baby"] = rt::jget(data, "baby");
  (*row)["flag"] = 1;
  // Copied before refreshBag, after which the row is no longer used.
  Json placed = *row;
  refreshBag();
  // The current child may have changed while the request was under way; the panel shows only that
  // child's pieces.
  if (rt::looseEquals(rt::jget(data, "baby"), curBaby())) ZhuangBei::getInstance().setEquip(placed);
}

void ZhuangBeiXinXi::EquipTakeOff(const Json& data) {
  Json* row = storeRow("EquipList", "eid", rt::jget(data, "eid"));
  if (!row) return;
  (*row)["flag"] = 0;
  // Only the flag was cleared, so the copy still tells which child wore the piece and which slot
  // its template id names.
  Json off = *row;
  refreshBag();
  if (rt::looseEquals(rt::jget(off, "baby"), curBaby())) ZhuangBei::getInstance().offEquip(rt::jget(off, "tpl_eid"));
}

void ZhuangBeiXinXi::startTreasureTakeOn(const Json& tid, long long prevPos, const Json& prevBaby) {
  // Without a slot tapped on the panel there is nowhere to put the treasure.
  int pos = ZhuangBei::getInstance().now_pos;
  if (pos < 1 || pos > ZhuangBei::kTreasures) return;
  // The earlier position and wearer travel with the callback, because the handler overwrites both
  // in the stored row.
  HttpQQ::toRequest(HttpQQ::TreasureTakeOn,
                    [this, prevPos, prevBaby](const Json& data) { TreasureTakeOn(data, prevPos, prevBaby); },
                    {{"tid", tid}, {"pos", pos}, {"baby", curBaby()}});
}

void ZhuangBeiXinXi::TreasureTakeOn(const Json& data, long long prevPos, const Json& prevBaby) {
  Json* row = storeRow("TreasureList", "t_id", rt::jget(data, "t_id"));
  if (!row) return;
  (*row)["flag"] = rt::jget(data, "flag");
  (*row)["baby"] = rt::jget(data, "baby");
  (*row)["pos"] = rt::jget(data, "pos");
  Json placed = *row;
  refreshBag();
  ZhuangBei& panel = ZhuangBei::getInstance();
  // When the same child moves a treasure from slot 1 to slot 3, slot 1 is emptied, or the treasure
  // would appear twice. This comes before setTreasure, so that a move onto the same slot does not
  // end up empty.
  if (prevPos > 0 && rt::looseEquals(prevBaby, rt::jget(data, "baby"))) panel.offTreasure(prevPos);
  panel.setTreasure(placed);
}

void ZhuangBeiXinXi::startTreasureTakeOff(const Json& tid, long long pos) {
  // The slot is carried along because the handler sets the stored `pos` to 0 before the panel is
  // told which slot to empty.
  HttpQQ::toRequest(HttpQQ::TreasureTakeOff, [this, pos](const Json& data) { TreasureTakeOff(data, pos); },
                    {{"tid", tid}});
}

void ZhuangBeiXinXi::TreasureTakeOff(const Json& data, long long pos) {
  Json* row = storeRow("TreasureList", "t_id", rt::jget(data, "t_id"));
  if (!row) return;
  (*row)["flag"] = 0;
  (*row)["pos"] = 0;
  Json baby = rt::jget(*row, "baby");
  refreshBag();
  if (rt::looseEquals(baby, curBaby())) ZhuangBei::getInstance().offTreasure(pos);
}

void ZhuangBeiXinXi::startAmuletTakeOn(const Json& tid) {
  HttpQQ::toRequest(HttpQQ::AmuletTakeOn, [this](const Json& data) { AmuletTakeOn(data); },
                    {{"tid", tid}, {"baby", curBaby()}});
}

void ZhuangBeiXinXi::AmuletTakeOn(const Json& data) {
  Json* row = storeRow("AmuletList", "t_id", rt::jget(data, "t_id"));
  if (!row) return;
  (*row)["baby"] = rt::jget(data, "baby");
  (*row)["flag"] = 1;
  Json placed = *row;
  refreshBag();
  ZhuangBei& panel = ZhuangBei::getInstance();
  // With the equipment panel open, the picker is shown again after the bag was refreshed, so that
  // it lists the new state.
  if (panel.isShow) CangKu::getInstance().showAndNoSelect(*GameGlobals::top, BagCategory::kAmulets);
  panel.setEquip(placed, true);
}

void ZhuangBeiXinXi::startAmuletTakeOff(const Json& tid) {
  // A plain take-off brings the picker back; the replace chain passes false instead.
  HttpQQ::toRequest(HttpQQ::AmuletTakeOff, [this](const Json& data) { AmuletTakeOff(data, true); }, {{"tid", tid}});
}

void ZhuangBeiXinXi::AmuletTakeOff(const Json& data, bool reopenPicker) {
  Json* row = storeRow("AmuletList", "t_id", rt::jget(data, "t_id"));
  if (!row) return;
  (*row)["flag"] = 0;
  // The wearer is read out before the bag refresh, and taking off leaves it in the record.
  Json baby = rt::jget(*row, "baby");
  refreshBag();
  ZhuangBei& panel = ZhuangBei::getInstance();
  // The null id is enough here, as the amulet slot is fixed.
  if (rt::looseEquals(baby, curBaby())) panel.offEquip(Json(), true);
  if (reopenPicker && panel.isShow) CangKu::getInstance().showAndNoSelect(*GameGlobals::top, BagCategory::kAmulets);
}

void ZhuangBeiXinXi::startReplaceAmulet(const Json& tid) {
  const Json& worn = ZhuangBei::getInstance().equips[ZhuangBei::kAmuletSlot];
  // Nothing to take off, so the chain shortens to a single request.
  if (worn.is_null()) return startAmuletTakeOn(tid);
  // Kept until the take-off is answered, as waitingEquip_ is for equipment.
  waitingAmulet_ = tid;
  // Without the picker in between: the take-on follows at once.
  HttpQQ::toRequest(HttpQQ::AmuletTakeOff,
                    [this](const Json& data) {
                      AmuletTakeOff(data, false);
                      startAmuletTakeOn(waitingAmulet_);
                    },
                    {{"tid", rt::jget(worn, "t_id")}});
}

// ----- lock and rank -----

void ZhuangBeiXinXi::clickLock() {
  // Copied, since the detail may show another piece by the time the reply comes.
  const Json eid = rt::jget(record_, "eid");
  // Guarded by replies_ and not by open_, because clickClose clears open_ and the answer has to be
  // booked even after closing.
  HttpQQ::toRequest(HttpQQ::EquipLock, replies_.guard([this, eid](const Json& data) { EquipLock(data, eid); }),
                    {{"eid", eid}});
}

// The lock is booked on the piece it was asked for, whether the detail still shows it or
// not; the padlock shows it while the detail does. A reply that does not say the lock
// changes nothing.
void ZhuangBeiXinXi::EquipLock(const Json& data, const Json& eid) {
  const Json& piece = rt::jget(data, "equipInfo");
  if (!replies::carriesNumber(piece, "lock")) return;
  const long long lock = rt::jint(rt::jget(piece, "lock"));
  if (Json* row = storeRow("EquipList", "eid", eid)) (*row)["lock"] = lock;
  // From here on only the display is concerned, so a reply for a piece no longer shown stops after
  // the store was updated.
  if (!showing("eid", eid)) return;
  record_["lock"] = lock;
  suo_mc_->gotoAndStop(lock == 0 ? kUnlocked : kLocked);
}

void ZhuangBeiXinXi::clickRank() {
  // Bound to open_, unlike the lock: the rank is only a text on this opening, with nothing to
  // store.
  HttpQQ::toRequest(HttpQQ::EquipRank, open_.guard([this](const Json& data) { EquipRank(data); }),
                    {{"pos", rt::jget(record_, "pos")}, {"eid", rt::jget(record_, "eid")}});
}

void ZhuangBeiXinXi::EquipRank(const Json& data) {
  // The text takes the place of the button until resetRank swaps them back at the next opening.
  see_rank_bt_->visible = false;
  rank_txt_->visible = true;
  const Json& rows = rt::jarr(data);
  // Only the first row is read; an empty list means the piece is not ranked.
  rank_txt_->setText(rows.empty() ? "排名:未上榜" : "排名:" + rt::jstr(rt::jat(rows, 0), "rank"));
}
