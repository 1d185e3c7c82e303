/*
 * Runs the user-name login form, with a password reset panel that slides in over it and a server
 * picker. The form is one object for the whole run: show() wires its controls into open_ and
 * close() drops them, while the picked server and a running countdown outlive a close. A login is
 * checked here, sent, and on success opens the session, closes the form and loads the player. A
 * reset goes through a code request, which starts the countdown, and then the new password, which
 * leads back to the login panel.
 */
#include "entry/YongHuDengLu.h"

#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/SignedIn.h"
#include "core/ScreenKit.h"
#include "core/TiShi.h"
#include "entry/XuanFu.h"
#include "gevent/GameEvent.h"
#include "platform/Utf8.h"
#include "utils/GameGlobals.h"
#include "utils/GameSound.h"

namespace {
// The two panels share these positions: the one in use stands at kLoginX, the other waits at
// kOffLeft.
constexpr double kLoginX = 0;
constexpr double kOffLeft = -640;
constexpr int kMinChars = 6;

void refuse(const std::string& text) { TiShi::getInstance().show(text, true, false); }
// Counts characters, not bytes: a name of three Chinese characters is 3 long, though it takes 9
// bytes in UTF-8, and falls short of kMinChars.
size_t chars(const rt::TextField* tf) { return rt::utf8::length(tf->text()); }
}  // namespace

YongHuDengLu& YongHuDengLu::getInstance() { return rt::instanceOf<YongHuDengLu>(); }

YongHuDengLu::YongHuDengLu() {
  name = "YongHuDengLu";
  mc_ = LoadSwf::Instance().getSwfElement("YHDL_MC");
  user_login_mc_ = rt::child<rt::Sprite>(mc_.get(), "user_login_mc");
  user_txt_ = rt::child<rt::TextField>(user_login_mc_, "user_txt");
  pass_txt_ = rt::child<rt::TextField>(user_login_mc_, "pass_txt");
  server_txt_ = rt::child<rt::TextField>(user_login_mc_, "server_txt");
  server_list_ = rt::child<rt::DisplayObject>(user_login_mc_, "server_list");
  get_pass_ = rt::child<rt::Sprite>(user_login_mc_, "get_pass");
  yes_bt_ = rt::child<rt::Sprite>(user_login_mc_, "yes_bt");
  visi_bt_ = rt::child<rt::Sprite>(user_login_mc_, "visi_bt");
  select_w_bt_ = rt::child<rt::Sprite>(user_login_mc_, "select_w_bt");
  changPassword_mc_ = rt::child<rt::Sprite>(mc_.get(), "changPassword_mc");
  phone_txt_ = rt::child<rt::TextField>(changPassword_mc_, "phone_txt");
  code_txt_ = rt::child<rt::TextField>(changPassword_mc_, "code_txt");
  pass_txt1_ = rt::child<rt::TextField>(changPassword_mc_, "pass_txt1");
  pass_txt2_ = rt::child<rt::TextField>(changPassword_mc_, "pass_txt2");
  cd_txt_ = rt::child<rt::TextField>(changPassword_mc_, "cd_txt");
  send_bt_ = rt::child<rt::Sprite>(changPassword_mc_, "send_bt");
  bind_bt_ = rt::child<rt::Sprite>(changPassword_mc_, "bind_bt");
  back_bt_ = rt::child<rt::Sprite>(changPassword_mc_, "back_bt");
  server_mc_ = rt::child<rt::Sprite>(mc_.get(), "server_mc");
  picker_mcc_ = rt::child<rt::Sprite>(server_mc_, "mcc");
  close_mc_ = rt::child<rt::Sprite>(server_mc_, "close_mc");
  reg_mc_ = rt::child<rt::DisplayObject>(mc_.get(), "reg_mc");
  addChild(mc_);

  // The background is the one child that may be absent: its lookup is tested before use.
  if (auto* bg = mc_->getChildByName("bg")) ScreenKit::stretchTall(*bg);
  for (auto* secret : {pass_txt_, code_txt_, pass_txt1_, pass_txt2_}) secret->displayAsPassword = true;
  user_login_mc_->x = kLoginX;
  changPassword_mc_->x = kOffLeft;
  cd_txt_->visible = false;

  // With a single server there is nothing to choose, so it is picked in advance. This is read
  // once, when the form is first made, so the server list has to be loaded by then.
  const rt::Json& servers = rt::jarr(GameGlobals::serverList);
  if (servers.size() == 1) {
    serverId_ = rt::jint(servers[0], "id");
    server_txt_->setText(rt::jstr(servers[0], "name"));
  }
  timer_ = rt::Timer::create(1000);
}

