#pragma once
// The invite and phone-binding dialog (YQJM_MC): the player's own invite code (uid, "a",
// server id), the invite event's notice, and the binding of a mobile number by SMS
// code. After a code is sent the send button waits 120 s; that wait runs on while the
// dialog is closed. The number itself is never logged.
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"
#include "platform/Timer.h"

class YaoQing : public rt::Sprite {
 public:
  static constexpr int kCountdown = 120;

  static YaoQing& getInstance();
  void show(rt::DisplayObjectContainer& parent, bool isShowTip = false);
  void close();
  bool isOpen() const { return parent() != nullptr; }
  std::string inviteCode() const;
  bool noticeShown() const { return show_mc_->visible; }
  bool isBound() const { return bind_mc_->currentFrame() == 2; }
  int countdown() const { return cd_; }

  // Exactly 11 characters beginning with "1".
  static bool isPhone(const std::string& text);

 private:
  YaoQing();
  template <class T>
  friend T& rt::instanceOf();
  void clickNotice();
  // The back button hides the notice first, when it shows.
  void clickBack();
  void clickSend();
  void MobileCodeSend(const rt::Json& data);
  void onTick();
  void clickBind();
  void MobileBindCheck(const rt::Json& data);
  void showForm();
  void showBound(const std::string& mobile);

  std::shared_ptr<rt::MovieClip> mc_;
  rt::TextField* num_txt_ = nullptr;
  rt::Sprite* back_ = nullptr;
  rt::Sprite* show_bt_[3] = {};
  rt::Sprite* show_mc_ = nullptr;
  rt::TextField* show_txt_ = nullptr;
  rt::Sprite* show_close_ = nullptr;
  rt::MovieClip* bind_mc_ = nullptr;
  rt::TextField* phone_txt_ = nullptr;
  rt::TextField* code_txt_ = nullptr;
  rt::Sprite* send_bt_ = nullptr;
  rt::TextField* cd_txt_ = nullptr;
  rt::Sprite* bind_bt_ = nullptr;

  int cd_ = 0;
  std::shared_ptr<rt::Timer> timer_;
  rt::Scope countdown_;  // the timer's listener, for the run
  rt::Scope open_;
};
