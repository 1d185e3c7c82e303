/*
 * Takes the client from start-up to the signed-in game: version check, configuration, sign-in or
 * account making, then the account snapshot, the scenes and the poll. The shared state is the
 * store in data, which userInfo() fills from the snapshot before it refreshes the screens, and
 * GameGlobals::nowPage, which says what scene is current. Server replies come back through weak
 * references, so one that outlives the main object is dropped. start() has to come first, since it
 * makes the layers, the store and the timers that the rest uses.
 */
#include "core/QingLuo.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "adventures/GuMuTanXian.h"
#include "arenas/ZhenYingZhan.h"
#include "core/AdInterface.h"
#include "core/ClientScreens.h"
#include "core/HttpQQ.h"
#include "core/JiaZai.h"
#include "core/LoadGameConfig.h"
#include "core/LoadSwf.h"
#include "core/Screens.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "entry/FangJian.h"
#include "entry/GameFace.h"
#include "entry/GongGaoPai.h"
#include "entry/HouShanChangJing.h"
#include "entry/HuaGongFang.h"
#include "entry/RenWuTouXiang.h"
#include "entry/XinShouRenWu.h"
#include "entry/YinDao.h"
#include "entry/YinDao2.h"
#include "entry/YongHuDengLu.h"
#include "entry/YuanZiChangJing.h"
#include "entry/ZhongCaiXiTong.h"
#include "entry/ZhuCheZhangHao.h"
#include "events/GamePlayerEvent.h"
#include "gdata/Bag.h"
#include "gdata/LocalData.h"
#include "gdata/MartialArts.h"
#include "gdata/Purse.h"
#include "gevent/GameEvent.h"
#include "inventory/CangKuBaoShi.h"
#include "inventory/HuoDeWuPing.h"
#include "inventory/ZhuangBei.h"
#include "martial/BaiShi.h"
#include "martial/CangJingGe.h"
#include "martial/LianZhao.h"
#include "martial/NeiGong.h"
#include "pets/ChongWu.h"
#include "pets/MengRuJiangHuCWRK.h"
#include "platform/Platform.h"
#include "platform/Runtime.h"
#include "social/JiangLi.h"
#include "social/ShangCheng.h"
#include "utils/GameGlobals.h"
#include "utils/GameSound.h"

// Set by start() and cleared by the destructor or a runtime reset, so code that goes through it
// has to allow for null.
QingLuo* QingLuo::_main = nullptr;
std::shared_ptr<LocalData> QingLuo::data;
std::string QingLuo::productionUrl;
std::string QingLuo::testUrl;
std::string QingLuo::updatePageUrl;

namespace {

// Runs at static start-up and again at each runtime reset, so an address changed during one run
// does not carry over into the next.
void resetAddresses() {
  QingLuo::productionUrl = std::string("http://") + QingLuo::PRODUCTION_HOST + "/";
  QingLuo::testUrl = std::string("http://") + QingLuo::TEST_HOST + "/";
  QingLuo::updatePageUrl = QingLuo::UPDATE_PAGE;
}

// The poll's period.
constexpr double kPollMs = 30000;

// The server clock a reply carries, in epoch ms. Nothing when it carries none, or a time
// that reads as empty (0: absent, a text that is no number, a number beyond the readers'
// range) or lies outside the calendar: the clock then stays where it was.
std::optional<double> serverClock(const rt::Json& info) {
  // The server sends seconds and the clock runs in milliseconds: 1700000000 becomes 1700000000000.
  double ms = rt::jnum(info, "serverTime") * 1000;
  if (ms == 0 || !rt::Runtime::isCalendarTime(ms)) return std::nullopt;
  return ms;
}

// The store and the main object belong to one run: a fresh runtime starts them again.
struct ResetHook {
  // g_resetHook is defined below the static strings in this same file, so they are already
  // constructed when its constructor assigns them. Moving the hook above them would break that.
  ResetHook() {
    resetAddresses();
    rt::onEveryRuntimeReset([] {
      QingLuo::data.reset();
      QingLuo::_main = nullptr;
      resetAddresses();
    });
  }
} g_resetHook;

// A record copied out of the snapshot only when the snapshot carries it; a section
// the server left out keeps what the store held.
void copyIfPresent(rt::Json& store, const rt::Json& info, const char* from, const char* to) {
  if (info.contains(from)) store[to] = info[from];
}

// Like copyIfPresent, but the value passes through rt::jobj first, so that readers of the store
// find a record there.
void copyRecord(rt::Json& store, const rt::Json& info, const char* from, const char* to) {
  if (info.contains(from)) store[to] = rt::jobj(info[from]);
}

void copyList(rt::Json& store, const rt::Json& info, const char* from, const char* to) {
  if (info.contains(from)) store[to] = rt::jarr(info[from]);
}

// Sorts a copy, as the reply is read-only. The sort is stable: entries that fragmentLess ranks as
// equal stay in the order the server sent.
void copySortedList(rt::Json& store, const rt::Json& info, const char* from, const char* to) {
  if (!info.contains(from)) return;
  rt::Json list = rt::jarr(info[from]);
  std::stable_sort(list.begin(), list.end(), GameGlobals::fragmentLess);
  store[to] = std::move(list);
}

// A list of exactly n numbers; anything else in the store starts from `fill`.
rt::Json& pairList(rt::Json& store, const char* key, const rt::Json& fill) {
  // Indexing makes a null entry when the key is absent; that fails the array test and gets the
  // fill, as does a list of the wrong length. The reference points into the store, so writing
  // through it changes the stored list.
  rt::Json& v = store[key];
  if (!v.is_array() || v.size() != fill.size()) v = fill;
  return v;
}

// A text line of a HUD part, by its name in the part's symbol.
rt::TextField* hudText(const rt::DisplayObject* part, const char* name) { return rt::child<rt::TextField>(part, name); }

}  // namespace

// ===================== screen fit =====================