void YongHuDengLu::show(rt::DisplayObjectContainer& parent) {
  // Showing the form again without a close in between would otherwise wire each button twice. The
  // name and password are emptied below, but the picked server stays.
  open_.clear();
  picker_.clear();
  parent.addChild(ptr());
  user_txt_->setText("");
  pass_txt_->setText("");
  // Stays false while the form is up. A successful login sets it back to true, and so does the
  // visitor button when a session is open.
  GameGlobals::isString = false;
  server_mc_->visible = false;
  reg_mc_->visible = false;
  ScreenKit::wireClick(open_, *get_pass_, [this] { clickForgot(); });
  ScreenKit::wireClick(open_, *yes_bt_, [this] { clickLogin(); });
  ScreenKit::wireClick(open_, *visi_bt_, [this] { clickVisitor(); });
  ScreenKit::wireClick(open_, *select_w_bt_, [this] { clickSelectServer(); });
  ScreenKit::wireSilent(open_, *send_bt_, [this] { clickSend(); });
  ScreenKit::wireSilent(open_, *bind_bt_, [this] { clickReset(); });
  ScreenKit::wireClick(open_, *back_bt_, [this] { clickBack(); });
  open_.listen(*timer_, rt::Event::TIMER, [this](rt::Event&) { onTick(); });
  // A countdown that a close cut goes on: the send button comes back when it is over.
  if (!send_bt_->visible) timer_->start();
}

void YongHuDengLu::close() {
  // A second close does nothing. The timer stops, but cd_ and the hidden send button are left
  // alone, because show() takes that hidden button as the sign of an unfinished countdown.
  if (!parent()) return;
  open_.clear();
  picker_.clear();
  timer_->stop();
  removeFromParent();
}

// ----- login panel -----

void YongHuDengLu::clickSelectServer() {
  server_mc_->visible = true;
  XuanFu& chooser = XuanFu::getInstance();
  chooser.show(*picker_mcc_);
  // Cleared first because the select button can be tapped again while the picker is open, which
  // would add a second listener to the chooser.
  picker_.clear();
  picker_.on<GameEvent>(chooser, GameEvent::CLICK_THIS, [this](GameEvent& e) { clickServer(e.data); });
  ScreenKit::wireClick(picker_, *close_mc_, [this] { closePicker(); });
}

void YongHuDengLu::clickServer(const rt::Json& id) {
  serverId_ = rt::jint(id);
  server_txt_->setText(rt::jstr(GameGlobals::getServerList(id), "name"));
  closePicker();
}

// The chooser is shared with other screens, so its clicks are heard only while the picker is open;
// otherwise a server tapped elsewhere would change the one picked here.
void YongHuDengLu::closePicker() {
  server_mc_->visible = false;
  picker_.clear();
}

// The checks run in order and the first that fails shows its message and sends nothing. A
// serverId_ of 0 means that no server is picked.
void YongHuDengLu::clickLogin() {
  if (serverId_ == 0) {
    server_list_->visible = false;
    return refuse("请选择服务器");
  }
  if (chars(user_txt_) == 0) return refuse("请输入用户名");
  if (chars(user_txt_) < kMinChars) return refuse("用户名长度不能少于6位");
  if (chars(pass_txt_) == 0) return refuse("请输入密码");
  if (chars(pass_txt_) < kMinChars) return refuse("密码长度不能少于6位");
  const std::string uuid = GameGlobals::qvUser.empty() ? std::string() : GameGlobals::qvUser[0];
  HttpQQ::toRequest(HttpQQ::UserLogin, open_.guard([this](const rt::Json& d) { UserLogin(d); }),
                    rt::Json{{"uuid", uuid}, {"user", user_txt_->text()}, {"pass", pass_txt_->text()}, {"sid", serverId_}},
                    "post", false);
  // The request already holds its own copy of the password, so the field can be emptied at once;
  // after a refused login it has to be typed again.
  pass_txt_->setText("");
}

// A user-name sign-in opens the session as the SDK's sign-in does and enters the game.
void YongHuDengLu::UserLogin(const rt::Json& d) {
  HttpQQ::setSession(rt::jstr(d, "token"), rt::jstr(d, "uid"), rt::jstr(d, "sid"));
  // The server's name is looked up by the server picked in the form, while the session takes the
  // `sid` from the reply.
  HttpQQ::serverName = rt::jstr(GameGlobals::getServerList(rt::Json(serverId_)), "name");
  close();
  GameGlobals::isString = true;
  SignedIn::shell("YongHuDengLu::UserLogin").loadUserInfo(true);
}

