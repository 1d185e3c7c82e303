/*
 * Runs the beginner task tab, a small handle that slides out a panel with the current task.
 * Opening it asks the server for the task, and the reply fills the panel and expands it. The
 * panel's button either opens the help tip or claims the award, depending on its frame. A claim
 * shows the award popup and asks for the next task, and closing the popup may start a guided tour
 * made of dialogues and overlay steps. Requests and tour steps hang on chain_, while taps, slides
 * and the outside-press watch have scopes of their own.
 */
#include "entry/XinShouRenWu.h"

#include "core/DuiHua.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/Screens.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "entry/FangJian.h"
#include "entry/TiShiGL.h"
#include "entry/YinDao2.h"
#include "gdata/LocalData.h"
#include "gevent/GameEvent.h"
#include "inventory/HuoDeWuPing.h"
#include "platform/Runtime.h"
#include "social/JiangLi.h"
#include "social/JiangLiDengLu.h"
#include "utils/GameGlobals.h"


namespace {
const rt::Json& storedInfo() { return rt::jget(SignedIn::record(), "info"); }
}  // namespace

std::shared_ptr<XinShouRenWu> XinShouRenWu::create() {
  auto s = std::shared_ptr<XinShouRenWu>(new XinShouRenWu());
  // Everything is built in make, after the object is owned by a shared pointer. The tab starts
  // folded and deaf to taps until startAddEvent is called.
  s->make();
  return s;
}

void XinShouRenWu::make() {
  name = "XinShouRenWu";
  mc_ = LoadSwf::Instance().getSwfElement("XSRW_MC");
  tip_mc_ = rt::child<rt::Sprite>(mc_.get(), "tip_mc");
  content_mc_ = rt::child<rt::Sprite>(mc_.get(), "content_mc");
  show_txt_ = rt::child<rt::TextField>(content_mc_, "show_txt");
  this_bt_ = rt::child<rt::MovieClip>(content_mc_, "this_bt");
  over_mc_ = rt::child<rt::DisplayObject>(content_mc_, "over_mc");
  back_bt_ = rt::child<rt::Sprite>(content_mc_, "back_bt");
  addChild(mc_);
  show_txt_->setAutoSize("left");
  content_mc_->x = kPanelHidden;
  over_mc_->visible = false;
  this_bt_->gotoAndStop(1);
}

void XinShouRenWu::startAddEvent() {
  // Repeated calls are ignored, so each button gets one handler; removeEvent resets the flag and
  // allows wiring again.
  if (takesTaps_) return;
  takesTaps_ = true;
  ScreenKit::wireClick(taps_, *tip_mc_, [this] { clickTip(); });
  ScreenKit::wireClick(taps_, *back_bt_, [this] { clickBack(); });
  ScreenKit::wireClick(taps_, *this_bt_, [this] { clickThis(); });
}

void XinShouRenWu::removeEvent() {
  takesTaps_ = false;
  taps_.clear();
}

int XinShouRenWu::actionFrame() const { return this_bt_->currentFrame(); }
bool XinShouRenWu::doneShown() const { return over_mc_->visible; }

void XinShouRenWu::clickTip() { showTask(); }
void XinShouRenWu::clickBack() { collapse(); }

void XinShouRenWu::clickThis() {
  // The button's frame is the task's state: GuideTaskInfo sets 2 for a finished task, whose tap
  // claims the award, and 1 for an open one, whose tap shows help.
  if (this_bt_->currentFrame() == 2) {
    getAward();
    return;
  }
  TiShiGL::getInstance().show(rt::jstr(row_, "help_desc"), static_cast<int>(rt::jint(row_, "need_id")),
                              rt::jstr(row_, "zhang"), rt::jstr(row_, "title"));
}

void XinShouRenWu::showTask() {
  // Nothing moves yet: the panel slides out from the reply handler, once its text is there.
  HttpQQ::toRequest(HttpQQ::GuideTaskInfo, chain_.guard([this](const rt::Json& d) { GuideTaskInfo(d); }));
}

void XinShouRenWu::getAward() {
  HttpQQ::toRequest(HttpQQ::GuideTaskAward, chain_.guard([this](const rt::Json& d) { GuideTaskAward(d); }));
}

void XinShouRenWu::GuideTaskInfo(const rt::Json& d) {
  // An array instead of an object means there is no task to show: the panel folds, the whole tab
  // disappears and its taps are unhooked.
  if (d.is_array()) {
    collapse();
    visible = false;
    removeEvent();
    return;
  }
  // A reply that names no task leaves the tab as it was.
  if (!d.is_object() || !d.contains("id")) return;
  row_ = GameGlobals::getObjByConf("guide_task", "id", rt::jget(d, "id"));
  show_txt_->setText(rt::jstr(row_, "desc"));
  if (rt::jint(d, "finish") == 0) {
    this_bt_->gotoAndStop(1);
    over_mc_->visible = false;
  } else {
    this_bt_->gotoAndStop(2);
    over_mc_->visible = true;
    // The done mark is stretched to the text's width, so the description has to be set before
    // this.
    over_mc_->setWidth(show_txt_->width());
    // Only a finished task is recorded here. An unfinished next task replaces row_ but leaves this
    // id for awardClosed to read.
    overId_ = rt::jint(d, "id");
  }
  expand();
}

void XinShouRenWu::expand() {
  expanded_ = true;
  // Drops a slide still running the other way, which would pull the same two clips against this
  // one.
  moves_.clear();
  rt::tween(tip_mc_->ptr()).x(kTipHidden).in(moves_).over(kSlideSeconds);
  rt::tween(content_mc_->ptr()).x(0).ease(rt::Ease::StrongOut).in(moves_).over(kSlideSeconds);
  // Cleared before listening, because a second reply can expand a panel that is already out.
  watch_.clear();
  watch_.on<rt::MouseEvent>(rt::Runtime::get().stage(), rt::MouseEvent::MOUSE_DOWN,
                            [this](rt::MouseEvent& e) { pressStage(e); });
}