ScreenFit ScreenFit::of(int screenW, int screenH) {
  // The design is 640 wide and 960 high. r is the screen's height over its width, and m is the
  // screen's height in design units once its width is taken as 640. topY and bottomY lie evenly
  // about the design's middle, so in each branch they add up to 960.
  ScreenFit f;
  // A screen without a size gives the default fit and keeps the division below from a zero width.
  if (screenW <= 0 || screenH <= 0) return f;
  const double r = static_cast<double>(screenH) / screenW;
  const double m = 640 * r;
  f.myScale = r;
  if (r > 1.8) {
    // Very tall screens keep 30 units more clear at both ends. For 1080 by 2340, r is 2.17 and m
    // is 1386.7, so topY is -183.3, bottomY is 1143.3 and gapHeight is 426.7.
    f.fullHeight = m;
    f.topY = (960 - m) / 2 + 30;
    f.bottomY = m - (m - 960) / 2 - 30;
  } else if (r > 1.55) {
    // Tall screens use their whole height without the extra margin. For 1080 by 1920, m is 1137.8,
    // so topY is -88.9 and bottomY is 1048.9.
    f.fullHeight = m;
    f.topY = (960 - m) / 2;
    f.bottomY = m - (m - 960) / 2;
  } else if (r >= 1.45) {
    // Close to the design's own 1.5, the full height stays 960 and the gap is 0; just the edges
    // follow the screen. For 1000 by 1480, m is 947.2, so topY is 6.4 and bottomY is 953.6.
    f.fullHeight = 960;
    f.topY = (960 - m) / 2;
    f.bottomY = m - (m - 960) / 2;
  } else {
    // Wider screens, such as 768 by 1024 with r at 1.33, take the plain design box and are marked
    // as stretched.
    f.fullHeight = 960;
    f.topY = 0;
    f.bottomY = 960;
    f.stretched = true;
  }
  f.gapHeight = f.fullHeight - 960;
  return f;
}

// ===================== start-up =====================

std::shared_ptr<QingLuo> QingLuo::create() {
  auto m = std::shared_ptr<QingLuo>(new QingLuo());
  m->name = "QingLuo";
  // start() cannot move into the constructor: it hands out weak_from_this(), which stays empty
  // until a shared_ptr owns the object.
  m->start();
  return m;
}

// Both registrations are dropped only if they still name this object, so destroying an old
// instance does not unhook a newer one.
QingLuo::~QingLuo() {
  if (_main == this) _main = nullptr;
  if (SignedIn::installedShell() == this) SignedIn::installShell(nullptr);
}

bool QingLuo::bridgeOpen() const { return AdInterface::bridge != nullptr; }

void QingLuo::start() {
  // Has to be set before init(), because installHooks() installs the shell from _main.
  _main = this;
  initScale();
  rt::Runtime::get().stage().addEventListener(
      rt::Event::DEACTIVATE, [this](rt::Event&) { onDeactivate(); }, weak_from_this());
  init();
}

void QingLuo::initScale() {
  auto& stage = rt::Runtime::get().stage();
  ScreenFit f = ScreenFit::of(stage.fullScreenWidth(), stage.fullScreenHeight());
  GameGlobals::myScale = f.myScale;
  GameGlobals::fullHeight = f.fullHeight;
  GameGlobals::topY = f.topY;
  GameGlobals::bottomY = f.bottomY;
  GameGlobals::gapHeight = f.gapHeight;
}

void QingLuo::init() {
  auto& loader = LoadSwf::Instance();
  // The listener goes on before load() is called, so the completion cannot be missed even if it
  // comes at once. Its id is kept for onLoadSwf() to remove it.
  swfId_ = loader.addEventListener(
      GameEvent::LOAD_SWF, [this](rt::Event&) { onLoadSwf(); }, weak_from_this());
  loader.load({"myUI", "myPic", "mySound"}, GameEvent::LOAD_SWF);

  data = std::make_shared<LocalData>();
  // The device's clock stands in until a reply brings a usable server time.
  nowDate = rt::Runtime::get().epochMs();

  GameGlobals::bottom = std::make_shared<rt::Sprite>();
  GameGlobals::bottom->name = "bottom";
  GameGlobals::middle = std::make_shared<rt::Sprite>();
  GameGlobals::middle->name = "middle";
  GameGlobals::top = std::make_shared<rt::Sprite>();
  GameGlobals::top->name = "top";
  // The order of adding is the drawing order: middle covers bottom, and top covers both.
  addChild(GameGlobals::bottom);
  addChild(GameGlobals::middle);
  addChild(GameGlobals::top);

  // Both timers are only made here. The poll starts with loadUserInfo() and the luck countdown
  // with setLuckSpeed().
  timer = rt::Timer::create(kPollMs);
  timer->addEventListener(rt::Event::TIMER, [this](rt::Event&) { onTick(); }, weak_from_this());
  speed_timer = rt::Timer::create(1000);
  speed_timer->addEventListener(rt::Event::TIMER, [this](rt::Event&) { onSpeedTick(); }, weak_from_this());

  // Requests and configuration both start out at the production address; Env() moves the two
  // together when the reply names the test environment.
  HttpQQ::_requestUrl = productionUrl;
  LoadGameConfig::Config_URL = productionUrl + "Config?name=";
  installHooks();

  loadErrorInfo();
}

void QingLuo::installHooks() {
  if (_main) SignedIn::installShell(_main);
  SignedIn::installScreens(&clientScreens());
  // This hook and the next capture nothing and look _main up when they are called, so they do
  // nothing once the main object is gone.
  HttpQQ::showLogin = [] {
    if (_main) _main->showLogin();
  };
  HttpQQ::goToMountain2 = [] {
    if (_main) _main->goToMountain2();
  };
  HttpQQ::closeYuanZiQiYu = [] { SignedIn::screens("HttpQQ").close(ScreenId::CourtyardEncounter); };
}

// ===================== what the poll, the guides and the cards ask =====================

void QingLuo::refreshScenes() {
  // Scenes are made on their first visit, so a null pointer means one not visited yet. Those
  // already made are refreshed even while another scene is shown.
  if (forecourt) forecourt->setState();
  if (room) room->setState();
  if (mountain) mountain->setState();
}

