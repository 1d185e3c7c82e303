#pragma once
// The bottom menu of the HUD: ten feature buttons along the foot of the screen. Four of
// them are gated by the current child's level or by a second child; a refused tap shows
// the message box with a shortcut to the room, where trips (the way to levels) start.
// Every screen it opens goes onto the top layer.
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Scope.h"

class DiBuCaiDan : public rt::Sprite {
 public:
  static std::shared_ptr<DiBuCaiDan> create();
  // Wires the ten buttons; the HUD calls it once after making the menu.
  void addEvent();

  // The refusal of a feature gated by level or children: `txt` with OK and the extra
  // button "前往出游升级", which takes the player to the room.
  static void refuse(const std::string& txt);
  // Whether one child below `lv` is all the account has (the activity gate of the HUD too).
  static bool oneChildBelow(long long lv);

  rt::MovieClip* view() const { return mc_.get(); }

 private:
  DiBuCaiDan() = default;

  void clickLiaoTian();
  void clickRenWu();
  void clickShiJi();
  void clickHaoYou();
  void clickCangKu();
  void clickShiJia();
  void clickLiLian();
  void clickMenPai();
  void clickHuoDong();
  void clickChongWu();

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Sprite* liaoTian_ = nullptr;
  rt::Sprite* renWu_ = nullptr;
  rt::Sprite* shiJi_ = nullptr;
  rt::Sprite* haoYou_ = nullptr;
  rt::Sprite* cangKu_ = nullptr;
  rt::Sprite* shiJia_ = nullptr;
  rt::Sprite* liLian_ = nullptr;
  rt::Sprite* menPai_ = nullptr;
  rt::Sprite* huoDong_ = nullptr;
  rt::Sprite* chongWu_ = nullptr;
  rt::Scope events_;
};
