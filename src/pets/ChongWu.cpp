/*
 * Drives five list boxes over one pet store: tab n shows boxes_[n - 1], and the fill methods
 * redraw a box from pets::info(). Row taps arrive as GameEvents at clickRow(), which picks the
 * handler by the kind of row; most handlers ask first, then send a command. The reply method
 * writes the store and only then refills the list, because the fill methods read nothing but the
 * store. showTab() swaps the visible box and rewrites the count text, so replies that change that
 * count and call it do so after their store update.
 */
#include "pets/ChongWu.h"

#include <string>

#include "Item/PetBox.h"
#include "Item/PetItem.h"
#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "events/ShiJianCraftCards.h"
#include "gdata/LocalData.h"
#include "gevent/GameEvent.h"
#include "inventory/ShiYongDaoJu.h"
#include "pets/ChongWuXinXi.h"
#include "pets/PetStore.h"
#include "platform/Fields.h"
#include "utils/GameGlobals.h"
#include "utils/ReplyFields.h"

using rt::Json;
using message_box::ask;
using message_box::say;

namespace {

constexpr int kHelpPage = 37;

// The amount is one field of a "_"-separated config value. Callers read it once per prompt and
// pass it on to the reply, so the coins taken off are the ones the player was shown.
long long price(const char* key) { return rt::fieldInt(GameGlobals::getKeyByConf("pet_conf", key), "_", 2); }

}  // namespace

ChongWu& ChongWu::getInstance() { return rt::instanceOf<ChongWu>(); }

ChongWu::ChongWu() {
  name = "ChongWu";
  mc_ = LoadSwf::Instance().getSwfElement("CWJM_MC");
  addChild(mc_);
  ScreenKit::stretchTall(*rt::child<rt::DisplayObject>(mc_.get(), "bg"));
  for (int i = 0; i < 5; ++i) s_[static_cast<size_t>(i)] = rt::child<rt::MovieClip>(mc_.get(), "s_" + std::to_string(i + 1));
  content_ = rt::child<rt::DisplayObjectContainer>(mc_.get(), "content");
  add_mc_ = rt::child<rt::MovieClip>(mc_.get(), "add_mc");
  back_ = rt::child<rt::DisplayObject>(mc_.get(), "back");
  help_bt_ = rt::child<rt::DisplayObject>(mc_.get(), "help_bt");
  // The boxes are made here and not in show(), which lets setData() fill them before the first
  // opening.
  for (auto& b : boxes_) b = std::make_shared<PetBox>();
  for (auto* s : s_) s->gotoAndStop(1);
}

void ChongWu::show(rt::DisplayObjectContainer& parent, int select) {
  // Clears the last opening's handlers first; they are all wired again below, and without this
  // they would pile up.
  open_.clear();
  parent.addChild(ptr());
  ScreenKit::slideIn(open_, *this, 0);
  picker_ = select > 0;
  for (int i = 0; i < 5; ++i) ScreenKit::wireSilent(open_, *s_[static_cast<size_t>(i)], [this, i] { clickTab(i + 1); });
  open_.on<rt::MouseEvent>(*add_mc_, rt::MouseEvent::CLICK, [this](rt::MouseEvent& e) { clickBuy(e); });
  ScreenKit::wireSilent(open_, *back_, [this] { clickBack(); });
  ScreenKit::wireSilent(open_, *help_bt_, [this] { clickHelp(); });
  for (auto& b : boxes_)
    for (const char* type : {GameEvent::CLICK_USE, GameEvent::CLICK_THIS})
      open_.on<GameEvent>(*b, type, [this, type](GameEvent& e) { clickRow(type, e.data, e.dataI, e.dataII); });
  // The pools keep counting between openings: only a rebuild (setData, a pool reply) refills them.
  fillPets();
  fillEggs();
  if (!shown_) fillPools();
  shown_ = true;
  fillBooksAndItems();
  // A picker opens on the tab it asks for. With 0, or with a number above 5, the last tab stays;
  // in the second case the screen is still a picker, with its tabs locked.
  showTab(picker_ && select <= 5 ? select : tab_);
}

