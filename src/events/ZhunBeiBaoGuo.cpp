/*
 * Lets the player fill four travel slots from the bag and saves the choice when the dialog closes.
 * show() loads the stored ids into both the slots and `loaded_`; picks and the two set-all buttons
 * then change only the slots, through setSlot(). clickClose() compares the slots with `loaded_`,
 * and only a difference is written to the store and sent. Listeners of the dialog live in `open_`,
 * those of a running pick in `pick_`, so a pick can end while the dialog stays open.
 */
#include "events/ZhunBeiBaoGuo.h"

#include <string>

#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "events/ChaoJiJiaSu.h"
#include "gdata/Bag.h"
#include "gdata/LocalData.h"
#include "gevent/GameEvent.h"
#include "inventory/CangKu.h"
#include "utils/GameGlobals.h"

using rt::Json;

namespace {
// Per slot: the field of `playerBag` and of the command, and the clip's name.
const char* const kFields[] = {"food", "map", "horse", "amulet"};
// The order must match `kFields`, since both are indexed by slot - 1. The names differ in places:
// the horse slot is `house_mc` and the amulet slot `specialty_mc`.
const char* const kClips[] = {"food_mc", "map_mc", "house_mc", "specialty_mc"};
constexpr int kHelpPage = 1;
constexpr long long kMultiTripLevel = 12;

// The id of the category's rows picked by `better` (the first row wins a tie); 0 when
// the category has none.
template <class Better>
long long pickId(int category, Better better) {
  const std::vector<Json>& rows = SignedIn::bag("ZhunBeiBaoGuo").category(category);
  // front() needs at least one row, so an empty category leaves here with 0, the same value that
  // marks an empty slot.
  if (rows.empty()) return 0;
  long long best = rt::jint(rows.front(), "id");
  for (const Json& r : rows)
    if (better(rt::jint(r, "id"), best)) best = rt::jint(r, "id");
  return best;
}
long long highest(int category) { return pickId(category, [](long long a, long long b) { return a > b; }); }
long long lowest(int category) { return pickId(category, [](long long a, long long b) { return a < b; }); }
// The comparison never holds, so the starting row stays: for ids 5, 9, 2 this gives 5, where
// highest() gives 9 and lowest() 2.
long long first(int category) { return pickId(category, [](long long, long long) { return false; }); }
}  // namespace

ZhunBeiBaoGuo& ZhunBeiBaoGuo::getInstance() { return rt::instanceOf<ZhunBeiBaoGuo>(); }

ZhunBeiBaoGuo::ZhunBeiBaoGuo() { name = "ZhunBeiBaoGuo"; }

// Slots count from 1. Every value other than 1 to 3 lands on slot 4, so callers must pass a valid
// number; chosen() checks the range before it comes here.
long long& ZhunBeiBaoGuo::slotId(int slot) {
  switch (slot) {
    case 1: return set_now_1;
    case 2: return set_now_2;
    case 3: return set_now_3;
    default: return set_now_4;
  }
}

long long ZhunBeiBaoGuo::chosen(int slot) const {
  // The cast only lets a const method reuse the switch in slotId(); the id is read and not
  // changed.
  return slot >= 1 && slot <= kSlots ? const_cast<ZhunBeiBaoGuo*>(this)->slotId(slot) : 0;
}

