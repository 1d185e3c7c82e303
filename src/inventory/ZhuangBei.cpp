/*
 * Keeps the current child's worn pieces in arrays indexed by slot and mirrors them on a panel.
 * init() rebuilds the arrays from the account record, while the set and off methods change one
 * slot and redraw it. Drawing does nothing until build() has made the artwork, and build() ends by
 * drawing every slot, so changes made earlier appear on the first opening. The buttons read the
 * arrays and open either the bag's picker or the detail, and now_pos carries the tapped treasure
 * slot to the code that wears a treasure.
 */
#include "inventory/ZhuangBei.h"

#include "core/DianJiBangZhu.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "gdata/BagCategory.h"
#include "gdata/MartialArts.h"
#include "inventory/CangKu.h"
#include "inventory/ZhuangBeiXinXi.h"
#include "utils/GameGlobals.h"

using rt::Json;

namespace {

constexpr int kHelpPage = 13;
const char* const kEmpty = "暂无";

// Digit `at` (from 0) of a five-digit template id; 0 when the id is not one.
int digitOf(const Json& id, size_t at) {
  // For 24103, position 1 gives 4 (the slot) and position 4 gives 3 (the grade). The range check
  // guarantees five characters, so positions 0 to 4 can be indexed.
  long long v = rt::jint(id);
  if (v < 10000 || v > 99999) return 0;
  return std::to_string(v)[at] - '0';
}

const Json& curBaby() { return rt::jget(rt::jget(SignedIn::record(), "info"), "curBaby"); }

// Both tests are needed: a piece that was taken off keeps its `baby` and only its flag drops to 0.
bool wornByCurrent(const Json& record) {
  return rt::jint(record, "flag") == 1 && rt::looseEquals(rt::jget(record, "baby"), curBaby());
}

}  // namespace

ZhuangBei& ZhuangBei::getInstance() { return rt::instanceOf<ZhuangBei>(); }

int ZhuangBei::slotOf(const Json& tplEid) {
  int s = digitOf(tplEid, 1);
  // An id such as 17001 has the digit 7, which names no body slot; the 0 makes setEquip and
  // offEquip ignore it.
  return s >= 1 && s <= 5 ? s : 0;
}

int ZhuangBei::gradeOf(const Json& tplEid) { return digitOf(tplEid, 4); }

// ----- the slots -----

void ZhuangBei::init() {
  // Everything is emptied first, because the loops below write only slots that have a worn piece;
  // after a change of child the old pieces would otherwise remain. Index 0 stays unused, so that
  // slot numbers serve as indexes.
  equips.fill(Json());
  equipInfos.fill(Json());
  treasures.fill(Json());
  treasureInfos.fill(Json());
  const Json& d = SignedIn::record();
  // Records are placed in list order: of two for one slot the later stays.
  for (const Json& e : rt::jarr(d, "EquipList"))
    if (e.is_object() && wornByCurrent(e)) setEquip(e);
  for (const Json& a : rt::jarr(d, "AmuletList"))
    if (a.is_object() && wornByCurrent(a)) setEquip(a, true);
  const auto worn = SignedIn::martialArts("ZhuangBei::init").wornTreasures();
  for (const Json& t : worn)
    if (!t.is_null()) setTreasure(t);
  // Slots that stayed empty were not drawn by the setters, so all are drawn again.
  for (int s = 1; s <= kSlots; ++s) drawSlot(s);
  for (int s = 1; s <= kTreasures; ++s) drawTreasure(s);
}

void ZhuangBei::setEquip(const Json& record, bool isAmulet) {
  // An amulet has one fixed slot, so its id is not read for it. Its template id also sits under
  // another key, `tpl_id` instead of `tpl_eid`.
  int slot = isAmulet ? kAmuletSlot : slotOf(rt::jget(record, "tpl_eid"));
  if (slot == 0) return;
  const Json& tpl = GameGlobals::getThingInfo(rt::jget(record, isAmulet ? "tpl_id" : "tpl_eid"));
  equips[static_cast<size_t>(slot)] = record;
  equipInfos[static_cast<size_t>(slot)] = tpl;
  drawSlot(slot);
}