void ChongWu::clickBack() {
  open_.clear();
  removeFromParent();
}

void ChongWu::setData() {
  fillPets();
  fillEggs();
  fillPools();
  fillBooksAndItems();
}

void ChongWu::fillBooksAndItems() {
  boxes_[3]->ceartBookListBox(rt::jget(pets::info(), "pet_book"));
  boxes_[4]->ceartItemListBox(rt::jget(pets::info(), "pet_item"));
}

void ChongWu::fillPets() {
  const Json& list = rt::jget(pets::info(), "pet_list");
  boxes_[0]->ceartPetListBox(rt::jint(list, "num"), rt::jget(list, "data"), rt::jget(list, "take"));
}
void ChongWu::fillEggs() { boxes_[1]->ceartEggListBox(rt::jget(pets::info(), "pet_egg")); }
void ChongWu::fillPools() {
  const Json& hatch = rt::jget(pets::info(), "pet_hatch");
  boxes_[2]->ceartPetHatchListBox(rt::jint(hatch, "num"), rt::jget(hatch, "data"));
}

void ChongWu::clickTab(int n) {
  if (picker_ || n == tab_) return;
  ScreenKit::clickSound();
  // Only a tap away from the pools stops their count; a close or a picker's opening leaves it.
  if (tab_ == 3) boxes_[2]->stopTimeDown();
  showTab(n);
}

void ChongWu::showTab(int n) {
  // Anything outside 1-5 falls back to tab 1, which keeps the array indexes below in range.
  if (n < 1 || n > 5) n = 1;
  // The old tab is reset before the new one is lit. When n is already the current tab, as after a
  // purchase on it, the reverse order would leave it unlit.
  s_[static_cast<size_t>(tab_ - 1)]->gotoAndStop(1);
  content_->removeChildren();
  content_->addChild(boxes_[static_cast<size_t>(n - 1)]);
  s_[static_cast<size_t>(n - 1)]->gotoAndStop(2);
  add_mc_->gotoAndStop(n);
  tab_ = n;
  // Looked up after add_mc_ has moved to its new frame, and again on each call, because the frame
  // decides which children exist. A frame without the text gives null, which both uses below
  // check.
  auto* num = dynamic_cast<rt::TextField*>(add_mc_->getChildByName("num"));
  const Json& info = pets::info();
  if (n == 1 && num) {
    const Json& list = rt::jget(info, "pet_list");
    num->setText("饲养数量:" + std::to_string(pets::entries(rt::jget(list, "data"))) + "/" + rt::jstr(rt::jget(list, "num")));
  }
  if (n == 3) {
    const Json& hatch = rt::jget(info, "pet_hatch");
    if (num) num->setText("孵化数量:" + std::to_string(pets::entries(rt::jget(hatch, "data"))) + "/" + rt::jstr(rt::jget(hatch, "num")));
    // Runs on each showing of the pools, also when a reply calls showTab(3) while they are already
    // in view.
    boxes_[2]->startTimeDown();
  }
}

void ChongWu::clickHelp() {
  ScreenKit::clickSound();
  DianJiBangZhu::getInstance().show(*GameGlobals::top, kHelpPage);
}

// ----- buying a nest or a pool -----

void ChongWu::clickBuy(rt::MouseEvent& e) {
  auto* target = dynamic_cast<rt::DisplayObject*>(e.target);
  bool onBuy = false;
  // The tap may land on a child inside the button, so the walk goes up from the target until it
  // meets buy_bt or reaches add_mc_. A tap elsewhere on the strip buys nothing.
  for (auto* o = target; o && o != add_mc_; o = o->parent())
    if (o->name == "buy_bt") onBuy = true;
  if (!onBuy || picker_) return;
  const Json& info = pets::info();
  if (tab_ == 1) {
    long long p = price("pet_num");
    // The prompt names the next nest: with 3 open it asks about number 4.
    ask("开通第" + std::to_string(rt::jint(rt::jget(info, "pet_list"), "num") + 1) + "个宠物巢穴需要铜钱" + std::to_string(p) +
            "，确定吗？",
        open_.guard([this, p] {
          HttpQQ::toRequest(HttpQQ::PetAddHome, open_.guard([this, p](const Json& d) { PetAddHome(d, p); }));
        }));
  } else if (tab_ == 3) {
    long long p = price("pet_hatch_num");
    ask("开通第" + std::to_string(rt::jint(rt::jget(info, "pet_hatch"), "num") + 1) + "个宠物孵化池需要铜钱" +
            std::to_string(p) + "，确定吗？",
        open_.guard([this, p] {
          HttpQQ::toRequest(HttpQQ::PetAddHatch, open_.guard([this, p](const Json& d) { PetAddHatch(d, p); }));
        }));
  }
}

