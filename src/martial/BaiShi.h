#pragma once
// The masters (师友) of the current child: each master's favour from `Study`, the arts a
// master teaches for enough favour (one master at a time: another master's art needs the
// current one's arts still at their first step), favour turned into aptitude points by the
// master's star level, and the aptitude breakthrough once enough points are held.
//
// The artwork is made on the first opening, so that a refresh of a screen never opened
// (the account load, a favour card) needs no UI library; the master list and the current
// master follow the store and the martial-arts model (from the masters' arts it holds
// when this screen is first made, then its every regroup) whether or not it is open.
#include <memory>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class GameEvent;
class TechBox;

class BaiShi : public rt::Sprite {
 public:
  static constexpr int kArtSlots = 4;
  static constexpr int kHelpPage = 11;
  static constexpr const char* kLowFavour = "好感度不足/出游奇遇npc可增加好感度！";
  static constexpr const char* kOtherMaster = "你已获得他人相授，请先化去已学武功";

  static BaiShi& getInstance();
  // Writes each master's favour into its `tech` row and refills the list (when `Study` exists).
  void setData();
  // The masters' arts the child holds, as the martial arts last regrouped them.
  void setTech(const std::vector<rt::Json>& arts);
  // Hides the art panel and closes the screen (after a master's art was learnt).
  void clickAll();
  void show(rt::DisplayObjectContainer& parent);
  void close();
  bool isOpen() const { return parent() != nullptr; }

  // The `study_body_num` entry of a star level: {favour price, aptitude points}; none
  // (both 0) for a star level the entry list does not reach.
  struct Exchange {
    long long price = 0;
    long long points = 0;
    bool offered = false;
  };
  Exchange exchangeOf(long long star) const;

  std::vector<rt::Json> tech;  // the arts last given to setTech
  int closes = 0;              // how often clickAll ran
  std::vector<std::string> zz_users;
  rt::Json techs = rt::Json::object();
  long long nowTech = 0;
  std::string nowTechName;
  std::vector<long long> nowTechWX;
  long long maxTechWXLv = 0;
  long long nowID = 0;
  rt::Json nowAry = rt::Json::array();
  long long nowJiFen = 0;
  long long nowSkill_id = 0;
  std::string masterLabel() const { return label_; }
  TechBox* list() const { return tBox_.get(); }

 private:
  BaiShi();
  template <class T>
  friend T& rt::instanceOf();

  void build();
  void readPrices();
  void showAptitude();
  void clickArts(const GameEvent& e);
  void clickStudy(int slot);
  void StudyNpc(const rt::Json& d);
  void clickExchange(const GameEvent& e);
  void BabyBodyStudy(const rt::Json& d);
  void clickBreak();
  void BabyBodyUp(const rt::Json& d);
  void lowFavour();
  void goTrip();

  std::shared_ptr<rt::MovieClip> mc_;
  std::shared_ptr<TechBox> tBox_;
  rt::Sprite* techMc_ = nullptr;
  rt::Sprite* wuxue_ = nullptr;
  rt::DisplayObject* nowClickTech = nullptr;
  std::string label_ = "师友 : 暂无";
  rt::Scope life_;  // for the whole run: the martial arts' regroups
  rt::Scope open_;
};
