#pragma once
// The character panel of the current child: the card with the child's profile, its
// popups (five elements, soul buff, the two tournament medals, the stamina exchange),
// the buttons to every other character screen, and behind the card's detail button the
// attribute sheet (RenWuXinXiSheet.cpp), which lives in the same artwork.
//
// The panel leaves the event poll running while it is open: the poll keeps its state
// line current through setState, which works whether or not the panel was ever shown.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"
#include "platform/Timer.h"

class RenWuXinXi : public rt::Sprite {
 public:
  static constexpr int kPools = 4;
  static constexpr int kAttrs = 5;
  static constexpr int kWeapons = 5;
  static constexpr int kHints = 5;

  static RenWuXinXi& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  // The state line from the current child's state: on a trip or in training by the
  // time left (store `playerInfo.test_out_left_time`), at home "家中休息"; any other
  // state leaves the line as it was.
  void setState();
  // Removes the panel (and the sheet on it); nothing else is undone.
  void clickBack();
  bool isOpen() const { return parent() != nullptr; }
  std::string stateText() const { return stateText_; }

  // Texts the card and the sheet compute, for the screens and tests that word them alike.
  static std::string stateWord(long long state, long long left, const std::string& before);
  static std::string weaponLine(long long points);
  static std::string weaponDamage(int weaponClass, long long points);
  static std::string masteryLine(const rt::Json& mastery);

  // The current pool record (the last `UserFiveAttr` or `DayActExchange` reply's).
  const rt::Json& pools() const { return dayAct_; }
  bool sheetOpen() const;
  int hint() const { return hint_; }
  bool hintRunning() const { return hintTimer_ && hintTimer_->running(); }

 private:
  RenWuXinXi();
  template <class T>
  friend T& rt::instanceOf();

  void build();
  rt::TextField* cardText(const std::string& name) const;
  rt::TextField* sheetText(const std::string& name) const;
  // Slides a popup from `rise` units off its place back to it in 0.3 s.
  void slidePopup(rt::DisplayObject& popup, double restY, double rise);

  // The card.
  void fillCard();
  void UserFiveAttr(const rt::Json& data);
  void drawPools();
  void clickSect();
  void clickPet();
  void clickTitle();
  void clickRename();
  void BabyName(const rt::Json& data);
  void openSoul();
  void openMedal(bool server);
  void openWuXing();
  void openExchange(int pool);
  void stepExchange(int row, int by);
  void clickExchangeYes();
  void DayActExchange(const rt::Json& data);
  void closeExchange();

  // The sheet.
  void fillWeapons();
  void wireSheet();
  void clickDetail();
  void AttrDetail(const rt::Json& data);
  void drawSpecialSkill();
  void closeSheet();
  void clickClaim();
  void BabySpskill(const rt::Json& data);
  void clickWash();
  void UseSundries(const rt::Json& data);
  void openLabel();
  void clickRandomLabel();
  void clickLabelYes();
  void BabyLable(const rt::Json& data, long long labelId);
  void clickAptitude();
  void openWeapons();
  void nextHint();
  void stopHints();
  void openWeaponClass(int n);
  void openSheetPopup(rt::DisplayObject& popup);

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Sprite* mcc_ = nullptr;
  rt::MovieClip* head_mc_ = nullptr;
  rt::Sprite* wuXing_mc_ = nullptr;
  rt::Sprite* soul_mc_ = nullptr;
  rt::Sprite* sect_no1_mc_ = nullptr;
  rt::Sprite* exchangeMc_ = nullptr;
  rt::Sprite* info_mc_ = nullptr;
  rt::Sprite* detailMc_ = nullptr;
  rt::Sprite* detailMc2_ = nullptr;
  rt::Sprite* show_mc_ = nullptr;
  rt::Sprite* labelMc_ = nullptr;
  rt::Sprite* infoShowMc_ = nullptr;
  rt::MovieClip* teJi_bt_ = nullptr;
  rt::TextField* hint_txt_ = nullptr;
  rt::TextField* label_txt_ = nullptr;
  double cardY_ = 0, wuXingY_ = 0, soulY_ = 0, medalY_ = 0, exchangeY_ = 0, sheetY_ = 0, weaponsY_ = 0, classY_ = 0,
         hintY_ = 0, popupY_ = 0;

  std::string stateText_;
  rt::Json dayAct_ = rt::Json::object();
  // The exchange popup: target type word, the source words in row order, the steps and amounts shown.
  std::string exchangeTo_;
  std::array<std::string, 3> exchangeFrom_;
  std::array<long long, 3> steps_{};
  std::array<long long, 3> shown_{};
  long long labelId_ = 0;
  int hint_ = 0;
  std::shared_ptr<rt::Timer> hintTimer_;

  rt::Scope open_;    // one opening of the panel
  rt::Scope naming_;  // the rename dialog's events
  rt::Scope hints_;   // the weapon popup's hint timer
};
