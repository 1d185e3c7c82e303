#pragma once
// The rankings: the server's best equipment pieces, one ranking per body slot (tabs 1 to
// 5), and its best pets (tab 6), each ranked by a score the server computes. Only-mine
// keeps the player's own rows of the ranking shown; a row tap shows the piece or pet in
// detail. A tab of the training hub, which closes it through clickBack.
#include <array>
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class JiangHuRankBox;

class JiangHuPaiHang : public rt::Sprite {
 public:
  static constexpr int kTabs = 6;
  static constexpr int kPetTab = 6;
  static constexpr int kFirstTab = 4;
  static constexpr int kHelpPage = 19;
  static constexpr int kSkillSlots = 8;
  static constexpr int kBloodLines = 4;

  static JiangHuPaiHang& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  void clickBack();
  void close() { clickBack(); }
  bool isOpen() const { return parent() != nullptr; }

  rt::MovieClip* view() const { return mc_.get(); }
  int tab() const { return tab_; }
  bool onlyMine() const { return onlyMine_; }
  JiangHuRankBox& list(int tab) const { return *lists_[static_cast<size_t>(tab - 1)]; }

 private:
  JiangHuPaiHang();
  template <class T>
  friend T& rt::instanceOf();

  void showTab(int n);
  void fill();
  void clickTab(int n);
  void clickSeeMy();
  void clickRow(const rt::Json& entry, const rt::Json& thing);
  void showEquip(const rt::Json& entry, const rt::Json& thing);
  void showPet(const rt::Json& entry, const rt::Json& thing);
  void openPanel(rt::Sprite& panel, double restY);
  void closePanel(rt::Sprite& panel);

  std::shared_ptr<rt::MovieClip> mc_;
  std::array<rt::MovieClip*, kTabs> tabs_{};
  std::array<std::shared_ptr<JiangHuRankBox>, kTabs> lists_;
  rt::Sprite* content_ = nullptr;
  rt::Sprite* help_bt_ = nullptr;
  rt::Sprite* see_my_bt_ = nullptr;
  rt::DisplayObject* chen_1_ = nullptr;
  rt::Sprite* equip_info_ = nullptr;
  rt::Sprite* pet_info_ = nullptr;
  double equipY_ = 0, petY_ = 0;

  int tab_ = 0;
  bool onlyMine_ = false;
  rt::Json rows_ = rt::Json::array();  // the current tab's last reply
  rt::Scope life_;   // the tabs and the rows' taps, wired for the life of the screen
  rt::Scope open_;
  rt::Scope panel_;  // the open detail panel's close controls
};
