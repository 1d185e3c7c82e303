#include "entry/FangJianYinDao.h"

#include "core/DianJiBangZhu.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "entry/ChildFigure.h"
#include "entry/FangJian.h"
#include "entry/XinShouRenWu.h"
#include "entry/YinDao2.h"
#include "events/ZhunBeiBaoGuo.h"
#include "gdata/LocalData.h"
#include "gevent/GameEvent.h"
#include "martial/CangJingGe.h"
#include "platform/Tween.h"
#include "utils/GameGlobals.h"

namespace {
constexpr double kPromptX = -260;
constexpr double kPromptSeconds = 0.6;
constexpr double kHelpDelayMs = 200;
constexpr int kScrollsHelpPage = 2;

XinShouRenWu* taskTab() { return dynamic_cast<XinShouRenWu*>(GameGlobals::guideTask.get()); }

void setRoomGuideFlag() {
  SignedIn::store("FangJianYinDao").setNewPlayer(0);
}
}  // namespace

void FangJianYinDao::start() { showStep(7); }

void FangJianYinDao::showStep(int n) {
  room_.isMove = false;
  // The overlay covers the room: a gesture from before the step is over, and must not
  // keep the hourglass of the last step from reacting.
  room_.drag.isTuo = false;
  step_ = n;
  YinDao2& overlay = YinDao2::getInstance();
  wait_.clear();
  wait_.listen(overlay, GameEvent::CLOSE, [this, n](rt::Event&) {
    wait_.clear();
    step_ = 0;
    stepClosed(n);
  });
  overlay.show(*GameGlobals::top, n);
  // Steps 7 and 8 point at the task tab, which sits lower on a tall screen; the steps
  // over the room follow its stretch by themselves.
  if (n == 7 || n == 8) overlay.setY(GameGlobals::gapHeight / 2);
  else if (n != 3 && !YinDao2::ringsScene(n)) overlay.setY(0);
}

void FangJianYinDao::stepClosed(int n) {
  switch (n) {
    case 7:
      if (auto* tab = taskTab()) tab->showTask();
      showStep(8);
      break;
    case 8:
      // The task tab's help text continues the chain with the room's startYindao. Without
      // a task tab there is no help to read, and the chain goes on at once.
      if (auto* tab = taskTab()) tab->showTaskHelp();
      else startYindao();
      break;
    case 5:
      ZhunBeiBaoGuo::getInstance().show(*GameGlobals::top);
      showStep(6);
      break;
    case 6:
      room_.isMove = true;
      ZhunBeiBaoGuo::getInstance().clickSetAllHigh();
      TiShi::getInstance().show("包裹准备好了,开始娃的江湖奇遇之旅吧。", true, false, [this] { showStep(15); });
      setRoomGuideFlag();
      break;
    case 15:
      ZhunBeiBaoGuo::getInstance().clickClose();
      showStep(16);
      break;
    case 16:
      room_.clickSpeed();
      room_.isMove = true;
      break;
    case 3:
      CangJingGe::getInstance().show(*GameGlobals::top);
      wait_.delay(kHelpDelayMs, [this] {
        DianJiBangZhu::getInstance().show(*GameGlobals::top, kScrollsHelpPage);
        room_.isMove = true;
      });
      break;
    default:
      break;
  }
}

void FangJianYinDao::startYindao() {
  showStep(5);
  setRoomGuideFlag();
}

void FangJianYinDao::prompt() {
  // Offered once per device: the flag is cleared before the question, so Cancel ends it too.
  rt::jset(sceneStore(), "isFirstReady", false);
  SignedIn::store("FangJianYinDao::prompt").saveData();
  TiShi::getInstance().show("据说天机老人有绝世武学，赠予有缘人,去碰碰运气？", true, true, [this] { promptAccepted(); });
}

void FangJianYinDao::promptAccepted() {
  room_.isMove = false;
  room_.drag.stop();
  wait_.clear();
  rt::tween(room_.ptr()).x(kPromptX).ease(rt::Ease::StrongOut).then([this] { showStep(3); }).in(wait_).over(kPromptSeconds);
}
