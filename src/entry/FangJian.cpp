/*
 * Builds the room scene once and wires it on entry. build() looks up the clips and makes the
 * figures and the guide; show() ties the taps to open_, enables dragging and fills the scene from
 * the store; close() undoes the wiring. The doors to other scenes leave as dispatched events,
 * while other objects open boxes or send requests whose replies update the store. Three scopes
 * split the lifetimes: open_ for the visit, riddle_ for the riddle's close event and chest_ for
 * the gem chest.
 */
#include "entry/FangJian.h"

#include <string>

#include "core/HengFuTiShi.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "entry/LianDan.h"
#include "events/ZhunBeiBaoGuo.h"
#include "gdata/LocalData.h"
#include "gevent/GameEvent.h"
#include "inventory/CangKuBaoShi.h"
#include "martial/CangJingGe.h"
#include "social/DaTi.h"
#include "social/MessageBoard.h"
#include "social/ShangCheng.h"
#include "utils/GameGlobals.h"
#include "utils/GameSound.h"

namespace {
constexpr double kGemBagDelayMs = 300;
constexpr int kFirstSpot = 11, kLastSpot = 20;  // the room's hiding places
}

std::shared_ptr<FangJian> FangJian::create() {
  auto s = std::shared_ptr<FangJian>(new FangJian());
  s->build();
  return s;
}

FangJian::FangJian() { name = "FangJian"; }

void FangJian::build() {
  mc_ = LoadSwf::Instance().getSwfElement("FJCJ_MC");
  addChild(mc_);
  bg_ = rt::child<rt::Sprite>(mc_.get(), "bg");
  forecourt_bt_ = rt::child<rt::MovieClip>(bg_, "forecourt_bt");
  mountain_bt_ = rt::child<rt::MovieClip>(bg_, "mountain_bt");
  refinRoomBt_ = rt::child<rt::MovieClip>(bg_, "refinRoomBt");
  ready_bt_ = rt::child<rt::MovieClip>(bg_, "ready_bt");
  speed_bt_ = rt::child<rt::MovieClip>(bg_, "speed_bt");
  chi_mc_ = rt::child<rt::MovieClip>(bg_, "chi_mc");
  box_ = rt::child<rt::MovieClip>(bg_, "box");
  cangJingGe_Bt_ = rt::child<rt::MovieClip>(bg_, "cangJingGe_Bt");
  lianDanBt_ = rt::child<rt::MovieClip>(bg_, "lianDanBt");
  dati_ = rt::child<rt::MovieClip>(bg_, "dati");
  ly_bt_ = rt::child<rt::MovieClip>(bg_, "ly_bt");
  zhaoCha_ = rt::child<rt::Sprite>(bg_, "zhaoCha");
  cat_ = rt::child<rt::Sprite>(bg_, "cat");
  cat_you_ = rt::child<rt::DisplayObject>(cat_, "you");
  cat_mcc_ = rt::child<rt::MovieClip>(cat_, "mcc");

  figures_ = std::make_unique<ChildFigures>(rt::child<rt::MovieClip>(bg_, "say_mc"));
  // The order fixes the indexes that setState() returns: the first spot added is 0, for state 2,
  // and the second is 1, for state 3.
  figures_->addSpot(rt::child<rt::MovieClip>(bg_, "state_2"), 1, {646, 362});
  figures_->addSpot(rt::child<rt::MovieClip>(bg_, "state_3"), 2, {862, 594});
  guide_ = std::make_unique<FangJianYinDao>(*this);

  chi_mc_->visible = false;
  chi_mc_->buttonMode = true;
  box_->buttonMode = true;
  box_->gotoAndStop(1);
  ScreenKit::stretchTall(*bg_);
  drag.attach(*this);
  // Asked through a callback, so a later change of isMove takes effect without attaching again.
  drag.canDrag = [this](const rt::MouseEvent&) { return isMove; };
}