// The visitor goes back to the game he came from: the poll resumes where a session is open.
void YongHuDengLu::clickVisitor() {
  close();
  // Without a session there is no poll to resume: the form just closes and isString stays false.
  if (HttpQQ::tokenID.empty()) return;
  GameGlobals::isString = true;
  SignedIn::shell("YongHuDengLu::clickVisitor").resumePoll();
}

void YongHuDengLu::clickForgot() {
  // Both slides have the same ease and length, so the panels move as one. They belong to open_,
  // like the taps, and so end with the form.
  rt::tween(changPassword_mc_->ptr()).x(kLoginX).ease(rt::Ease::StrongOut).in(open_).over(kSlideSeconds);
  rt::tween(user_login_mc_->ptr()).x(kOffLeft).ease(rt::Ease::StrongOut).in(open_).over(kSlideSeconds);
}

// ----- reset panel -----

void YongHuDengLu::toLoginPanel() {
  rt::tween(changPassword_mc_->ptr()).x(kOffLeft).ease(rt::Ease::StrongOut).in(open_).over(kSlideSeconds);
  rt::tween(user_login_mc_->ptr()).x(kLoginX).ease(rt::Ease::StrongOut).in(open_).over(kSlideSeconds);
}

void YongHuDengLu::clickBack() { toLoginPanel(); }

bool YongHuDengLu::phoneOk() const {
  const std::string phone = phone_txt_->text();
  // Checks the form of the number only: 11 characters, the first a 1. The length comes first, so
  // an empty field fails before its first character is looked at.
  return rt::utf8::length(phone) == 11 && phone[0] == '1';
}

void YongHuDengLu::clickSend() {
  // The button is wired silently, so the handler plays the sound itself, also for a tap that is
  // then refused.
  GameSound::playOnceSound("sound_dj2", 0.5);
  if (!phoneOk()) return refuse("请输入正确的手机号");
  HttpQQ::toRequest(HttpQQ::MobileCodeSend, open_.guard([this](const rt::Json& d) { MobileCodeSend(d); }),
                    rt::Json{{"mobile", phone_txt_->text()}, {"scene", 2}});
}

void YongHuDengLu::MobileCodeSend(const rt::Json&) {
  TiShi::getInstance().show("验证码发送成功", true, false);
  // The countdown starts with the server's reply, not with the tap, so a request that fails leaves
  // the send button usable. While the button is hidden no second code can be asked for.
  cd_ = kCountdown;
  cd_txt_->setText("等待:" + std::to_string(cd_) + "秒");
  cd_txt_->visible = true;
  send_bt_->visible = false;
  timer_->reset();
  timer_->start();
}

void YongHuDengLu::onTick() {
  // Zero gets a tick of its own: from 2, the next ticks show 1 and 0, and the third stops the
  // timer and brings the button back. The wait is thus one tick longer than the number first
  // shown.
  if (cd_ > 0) {
    --cd_;
  } else {
    timer_->stop();
    cd_txt_->visible = false;
    send_bt_->visible = true;
  }
  cd_txt_->setText("等待:" + std::to_string(cd_) + "秒");
}

void YongHuDengLu::clickReset() {
  GameSound::playOnceSound("sound_dj2", 0.5);
  if (!phoneOk()) return refuse("请输入正确的手机号");
  if (chars(code_txt_) != 6) return refuse("请输入正确的验证码");
  if (chars(pass_txt1_) == 0) return refuse("请输入密码");
  if (chars(pass_txt1_) < kMinChars) return refuse("密码的长度不能少于6位");
  if (chars(pass_txt2_) == 0) return refuse("确认密码不能为空");
  // The second password is only compared with the first; the request carries just one of them.
  if (pass_txt2_->text() != pass_txt1_->text()) return refuse("二次输入密码需一致");
  HttpQQ::toRequest(HttpQQ::MobileResetPwd, open_.guard([this](const rt::Json& d) { MobileResetPwd(d); }),
                    rt::Json{{"mobile", phone_txt_->text()}, {"code", code_txt_->text()}, {"pwd", pass_txt1_->text()}});
}

void YongHuDengLu::MobileResetPwd(const rt::Json&) {
  TiShi::getInstance().show("修改密码成功", true, false);
  // Ends a countdown still running. The send button must come back here too, since the stopped
  // timer can no longer do it and a hidden one would make the next show() start the timer again.
  timer_->stop();
  toLoginPanel();
  for (auto* field : {phone_txt_, code_txt_, pass_txt1_, pass_txt2_}) field->setText("");
  cd_txt_->visible = false;
  send_bt_->visible = true;
}
