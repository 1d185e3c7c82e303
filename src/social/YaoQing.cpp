/*
 * Drives one dialog built from a clip whose parts are looked up once and reused at each opening.
 * show() fills open_ with the click handlers, the slide and, later, the guarded server replies;
 * close() clears it again. The countdown listener sits in countdown_ instead, so closing leaves
 * the timer alone. Sending runs from clickSend() through its reply to onTick(), and binding from
 * clickBind() to MobileBindCheck(), which stores the number under the key that show() looks at to
 * choose between form and bound view.
 */
#include "social/YaoQing.h"

#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "gdata/LocalData.h"
#include "platform/Tween.h"
#include "platform/Utf8.h"
#include "utils/GameGlobals.h"
#include "utils/GameSound.h"

namespace {
// Heights of the notice: clickNotice() slides it 20 units, from 117 to its resting place at 137.
constexpr double kNoticeFrom = 117, kNoticeTo = 137;
constexpr size_t kPhoneChars = 11, kCodeChars = 6;
constexpr int kInviteRow = 1;

void dj2() { GameSound::playOnceSound("sound_dj2", 0.5); }
}  // namespace

YaoQing& YaoQing::getInstance() { return rt::instanceOf<YaoQing>(); }

YaoQing::YaoQing() {
  name = "YaoQing";
  mc_ = LoadSwf::Instance().getSwfElement("YQJM_MC");
  num_txt_ = rt::child<rt::TextField>(mc_.get(), "num_txt");
  back_ = rt::child<rt::Sprite>(mc_.get(), "back");
  show_bt_[0] = rt::child<rt::Sprite>(mc_.get(), "show_bt");
  show_bt_[1] = rt::child<rt::Sprite>(mc_.get(), "show_bt1");
  show_bt_[2] = rt::child<rt::Sprite>(mc_.get(), "show_bt2");
  show_mc_ = rt::child<rt::Sprite>(mc_.get(), "show_mc");
  show_txt_ = rt::child<rt::TextField>(mc_.get(), "show_mc/show_txt");
  show_close_ = rt::child<rt::Sprite>(mc_.get(), "show_mc/close");
  bind_mc_ = rt::child<rt::MovieClip>(mc_.get(), "bind_mc");
  // Frame 1 is the form and frame 2 the bound view. The pointers taken here on frame 1 are used on
  // both, as showBound() still writes to phone_txt_.
  bind_mc_->gotoAndStop(1);
  phone_txt_ = rt::child<rt::TextField>(bind_mc_, "phone_txt");
  code_txt_ = rt::child<rt::TextField>(bind_mc_, "code_txt");
  send_bt_ = rt::child<rt::Sprite>(bind_mc_, "send_bt");
  cd_txt_ = rt::child<rt::TextField>(bind_mc_, "cd_txt");
  bind_bt_ = rt::child<rt::Sprite>(bind_mc_, "bind_bt");
  addChild(mc_);
  // Read once: a notice table changed later in the run shows at the next start.
  show_txt_->setText(rt::jstr(rt::jat(GameGlobals::noticeInfo, kInviteRow), "desc"));
  show_mc_->visible = false;
  timer_ = rt::Timer::create(1000);
  countdown_.own(timer_);
  countdown_.listen(*timer_, rt::Event::TIMER, [this](rt::Event&) { onTick(); });
}

// The letter keeps the two ids apart: uid "12" with sid "3" gives "12a3", while "1" with "23"
// gives "1a23".
std::string YaoQing::inviteCode() const { return HttpQQ::uid + "a" + HttpQQ::sid; }

bool YaoQing::isPhone(const std::string& text) { return rt::utf8::length(text) == kPhoneChars && text[0] == '1'; }

void YaoQing::show(rt::DisplayObjectContainer& parent, bool isShowTip) {
  // Emptied first, so that a second show() without a close() does not leave two handlers on each
  // button.
  open_.clear();
  parent.addChild(ptr());
  ScreenKit::slideIn(open_, *this, 0);
  num_txt_->setText(inviteCode());
  const std::string mobile = rt::jstr(rt::jget(SignedIn::record(), "info"), "bind_mobile");
  if (mobile.empty()) showForm();
  else showBound(mobile);
  show_mc_->visible = isShowTip;
  // Set directly, with no slide, because an earlier clickNotice() may have left y somewhere on its
  // way.
  if (isShowTip) show_mc_->y = kNoticeTo;
  for (rt::Sprite* bt : show_bt_) ScreenKit::wireSilent(open_, *bt, [this] { clickNotice(); });
  ScreenKit::wireSilent(open_, *show_close_, [this] { show_mc_->visible = false; });
  ScreenKit::wireSilent(open_, *back_, [this] { clickBack(); });
  ScreenKit::wireSilent(open_, *send_bt_, [this] { clickSend(); });
  ScreenKit::wireSilent(open_, *bind_bt_, [this] { clickBind(); });
}

