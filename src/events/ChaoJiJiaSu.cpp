/*
 * Lets the player fill four slots from the bag and send 2, 5 or 10 trips in one request. A slot
 * tap opens the bag, onPick writes the choice through setSlot, and clickGo checks the slots before
 * sending. open_ holds the screen's taps and pick_ the listeners of one bag visit, both cleared by
 * show; the reply waits in trips_, which show and clickBack leave alone, so closing the screen
 * does not cancel it.
 */
#include "events/ChaoJiJiaSu.h"

#include <string>

#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "events/SaoDangJiangLi.h"
#include "events/ZhunBeiBaoGuo.h"
#include "gevent/GameEvent.h"
#include "inventory/CangKu.h"
#include "utils/GameGlobals.h"

using rt::Json;

namespace {
// Both lists run in slot order and are read at slot - 1: slot 3 is 马匹 in messages and horse in the
// request.
const char* const kNames[] = {"食物", "地图", "马匹", "护身符"};
const char* const kFields[] = {"food", "map", "horse", "amulet"};
const int kTrips[] = {2, 5, 10};
}  // namespace

ChaoJiJiaSu& ChaoJiJiaSu::getInstance() { return rt::instanceOf<ChaoJiJiaSu>(); }

ChaoJiJiaSu::ChaoJiJiaSu() { name = "ChaoJiJiaSu"; }

void ChaoJiJiaSu::show(rt::DisplayObjectContainer& parent) {
  if (!mc_) {
    mc_ = LoadSwf::Instance().getSwfElement("CJJS_MC");
    addChild(mc_);
    ScreenKit::stretchTall(*rt::child<rt::DisplayObject>(mc_.get(), "bg"));
    for (int s = 1; s <= kSlots; ++s)
      slotClips_[static_cast<size_t>(s - 1)] = rt::child<rt::Sprite>(mc_.get(), "set_mc" + std::to_string(s));
  }
  GameGlobals::isString = false;
  // The same instance is shown again and again, so the earlier showing's listeners go first;
  // otherwise one tap would run its handler twice.
  open_.clear();
  pick_.clear();
  parent.addChild(ptr());
  ScreenKit::slideIn(open_, *this, 0);
  emptySlots();
  for (int s = 1; s <= kSlots; ++s) {
    // The slot's number is the last character of its clip's name.
    rt::Sprite* clip = slotClips_[static_cast<size_t>(s - 1)];
    int n = clip->name.back() - '0';
    ScreenKit::wireClick(open_, *clip, [this, n] { clickSlot(n); });
  }
  for (int b = 0; b < 3; ++b) {
    int trips = kTrips[b];
    ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(mc_.get(), "super_go" + std::to_string(b + 1)),
                          [this, trips] { clickGo(trips); });
  }
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(mc_.get(), "back"), [this] { clickBack(); });
}

// An id of 0 marks the slot empty: no count, no picture.
void ChaoJiJiaSu::setSlot(int slot, long long id, long long num) {
  ids_[static_cast<size_t>(slot - 1)] = id;
  nums_[static_cast<size_t>(slot - 1)] = num;
  rt::Sprite* clip = slotClips_[static_cast<size_t>(slot - 1)];
  rt::child<rt::TextField>(clip, "num_txt")->setText(id != 0 ? "x" + std::to_string(num) : "");
  rt::Sprite* holder = rt::child<rt::Sprite>(clip, "mcc");
  holder->removeChildren();
  if (id != 0) holder->addChild(GameGlobals::creatBitMap("T_" + std::to_string(id), 100, 83));
}

void ChaoJiJiaSu::emptySlots() {
  for (int s = 1; s <= kSlots; ++s) setSlot(s, 0, 0);
}

void ChaoJiJiaSu::clickSlot(int slot) {
  if (slot < 1 || slot > kSlots) return;
  nowSlot_ = slot;
  CangKu& bag = CangKu::getInstance();
  // A bag visit that ended without a pick may have left its listeners, and a second set would
  // handle one pick twice, filling the slot and emptying it again.
  pick_.clear();
  bag.showSuperSpeedSelectMc(*GameGlobals::top, slot - 1);
  pick_.on<GameEvent>(bag, GameEvent::SELECK_THING, [this](GameEvent& e) { onPick(e); });
  pick_.listen(bag, GameEvent::CLOSE, [this](rt::Event&) { pick_.clear(); });
}

void ChaoJiJiaSu::onPick(GameEvent& e) {
  // A pick on a filled slot empties it, whatever was picked.
  if (slotId(nowSlot_) != 0) setSlot(nowSlot_, 0, 0);
  else setSlot(nowSlot_, rt::jint(e.data), rt::jint(e.dataII));
  // Listeners go before the bag closes, so a CLOSE raised by that call finds none here.
  pick_.clear();
  CangKu::getInstance().close();
}

void ChaoJiJiaSu::clickGo(int trips) {
  auto say = [](const std::string& txt) { TiShi::getInstance().show(txt, true, false); };
  // The account without a month card has the server's empty map, a list.
  if (!GameGlobals::month_card.is_object()) return say("您需要先购买月卡才能使用该功能哦！");
  // The first failing slot decides the message. With 5 trips, 3 food in slot 1 gives 食物不足5个; slots
  // 3 and 4 may stay empty and are then sent as id 0.
  for (int s = 1; s <= kSlots; ++s) {
    if (slotId(s) != 0 && slotNum(s) < trips)
      return say(std::string(kNames[s - 1]) + "不足" + std::to_string(trips) + "个");
    if (slotId(s) == 0 && s <= 2) return say("食物和地图为出游的必备道具哦!");
  }
  num_ = trips;
  Json fields = Json::object();
  for (int s = 1; s <= kSlots; ++s) fields[kFields[s - 1]] = slotId(s);
  fields["num"] = trips;
  HttpQQ::toRequest(HttpQQ::SuperTravel, trips_.guard([this, trips](const Json& data) { SuperTravel(data, trips); }), fields);
}

void ChaoJiJiaSu::SuperTravel(const Json& data, int trips) {
  // The account load books what the trips used and brought, open or not; the list of
  // awards and the emptied slots belong to the open screen.
  if (isOpen()) SaoDangJiangLi::getInstance().show(*GameGlobals::top, data, "出游" + std::to_string(trips) + "次", trips, 1);
  SignedIn::shell("ChaoJiJiaSu::SuperTravel").loadUserInfo();
  if (isOpen()) emptySlots();
}

void ChaoJiJiaSu::clickBack() {
  if (!isOpen()) return;
  open_.clear();
  // Drops an open pick too, so a late choice in the bag cannot fill a slot of the closed screen.
  pick_.clear();
  ZhunBeiBaoGuo::getInstance().show(*GameGlobals::top);
  removeFromParent();
}
