#pragma once
// The HUD's slide-out reward panel (JLJM_MC): a handle at its left edge and, to its
// right, the sign-in, video, seven-day and registration buttons in that order, so that
// how far the panel slides out decides which of them can be reached. The HUD places it
// and keeps it for the run; the snapshot load sets how far it opens and its badge.
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class JiangLi : public rt::Sprite {
 public:
  static constexpr double kClosedX = 605;  // only the handle shows
  static constexpr double kSlideSeconds = 0.5;

  static JiangLi& getInstance();
  // Recomputes the open position and the sign-in badge from the store's `info`; the
  // panel does not move until its next slide or openJiangLiMc.
  void setData();
  // Puts the panel out at its open position at once.
  void openJiangLiMc();
  double openWidth() const { return openWidth_; }
  bool isOpen = false;

 private:
  JiangLi();
  template <class T>
  friend T& rt::instanceOf();

  void clickSwitch();
  void enableButtons();
  void clickLogin();
  void clickSeven();
  void clickRegist();
  void clickAd();

  std::shared_ptr<rt::MovieClip> mc_;
  rt::MovieClip* switch_bt_ = nullptr;
  rt::MovieClip* dh_mc_ = nullptr;
  rt::Sprite* jiangLiLoginBt_ = nullptr;
  rt::DisplayObject* dian_ = nullptr;
  rt::Sprite* jiangLiSevenBt_ = nullptr;
  rt::Sprite* jiangLiRegistBt_ = nullptr;
  rt::Sprite* jiangLiAdBt_ = nullptr;

  double openWidth_ = 404;
  rt::Scope handle_;   // the handle, for the run
  rt::Scope buttons_;  // the four buttons, while the panel is out
  rt::Scope slide_;
};
