// What follows the level-up card in a household of one child: by the child's new level
// a guide step, a short dialogue or a screen that opens a feature of that level; and
// the tip shown the first time a child leaves home. Every screen opens on the top layer.
#include <vector>

#include "core/DuiHua.h"
#include "core/PingJia.h"
#include "core/Screens.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "entry/YinDao2.h"
#include "events/GamePlayerEvent.h"
#include "gdata/LocalData.h"
#include "gevent/GameEvent.h"
#include "sects/MenPaiXZ.h"
#include "utils/GameGlobals.h"

using rt::Json;

namespace {

DialogueLine line(const char* direction, int head, const char* text) { return {direction, head, 1, text}; }

const char* const kFirstOuting =
    "恭喜，娃终于出游了，出游将获得经验(提升等级)、武学和各种奇遇事件哦!\n点击桌上漏斗加速让他回家吧！";
const char* const kSeeds =
    "恭喜获得以下药材种子：\n<党参><当归><黄芪><杜仲><生地>\n注:第一次获得的种子默认转换为开通该作物";
const char* const kBindPhone =
    "现在绑定手机，可以获得一共50万的铜钱哦，请点击系统->邀请，输入并绑定您的手机号领取奖励";

}  // namespace

void GamePlayerEvent::levelCardClosed() {
  cardWait_.clear();
  const Json& store = SignedIn::store("GamePlayerEvent::levelCardClosed").data;
  bool secondChild = rt::jobj(rt::jget(store, "info"), "babysInfo").contains("2");
  if (!secondChild) levelGuide(rt::jint(rt::jget(store, "playerInfo"), "lv"));
  SignedIn::shell("GamePlayerEvent::levelCardClosed").loadUserInfo();
}

void GamePlayerEvent::levelGuide(long long lv) {
  if (!GameGlobals::top) return;
  rt::DisplayObjectContainer& top = *GameGlobals::top;
  DuiHua& talk = DuiHua::getInstance();
  switch (lv) {
    case 2:
      if (!rt::jbool(SignedIn::record(), "isFirstOverOut")) showGuideStep(9, true, &GamePlayerEvent::afterGuide9);
      break;
    case 4:
      talk.show(top,
                {line("left", 11, "小娃娃，老夫行医四方，走到此处已是口干舌燥，多谢你家的一碗清水。"),
                 line("left", 11, "这几包药材种子你且收下，种在院中，日后炼丹入药都用得上。")},
                guide_.guard([this] { seedsGiven(); }), "", "一位背着药箱的游方郎中在门口歇脚。");
      break;
    case 5:
      TiShi::getInstance().show(kBindPhone, true, false);
      break;
    case 6:
      talk.show(top,
                {line("left", 5, "少侠根骨不凡，只是一人闯荡江湖，终究势单力薄。"),
                 line("left", 5, "不如拜入名门大派，学一身真本事，将来也好行侠仗义！")},
                guide_.guard([this] { showGuideStep(19, true, &GamePlayerEvent::afterGuide19); }), "加入门派",
                "一位负剑的游侠路过，打量了娃许久。");
      break;
    case 7:
      PingJia::getInstance().show(top);
      break;
    case 8:
      talk.show(top,
                {line("left", 7, "你听说了吗？这几夜后山的古墓里总传出怪声，像有人在里面挖东西。"),
                 line("right", 9, "可不是嘛，谁也不敢靠近，说不定里头藏着前朝的宝贝呢！")},
                guide_.guard([] {
                  SignedIn::shell("GamePlayerEvent::levelGuide").goTanXian("gumo");
                }),
                "前往探险");
      break;
    case 10:
      talk.show(top, {line("left", 10, "我的金雕！我养了二十年的金雕飞到后山去了，谁能帮老夫把它找回来？")},
                guide_.guard([] {
                  SignedIn::shell("GamePlayerEvent::levelGuide").goTanXian("ChongWu");
                }),
                "后山寻找", "村口的疯老头拄着拐杖，急得团团转。");
      break;
    case 11:
      talk.show(top,
                {line("left", 6, "江南出了一个魔头，各大门派遗失的宝物都落在他的手里，如今江湖豪杰都在悬赏寻宝！")},
                guide_.guard([this] { showGuideStep(22, true, &GamePlayerEvent::afterGuide22); }), "前往寻宝");
      break;
    default:
      break;
  }
}

// Waits for the step's close once, then runs `then`.
void GamePlayerEvent::showGuideStep(int step, bool half, void (GamePlayerEvent::*then)()) {
  if (!GameGlobals::top) return;
  guide_.clear();
  YinDao2& overlay = YinDao2::getInstance();
  guide_.listen(overlay, GameEvent::CLOSE, [this, then](rt::Event&) {
    guide_.clear();
    (this->*then)();
  });
  // Half the tall screen's extra height lower, where the step points below the middle.
  if (half) overlay.setY(GameGlobals::gapHeight / 2);
  overlay.show(*GameGlobals::top, step);
}

void GamePlayerEvent::afterGuide9() {
  SignedIn::shell("GamePlayerEvent::afterGuide9").showGuideTask();
  showGuideStep(10, true, &GamePlayerEvent::afterGuide10);
}

void GamePlayerEvent::afterGuide10() {
  SignedIn::shell("GamePlayerEvent::afterGuide10").guideTaskAward();
}

void GamePlayerEvent::seedsGiven() {
  auto go = [] {
    SignedIn::shell("GamePlayerEvent::seedsGiven").goCaiYuanZi();
  };
  TiShi::getInstance().show(kSeeds, true, false, go, {}, "开始种植", go);
}

void GamePlayerEvent::afterGuide19() {
  if (GameGlobals::top) MenPaiXZ::getInstance().show(*GameGlobals::top);
}

void GamePlayerEvent::afterGuide22() {
  // The hub is a screen of the arenas, which replay their fights here: the directory opens it.
  SignedIn::screens("GamePlayerEvent::afterGuide22").open(ScreenId::ActivityHub);
  // Step 23 keeps the placement of step 22, above the activity hub.
  showGuideStep(23, false, &GamePlayerEvent::afterGuide23);
}

void GamePlayerEvent::afterGuide23() {
  SignedIn::screens("GamePlayerEvent::afterGuide23").open(ScreenId::BountyHunt);
}

void GamePlayerEvent::firstOuting(bool travelling) {
  // Once for the whole store, set before the tip shows.
  SignedIn::store("GamePlayerEvent::firstOuting").setNewPlayer(1);
  std::weak_ptr<int> alive = life_;
  rt::Runtime::get().schedule(kHintDelayMs, [this, alive, travelling] {
    if (!alive.lock()) return;
    std::function<void()> ok;
    if (travelling)
      ok = [this, alive] {
        if (alive.lock()) showGuideStep(16, true, &GamePlayerEvent::afterGuide16);
      };
    TiShi::getInstance().show(kFirstOuting, true, false, ok);
  });
}

// As a tap on the room's hourglass would.
void GamePlayerEvent::afterGuide16() {
  SignedIn::shell("GamePlayerEvent::afterGuide16").tapHourglass();
}
