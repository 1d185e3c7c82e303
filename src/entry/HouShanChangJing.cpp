/*
 * Runs a draggable scene whose taps either open another screen or send an event asking for a scene
 * change. build() looks up the art once, show() wires the taps into open_ and close() drops them
 * together. What is drawn and what a tap allows both come from sceneStore(), read afresh at each
 * use, so setState() needs no arguments and does not depend on the listeners.
 */
#include "entry/HouShanChangJing.h"

#include <string>

#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "gevent/GameEvent.h"
#include "martial/TianJi.h"
#include "pets/MengRuJiangHuCWRK.h"
#include "utils/GameGlobals.h"
#include "utils/GameSound.h"

namespace {
constexpr int kTombLevel = 8;
constexpr int kPetMapLevel = 10;
constexpr long long kTravelling = 1, kTraining = 4;

// The refusal for a level that is too low: the message carries a button that sends the child on an
// outing, the way to gain levels.
void offerOuting(const std::string& text) {
  TiShi::getInstance().show(text, true, false, {}, {}, "前往出游升级", [] {
    SignedIn::shell("HouShanChangJing::offerOuting").goOut();
  });
}

long long level() { return rt::jint(rt::jget(sceneStore(), "playerInfo"), "lv"); }
}  // namespace

// The constructor is private, so a caller gets the scene only after build() has filled its
// pointers.
std::shared_ptr<HouShanChangJing> HouShanChangJing::create() {
  auto s = std::shared_ptr<HouShanChangJing>(new HouShanChangJing());
  s->build();
  return s;
}

HouShanChangJing::HouShanChangJing() { name = "HouShanChangJing"; }

void HouShanChangJing::build() {
  mc_ = LoadSwf::Instance().getSwfElement("HSCJ_MC");
  addChild(mc_);
  bg_ = rt::child<rt::Sprite>(mc_.get(), "bg");
  room_bt_ = rt::child<rt::MovieClip>(bg_, "room_bt");
  export_bt_ = rt::child<rt::MovieClip>(bg_, "export_bt");
  for (int k = 1; k <= kPetMaps; ++k)
    chongwu_bt_[k - 1] = rt::child<rt::MovieClip>(bg_, "chongwu_bt" + std::to_string(k));
  tianJi_ = rt::child<rt::MovieClip>(bg_, "tianJi");
  tianJiShi_ = rt::child<rt::MovieClip>(bg_, "tianJiShi");
  figures_ = std::make_unique<ChildFigures>(rt::child<rt::MovieClip>(bg_, "say_mc"));
  figures_->addSpot(rt::child<rt::MovieClip>(bg_, "state_4"), 3, {676, 618});
  figures_->addSpot(rt::child<rt::MovieClip>(bg_, "state_4_4"), 3, {107, 571});
  ScreenKit::stretchTall(*bg_);
  drag.attach(*this);
}

void HouShanChangJing::show() {
  shown_ = true;
  drag.setEnabled(true);
  // The last argument is asked at the time of the tap, so it sees whether that very gesture became
  // a drag.
  ScreenKit::wireSilent(open_, *room_bt_, [this] { clickRoom(); }, [this] { return drag.isTuo; });
  ScreenKit::wireSilent(open_, *export_bt_, [this] { clickExport(); }, [this] { return drag.isTuo; });
  // Maps count from 1 and the array from 0; k is captured by value because each button must keep
  // its own number.
  for (int k = 1; k <= kPetMaps; ++k) ScreenKit::wireSilent(open_, *chongwu_bt_[k - 1], [this, k] { clickPetMap(k); }, [this] { return drag.isTuo; });
  ScreenKit::wireSilent(open_, *tianJi_, [this] { clickTianJi(); }, [this] { return drag.isTuo; });
  ScreenKit::wireSilent(open_, *tianJiShi_, [this] { clickTianJiShi(); }, [this] { return drag.isTuo; });
  figures_->wire(open_, [this] { return drag.isTuo; });
  setState();
}

void HouShanChangJing::close() {
  shown_ = false;
  open_.clear();
  drag.setEnabled(false);
}

void HouShanChangJing::setState() {
  // Only state 4 gives 0; any other state gives -1.
  figures_->redraw([](long long state) { return state == kTraining ? 0 : -1; });
  // One flag drives both, so exactly one of the sage and his stone is visible.
  bool away = rt::jint(rt::jget(sceneStore(), "tianji")) == 0;
  tianJi_->visible = !away;
  tianJiShi_->visible = away;
}

void HouShanChangJing::clickRoom() {
  GameSound::playOnceSound("sound_jrhs", 0.2);
  dispatchEvent(GameEvent(GameEvent::GO_TO_ROOM));
}

void HouShanChangJing::clickExport() {
  // The level is tested before the state: level 7 gets the outing offer whatever the child is
  // doing, level 8 in state 1 or 4 gets the notice, and level 8 in another state goes through.
  if (level() < kTombLevel) return offerOuting("探险途中危险重重，请提升至8级再来");
  long long state = rt::jint(rt::jget(sceneStore(), "state"));
  if (state == kTravelling || state == kTraining) {
    TiShi::getInstance().show("您的娃已外出，请等他回来后再开始探险！ ", true, false);
    return;
  }
  dispatchEvent(GameEvent(GameEvent::GO_TO_Export));
}

void HouShanChangJing::clickPetMap(int map) {
  ScreenKit::clickSound();
  if (level() < kPetMapLevel) return offerOuting("前路太过凶险，请将等级提升至10级");
  MengRuJiangHuCWRK::getInstance().show(*GameGlobals::top, map);
}

void HouShanChangJing::clickTianJi() {
  ScreenKit::clickSound();
  const rt::Json& info = rt::jget(sceneStore(), "info");
  // With several children the player must first confirm which one learns; curBaby is the key of
  // that child in babysInfo, from which the nickname is taken.
  if (rt::jint(info, "babysNum") <= 1) {
    TianJi::getInstance().show(*GameGlobals::top);
    return;
  }
  std::string cur = rt::jstr(info, "curBaby");
  std::string nickname = rt::jstr(rt::jget(rt::jget(info, "babysInfo"), cur), "nickname");
  TiShi::getInstance().show("当前少侠[" + nickname + "]将获得武学", true, true,
                            [] { TianJi::getInstance().show(*GameGlobals::top); });
}

void HouShanChangJing::clickTianJiShi() {
  TiShi::getInstance().show("天机老人云游ing\n只在此山中，云深不知处\n请您稍后再来拜访！", true, false);
}
