#pragma once
// The app's root display object and the one main object of the run: it fits the
// 640 x 960 design to the screen, starts the client (libraries, store, layers, the
// native splash, the version check, the configuration tables), signs the player in,
// copies the account snapshot into the store, polls the server every 30 seconds,
// counts the luck bonus down, switches the home scenes and follows the app in and
// out of the foreground. It is the app shell the screens reach through
// `SignedIn::shell(who)`, as they reach the store through `SignedIn::store(who)`.
#include <functional>
#include <memory>
#include <string>

#include "core/AppShell.h"
#include "gdata/LocalData.h"
#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Scope.h"
#include "platform/Timer.h"

class LoadGameConfig;
class GameFace;
class ZhuCheZhangHao;
class YinDao;
class FangJian;
class YuanZiChangJing;
class HouShanChangJing;
class HuaGongFang;
class GuMuTanXian;

// Layout metrics of the design on a screen of w x h pixels.
struct ScreenFit {
  double myScale = 1.5, fullHeight = 960, topY = 0, bottomY = 960, gapHeight = 0;
  bool stretched = false;  // below ratio 1.45 the design is stretched to fill the screen
  static ScreenFit of(int screenW, int screenH);
};

class QingLuo : public rt::Sprite, public AppShell {
 public:
  // Host names of the two game servers and the publisher's update page. The desktop
  // build's production server is the local stand-in server.
  static constexpr const char* PRODUCTION_HOST = "127.0.0.1:8700";
  static constexpr const char* TEST_HOST = "127.0.0.1:8701";
  static constexpr const char* UPDATE_PAGE = "http://127.0.0.1:8700/download";
  // The version check sends this fixed date text.
  static constexpr const char* ENV_DATE = "201907012";
  static constexpr int INTRO_HOLD_FRAME = 755;

  // Makes the one main object, runs start-up and returns it; the caller adds it to the stage.
  static std::shared_ptr<QingLuo> create();
  ~QingLuo() override;

  static QingLuo* _main;
  static std::shared_ptr<LocalData> data;
  // Base addresses ("http://" + host + "/"): production at start; the app's --server
  // sets productionUrl before the main object is made; the version check may pick testUrl.
  static std::string productionUrl;
  static std::string testUrl;
  static std::string updatePageUrl;

  // ----- start-up (native bridge steps) -----
  void initGame() override;
  void startLoagn() override;
  void showXM() override;

  // ----- sign-in and the account snapshot -----
  void login();
  void loadUserInfo(bool isAddGame = false) override;
  void setCoin() override;
  void setRenWu() override;
  void updataJiangLi() override;
  void setFirstRecharge() override;
  void setLuckTxt(const std::string& text) override;
  void loadAward() override;
  void useDress();

  // ----- poll, server clock, daily finds, luck -----
  void loadUserEvent(bool flag = false) override;
  void loadUserEvent2() override;
  void zhaoCha() override;
  void getFragment(const rt::Json& fragment);
  void startIncentive();
  void setLuckSpeed() override;
  void showLogin();

  // This object as the app shell, the client's screen directory (`core/ClientScreens.h`)
  // and the refusal actions of the command client (a refused login, the jump to the
  // mountain, the courtyard NPC gone). Installed when the main object is made.
  static void installHooks();

  // ----- what the poll, the guides and the cards ask of the screens -----
  // The client core and the event cards name no scene or entry screen; they ask the
  // shell, which knows them. Each does nothing for a scene not yet made.
  void refreshScenes() override;       // every scene's state from the store
  void refreshEncounter() override;    // the courtyard's encounter
  void refreshMeal() override;         // the room's meal
  void childStatesChanged() override;  // the room's child stops speaking
  void tapHourglass() override;        // as a tap on the room's hourglass
  void startRoomGuide() override;      // the room's guide ring
  void markNewAccount() override;
  const rt::DisplayObject* introClip() const override;
  void resumePoll() override;
  double serverNow() const override;
  void showGuideTask() override;
  void guideTaskAward() override;

  // ----- scenes -----
  void goOut() override;
  void goCaiYuanZi() override;
  void goTanXian(const std::string& type = "gumo") override;
  void goToMountain2();
  void showVisitor() override;

  // ----- state, public as the screens read it -----
  double nowDate = 0;  // server clock, epoch ms; the device clock until the first server time
  int oldDay = 0;      // day of the month of the server clock at the last snapshot or day change
  bool isFrist = false;
  bool isShowJL = false;
  bool isAddGame = false;
  bool isLoadEvent = false;
  std::shared_ptr<rt::Timer> timer;        // the 30-second poll, made at start, not started
  std::shared_ptr<rt::Timer> speed_timer;  // the 1-second luck countdown
  std::shared_ptr<rt::MovieClip> dh;       // the intro clip, while it is held
  std::shared_ptr<ZhuCheZhangHao> fristXM;
  std::shared_ptr<YinDao> yinDao;
  std::shared_ptr<GameFace> gameFace;
  std::shared_ptr<LoadGameConfig> loadConfig;

  std::shared_ptr<FangJian> room;
  std::shared_ptr<YuanZiChangJing> forecourt;
  std::shared_ptr<HouShanChangJing> mountain;
  std::shared_ptr<HuaGongFang> refinRoom;
  std::shared_ptr<GuMuTanXian> export_;

  // True once the native bridge has been opened (reports are sent only then).
  bool bridgeOpen() const;

 private:
  QingLuo() = default;
  void start();
  void initScale();
  void init();
  void loadErrorInfo();
  void onLoadSwf();
  void Env(const rt::Json& reply);
  void startLoadConfig();
  void onConfigComplete();
  void clickIntro();
  void onAccountJoin();
  void onAccountCreated();
  void startStory();
  void removeAccountScreen();
  void userLogin(const rt::Json& data);
  void userInfo(const rt::Json& data);
  void userEvent(const rt::Json& data);
  void pollAfterBox();
  void getIncentive(const rt::Json& data);
  void onTick();
  void onSpeedTick();
  // The account is being reloaded for a change of day / the latest poll is the one that
  // reload sent.
  bool reloadingForDay_ = false;
  bool pollFollowsDayReload_ = false;
  void onDeactivate();
  void onActivate();

  // Scenes: which one is shown, and the moves between them.
  enum class Scene { None, Room, Forecourt, Mountain, RefinRoom, Export };
  Scene current() const;
  void leaveCurrent();
  void showRoom();
  void showForecourt();
  void showMountain();
  void showRefinRoom();
  void showExport();
  void moveTo(Scene target);
  void onSceneEvent(Scene from, const std::string& type);
  void afterJump(double ms, std::function<void()> fn);
  // Shows a guide step on the top layer and runs `then` when the player closes it.
  void showGuideStep(int step, std::function<void()> then);

  std::weak_ptr<QingLuo> self() { return std::static_pointer_cast<QingLuo>(shared_from_this()); }

  rt::ListenerId swfId_ = 0, configId_ = 0, activateId_ = 0;
  rt::ListenerId introTapId_ = 0;
  rt::Scope account_;  // the account screen's and the story's listeners and delays
  rt::Scope jump_;     // the pending guide step of a jump
  rt::Scope pollBox_;  // a refused poll waiting for its message box to go
};