void QingLuo::refreshEncounter() {
  if (forecourt) forecourt->setAVD();
}

void QingLuo::refreshMeal() {
  if (room) room->setFood();
}

void QingLuo::childStatesChanged() {
  if (room) room->hadeSay_mc();
}

void QingLuo::tapHourglass() {
  if (room) room->clickSpeed();
}

void QingLuo::startRoomGuide() {
  if (room) room->startYindao();
}

// onAccountCreated() later turns this mark into isShowJL, which opens the reward panel after the
// snapshot.
void QingLuo::markNewAccount() { isFrist = true; }

const rt::DisplayObject* QingLuo::introClip() const { return dh.get(); }

void QingLuo::resumePoll() {
  if (timer) timer->start();
}

double QingLuo::serverNow() const { return nowDate; }

void QingLuo::showGuideTask() {
  // guideTask is held under a more general type. The cast gives null when it is unset or is
  // something else, and the call then does nothing.
  if (auto* tab = dynamic_cast<XinShouRenWu*>(GameGlobals::guideTask.get())) tab->showTask();
}

void QingLuo::guideTaskAward() {
  if (auto* tab = dynamic_cast<XinShouRenWu*>(GameGlobals::guideTask.get())) tab->getAward();
}

void QingLuo::loadErrorInfo() { HttpQQ::loadErrorInfo(); }

void QingLuo::onLoadSwf() {
  // Makes this listener fire once: a later load that ends with the same event does not set up the
  // ads again.
  LoadSwf::Instance().removeEventListener(swfId_);
  swfId_ = 0;
  AdInterface::initAd(rt::Runtime::get().stage());
}

void QingLuo::initGame() {
  JiaZai::getInstance().show(*GameGlobals::bottom);
  GameSound::isMusic = rt::jbool(data->data, "isSound");
  // The reply handler holds a weak reference, so a request under way does not keep the main object
  // alive.
  auto w = self();
  HttpQQ::toRequest(
      HttpQQ::Env,
      [w](const rt::Json& reply) {
        if (auto s = w.lock()) s->Env(reply);
      },
      rt::Json{{"date", ENV_DATE}, {"version", GameGlobals::version}}, "get", false, false, false);
}

// The error text picks the course. "continue" suggests an update and goes on once the box is
// answered, any other text stops here, and an empty one goes on with the server that env names.
void QingLuo::Env(const rt::Json& reply) {
  const std::string error = rt::jstr(reply, "error");
  auto w = self();
  if (error == "continue") {
    TiShi::getInstance().show("游戏已有更新，建议您及时更新游戏体验新版本哦", true, false, [w] {
      auto s = w.lock();
      if (!s) return;
      // This branch does not look at env, so a player who keeps the old version plays on the
      // production server.
      HttpQQ::_requestUrl = productionUrl;
      s->startLoadConfig();
    });
    return;
  }
  if (!error.empty()) {
    // A dead end by design: the overlay stays and nothing more is sent.
    TiShi::getInstance().show("您必须更新版本才能继续游戏哦", true, false, [] { rt::navigateToURL(updatePageUrl); });
    return;
  }
  if (rt::jstr(reply, "env") == "test") {
    // Both addresses change before startLoadConfig() makes the loader, so that the configuration
    // and the account come from the same server.
    HttpQQ::_requestUrl = testUrl;
    LoadGameConfig::Config_URL = testUrl + "Config?name=";
  }
  startLoadConfig();
}

void QingLuo::startLoadConfig() {
  loadConfig = std::make_shared<LoadGameConfig>();
  configId_ = loadConfig->addEventListener(
      GameEvent::LOAD_CONFIG_COMPLETE, [this](rt::Event&) { onConfigComplete(); }, weak_from_this());
}

void QingLuo::onConfigComplete() { AdInterface::login(); }

// ===================== sign-in =====================

void QingLuo::startLoagn() {
  // A stored user name decides between signing in directly and playing the intro, which leads to
  // making or choosing an account.
  if (rt::jstr(data->data, "user").empty()) {
    isFrist = true;
    // Made once: a second call reuses the clip and does not add a second tap listener.
    if (!dh) {
      dh = LoadSwf::Instance().getSwfElement("KCDH_MC");
      dh->name = "KCDH_MC";
      introTapId_ = dh->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { clickIntro(); }, weak_from_this());
    }
    GameGlobals::middle->addChild(dh);
    dh->gotoAndPlay(1);
    GameSound::playLoopSound("sound_kcbg", 0.5);
    JiaZai::getInstance().closeLoading();
    return;
  }
  isFrist = false;
  login();
}

void QingLuo::clickIntro() {
  // A tap counts only while the clip rests on its hold frame. Playing on moves it off that frame,
  // so a second tap does not queue the account screen twice.
  if (!dh || dh->currentFrame() != INTRO_HOLD_FRAME) return;
  dh->gotoAndPlay(INTRO_HOLD_FRAME + 1);
  account_.delay(500, [this] {
    GameSound::playLoopSound("sound_qybg", 0.5);
    showXM();
  });
}

void QingLuo::login() {
  auto w = self();
  HttpQQ::toRequest(
      HttpQQ::UserLogin2,
      [w](const rt::Json& d) {
        if (auto s = w.lock()) s->userLogin(d);
      },
      rt::Json{{"user", rt::jstr(data->data, "user")}, {"sid", rt::jstr(data->data, "sid")}}, "post", false);
}