void XinShouRenWu::pressStage(rt::MouseEvent& e) {
  auto* target = dynamic_cast<rt::DisplayObject*>(e.target);
  // Presses on the tab or its children are left to their own handlers; a press elsewhere, or one
  // whose target is no display object, folds the panel.
  if (target && contains(target)) return;
  collapse();
}

void XinShouRenWu::collapse() {
  // The watch ends even when the panel is already folded; the check below then avoids restarting
  // the slide.
  watch_.clear();
  if (!expanded_) return;
  expanded_ = false;
  moves_.clear();
  rt::tween(tip_mc_->ptr()).x(0).in(moves_).over(kSlideSeconds);
  rt::tween(content_mc_->ptr()).x(kPanelHidden).ease(rt::Ease::StrongOut).in(moves_).over(kSlideSeconds);
}

void XinShouRenWu::GuideTaskAward(const rt::Json& d) {
  const rt::Json& awards = rt::jarr(d);
  // An empty list ends the claim here, with no popup and no request for the next task.
  if (awards.empty()) return;
  // The next task is asked for at once; the chain of the claimed one waits for the popup.
  const bool last = rt::jint(row_, "next_id") == 0;
  // The popup shows the first award of the list, and awardClosed is handed over as the callback
  // that continues the tour.
  HuoDeWuPing::getInstance().show(*GameGlobals::top, "恭喜，完成任务，获得奖励：", AwardRecord::fromJson(awards[0]),
                                  chain_.guard([this] { awardClosed(); }));
  showTask();
  if (last) chain_.delay(kAllDoneMs, [] { TiShi::getInstance().show("恭喜！您已完成所有引导任务。更多狗血剧情请自由探索！", true, false); });
}

void XinShouRenWu::awardClosed() {
  // Only tasks 2 and 3 lead on to a tour; after others, closing the popup ends the chain.
  if (overId_ == 2) signInChain();
  else if (overId_ == 3) swordChain();
}

void XinShouRenWu::signInChain() {
  // A non-zero count means sign-in awards were already received, so the tour to the calendar is
  // skipped.
  if (rt::jint(rt::jobj(storedInfo(), "playerSign"), "received_day_num") != 0) return;
  JiangLi& panel = JiangLi::getInstance();
  // Opened only when closed, so a panel the player has already opened is left as it is.
  if (!panel.isOpen) panel.openJiangLiMc();
  TiShi::getInstance().show("炒楼挺烧钱的吧？铜板不够用了吧？嘿嘿，跟我来吧，让你感受一下制作组的慷慨！", true, false,
                            chain_.guard([this] {
                              // Each stage starts when the one before it closes: the message leads
                              // to step 24, that opens the login calendar and shows step 25, and
                              // closing step 25 starts the login award.
                              showStep(24, true, [this] {
                                SignedIn::screens("XinShouRenWu::signInChain").open(ScreenId::LoginCalendar);
                                showStep(25, false, [] { JiangLiDengLu::getInstance().startLoginAward(); });
                              });
                            }));
}

void XinShouRenWu::swordChain() {
  std::vector<DialogueLine> lines = {
      {"left", 7, 1, "路人甲：听说了吗？名剑山庄庄主的镇庄宝剑，前几日被人盗走了！"},
      {"right", 9, 1, "路人乙：何止听说，如今江湖上人人都在找那盗剑之人呢。"},
  };
  if (!GameGlobals::top) return;
  // The dialogue's end shows step 17, and closing that step opens the training hub.
  DuiHua::getInstance().show(*GameGlobals::top, std::move(lines), chain_.guard([this] {
                               showStep(17, true, [] {
                                 SignedIn::screens("XinShouRenWu::swordChain").open(ScreenId::TrainingHub);
                               });
                             }),
                             "前往一探究竟 ");
}

// Shows a guide step on the top layer; `half` places it half the screen's gap lower,
// otherwise it keeps the place the previous step left it at.
void XinShouRenWu::showStep(int step, bool half, std::function<void()> then) {
  YinDao2& overlay = YinDao2::getInstance();
  // With a gap of 100 the overlay sits at y 50. It is a shared instance and keeps that y for a
  // following step that passes false.
  if (half) overlay.setY(GameGlobals::gapHeight / 2);
  // The handler must know its own listener id, which exists only after listen returns, so both
  // share this slot.
  auto id = std::make_shared<rt::ListenerId>(0);
  *id = chain_.listen(overlay, GameEvent::CLOSE, [id, then](rt::Event&) {
    // Removed before `then` runs, because `then` may show another step on the same overlay. Left
    // in place, this handler would answer that step's CLOSE too and run its own stage twice.
    YinDao2::getInstance().removeEventListener(*id);
    then();
  });
  if (GameGlobals::top) overlay.show(*GameGlobals::top, step);
}

void XinShouRenWu::showTaskHelp() {
  const rt::Json* row = &row_;
  // Before any task reply has filled row_, the task is looked up by the id kept in the account
  // record. The pointer lets both sources be read without copying the row.
  if (row_.is_null()) row = &GameGlobals::getObjByConf("guide_task", "id", rt::jget(rt::jget(storedInfo(), "curGuideTask"), "id"));
  TiShi::getInstance().show(rt::jstr(*row, "help_desc"), true, false, [] {
    SignedIn::shell("XinShouRenWu::showTaskHelp").startRoomGuide();
  });
}
