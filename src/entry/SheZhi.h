#pragma once
// The settings panel behind the HUD's settings button: the one sound switch for music
// and effects (kept in the store, so it survives restarts), rating, the game manual,
// invitations, log-out back to the server choice and the mall's pack page.
#include <memory>

#include "platform/Display.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class SheZhi : public rt::Sprite {
 public:
  static SheZhi& getInstance();
  // Opens the panel on `parent`, sliding down from 20 units above its place.
  void show(rt::DisplayObjectContainer& parent);
  bool isOpen() const { return parent() != nullptr; }
  // Where the panel comes to rest.
  static double restY();

  rt::MovieClip* view() const { return mc_.get(); }

 private:
  SheZhi();
  template <class T>
  friend T& rt::instanceOf();

  void clickSound();
  void clickPingJia();
  void clickBangZhu();
  void clickYaoQing();
  void clickLogOut();
  void clickShop();
  void clickClose();
  void logOut();

  std::shared_ptr<rt::MovieClip> mc_;
  rt::MovieClip* sound_set_ = nullptr;
  rt::Sprite* bt1_ = nullptr;
  rt::Sprite* bt3_ = nullptr;
  rt::Sprite* bt4_ = nullptr;
  rt::Sprite* bt5_ = nullptr;
  rt::Sprite* bt6_ = nullptr;
  rt::Sprite* bt7_ = nullptr;
  rt::Sprite* close_mc_ = nullptr;
  rt::Scope open_;
};