void QingLuo::userLogin(const rt::Json& d) {
  JiaZai::getInstance().closeLoading();
  // While this is false, onTick() sends no poll and showVisitor() shows nothing.
  GameGlobals::isString = true;
  HttpQQ::setSession(rt::jstr(d, "token"), rt::jstr(d, "uid"), rt::jstr(d, "sid"));
  // The server list holds the servers in id order from 1; a sid past its end names nothing.
  HttpQQ::serverName = rt::jstr(rt::jat(GameGlobals::serverList, rt::jint(d, "sid") - 1), "name");
  // The account was stored at server choice, before its role was made: a reply that says
  // the server holds no role takes the player back to making the child.
  if (d.contains("state") && rt::jint(d, "state") == 0) {
    // showXM() makes the screen when there is none, so fristXM is set for the next line. This path
    // loads no account and confirms no order; both wait until the child has been made.
    showXM();
    fristXM->showCreate();
    return;
  }
  loadUserInfo(true);
  // Each sign-in confirms the orders still waiting (on iOS the only occasion). With none
  // waiting nothing is sent: a confirmation of no order would credit the last pack again.
  if (AdInterface::hasPendingOrder()) AdInterface::startVerifyPay();
}

void QingLuo::showXM() {
  if (!fristXM) fristXM = ZhuCheZhangHao::create();
  fristXM->setStart();
  GameGlobals::middle->addChild(fristXM);
  // The screen can be shown again while its listeners are still on, as when userLogin() finds no
  // role. Without the clear, one JOIN_GAME would be handled twice.
  account_.clear();
  account_.listen(*fristXM, GameEvent::JOIN_GAME, [this](rt::Event&) { onAccountJoin(); });
  account_.listen(*fristXM, GameEvent::OVER_CREAT, [this](rt::Event&) { onAccountCreated(); });
}

void QingLuo::removeAccountScreen() {
  account_.clear();
  if (fristXM) {
    GameGlobals::middle->removeChild(fristXM.get());
    fristXM.reset();
  }
}

// The account already has its role, so the intro clip is dropped at once and the story is skipped.
void QingLuo::onAccountJoin() {
  removeAccountScreen();
  if (dh) {
    GameGlobals::middle->removeChild(dh.get());
    dh->removeEventListener(introTapId_);
    dh.reset();
  }
  loadUserInfo(true);
}

void QingLuo::onAccountCreated() {
  // isShowJL has to take the mark before it is cleared on the next line. A player new in this run
  // thus gets the reward panel opened by userInfo().
  isShowJL = isFrist;
  isFrist = false;
  removeAccountScreen();
  // There is no intro clip when the player came through login() with a stored account that had no
  // role, so the story starts straight away.
  if (!dh) {
    startStory();
    return;
  }
  dh->play();
  // The clip plays on for 8 seconds, and the story is added before the clip goes, so the middle
  // layer does not stand empty in between. The delay has to be set after removeAccountScreen(),
  // whose account_.clear() would cancel it.
  account_.delay(8000, [this] {
    startStory();
    if (dh) {
      GameGlobals::middle->removeChild(dh.get());
      dh->removeEventListener(introTapId_);
      dh.reset();
    }
  });
}

void QingLuo::startStory() {
  yinDao = YinDao::create();
  GameGlobals::middle->addChild(yinDao);
  account_.listen(*yinDao, GameEvent::CLOSE, [this](rt::Event&) {
    if (yinDao) {
      yinDao->removeAllEventListeners();
      GameGlobals::middle->removeChild(yinDao.get());
      yinDao.reset();
    }
    // The first load of a newly made account: true makes userInfo() bring up the first scene and
    // the HUD.
    loadUserInfo(true);
  });
}

void QingLuo::loadUserInfo(bool addGame) {
  // Read when the reply arrives, not when the request is sent, so the latest call decides for
  // replies still on their way.
  isAddGame = addGame;
  timer->start();
  auto w = self();
  HttpQQ::toRequest(HttpQQ::UserInfo, [w](const rt::Json& d) {
    if (auto s = w.lock()) s->userInfo(d);
  });
}