void ZhuangBei::offEquip(const Json& tplId, bool isAmulet) {
  // For an amulet the id does not matter, and callers may pass a null value.
  int slot = isAmulet ? kAmuletSlot : slotOf(tplId);
  if (slot == 0) return;
  equips[static_cast<size_t>(slot)] = Json();
  equipInfos[static_cast<size_t>(slot)] = Json();
  drawSlot(slot);
}

void ZhuangBei::setTreasure(const Json& record) {
  long long pos = rt::jint(record, "pos");
  // Taking a treasure off books its `pos` as 0, so such a record is ignored here.
  if (pos < 1 || pos > kTreasures) return;
  treasures[static_cast<size_t>(pos)] = record;
  treasureInfos[static_cast<size_t>(pos)] = GameGlobals::getThingInfo(rt::jget(record, "tpl_tid"));
  drawTreasure(static_cast<int>(pos));
}

void ZhuangBei::offTreasure(long long slot) {
  if (slot < 1 || slot > kTreasures) return;
  treasures[static_cast<size_t>(slot)] = Json();
  treasureInfos[static_cast<size_t>(slot)] = Json();
  drawTreasure(static_cast<int>(slot));
}

void ZhuangBei::drawSlot(int slot) {
  // Before build() the text field pointers are null; the arrays alone hold the state until then.
  if (!mc_) return;
  rt::TextField* t = equip_txt_[static_cast<size_t>(slot)];
  const Json& record = equips[static_cast<size_t>(slot)];
  if (record.is_null()) {
    t->setText(kEmpty);
    t->setTextColor(GameGlobals::equipColor(0));
    return;
  }
  const Json& tpl = equipInfos[static_cast<size_t>(slot)];
  // An amulet takes its colour from the record's own `slv` and shows no strengthening, while a
  // body piece is coloured by the grade digit in its id.
  if (slot == kAmuletSlot) {
    t->setText(rt::jstr(tpl, "name"));
    t->setTextColor(GameGlobals::equipColor(rt::jget(record, "slv")));
    return;
  }
  std::string name = rt::jstr(tpl, "name");
  // A strengthening of 7 appends "+7"; at 0 the plain name stands.
  if (rt::jint(record, "strengthen") > 0) name += "+" + rt::jstr(record, "strengthen");
  t->setText(name);
  t->setTextColor(GameGlobals::equipColor(gradeOf(rt::jget(record, "tpl_eid"))));
}

void ZhuangBei::drawTreasure(int slot) {
  if (!mc_) return;
  rt::Sprite* holder = treasure_mc_[static_cast<size_t>(slot)];
  // Clears the old picture first, so that pictures do not pile up and an emptied slot shows
  // nothing.
  holder->removeChildren();
  const Json& record = treasures[static_cast<size_t>(slot)];
  if (record.is_null()) return;
  // The picture is named by the first four characters of the template id: 31052 would give T_3105.
  holder->addChild(GameGlobals::creatBitMap("T_" + rt::jstr(rt::jget(record, "tpl_tid")).substr(0, 4), 80, 68));
}

// ----- the screen -----

void ZhuangBei::build() {
  // The artwork is made once; later openings reuse it.
  if (mc_) return;
  mc_ = LoadSwf::Instance().getSwfElement("ZB_MC");
  addChild(mc_);
  ScreenKit::stretchTall(*rt::child<rt::DisplayObject>(mc_.get(), "bg"));
  for (int s = 1; s <= kSlots; ++s) {
    std::string n = std::to_string(s);
    equip_txt_[static_cast<size_t>(s)] = rt::child<rt::TextField>(mc_.get(), "equip_txt" + n);
    replace_bt_[static_cast<size_t>(s)] = rt::child<rt::Sprite>(mc_.get(), "replace_bt" + n);
    show_bt_[static_cast<size_t>(s)] = rt::child<rt::Sprite>(mc_.get(), "show_bt" + n);
  }
  for (int s = 1; s <= kTreasures; ++s) {
    std::string n = std::to_string(s);
    treasure_mc_[static_cast<size_t>(s)] = rt::child<rt::Sprite>(mc_.get(), "treasure_mc" + n);
    treasure_bt_[static_cast<size_t>(s)] = rt::child<rt::Sprite>(mc_.get(), "treasure_bt" + n);
    show_treasure_bt_[static_cast<size_t>(s)] = rt::child<rt::Sprite>(mc_.get(), "show_treasure_bt" + n);
  }
  close_mc_ = rt::child<rt::Sprite>(mc_.get(), "close_mc");
  back_ = rt::child<rt::Sprite>(mc_.get(), "back");
  help_bt_ = rt::child<rt::Sprite>(mc_.get(), "help_bt");
  for (int s = 1; s <= kSlots; ++s) drawSlot(s);
  for (int s = 1; s <= kTreasures; ++s) drawTreasure(s);
}

