#pragma once
// The inner skills of the current child: the store's `playerInnerSkills` list and its
// operations, the regrouping by grade into the screen's tabs, and the screen itself (the
// inner power and its gain per period, and a panel per skill with its realm, level dots,
// bonuses, level-up, breakthrough and dispel). The server decides every change; these
// only mirror its replies on the device.
//
// The artwork is made on the first opening, so that a refresh of a screen never opened
// needs no UI library; every regroup rebuilds the tabs and lists once it exists.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Item/TabLists.h"
#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class GameEvent;
class QH_bt1;
class WuGongBox;

class NeiGong : public rt::Sprite {
 public:
  static constexpr int kDots = 10;
  static constexpr long long kTopLevel = 99;

  static NeiGong& getInstance();

  // Regroups the list by grade (tabs in the order grades are first met) and rebuilds the
  // tabs and lists; false (and an emptied screen) when the child has no inner skill.
  bool setData();
  // A newly studied skill: level 0, realm 1, cumulative 1; regroups.
  void addItem(long long id);
  // Overwrites the three values of skill `id`; no regroup.
  void changeItem(long long id, long long lv, long long state, long long real_lv);
  // Removes skill `id`, or with `withBook` steps a skill beyond realm 1 back to level 99
  // of the previous realm; no regroup.
  void delItem(long long id, bool withBook);

  void show(rt::DisplayObjectContainer& parent);
  void close();
  bool isOpen() const { return parent() != nullptr; }

  // The look of level dot i (0-9) and of the link after it for level n.
  struct Dot {
    std::string text;
    int frame = 1;
    int link = 2;
  };
  static Dot dotOf(long long level, int i);
  // The layer text of a level: the digit 0, or the numeral of level / 10 rounded up, and "层".
  static std::string layerText(long long level);
  // The inner power gained per period: the base plus the worn treasures' bonus.
  static long long gainPerPeriod();

  const std::vector<int>& tabs() const { return tabs_; }
  size_t tabIndex() const { return lists_.index(); }
  long long openId() const { return openId_; }
  long long up_exp = 0;
  bool isUping = false;
  bool isUpOrDown = false;
  int use_5021 = 0;
  long long add_exp = 0;
  WuGongBox* box(size_t i) const { return lists_.box(i); }
  QH_bt1* tab(size_t i) const { return lists_.tab(i); }

 private:
  NeiGong();
  template <class T>
  friend T& rt::instanceOf();

  static rt::Json& skillList(const char* who);
  void build();
  void rebuild();
  void selectFirst();
  void clickSkill(const GameEvent& e);
  void sendInfo();
  void InnerSkillInfo(const rt::Json& d);
  void clickUp();
  void InnerSkillUp(const rt::Json& d);
  void clickDown(int withBook);
  void InnerSkillDown(const rt::Json& d);
  void closePanel();
  void showExp();
  void clickSwitch();

  std::array<std::vector<rt::Json>, 4> groups_;
  std::vector<int> tabs_;

  std::shared_ptr<rt::MovieClip> mc_;
  rt::MovieClip* inner_ = nullptr;
  rt::MovieClip* sg_mc_ = nullptr;
  rt::MovieClip* up_bt_ = nullptr;
  rt::MovieClip* up_mc_ = nullptr;
  TabLists lists_;
  long long openId_ = 0;
  rt::Scope open_;
};