void FangJian::show() {
  shown_ = true;
  drag.setEnabled(true);
  // The second callback keeps the release that ends a drag of the room from counting as a tap on
  // whatever lies under the pointer. These listeners stay in open_ until close(), so each show()
  // is to be paired with a close().
  ScreenKit::wireSilent(open_, *forecourt_bt_, [this] { clickForecourt(); }, [this] { return drag.isTuo; });
  ScreenKit::wireSilent(open_, *mountain_bt_, [this] { clickMountain(); }, [this] { return drag.isTuo; });
  ScreenKit::wireSilent(open_, *refinRoomBt_, [this] { clickRefinRoom(); }, [this] { return drag.isTuo; });
  ScreenKit::wireSilent(open_, *ready_bt_, [this] { clickReady(); }, [this] { return drag.isTuo; });
  // The hourglass runs its own drag test, as the guide chain presses it too.
  ScreenKit::wireSilent(open_, *speed_bt_, [this] { clickSpeed(); });
  ScreenKit::wireSilent(open_, *chi_mc_, [this] { clickChi(); });
  ScreenKit::wireSilent(open_, *box_, [this] { clickBox(); }, [this] { return drag.isTuo; });
  ScreenKit::wireSilent(open_, *cangJingGe_Bt_, [this] { clickCangJingGe(); }, [this] { return drag.isTuo; });
  ScreenKit::wireSilent(open_, *lianDanBt_, [this] { clickLianDan(); }, [this] { return drag.isTuo; });
  ScreenKit::wireSilent(open_, *dati_, [this] { clickDati(); });
  ScreenKit::wireSilent(open_, *ly_bt_, [this] { clickLy(); }, [this] { return drag.isTuo; });
  figures_->wire(open_, [this] { return drag.isTuo; });

  setState();
  wireZhaoCha();
  const rt::Json& store = sceneStore();
  bool roomGuideDone = rt::jbool(rt::jat(rt::jget(store, "isNewPlayers"), 0));
  // Despite its name, entry 0 of isNewPlayers is read as the room guide being done. The prompt
  // needs it true and the guided start below needs it false, so one entry never does both.
  if (roomGuideDone && rt::jbool(rt::jget(store, "isFirstReady"))) guide_->prompt();
  setFood();
  const rt::Json& task = rt::jget(rt::jget(store, "info"), "curGuideTask");
  if (!roomGuideDone && task.is_object() && rt::jint(task, "id") == 1 && rt::jint(task, "finish") == 0)
    guide_->start();
  setDati();
}

void FangJian::close() {
  shown_ = false;
  // chest_ is not cleared with the other two: its listener is what resets boxBusy_, and without it
  // the box would ignore every tap on the next visit.
  open_.clear();
  riddle_.clear();
  drag.setEnabled(false);
}

void FangJian::setState() {
  // A child in a state other than 2 or 3 gets -1 and is not drawn in the room.
  figures_->redraw([](long long state) { return state == 2 ? 0 : state == 3 ? 1 : -1; });
}

int FangJian::mealFrame(int hour) {
  // The windows are tested on the hour before: 13 to 15 o'clock becomes 12 to 14 and gives frame
  // 3, 19 to 21 gives frame 2. At 12 the value is 11 and at 0 it is -1, so both take frame 1.
  int h = hour - 1;
  if (h >= 12 && h <= 14) return 3;
  if (h >= 18 && h <= 20) return 2;
  return 1;
}

void FangJian::setFood() {
  if (rt::jint(rt::jget(sceneStore(), "has_speed_time")) == 1) {
    chi_mc_->visible = true;
    chi_mc_->gotoAndStop(mealFrame(rt::Runtime::get().localNow().hours));
  } else {
    chi_mc_->visible = false;
  }
}

void FangJian::hadeSay_mc() {
  if (figures_->sayShown()) figures_->hideSay();
}

void FangJian::startYindao() { guide_->startYindao(); }

// ----- doors -----

void FangJian::clickForecourt() {
  GameSound::playOnceSound("sound_qhcj", 0.5);
  dispatchEvent(GameEvent(GameEvent::GO_TO_Forecourt));
}