void ZhuangBei::show(rt::DisplayObjectContainer& parent) {
  build();
  // Handlers of an earlier opening go first, so that showing the panel twice does not wire a
  // button twice.
  open_.clear();
  parent.addChild(ptr());
  ScreenKit::slideIn(open_, *this, 0);
  for (int s = 1; s <= kSlots; ++s) {
    ScreenKit::wireSilent(open_, *replace_bt_[static_cast<size_t>(s)], [this, s] { clickReplace(s); });
    ScreenKit::wireSilent(open_, *show_bt_[static_cast<size_t>(s)], [this, s] { clickShow(s); });
  }
  for (int s = 1; s <= kTreasures; ++s) {
    ScreenKit::wireSilent(open_, *treasure_bt_[static_cast<size_t>(s)], [this, s] { clickTreasure(s); });
    ScreenKit::wireSilent(open_, *show_treasure_bt_[static_cast<size_t>(s)], [this, s] { clickShowTreasure(s); });
  }
  ScreenKit::wireSilent(open_, *close_mc_, [this] { close(); });
  ScreenKit::wireSilent(open_, *back_, [this] { close(); });
  ScreenKit::wireSilent(open_, *help_bt_, [this] { clickHelp(); });
  isShow = true;
}

void ZhuangBei::close() {
  // The amulet replies in ZhuangBeiXinXi look at this flag to decide whether to bring the picker
  // back.
  isShow = false;
  open_.clear();
  removeFromParent();
}

void ZhuangBei::openPicker(int category, int type) {
  CangKu::getInstance().showAndNoSelect(*GameGlobals::top, category, type);
}

void ZhuangBei::clickReplace(int slot) {
  if (slot == kAmuletSlot) openPicker(BagCategory::kAmulets);
  else openPicker(BagCategory::kEquipment, slot);
}

void ZhuangBei::clickShow(int slot) {
  const Json& record = equips[static_cast<size_t>(slot)];
  // An empty slot has no detail to show, so the press acts like the replace button.
  if (record.is_null()) return clickReplace(slot);
  // The kind word selects the branch in the detail's clickTiHuan, so the spellings have to agree.
  ZhuangBeiXinXi::getInstance().show(*GameGlobals::top, slot == kAmuletSlot ? "Amulet" : "ThingEquip",
                                     equipInfos[static_cast<size_t>(slot)], record);
}

void ZhuangBei::clickTreasure(int slot) {
  // Set before the picker opens: startTreasureTakeOn sends this number as the position and does
  // nothing while it is outside the treasure slots.
  now_pos = slot;
  openPicker(BagCategory::kTreasures);
}

void ZhuangBei::clickShowTreasure(int slot) {
  // Noted for a filled slot as well, so now_pos follows the latest treasure slot tapped with
  // either button.
  now_pos = slot;
  const Json& record = treasures[static_cast<size_t>(slot)];
  if (record.is_null()) return openPicker(BagCategory::kTreasures);
  ZhuangBeiXinXi::getInstance().show(*GameGlobals::top, "ThingTreasure", treasureInfos[static_cast<size_t>(slot)], record);
}

void ZhuangBei::clickHelp() {
  DianJiBangZhu::getInstance().show(*GameGlobals::top, kHelpPage);
}
