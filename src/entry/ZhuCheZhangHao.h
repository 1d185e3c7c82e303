#pragma once
// The account screen that follows the SDK sign-in: server choice, then the parent and
// the child, then the child's name. Three panels slide in turn. When the chosen server
// already holds a role the screen signs in and dispatches GameEvent::JOIN_GAME; when a
// role was created it dispatches GameEvent::OVER_CREAT. The main class makes one for
// each showing and drops it after either event.
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Scope.h"

class ZhuCheZhangHao : public rt::Sprite {
 public:
  static constexpr int kNameChars = 12;

  static std::shared_ptr<ZhuCheZhangHao> create();

  // The server panel on screen, the parent-and-child and name panels off to the right.
  void setStart();
  // Opens on the parent-and-child panel for the server the device has signed in to,
  // whose sign-in said it holds no role yet: the account was stored before its role
  // was made, so the player finishes making the child.
  void showCreate();

  // Screen state, read by tests.
  long long serverId() const { return serverId_; }
  int sex() const { return sex_; }
  std::string traitLabel() const;

 private:
  ZhuCheZhangHao() = default;
  void make();

  // Server panel.
  void clickServer(const rt::Json& id);
  void confirmServer();
  void UserLogin2(const rt::Json& data);
  void clearEarlierGame();
  // Parent and child panel.
  void clickParent(int mySex);
  void clickChild(int childSex);
  void clickYes();
  void clickXbBack();
  void drawLabel();
  void toNamePanel();
  // Name panel.
  void clickRandomName();
  void clickXmBack();
  void clickQd();
  void UserCreate(const rt::Json& data);

  void slide(rt::DisplayObject* panel, double x);

  std::shared_ptr<rt::MovieClip> mc_;
  rt::DisplayObject* bg_ = nullptr;
  rt::Sprite* server_mc_ = nullptr;
  rt::Sprite* mmc_ = nullptr;
  rt::Sprite* xb_mc_ = nullptr;
  rt::Sprite* chen_1_ = nullptr;
  rt::Sprite* chen_2_ = nullptr;
  rt::MovieClip* nan_ = nullptr;
  rt::MovieClip* nv_ = nullptr;
  rt::Sprite* xb1_ = nullptr;
  rt::Sprite* xb2_ = nullptr;
  rt::Sprite* yes_bt_ = nullptr;
  rt::Sprite* xb_back_bt_ = nullptr;
  rt::Sprite* xb_rn_bt_ = nullptr;
  rt::TextField* label_txt_ = nullptr;
  rt::Sprite* xm_mc_ = nullptr;
  rt::TextField* name_txt_ = nullptr;
  rt::TextField* yq_txt_ = nullptr;
  rt::TextField* yq_award_txt_ = nullptr;
  rt::Sprite* xm_rn_bt_ = nullptr;
  rt::Sprite* xm_back_bt_ = nullptr;
  rt::Sprite* qd_ = nullptr;

  long long serverId_ = 0;
  int sex_ = 0;
  std::string nickname_;  // the name sent with the last UserCreate
  // Everything the screen listens to and the requests it waits for; cleared once a
  // role exists, and with the screen.
  rt::Scope open_;
};
