#pragma once
// The account login form, opened on the middle layer when a `UserLogin` is refused:
// user name, password and a server choice on the login panel, and on the reset panel
// a password reset by SMS code for an account bound to a mobile number, with a
// 120-second wait before another code can be sent. The poll pauses while it shows.
// Password and code fields are masked; what is typed there stays in the fields and
// the request that carries it, and is emptied when the form is done with it.
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"
#include "platform/Timer.h"

class YongHuDengLu : public rt::Sprite {
 public:
  static constexpr int kCountdown = 120;
  static constexpr double kSlideSeconds = 0.5;

  static YongHuDengLu& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  void close();

  bool isOpen() const { return parent() != nullptr; }
  long long serverId() const { return serverId_; }
  int countdown() const { return cd_; }

 private:
  YongHuDengLu();
  template <class T>
  friend T& rt::instanceOf();

  // Login panel.
  void clickSelectServer();
  void clickServer(const rt::Json& id);
  void closePicker();
  void clickLogin();
  void UserLogin(const rt::Json& data);
  void clickVisitor();
  void clickForgot();
  // Reset panel.
  void clickBack();
  void clickSend();
  void MobileCodeSend(const rt::Json& data);
  void onTick();
  void clickReset();
  void MobileResetPwd(const rt::Json& data);
  void toLoginPanel();
  bool phoneOk() const;

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Sprite* user_login_mc_ = nullptr;
  rt::TextField* user_txt_ = nullptr;
  rt::TextField* pass_txt_ = nullptr;
  rt::TextField* server_txt_ = nullptr;
  rt::DisplayObject* server_list_ = nullptr;
  rt::Sprite* get_pass_ = nullptr;
  rt::Sprite* yes_bt_ = nullptr;
  rt::Sprite* visi_bt_ = nullptr;
  rt::Sprite* select_w_bt_ = nullptr;
  rt::Sprite* changPassword_mc_ = nullptr;
  rt::TextField* phone_txt_ = nullptr;
  rt::TextField* code_txt_ = nullptr;
  rt::TextField* pass_txt1_ = nullptr;
  rt::TextField* pass_txt2_ = nullptr;
  rt::TextField* cd_txt_ = nullptr;
  rt::Sprite* send_bt_ = nullptr;
  rt::Sprite* bind_bt_ = nullptr;
  rt::Sprite* back_bt_ = nullptr;
  rt::Sprite* server_mc_ = nullptr;
  rt::Sprite* picker_mcc_ = nullptr;
  rt::Sprite* close_mc_ = nullptr;
  rt::DisplayObject* reg_mc_ = nullptr;

  long long serverId_ = 0;
  int cd_ = 0;
  std::shared_ptr<rt::Timer> timer_;
  rt::Scope open_;    // the form's buttons, timer listener, slides and replies
  rt::Scope picker_;  // the server picker while it shows
};