void ZhunBeiBaoGuo::show(rt::DisplayObjectContainer& parent) {
  // The clips are built at the first opening and kept for later ones, so the pointers are looked
  // up once.
  if (!mc_) {
    mc_ = LoadSwf::Instance().getSwfElement("ZBBG_MC");
    addChild(mc_);
    for (int s = 0; s < kSlots; ++s) {
      slotClips_[static_cast<size_t>(s)] = rt::child<rt::Sprite>(mc_.get(), kClips[s]);
      holders_[static_cast<size_t>(s)] = rt::child<rt::Sprite>(slotClips_[static_cast<size_t>(s)], "mcc");
    }
    super_speed_ = rt::child<rt::Sprite>(mc_.get(), "super_speed");
  }
  // Off while the dialog is open; clickClose() switches it on again, whatever it was before.
  GameGlobals::isString = false;
  // Both scopes are emptied before wiring, so showing the dialog again does not make one click run
  // twice.
  open_.clear();
  pick_.clear();
  for (int s = 1; s <= kSlots; ++s)
    ScreenKit::wireClick(open_, *slotClips_[static_cast<size_t>(s - 1)], [this, s] { clickSlot(s); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(mc_.get(), "close_mc"), [this] { clickClose(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(mc_.get(), "close_bt"), [this] { clickClose(); });
  ScreenKit::wireClick(open_, *rt::child<rt::Sprite>(mc_.get(), "help_bt"), [this] { clickHelp(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(mc_.get(), "set_all_low"), [this] { clickSetAllLow(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(mc_.get(), "set_all_high"), [this] { clickSetAllHigh(); });
  ScreenKit::wireSilent(open_, *super_speed_, [this] { clickSuperSpeed(); });
  parent.addChild(ptr());
  ScreenKit::slideIn(open_, *this, 0);

  const Json& record = SignedIn::record();
  const Json& info = rt::jget(record, "info");
  // The button is hidden only when `curBaby` is 1 and the level is below 12: level 11 hides it,
  // level 12 shows it, and with another `curBaby` the level does not matter.
  super_speed_->visible = rt::jint(info, "curBaby") != 1 || rt::jint(rt::jget(record, "playerInfo"), "lv") >= kMultiTripLevel;
  const Json& bag = rt::jget(record, "playerBag");
  for (int s = 1; s <= kSlots; ++s) {
    // `loaded_` keeps the ids as they were at opening, the base that clickClose() compares with.
    loaded_[static_cast<size_t>(s - 1)] = rt::jint(bag, kFields[s - 1]);
    setSlot(s, loaded_[static_cast<size_t>(s - 1)]);
  }
}

// Changes the slot and its picture only; nothing is stored or sent from here. The old picture is
// removed first, so id 0 leaves the holder empty.
void ZhunBeiBaoGuo::setSlot(int slot, long long id) {
  slotId(slot) = id;
  if (!mc_) return;
  rt::Sprite* holder = holders_[static_cast<size_t>(slot - 1)];
  holder->removeChildren();
  if (id != 0) holder->addChild(GameGlobals::creatBitMap("T_" + std::to_string(id), 100, 83));
}

void ZhunBeiBaoGuo::clickSlot(int slot) {
  // onPick() is not told the slot by its event, so the slot is remembered here for it.
  nowSlot_ = slot;
  CangKu& bag = CangKu::getInstance();
  pick_.clear();
  bag.showAndNoSelect(*this, slot - 1);
  bag.markChosen(chosen(slot));
  pick_.on<GameEvent>(bag, GameEvent::SELECK_THING, [this](GameEvent& e) { onPick(e); });
  pick_.listen(bag, GameEvent::CLOSE, [this](rt::Event&) { pick_.clear(); });
}

void ZhunBeiBaoGuo::onPick(GameEvent& e) {
  long long id = rt::jint(e.data);
  // When the event's two values are equal the slot is emptied instead of filled: `data` 31 with
  // `dataI` 31 gives 0, while 31 with 0 puts 31 in the slot.
  setSlot(nowSlot_, rt::looseEquals(e.data, e.dataI) ? 0 : id);
  // The pick's listeners go before the picker closes, so its CLOSE finds no listener of this pick.
  pick_.clear();
  CangKu::getInstance().close();
}

void ZhunBeiBaoGuo::clickSetAllLow() {
  // All four slots are emptied first, and only food and map are filled again: the horse and the
  // amulet stay empty. A category without rows leaves its slot at 0.
  for (int s = 1; s <= kSlots; ++s) setSlot(s, 0);
  setSlot(1, lowest(BagCategory::kFood));
  setSlot(2, first(BagCategory::kMaps));
}

void ZhunBeiBaoGuo::clickSetAllHigh() {
  // Unlike the low setting, nothing is emptied beforehand: a category without rows gives 0, fails
  // the test and leaves the slot's present choice alone.
  if (long long id = highest(BagCategory::kFood)) setSlot(1, id);
  if (long long id = highest(BagCategory::kHorses)) setSlot(3, id);
  if (long long id = first(BagCategory::kMaps)) setSlot(2, id);
  if (long long id = highest(BagCategory::kCharms)) setSlot(4, id);
}

void ZhunBeiBaoGuo::clickClose() {
  // A second call after the dialog has left does nothing, so the choice is not compared or sent
  // again.
  if (!isOpen()) return;
  GameGlobals::isString = true;
  open_.clear();
  // The picker can leave without CLOSE (through its buy button): its listeners go here.
  pick_.clear();
  // The guide closes the dialog by itself; a picker left open inside it goes with it.
  CangKu& bag = CangKu::getInstance();
  if (bag.parent() == this) bag.close();
  removeFromParent();
  bool changed = false;
  // Only the final ids count: a thing taken out and put back in the same slot is no change, and no
  // request goes out.
  for (int s = 1; s <= kSlots; ++s) changed = changed || slotId(s) != loaded_[static_cast<size_t>(s - 1)];
  if (!changed) return;
  Json fields = Json::object();
  for (int s = 1; s <= kSlots; ++s) {
    // All four ids are sent, even when one slot changed, with 0 for an empty slot.
    fields[kFields[s - 1]] = slotId(s);
    loaded_[static_cast<size_t>(s - 1)] = slotId(s);
  }
  // The store is written before the request and the reply is ignored, so the next show() reads the
  // new choice without waiting for the server.
  SignedIn::store("ZhunBeiBaoGuo::clickClose").data["playerBag"] = fields;
  HttpQQ::toRequest(HttpQQ::UserBag, [](const Json&) {}, fields);
}

void ZhunBeiBaoGuo::clickHelp() { DianJiBangZhu::getInstance().show(*GameGlobals::top, kHelpPage); }

void ZhunBeiBaoGuo::clickSuperSpeed() { ChaoJiJiaSu::getInstance().show(*GameGlobals::top); }
