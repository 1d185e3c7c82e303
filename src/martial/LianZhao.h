#pragma once
// The combos of the current child: `double_skill` of the snapshot filed by tier (a tier-k
// combo binds k arts; marrow washing L times opens tiers 2 to L + 1, five at most), a look
// at one combo's arts with the child's progress in each, forgetting a combo, and making a
// new one paid with a scroll grade per art, chosen in the pavilion's picker.
//
// The artwork is made on the first opening, so that the account load's rebuild of a screen
// never opened needs no UI library; every rebuild refills the tabs and lists once it exists.
#include <memory>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class ClickBox;
class GameEvent;
class QH_bt1;

class LianZhao : public rt::Sprite {
 public:
  static constexpr int kMaxArts = 5;
  static constexpr double kTabPitch = 73;
  static constexpr double kListW = 385, kListH = 565, kRowPitch = 100;
  static constexpr int kHelpPage = 35;

  static LianZhao& getInstance();
  // Rebuilds the tiers and lists from `double_skill`.
  void setData();
  void show(rt::DisplayObjectContainer& parent);
  void close();
  bool isOpen() const { return parent() != nullptr; }

  // The tiers a `double_skill` opens (2 to L + 1, at most 5) and its combos filed by tier
  // (entry k − 2 holds those of k arts); combos of another length are left out.
  static std::vector<int> tiersOf(const rt::Json& doubleSkill);
  static std::vector<std::vector<rt::Json>> filed(const rt::Json& doubleSkill);

  std::vector<int> lvAry;
  std::vector<std::vector<rt::Json>> lianZhaoDatas;
  size_t nowBoxInt = 0;
  rt::Json nowLianZhao = rt::Json::array();
  int nowSelectCanJuan = 0;
  std::vector<long long> nowCanJuans;

  QH_bt1* tab(size_t i) const;
  ClickBox* box(size_t i) const;

 private:
  LianZhao() { name = "LianZhao"; }
  template <class T>
  friend T& rt::instanceOf();

  void build();
  void rebuild();
  void wireBox(ClickBox& box);
  void showTier(size_t i);
  void clickTab(rt::MouseEvent& e);
  void clickCombo(const GameEvent& e);
  void openOverlay(rt::DisplayObject& panel);
  void closeOverlay();
  void clickLook();
  void clickForget();
  void DoubleSkillForget(const rt::Json& d);
  void clickStudy();
  void clickSlot(int slot);
  void pick(const GameEvent& e);
  void clickSend();
  void DoubleSkillCreate(const rt::Json& d);
  int tier() const;

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Sprite* lvSprite_ = nullptr;
  rt::Sprite* content_ = nullptr;
  rt::Sprite* title_mc_ = nullptr;
  rt::DisplayObject* study_bt_ = nullptr;
  rt::Sprite* overlay_ = nullptr;
  rt::Sprite* selectMc_ = nullptr;
  rt::Sprite* look_mc_ = nullptr;
  rt::Sprite* study_mc_ = nullptr;
  std::vector<std::shared_ptr<QH_bt1>> WX_Levels;
  std::vector<std::shared_ptr<ClickBox>> boxs;
  rt::Scope open_;
  rt::Scope overlayOpen_;  // the overlay's panel slide
  rt::Scope pickWait_;     // the one wait for the pavilion's pick, gone with the overlay
};
