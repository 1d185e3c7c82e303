#pragma once
// The family manor cities "世家领地": the cities of six levels, paged level by level, each
// with its lord, the officers the lord appoints, the ranking of the families in it, a
// daily salary for the families holding a post there, a daily bounty task told by the
// narrator, and a lord seat that a family may challenge once a day in a chain of team
// fights. The server keeps the cities and decides every fight and award.
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class ClickBox;
class ManorApplyBox;
class ShiJiaLingDiGuaJi;

class ShiJiaLingDi : public rt::Sprite {
 public:
  static constexpr int kLevels = 6;
  static constexpr int kSlots = 8;  // cities on a level page

  static ShiJiaLingDi& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  void close();
  bool isShow() const { return parent() != nullptr; }

  // The refresh the result cards ask for after a manor bounty or a lost city; `n` is not
  // used. Only while the screen is shown does it ask for the level and the open city.
  void startLoadFamilyManorList(int n = 0);
  // How often a refresh was asked for, shown or not (the result cards' tests read it).
  int refreshAsked = 0;

  // The manor city of that id in the table, or an empty row.
  static const rt::Json& cityRow(const rt::Json& id);
  // Where slot i stands on a page of `count` cities (1 to 8).
  static std::pair<double, double> slotPlace(size_t count, size_t i);

  rt::MovieClip* view() const { return mc_.get(); }
  ShiJiaLingDiGuaJi& narrator() const { return *guaJi_; }
  ClickBox& officers() const { return *heads_; }
  ClickBox& ranking() const { return *ranks_; }
  ManorApplyBox& applications() const { return *applies_; }
  int level() const { return lv_; }
  const rt::Json& city() const { return city_; }

 private:
  ShiJiaLingDi();
  template <class T>
  friend T& rt::instanceOf();

  void buildLevels();
  void loadList(bool withLevel);
  void loadCity();
  void FamilyManorList(const rt::Json& d);
  void FamilyManorAddr(const rt::Json& d);
  void FamilyManorHang(const rt::Json& d);
  void FamilyManorPk(const rt::Json& d);

  void drawPage();
  void initButton(const rt::Json& boss, long long applyNum);
  void clickArrow(int step);
  void clickSlot(size_t i);
  void clickMyCity();
  void clickGetPost();
  void clickAgree(const rt::Json& uidk, const rt::Json& rid);
  void clickBackPost();
  void clickOfficer(const rt::Json& officer);
  void clickCancelRole();
  void clickPkBoss();
  void playNext();
  void clickCityTask();
  void clickTaskRow(int n);
  void clickStartTask();
  void closeTask();
  void openPanel(rt::Sprite& panel, double restY);

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Sprite* manor_mc_ = nullptr;
  rt::Sprite* city_mc_ = nullptr;
  rt::Sprite* role_mc_ = nullptr;
  rt::Sprite* apply_mc_ = nullptr;
  rt::Sprite* guaJi_mc_ = nullptr;
  rt::MovieClip* getPost_ = nullptr;
  rt::MovieClip* sg_bt_ = nullptr;
  double cityY_ = 0, roleY_ = 0, applyY_ = 0, guaJiY_ = 0;
  std::shared_ptr<ClickBox> heads_;
  std::shared_ptr<ClickBox> ranks_;
  std::shared_ptr<ManorApplyBox> applies_;
  std::shared_ptr<ShiJiaLingDiGuaJi> guaJi_;

  std::vector<rt::Json> levels_[kLevels];  // the cities of each level, in table order, as last opened
  int lv_ = 0;                             // the shown level, 0 to 5
  std::vector<std::pair<long long, rt::Json>> entries_;  // city id and count, by id
  rt::Json city_ = rt::Json::object();                   // the clicked city
  long long hangCity_ = 0;
  int task_ = 0;
  std::deque<rt::Json> fights_;
  long long win_ = 0;
  std::string roleUidk_;
  rt::Scope open_;
  rt::Scope applying_;  // the applications list's taps while its panel is open
  rt::Scope replay_;    // the one listener on the replay's close
};
