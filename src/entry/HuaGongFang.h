#pragma once
// The refine room, reached from the room and shown on the middle layer over the HUD.
// A fixed screen with two services and five explanation pages: refining (the
// martial-arts screen in its training mode, opened inside this room) and marrow
// washing, which trades attributes, inner force and cultivation for aptitude and one
// more combo step once the server's conditions are met. It plays no sounds.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Scope.h"

class HuaGongFang : public rt::Sprite {
 public:
  static constexpr int kPages = 5;
  static constexpr double kBodyX = 131.1;
  static constexpr double kBodyY = 34;
  static constexpr double kBodyMinHeight = 734;  // a body this high or lower does not scroll
  static constexpr long long kWashSkill = 11002;

  static std::shared_ptr<HuaGongFang> create();

  void show();
  void close();
  bool isShown() const { return shown_; }

  // The marrow-washing conditions for level `lv` from the `use_condition` text: the
  // seven numbers of entry lv (after its two-character prefix), fewer when the entry is
  // short, none when there is no such entry.
  static std::vector<std::string> washCondition(const std::string& useCondition, long long lv);

 private:
  HuaGongFang();
  void build();

  void clickRoom();
  void clickHuaGong();
  void clickEnter();
  void clickEnterX();
  void clickShowPage(int page);
  void clickPageBack();
  void pressBody();
  void clickXisuiBack();
  void clickHelpSend();
  void clickWash();
  void DoubleSkillUp(const rt::Json& data);
  void fillCondition();
  void hideChooser();
  void slideIn(rt::DisplayObject* panel, double fromY, bool fade);

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Sprite* room_bt_ = nullptr;
  rt::Sprite* huaGong_ = nullptr;
  rt::Sprite* show_mc_ = nullptr;
  rt::Sprite* enter_bt_ = nullptr;
  rt::Sprite* enter_x_bt_ = nullptr;
  rt::Sprite* show_bt_[kPages] = {};
  rt::Sprite* show_txt_mc_ = nullptr;
  rt::TextField* title_txt_ = nullptr;
  rt::MovieClip* txt_mc_ = nullptr;
  rt::Sprite* page_back_ = nullptr;
  rt::Sprite* tuo_mc_ = nullptr;
  rt::Sprite* xisui_mc_ = nullptr;
  rt::Sprite* help_mc_ = nullptr;
  rt::Sprite* help_back_ = nullptr;
  rt::Sprite* help_send_bt_ = nullptr;
  rt::Sprite* cond_mc_ = nullptr;
  rt::Sprite* cond_back_ = nullptr;
  rt::Sprite* cond_send_bt_ = nullptr;
  rt::TextField* next_lv_ = nullptr;
  rt::TextField* double_txt_ = nullptr;
  rt::TextField* need_txt_[3] = {};
  rt::TextField* use_txt_[3] = {};
  rt::TextField* get_txt1_ = nullptr;

  rt::Scope open_;
  rt::Scope bodyDrag_;  // the release that ends a drag of the page body
  bool shown_ = false;
};