// The steps depend on their order. The store is filled first because the looks, the choice of
// scene and the screens all read from it, and the clock is set before the poll that compares days
// with it.
void QingLuo::userInfo(const rt::Json& d) {
  rt::Json& store = data->data;
  // sent is the field as it came and info its view as a record. Keeping both lets a reply without
  // a proper info leave the stored one alone.
  const rt::Json& sent = rt::jget(d, "info");
  const rt::Json& info = rt::jobj(sent);

  // 1. The snapshot into the store; a section the reply lacks keeps the stored copy.
  if (sent.is_object()) store["info"] = info;
  const rt::Json& playerInfo = rt::jobj(info, "playerInfo");
  if (rt::jobj(info, "playerInfo").contains("nickname")) data->setName(rt::jstr(playerInfo, "nickname"));
  // From level 9 on, all 11 newcomer marks are set to 1 and saved. As mark 0 is then set, step 4
  // opens the forecourt instead of the room.
  if (rt::jint(playerInfo, "lv") > 8) {
    store["isNewPlayers"] = rt::Json::array();
    for (int i = 0; i < 11; ++i) store["isNewPlayers"].push_back(1);
    data->saveData();
  }
  if (info.contains("familyName")) store["familyName"] = rt::jstr(info, "familyName");
  if (info.contains("psex")) store["mySex"] = rt::jint(info, "psex");
  copyRecord(store, info, "playerInfo", "playerInfo");
  copyRecord(store, info, "playerBag", "playerBag");
  copySortedList(store, info, "playerItems", "items");
  copySortedList(store, info, "playerSkills", "wuXue");
  copyIfPresent(store, info, "Study", "Study");
  copyList(store, info, "EquipList", "EquipList");
  copyList(store, info, "TreasureList", "TreasureList");
  copyList(store, info, "AmuletList", "AmuletList");
  copyRecord(store, info, "babysInfo", "babysInfo");
  copyList(store, info, "playerInnerBooks", "playerInnerBooks");
  copyList(store, info, "playerInnerSkills", "playerInnerSkills");
  copyList(store, info, "InnerFragments", "innerFragments");
  copyIfPresent(store, info, "weapon_lv", "weapon_lv");
  copyIfPresent(store, info, "weapon_exp", "weapon_exp");
  copyIfPresent(store, info, "meridians_lv", "meridians_lv");
  copyIfPresent(store, info, "meridians_open", "meridians_open");
  copyList(store, info, "MeridiansBooks", "MeridiansBooks");
  copyList(store, info, "MeridiansFragments", "MeridiansFragments");
  copyIfPresent(store, info, "meridians_effect", "meridians_effect");
  copyIfPresent(store, info, "playerInnerMastery", "playerInnerMastery");
  copyIfPresent(store, info, "babyFixInfo", "babyFixInfo");
  if (info.contains("payTimes")) GameGlobals::payTimes = info["payTimes"];
  if (info.contains("month_card")) GameGlobals::month_card = info["month_card"];

  // 2. The server clock and the day mark.
  if (auto t = serverClock(info)) nowDate = *t;
  // userEvent() compares later polls with this mark, so a snapshot taken after midnight does not
  // set off another reload for the same day.
  oldDay = rt::Runtime::get().localDate(nowDate).date;

  // 3. The worn looks.
  useDress();

  // 4. The first scene and the HUD, once per sign-in; also when the first snapshot of the
  // sign-in went missing and a later reload is the first to arrive.
  if (isAddGame || !gameFace) {
    moveTo(rt::jint(rt::jat(rt::jget(store, "isNewPlayers"), 0)) ? Scene::Forecourt : Scene::Room);
    if (!gameFace) gameFace = GameFace::create();
    gameFace->addFace();
    const rt::Json& first = rt::jget(rt::jobj(info, "babysInfo"), "1");
    AdInterface::upUserExtraData(HttpQQ::uid, rt::jstr(first, "lv"), rt::jstr(first, "nickname"), HttpQQ::sid,
                                 rt::jstr(GameGlobals::getServerList(rt::Json(HttpQQ::sid)), "name"), 3);
  }

  // 5. Today's hidden fragment.
  copyIfPresent(store, info, "everydayFind", "everydayFind");

  // 6. The long-lived screens, from the store.
  SignedIn::bag("QingLuo::userInfo").setData();
  CangKuBaoShi::getInstance().setData();
  SignedIn::martialArts("QingLuo::userInfo").setData();
  ZhuangBei::getInstance().init();
  NeiGong::getInstance().setData();
  LianZhao::getInstance().setData();
  ChongWu::getInstance().setData();
  // The other screens here are refreshed whatever the store holds; this one only when there is a
  // Study record to show.
  if (!rt::isEmptyValue(rt::jget(store, "Study"))) BaiShi::getInstance().setData();
  ShangCheng::getInstance().setData();
  SignedIn::purse("QingLuo::userInfo").snapshotTaken();
  if (gameFace) {
    // The snapshot's balances replace the ones shown, on every reload.
    setCoin();
    gameFace->jiangLiMc->setData();
    if (isShowJL) gameFace->jiangLiMc->openJiangLiMc();
  }

  // 7. The poll and the month card, or back into the camp war.
  if (GameGlobals::isJoinCampFight) {
    // In the camp war the socket takes the place of the event request and the month card; they
    // come with a later reload outside it.
    ZhenYingZhan::getInstance().initSocket();
  } else {
    loadUserEvent(true);
    loadAward();
  }
  reloadingForDay_ = false;  // taken by that poll, or no poll follows

  // 8. - 10.
  setRenWu();
  if (auto* tab = dynamic_cast<XinShouRenWu*>(GameGlobals::guideTask.get())) {
    // Only a task record with its id is a task to follow: a list, an empty record, null or
    // no field at all means none.
    const rt::Json& task = rt::jget(info, "curGuideTask");
    if (!task.is_object() || rt::jget(task, "id").is_null()) {
      tab->visible = false;
      tab->removeEvent();
    } else {
      tab->visible = true;
      tab->startAddEvent();
    }
  }
  JiaZai::getInstance().closeLoading();

  // 11. A changed notice since the last run.
  if (GameGlobals::isShowNotice) {
    // Cleared before showing, so the reloads that follow do not bring the same notice up again.
    GameGlobals::isShowNotice = false;
    GongGaoPai::getInstance().show(*GameGlobals::top, 2);
  }
}

// Turns the flagged entries of babyFixInfo into two plain pairs, entry 0 for child "1" and entry 1
// for child "2". If child "2" has dress "7" with flag 1 and the dress table gives id 7 the img 3,
// dressID[1] becomes 3.
void QingLuo::useDress() {
  rt::Json& store = data->data;
  const rt::Json& fix = rt::jobj(store, "babyFixInfo");
  rt::Json& dressID = pairList(store, "dressID", rt::Json::array({1, 1}));
  rt::Json& emojiID = pairList(store, "emojiID", rt::Json::array({0, 0}));
  for (const auto& [key, looks] : fix.items()) {
    long long k = rt::jint(rt::Json(key));
    if (k < 1 || k > 2) continue;  // only children "1" and "2" have looks
    for (const auto& [dressKey, dress] : rt::jobj(looks, "dress").items()) {
      if (rt::jint(dress, "flag") != 1) continue;
      for (const auto& row : rt::jarr(GameGlobals::dress)) {
        // Record keys are text while a table id may be a number, hence the loose comparison. There
        // is no break, so with several flagged dresses the last match stays; with none, the stored
        // look stays.
        if (rt::looseEquals(rt::jget(row, "id"), rt::Json(dressKey))) dressID[k - 1] = rt::jint(row, "img");
      }
    }
    // Unlike the dress, the emoji goes back to 0 first, so a child with nothing flagged loses the
    // former one. The first flagged entry wins.
    emojiID[k - 1] = 0;
    for (const auto& [emojiKey, emoji] : rt::jobj(looks, "emoji").items()) {
      if (rt::jint(emoji, "flag") == 1) {
        emojiID[k - 1] = rt::jint(rt::Json(emojiKey));
        break;
      }
    }
  }
}

void QingLuo::loadAward() {
  const rt::Json& card = GameGlobals::month_card;
  // Opens the shop only for a month card record that has content and status 0, and only once the
  // top layer exists.
  if (card.is_object() && !card.empty() && rt::jint(card, "status") == 0 && GameGlobals::top)
    ShangCheng::getInstance().show(*GameGlobals::top, true);
}