void YaoQing::clickBack() {
  dj2();
  if (show_mc_->visible) {
    show_mc_->visible = false;
    return;
  }
  close();
}

// The phone and code texts stay in their fields, and cd_ goes on counting if a wait is running.
void YaoQing::close() {
  open_.clear();
  removeFromParent();
}

// Gives the number field back to the player after showBound() made it read-only; the one field
// serves both views.
void YaoQing::showForm() {
  bind_mc_->gotoAndStop(1);
  phone_txt_->type = "input";
  phone_txt_->mouseEnabled = true;
  cd_txt_->visible = false;
  send_bt_->visible = true;
}

// Expects a non-empty number, which both callers check. Moving to frame 2 is also what makes
// isBound() true.
void YaoQing::showBound(const std::string& mobile) {
  bind_mc_->gotoAndStop(2);
  phone_txt_->type = "dynamic";
  phone_txt_->mouseEnabled = false;
  phone_txt_->setText(mobile);
}

void YaoQing::clickNotice() {
  dj2();
  show_mc_->visible = true;
  // Put back to the start each time, so another click while the notice is up replays the slide.
  show_mc_->y = kNoticeFrom;
  rt::tween(show_mc_->ptr()).y(kNoticeTo).ease(rt::Ease::StrongOut).in(open_).over(0.5);
}

void YaoQing::clickSend() {
  dj2();
  if (!isPhone(phone_txt_->text())) {
    TiShi::getInstance().show("请输入正确的手机号", true, false);
    return;
  }
  HttpQQ::toRequest(HttpQQ::MobileCodeSend, open_.guard([this](const rt::Json& d) { MobileCodeSend(d); }),
                    rt::Json{{"mobile", phone_txt_->text()}});
}

// The reply's content is not read: being called is taken as success. The text is written here
// because the first tick comes only after a second.
void YaoQing::MobileCodeSend(const rt::Json&) {
  TiShi::getInstance().show("验证码发送成功", true, false);
  send_bt_->visible = false;
  cd_ = kCountdown;
  cd_txt_->setText("等待:" + std::to_string(cd_) + "秒");
  cd_txt_->visible = true;
  timer_->reset();
  timer_->start();
}

// The button comes back on the first tick that finds the count at 0: 121 s after the reply.
void YaoQing::onTick() {
  // Tested before the decrement, so tick 120 shows 0 and the next one ends the wait.
  if (cd_ <= 0) {
    timer_->stop();
    cd_txt_->visible = false;
    send_bt_->visible = true;
    return;
  }
  --cd_;
  cd_txt_->setText("等待:" + std::to_string(cd_) + "秒");
}

void YaoQing::clickBind() {
  dj2();
  if (!isPhone(phone_txt_->text())) {
    TiShi::getInstance().show("请输入正确的手机号", true, false);
    return;
  }
  if (rt::utf8::length(code_txt_->text()) != kCodeChars) {
    TiShi::getInstance().show("请输入正确的验证码", true, false);
    return;
  }
  // Copies both texts before the code field is emptied below; the other way round an empty code
  // would be sent.
  const rt::Json fields{{"mobile", phone_txt_->text()}, {"code", code_txt_->text()}};
  code_txt_->setText("");
  HttpQQ::toRequest(HttpQQ::MobileBindCheck, open_.guard([this](const rt::Json& d) { MobileBindCheck(d); }), fields);
}

void YaoQing::MobileBindCheck(const rt::Json& data) {
  TiShi::getInstance().show("恭喜,绑定成功", true, false);
  timer_->stop();
  const std::string mobile = rt::jstr(data, "mobile");
  // Without a number in the reply the stored record and the form stay as they are.
  if (mobile.empty()) return;
  rt::Json& info = SignedIn::store("YaoQing::MobileBindCheck").data["info"];
  // Replaces a missing or malformed info by an empty object so that the key can be set. info is a
  // reference, so the write lands in the store itself.
  if (!info.is_object()) info = rt::Json::object();
  info["bind_mobile"] = mobile;
  showBound(mobile);
}
