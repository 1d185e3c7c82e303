#pragma once
// The daily herb donation "我是药神": the player gives miracle herbs (or premium currency)
// to heal patients, for coins and sometimes an item and prestige. The server's total of
// all donations and the player's own total open milestone awards; a feed shows the
// latest donations and a panel the top donors. The server counts and checks every limit;
// the screen caps only its maximum buttons, by the donations left and the herbs held.
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class ClickBox;

class YaoShen : public rt::Sprite {
 public:
  static constexpr long long kHerb = 5033;  // 神奇草药

  static YaoShen& getInstance();

  void show(rt::DisplayObjectContainer& parent);
  void close();
  bool isOpen() const { return parent() != nullptr; }

  rt::MovieClip* view() const { return mc_.get(); }
  ClickBox& awardList() const { return *award_list_; }
  ClickBox& rankList() const { return *rank_list_; }
  long long herbMax() const { return herbMax_; }
  long long ybMax() const { return ybMax_; }

 private:
  YaoShen();
  template <class T>
  friend T& rt::instanceOf();

  // Replies.
  void MedicineInit(const rt::Json& d);
  void MedicineList(const rt::Json& d);
  void MedicineDonate(const rt::Json& d, long long count, const std::string& type);
  void MedicineAward(const rt::Json& d, const rt::Json& row);

  // Buttons.
  void clickEnter();
  void clickDonate(long long count, const std::string& type);
  void clickAwards();
  void clickRank();
  void clickMilestone(const rt::Json& row);
  void clickHelp();

  void sendInit();
  void sendList();
  void markRows();
  void feedLine(const std::string& name, const std::string& num, bool redCount, bool atTop);

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Sprite* join_mc_ = nullptr;
  rt::Sprite* award_mc_ = nullptr;
  rt::Sprite* rank_mc_ = nullptr;
  rt::TextField* feed_ = nullptr;
  std::shared_ptr<ClickBox> award_list_;
  std::shared_ptr<ClickBox> rank_list_;
  double joinY_ = 0, awardY_ = 0, rankY_ = 0;

  rt::Json milestones_ = rt::Json::array();
  rt::Json init_ = rt::Json::object();
  rt::Json list_ = rt::Json::object();
  long long herbMax_ = 0, ybMax_ = 0;
  long long feedTotal_ = 0, ownTotal_ = 0;
  long long panelServer_ = 0, panelOwn_ = 0;  // the totals the milestone panel shows
  rt::Scope open_;
  rt::Scope replies_;  // the donations' replies, which book whether it is open or not
};