void QingLuo::setCoin() {
  if (!gameFace) return;
  gameFace->setMoney();
  // An open shop shows the balances as well, so it has to be redrawn along with the HUD.
  if (ShangCheng::getInstance().isOpen()) ShangCheng::getInstance().showBalances();
}

void QingLuo::setRenWu() {
  if (gameFace) gameFace->renWu->setData();
}

void QingLuo::updataJiangLi() {
  if (gameFace) gameFace->jiangLiMc->setData();
}

void QingLuo::setFirstRecharge() {
  if (gameFace) gameFace->removeFirstBt();
}

void QingLuo::setLuckTxt(const std::string& text) {
  if (gameFace) hudText(gameFace->luckSpeed.get(), "name_txt")->setText(text);
}

// ===================== poll, server clock, daily finds, luck =====================

void QingLuo::onTick() {
  if (GameGlobals::isString) loadUserEvent(true);
}

void QingLuo::loadUserEvent(bool flag) {
  isLoadEvent = flag;
  // As with the flag, the latest poll decides for the replies.
  pollFollowsDayReload_ = reloadingForDay_;
  // The mark serves one poll. On a new day userEvent() sets it, the reload's poll moves it into
  // pollFollowsDayReload_ and clears it here, and the next tick's poll may start a day reload
  // again.
  reloadingForDay_ = false;
  // Each poll begins a new period, and a good reply begins another: a poll that gets
  // no usable answer (a reply that does not read, a failed transfer, a time-out) is
  // asked again at the next tick, and a failing server no more often than that.
  timer->stop();
  timer->start();
  auto w = self();
  HttpQQ::toRequest(
      HttpQQ::UserEvent,
      [w](const rt::Json& d) {
        if (auto s = w.lock()) s->userEvent(d);
      },
      {}, "post", true, false, true,
      [w](HttpQQ::Ended how) {
        // Other endings need nothing, because the timer was already restarted before the request
        // went out.
        if (auto s = w.lock(); s && how == HttpQQ::Ended::Refused) s->pollAfterBox();
      });
}

void QingLuo::pollAfterBox() {
  // A refusal's box is up: the next period begins once it is gone (closed, or taken
  // over by another message).
  auto box = TiShi::getInstance().view();
  // With no box on screen there is no removal to wait for, so the period that began with the poll
  // simply runs on.
  if (!box || !box->parent()) return;
  timer->stop();
  // Drops the watch on an earlier box, so that two refusals do not both restart the timer.
  pollBox_.clear();
  // A plain pointer, used just for comparison: the listener does not keep the box alive.
  rt::DisplayObject* view = box.get();
  pollBox_.listen(*box, rt::Event::REMOVED, [this, view](rt::Event& e) {
    // REMOVED bubbles, so the removal of something inside the box arrives here too. Only the box's
    // own removal ends the wait.
    if (e.target != view) return;
    pollBox_.clear();
    timer->start();
  });
}

void QingLuo::userEvent(const rt::Json& d) {
  const rt::Json& info = rt::jobj(d, "info");
  // A reply without a server time keeps the clock where it was.
  if (auto t = serverClock(info)) {
    nowDate = *t;
    rt::Json& stored = data->data["info"];
    // The stored info may be missing or of another kind; it has to be a record before a field can
    // be written into it.
    if (!stored.is_object()) stored = rt::Json::object();
    stored["serverTime"] = info["serverTime"];
  }
  // A new day reloads the account, which polls again at once. The reply to that poll
  // reloads nothing, whatever day it says: a change then waits for the next tick, so
  // replies cannot drive the poll faster than its timer.
  int day = rt::Runtime::get().localDate(nowDate).date;
  if (day != oldDay && !pollFollowsDayReload_) {
    // Set at once and not left to the snapshot, so that another poll reply arriving in the
    // meantime does not ask for a second reload.
    oldDay = day;
    reloadingForDay_ = true;
    loadUserInfo();
    return;
  }
  // The period is counted again from the reply: if it took 2 seconds, the next tick comes 32
  // seconds after the request was sent.
  timer->stop();
  timer->start();
  GamePlayerEvent::getInstance().setData(info);
  // The second request waits for the first one's reply, and goes out only if the latest poll asked
  // for it.
  if (isLoadEvent) loadUserEvent2();
}

void QingLuo::loadUserEvent2() {
  HttpQQ::toRequest(HttpQQ::NewEvent,
                    [](const rt::Json& d) { GamePlayerEvent::getInstance().setEventData(rt::jobj(d, "info")); });
}

void QingLuo::zhaoCha() {
  auto w = self();
  HttpQQ::toRequest(
      HttpQQ::FindFragment,
      [w](const rt::Json& d) {
        auto s = w.lock();
        if (!s) return;
        // Today's scroll is found: the spot goes inert until the next day's snapshot.
        rt::Json& find = s->data->data["everydayFind"];
        // Entry 0 is the spot, sent above as pos, and entry 1 the found mark. A list with fewer
        // than two entries is left as it is.
        if (find.is_array() && find.size() >= 2) find[1] = 1;
        s->getFragment(d);
      },
      rt::Json{{"pos", rt::jat(rt::jget(data->data, "everydayFind"), 0)}});
}

void QingLuo::getFragment(const rt::Json& fragment) { CangJingGe::getFragment(fragment); }

void QingLuo::startIncentive() {
  auto w = self();
  HttpQQ::toRequest(HttpQQ::Incentive, [w](const rt::Json& d) {
    if (auto s = w.lock()) s->getIncentive(d);
  });
}