void ChongWu::PetAddHome(const Json& data, long long p) {
  const char* who = "ChongWu::PetAddHome";
  say("恭喜，巢穴已开通，您可以多居住一只宠物啦");
  // A reply without the count of nests keeps the stored count.
  if (replies::carriesNumber(data, "num")) pets::section(who, "pet_list")["num"] = rt::jint(data, "num");
  fillPets();
  // Besides bringing the nests into view, this rewrites the count text from the num stored above,
  // so it has to follow that write.
  showTab(1);
  pets::addCoin(who, -p);
}

void ChongWu::PetAddHatch(const Json& data, long long p) {
  const char* who = "ChongWu::PetAddHatch";
  say("恭喜，孵化池已开通，您每次可以多孵化一只宠物啦");
  if (replies::carriesNumber(data, "num")) pets::section(who, "pet_hatch")["num"] = rt::jint(data, "num");
  fillPools();
  showTab(3);
  pets::addCoin(who, -p);
}

// ----- the rows -----

void ChongWu::clickRow(const char* type, const Json& kind, const Json& dataI, const Json& dataII) {
  std::string k = rt::jstr(kind);
  if (k == "PetInfoItem") {
    // This compares pointers, not text. It works because show() hands on the GameEvent constants
    // themselves; a caller with its own copy of the string would land in the else branch.
    if (type == GameEvent::CLICK_THIS) clickPet(dataI);
    else clickUpDown(dataI, rt::jint(dataII));
  } else if (k == "PetEggItem") {
    clickHatch(dataI);
  } else if (k == "PetEggHatchItem") {
    clickPool(rt::jint(dataI), rt::jint(dataII));
  } else if (k == "PetBookItem") {
    GameEvent ev(GameEvent::CLICK_STUDY, dataI);
    dispatchEvent(ev);
  } else if (k == "PetItem") {
    clickItem(dataI);
  }
}

void ChongWu::clickPet(const Json& pet) {
  if (ChongWuXinXi::isSelectPet) {
    GameEvent ev(GameEvent::SELECK_THING, pet);
    dispatchEvent(ev);
    return;
  }
  ChongWuXinXi::getInstance().show(*GameGlobals::top, pet);
}

void ChongWu::clickUpDown(const Json& pet, long long frame) {
  // The id is copied out of the row's data because the prompt and the request use it after this
  // call has returned.
  Json id = rt::jget(pet, "id");
  if (frame == 2) {
    ask("是否上阵该宠物，如果当前角色已上阵宠物，将会被替换，确定吗？", open_.guard([this, id] {
          HttpQQ::toRequest(HttpQQ::PetTakeOn, open_.guard([this](const Json& d) { PetTake(d, "上阵成功"); }), {{"id", id}});
        }));
  } else {
    ask("确定要下阵该宠物吗，下阵后宠物将不会参于战斗哦，确定吗？", open_.guard([this, id] {
          HttpQQ::toRequest(HttpQQ::PetTakeOff, open_.guard([this](const Json& d) { PetTake(d, "宠物已下阵"); }), {{"id", id}});
        }));
  }
}

void ChongWu::PetTake(const Json& data, const char* message) {
  // A take that is no map puts no pet in battle.
  pets::section("ChongWu::PetTake", "pet_list")["take"] = data.is_object() ? data : Json::object();
  say(message);
  fillPets();
}