void FangJian::clickMountain() {
  GameSound::playOnceSound("sound_jrhs", 0.2);
  dispatchEvent(GameEvent(GameEvent::GO_TO_Mountain));
}

void FangJian::clickRefinRoom() {
  GameSound::playOnceSound("sound_qhcj", 0.5);
  dispatchEvent(GameEvent(GameEvent::GO_TO_RefinRoom));
}

void FangJian::clickReady() {
  ScreenKit::clickSound();
  ZhunBeiBaoGuo::getInstance().show(*GameGlobals::top);
}

void FangJian::clickCangJingGe() {
  GameSound::playOnceSound("sound_kxz", 0.3);
  CangJingGe::getInstance().show(*GameGlobals::top);
}

void FangJian::clickLianDan() { LianDan::getInstance().show(*GameGlobals::top); }

void FangJian::clickLy() {
  ScreenKit::clickSound();
  MessageBoard::getInstance().show(*GameGlobals::top);
}

void FangJian::clickDati() {
  ScreenKit::clickSound();
  DaTi& dati = DaTi::getInstance();
  // Drops a listener left by an earlier tap, so that one close of the riddle does not run
  // setDati() twice. Listening starts before show(), so a close cannot slip in between.
  riddle_.clear();
  riddle_.listen(dati, GameEvent::CLOSE, [this](rt::Event&) {
    riddle_.clear();
    setDati();
  });
  dati.show(*GameGlobals::top);
}

void FangJian::setDati() {
  if (rt::jbool(rt::jget(sceneStore(), "ankIsOk"))) {
    cat_you_->visible = false;
    cat_mcc_->gotoAndStop(1);
  } else {
    cat_you_->visible = true;
    cat_mcc_->gotoAndPlay(2);
  }
}

// ----- the gem chest -----

void FangJian::clickBox() {
  if (boxBusy_) return;
  GameSound::playOnceSound("sound_kxz", 0.3);
  // Set at once, not when the bag opens, so further taps during the 300 ms delay do nothing;
  // gemBagClosed() resets it.
  boxBusy_ = true;
  box_->gotoAndStop(2);
  chest_.delay(kGemBagDelayMs, [this] { openGemBag(); });
}

void FangJian::openGemBag() {
  CangKuBaoShi& bag = CangKuBaoShi::getInstance();
  chest_.listen(bag, GameEvent::CLOSE, [this](rt::Event&) { gemBagClosed(); });
  bag.show(*GameGlobals::top);
}

void FangJian::gemBagClosed() {
  chest_.clear();
  box_->gotoAndStop(1);
  boxBusy_ = false;
}

// ----- today's hidden fragment scroll -----

// Every spot of the room is wired, and a tap asks the store whether it is today's: the
// first scene of a sign-in is shown before the snapshot's find is stored, and a new day's
// reload stores another while the scene stays.
void FangJian::wireZhaoCha() {
  for (int spot = kFirstSpot; spot <= kLastSpot; ++spot) {
    rt::DisplayObject* j = zhaoCha_->getChildByName("j" + std::to_string(spot));
    if (!j) continue;
    ScreenKit::wireSilent(open_, *j, [this, spot] { clickZhaoCha(spot); }, [this] { return drag.isTuo; });
  }
}

void FangJian::clickZhaoCha(int spot) {
  const rt::Json& find = rt::jget(sceneStore(), "everydayFind");
  // The find holds a spot and a mark: with [14, 0] only a tap on j14 goes on, with [14, 1] no tap
  // does.
  if (rt::jint(rt::jat(find, 0)) != spot || rt::jint(rt::jat(find, 1)) != 0) return;
  SignedIn::shell("FangJian::clickZhaoCha").zhaoCha();
}

// ----- the hourglass -----