void QingLuo::getIncentive(const rt::Json& d) {
  rt::Json& info = data->data["info"];
  if (!info.is_object()) info = rt::Json::object();
  // Counted before the award list is looked at, so a reply without any award raises the number as
  // well.
  info["incentive_ad_num"] = rt::jint(info, "incentive_ad_num") + 1;
  const rt::Json& list = rt::jarr(d);
  if (list.empty() || !GameGlobals::top) return;
  auto& popup = HuoDeWuPing::getInstance();
  if (list.size() >= 2) {
    AwardRecord first = AwardRecord::fromJson(list[0]);
    AwardRecord second = AwardRecord::fromJson(list[1]);
    // The coin may come in either place. For an item followed by 50 coins, coinFirst is false: the
    // 50 goes into the text and the item is the award shown.
    bool coinFirst = first.award == "coin";
    const AwardRecord& coin = coinFirst ? first : second;
    const AwardRecord& shown = coinFirst ? second : first;
    popup.show(*GameGlobals::top, "恭喜，获得奖励铜钱+" + std::to_string(coin.num) + "，赠送奖励", shown);
  } else {
    popup.show(*GameGlobals::top, "恭喜，获得奖励:", AwardRecord::fromJson(list[0]));
  }
}

void QingLuo::setLuckSpeed() {
  // The countdown starts even when there is no HUD yet; onSpeedTick() checks for it at each tick.
  speed_timer->start();
  if (!gameFace) return;
  gameFace->luckSpeed->visible = true;
  hudText(gameFace->luckSpeed.get(), "name_txt")->setText(rt::jstr(data->data, "luck_name"));
}

// The text is written before the count goes down. With luck_speed_time at 1, this tick shows 1 and
// stores 0; the next one falls to -1, is put back to 0 and blanks the text. In the same way a
// luck_time of 1 hides the display and stops the timer on the second tick.
void QingLuo::onSpeedTick() {
  rt::Json& store = data->data;
  long long speed = rt::jint(store, "luck_speed_time");
  long long left = rt::jint(store, "luck_time");
  if (gameFace) hudText(gameFace->luckSpeed.get(), "txt")->setText(GameGlobals::returnTime(speed));
  speed -= 1;
  left -= 1;
  if (speed < 0) {
    speed = 0;
    if (gameFace) hudText(gameFace->luckSpeed.get(), "txt")->setText("");
  }
  if (left < 0) {
    left = 0;
    if (gameFace) gameFace->luckSpeed->visible = false;
    speed_timer->stop();
  }
  store["luck_speed_time"] = speed;
  store["luck_time"] = left;
}

void QingLuo::showLogin() {
  // No poll runs behind the login screen; loadUserInfo() starts the timer again after the next
  // sign-in.
  timer->stop();
  pollBox_.clear();  // nor does a refused poll's box start it again
  YongHuDengLu::getInstance().show(*GameGlobals::middle);
}

// ===================== scenes =====================

QingLuo::Scene QingLuo::current() const {
  // The scene is derived from the shared page name and not kept here, so these texts have to match
  // the ones the show methods write. Any other text counts as no scene.
  const std::string& p = GameGlobals::nowPage;
  if (p == "room") return Scene::Room;
  if (p == "forecourt") return Scene::Forecourt;
  if (p == "mountain") return Scene::Mountain;
  if (p == "refinRoom") return Scene::RefinRoom;
  if (p == "export") return Scene::Export;
  return Scene::None;
}

// Closes the scene and takes it off its layer but keeps the object, so the next visit reuses it
// with its listeners.
void QingLuo::leaveCurrent() {
  switch (current()) {
    case Scene::Room:
      if (room) {
        room->close();
        room->removeFromParent();
      }
      break;
    case Scene::Forecourt:
      if (forecourt) {
        forecourt->close();
        forecourt->removeFromParent();
      }
      break;
    case Scene::Mountain:
      if (mountain) {
        mountain->close();
        mountain->removeFromParent();
      }
      break;
    case Scene::RefinRoom:
      if (refinRoom) {
        refinRoom->close();
        refinRoom->removeFromParent();
      }
      break;
    case Scene::Export:
      if (export_) {
        export_->close();
        export_->removeFromParent();
      }
      break;
    case Scene::None:
      break;
  }
}

void QingLuo::onSceneEvent(Scene from, const std::string& type) {
  // A scene asks only while it is the one shown.
  if (current() != from) return;
  // type is a std::string, so these comparisons go by the text and not by the address of the event
  // name.
  if (type == GameEvent::GO_TO_ROOM) moveTo(Scene::Room);
  else if (type == GameEvent::GO_TO_Forecourt) moveTo(Scene::Forecourt);
  else if (type == GameEvent::GO_TO_Mountain) moveTo(Scene::Mountain);
  else if (type == GameEvent::GO_TO_RefinRoom) moveTo(Scene::RefinRoom);
  else if (type == GameEvent::GO_TO_Export) moveTo(Scene::Export);
}

void QingLuo::showRoom() {
  // Scene and listeners are made together on the first visit. Wiring them on later visits too
  // would make one request move twice.
  if (!room) {
    room = FangJian::create();
    for (const char* t : {GameEvent::GO_TO_Forecourt, GameEvent::GO_TO_Mountain, GameEvent::GO_TO_RefinRoom})
      room->addEventListener(t, [this, t](rt::Event&) { onSceneEvent(Scene::Room, t); }, weak_from_this());
  }
  GameSound::playLoopSound("sound_fjbg");
  GameGlobals::bottom->addChild(room);
  room->x = -250;
  room->show();
  // Until this line current() still names the page being left, so a move requested during show()
  // on the way in from another scene is ignored by onSceneEvent().
  GameGlobals::nowPage = "room";
}

void QingLuo::showForecourt() {
  if (!forecourt) {
    forecourt = YuanZiChangJing::create();
    forecourt->addEventListener(
        GameEvent::GO_TO_ROOM, [this](rt::Event&) { onSceneEvent(Scene::Forecourt, GameEvent::GO_TO_ROOM); },
        weak_from_this());
  }
  forecourt->show();
  GameSound::playLoopSound("sound_qybg");
  GameGlobals::bottom->addChild(forecourt);
  forecourt->x = -498;
  GameGlobals::nowPage = "forecourt";
  // Comes last, when the scene is on its layer and nowPage already names it.
  forecourt->setAVD();
}