void ChongWu::clickHatch(const Json& quality) {
  // One text serves as the star sent and as the key of the egg count reduced in PetHatchEgg(), so
  // the egg taken off is of the quality that was sent.
  std::string q = rt::jstr(quality);
  ask("确定开始孵化" + GameGlobals::word(GameGlobals::colorTxts, quality) + "宠物蛋吗？", open_.guard([this, q] {
        HttpQQ::toRequest(HttpQQ::PetHatchEgg, open_.guard([this, q](const Json& d) { PetHatchEgg(d, q); }), {{"star", q}});
      }));
}

void ChongWu::PetHatchEgg(const Json& data, const std::string& quality) {
  const char* who = "ChongWu::PetHatchEgg";
  const Json& hatch = rt::jget(data, "hatch");
  // Checked before the first write: a reply without usable pools leaves the clock, the pools and
  // the egg count as they were.
  if (!hatch.is_object() || !pets::isMap(rt::jget(hatch, "data"))) return;
  pets::setServerTime(who, rt::jget(data, "time"));
  say("宠物蛋已经开始孵化，孵化完成后记得过来领取宠物哦");
  pets::setPools(who, hatch);
  fillPools();
  showTab(3);
  // The egg is taken off the stored count here, not read from the reply, and fillEggs() has to
  // come after it to show the lower number.
  pets::takeCount(who, "pet_egg", quality, 1);
  fillEggs();
}

void ChongWu::clickPool(long long pos, long long frame) {
  // Frame 2 collects at once, as nothing is lost by it. Any other frame means giving up the egg,
  // which asks first.
  if (frame == 2) {
    HttpQQ::toRequest(HttpQQ::PetHatchGet, open_.guard([this](const Json& d) { PetHatchGet(d); }), {{"pos", pos}});
    return;
  }
  ask("舍弃后宠物蛋将遭到损坏，不可再进行孵化哦！您确定要舍弃该宠物蛋吗？", open_.guard([this, pos] {
        HttpQQ::toRequest(HttpQQ::PetHatchStop, open_.guard([this](const Json& d) { PetHatchStop(d); }), {{"pos", pos}});
      }));
}

void ChongWu::PetHatchGet(const Json& data) {
  const char* who = "ChongWu::PetHatchGet";
  const Json& hatch = rt::jget(data, "hatch");
  const Json& home = rt::jget(data, "home");
  // A reply whose maps are no maps changes nothing: the pool stays ready to collect.
  if (!hatch.is_object() || !pets::isMap(rt::jget(hatch, "data")) || !home.is_object() ||
      !pets::isMap(rt::jget(home, "data")) || !rt::jget(data, "info").is_object())
    return;
  // The pools and the nests both change: the collected pet leaves the first and appears in the
  // second, so both sections are stored and both lists redrawn.
  pets::setPools(who, hatch);
  fillPools();
  ShiJianCraftCards::showGetPet(*GameGlobals::top, rt::jget(data, "info"));
  Json& list = pets::section(who, "pet_list");
  if (replies::carriesNumber(home, "num")) list["num"] = rt::jint(home, "num");
  const Json& kept = rt::jget(home, "data");
  // Kept data that passed isMap() but is not an object is stored as an empty map, so pet_list data
  // is always an object after this.
  list["data"] = kept.is_object() ? kept : Json::object();
  fillPets();
}

void ChongWu::PetHatchStop(const Json& data) {
  // Here the reply itself is the pools section, with no "hatch" key around it as in the other two
  // pool replies. If setPools() refuses it, nothing is redrawn and no message appears.
  if (!pets::setPools("ChongWu::PetHatchStop", data)) return;
  fillPools();
  say("您已舍弃宠物蛋，现在可以孵化新的宠物了");
}

void ChongWu::clickItem(const Json& id) {
  long long count = rt::jint(rt::jget(pets::info(), "pet_item"), rt::jstr(id));
  // All five lists are refilled after a use, since this screen does not track which of them the
  // item touched. The callback is not tied to open_, so it also runs when the screen has been
  // closed meanwhile.
  ShiYongDaoJu::getInstance().show(*GameGlobals::top, 9, id, count, {}, [this](const Json&) { setData(); });
}