void FangJian::clickSpeed() {
  if (drag.isTuo) return;
  ScreenKit::clickSound();
  const rt::Json& store = sceneStore();
  auto send = [this] {
    // The reply comes later and its handler uses this scene, so it is bound to open_, the scope
    // that close() clears.
    HttpQQ::toRequest(HttpQQ::CleanCD, open_.guard([this](const rt::Json& data) { CleanCD(data); }));
  };
  // A positive luck_speed_time sends at once, without a look at the remaining count or the food.
  if (rt::jint(rt::jget(store, "luck_speed_time")) > 0) return send();
  if (rt::jint(rt::jget(store, "info"), "leftCleanCDTimes") > 0) {
    long long state = rt::jint(rt::jget(store, "state"));
    bool atHome = state == 2 || state == 3;
    // Food matters only in states 2 and 3: with uses left and no food, state 2 stops at the
    // message while state 1 still sends.
    if (atHome && rt::jint(rt::jget(store, "playerBag"), "food") == 0) {
      TiShi::getInstance().show("包裹已空，请帮娃准备食物!", true, false);
      return;
    }
    return send();
  }
  outOfSpeedUps();
}

void FangJian::outOfSpeedUps() {
  struct Offer {
    const char* text;
    const char* button;
    bool vip, ad, fourth;
  };
  auto bought = [](const char* pack) { return rt::jint(rt::jget(GameGlobals::payTimes, pack)) > 0; };
  const Offer* offer;
  static const Offer kFirstPack{"今日出游体力已用完\n现在购买首充有送出游体力哦！", "购买首充礼包", false, true, false};
  static const Offer kMonthCard{"今日出游体力已用完\n充值月卡有送出游体力哦！", "购买月卡礼包", true, false, false};
  static const Offer kDailyPack{"今日出游体力已用完\n现有每日限购两次的体力礼包可以购买哦！", "购买加速礼包", false,
                                false, true};
  static const Offer kLifetimePack{"今日出游体力已用完\n现有终身限购一次的体力礼包可以购买哦！", "购买加速礼包",
                                   false, true, false};
  // The first case that fits wins. With yb0002 bought, a month card status of 1 and no speed001,
  // the lifetime pack is offered; once speed001 is bought, it is the daily pack.
  if (!bought("yb0002")) offer = &kFirstPack;
  else if (rt::jint(rt::jget(GameGlobals::month_card, "status")) == 0) offer = &kMonthCard;
  else if (bought("speed001")) offer = &kDailyPack;
  else offer = &kLifetimePack;
  // The button's callback runs after this function has returned, so the lambda keeps its own copy
  // and not the local pointer.
  Offer o = *offer;
  TiShi::getInstance().show(o.text, true, false, {}, {}, o.button, [o] {
    ShangCheng::getInstance().show(*GameGlobals::top, o.vip, o.ad, o.fourth);
  });
}

void FangJian::CleanCD(const rt::Json& data) {
  // A reply that does not carry the count leaves the stored one.
  const rt::Json& left = rt::jget(rt::jobj(data, "info"), "leftCleanCDTimes");
  // The count is taken from the reply and not reduced here; clickSpeed() reads the stored value at
  // the next tap.
  if (!left.is_null()) rt::jset(sceneStore()["info"], "leftCleanCDTimes", rt::jint(left));
  HengFuTiShi::getInstance().show(*GameGlobals::top, "加速成功");
  SignedIn::shell("FangJian::CleanCD").loadUserEvent();
}

// ----- the meal -----

void FangJian::clickChi() {
  HttpQQ::toRequest(HttpQQ::AddSpeedTime, open_.guard([this](const rt::Json& data) { AddSpeedTime(data); }));
}

void FangJian::AddSpeedTime(const rt::Json& data) {
  TiShi::getInstance().show("吃饱了，恢复了加速次数+" + rt::jstr(rt::jget(data, "num")), true, false);
  // The meal is eaten: a later entry must not show it again before the poll says so.
  rt::jset(sceneStore(), "has_speed_time", 0);
  // Hidden directly, since changing the store does not redraw the meal; setFood() looks at the
  // flag only when it is called.
  chi_mc_->visible = false;
  SignedIn::shell("FangJian::AddSpeedTime").loadUserInfo();
}