void QingLuo::showMountain() {
  if (!mountain) {
    mountain = HouShanChangJing::create();
    for (const char* t : {GameEvent::GO_TO_ROOM, GameEvent::GO_TO_Export})
      mountain->addEventListener(t, [this, t](rt::Event&) { onSceneEvent(Scene::Mountain, t); }, weak_from_this());
  }
  GameSound::playLoopSound("sound_hsbg");
  GameGlobals::bottom->addChild(mountain);
  mountain->show();
  GameGlobals::nowPage = "mountain";
  mountain->x = -372;
}

void QingLuo::showRefinRoom() {
  if (!refinRoom) {
    refinRoom = HuaGongFang::create();
    refinRoom->addEventListener(
        GameEvent::GO_TO_ROOM, [this](rt::Event&) { onSceneEvent(Scene::RefinRoom, GameEvent::GO_TO_ROOM); },
        weak_from_this());
  }
  GameSound::playLoopSound("sound_fjbg");
  // This scene and the tomb go on the middle layer, above whatever the bottom layer holds.
  GameGlobals::middle->addChild(refinRoom);
  refinRoom->show();
  GameGlobals::nowPage = "refinRoom";
}

void QingLuo::showExport() {
  if (!export_) {
    export_ = GuMuTanXian::create();
    export_->addEventListener(
        GameEvent::GO_TO_Mountain, [this](rt::Event&) { onSceneEvent(Scene::Export, GameEvent::GO_TO_Mountain); },
        weak_from_this());
  }
  GameSound::playLoopSound("sound_txbg");
  GameGlobals::middle->addChild(export_);
  export_->show();
  GameGlobals::nowPage = "export";
}

// The old scene has to be left first, since leaveCurrent() finds it through nowPage, which the
// show method then overwrites. Moving to the scene already shown closes it and shows it afresh. By
// their own events the room leads to the forecourt, the mountain and the refinRoom, which lead
// back, and the tomb hangs off the mountain.
void QingLuo::moveTo(Scene target) {
  leaveCurrent();
  switch (target) {
    case Scene::Room: showRoom(); break;
    case Scene::Forecourt: showForecourt(); break;
    case Scene::Mountain: showMountain(); break;
    case Scene::RefinRoom: showRefinRoom(); break;
    case Scene::Export: showExport(); break;
    case Scene::None: break;
  }
}

// One step back towards the room: in the room itself only the view returns to its starting place,
// and the tomb is not left this way.
void QingLuo::goOut() {
  switch (current()) {
    case Scene::Room: room->x = -250; break;
    case Scene::Forecourt:
    case Scene::Mountain:
    case Scene::RefinRoom: moveTo(Scene::Room); break;
    case Scene::Export:
    case Scene::None: break;
  }
}

void QingLuo::afterJump(double ms, std::function<void()> fn) {
  // Only the newest jump counts: one asked for within 500 ms of another cancels the first, and
  // also drops a guide step's listener still waiting in jump_.
  jump_.clear();
  jump_.delay(ms, std::move(fn));
}

void QingLuo::showGuideStep(int step, std::function<void()> then) {
  auto& guide = YinDao2::getInstance();
  // Wired before show(), so even a guide that closes at once is heard.
  jump_.listen(guide, GameEvent::CLOSE, [this, then](rt::Event&) {
    jump_.clear();
    then();
  });
  guide.show(*GameGlobals::top, step);
}

void QingLuo::goCaiYuanZi() {
  Scene at = current();
  // The tomb pauses the poll, so the guides that jump never come up there.
  if (at == Scene::Export || at == Scene::None) return;
  // After this line the scene exists either way, newly made or already current, so the delayed
  // step can use forecourt without a test.
  if (at != Scene::Forecourt) moveTo(Scene::Forecourt);
  afterJump(500, [this] {
    forecourt->x = -40;
    showGuideStep(18, [] {
      ZhongCaiXiTong::getInstance().show(*GameGlobals::top);
      ZhongCaiXiTong::getInstance().clickHelp();
    });
  });
}

void QingLuo::goTanXian(const std::string& type) {
  Scene at = current();
  if (at == Scene::Export || at == Scene::None) return;
  if (at != Scene::Mountain) moveTo(Scene::Mountain);
  // "gumo" takes guide step 20 and then enters the tomb. Any other type takes step 21 and opens
  // MengRuJiangHuCWRK over the mountain.
  const bool tomb = type == "gumo";
  afterJump(500, [this, tomb] {
    mountain->x = 0;
    showGuideStep(tomb ? 20 : 21, [this, tomb] {
      if (tomb) {
        // Checked again because the player may have changed scene while the guide was up.
        if (current() == Scene::Mountain) moveTo(Scene::Export);
      } else {
        MengRuJiangHuCWRK::getInstance().show(*GameGlobals::top, 5);
      }
    });
  });
}

void QingLuo::goToMountain2() {
  // Does nothing outside the tomb, so the HttpQQ hook may call it from any scene.
  if (current() == Scene::Export) moveTo(Scene::Mountain);
}

void QingLuo::showVisitor() {
  if (GameGlobals::isString && forecourt) forecourt->showVisitor();
}

// ===================== foreground and background =====================

void QingLuo::onDeactivate() {
  GameSound::stopSound();
  // Listening for ACTIVATE begins with the first DEACTIVATE, so an activation at start-up is not
  // taken for a return. The id test keeps two deactivations in a row from adding two listeners.
  if (!activateId_) {
    activateId_ = rt::Runtime::get().stage().addEventListener(
        rt::Event::ACTIVATE, [this](rt::Event&) { onActivate(); }, weak_from_this());
  }
  if (bridgeOpen()) AdInterface::setToast("onStop");
}

void QingLuo::onActivate() {
  rt::Runtime::get().stage().removeEventListener(activateId_);
  activateId_ = 0;
  GameSound::play();
  if (bridgeOpen()) {
    // The same order in which Android brings a stopped activity back: onRestart, onStart,
    // onResume.
    AdInterface::setToast("onRestart");
    AdInterface::setToast("onStart");
    AdInterface::setToast("onResume");
  }
  // data is null after a runtime reset, so it is tested before the orders are asked about.
  if (!GameGlobals::isIOS && data && AdInterface::hasPendingOrder()) AdInterface::startVerifyPay();
}
