#pragma once
// The headquarters "门派驻地" of a sect founded by players: the sect's name, camp, level,
// contribution and fund with the child's post; raising the level, donating, the join
// requests, leaving or dissolving, the map-award panel and the way to all sects; and the
// building page that holds the members hall with its posts, the merchant guild's trade
// runs, the practice room's daily meditation and the scripture pavilion's sect skill.
// Costs, rights and outcomes are the server's: each action is one command and the
// screen draws the reply.
//
// One 1 s countdown serves the trade run and the meditation. It belongs to the building
// page, not to the opening of the headquarters: closing the headquarters leaves an open
// page counting, and only the page's own close stops it.
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"
#include "platform/Timer.h"

class ClickBox;
class SectApplyBox;
class SectPeopBox;

class MenPaiZJ : public rt::Sprite {
 public:
  static MenPaiZJ& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  void close();
  bool isOpen() const { return parent() != nullptr; }

  rt::MovieClip* view() const { return mc_.get(); }
  rt::MovieClip* page() const { return page_mc_; }
  SectPeopBox& members() const { return *people_; }
  SectApplyBox& applyList() const { return *applies_; }
  ClickBox& mapAwardList() const { return *awards_; }
  // The last SectBuildInfo reply, with the local changes of the level, donation,
  // upgrades and the building pages' own replies.
  const rt::Json& info() const { return info_; }
  // "JYT", "SH", "LGF", "CJG" while that building page is open, else empty.
  const std::string& pageCode() const { return pageCode_; }
  bool counting() const { return timer_->running(); }
  long long secondsLeft() const { return left_; }

 private:
  MenPaiZJ();
  template <class T>
  friend T& rt::instanceOf();

  // The headquarters.
  void loadInfo(rt::Scope& scope);
  void SectBuildInfo(const rt::Json& d);
  void drawHeader();
  void drawFigures();
  void drawBuildLabels();
  void clickUpLv();
  void clickGive();
  void clickDel();
  void leave(const std::string& second);
  void clickApplyList();
  void SectBuildApplyList(const rt::Json& d);
  void clickApplyAct(const rt::Json& key, int agree);
  void clickMapAward();
  void clickAllSect();
  void openPanel(rt::DisplayObject& panel, double restY, rt::Scope& scope);

  // The building page.
  void openPage(int frame);
  void closePage();
  void drawPageHeader(const char* title, const char* lvKey, const char* expKey);
  void clickUpBuild();

  // Members hall.
  void showHall();
  void loadMembers();
  void SectBuildMembers(const rt::Json& d);
  void clickSort(int key);
  void openMember(const rt::Json& member);
  void clickAppoint(int role);
  void clickOut();

  // Merchant guild.
  void showGuild();
  void clickTask(int run);
  void clickInvest();
  // Practice room.
  void showPractice();
  void clickPractice();
  void appendLog(const std::string& line);
  void scrollLog();
  // Scripture pavilion.
  void showPavilion();
  void clickType(int type);
  void clickCreate();
  void clickSkillUp();
  void clickRefine();

  void onTick();
  void tickGuild();
  void tickPractice();
  // Seconds left of a record's `d_time`, less the time since it arrived.
  long long leftOf(const rt::Json& record, double arrivedAt) const;
  rt::Json& sect();
  const rt::Json& sectRow(const rt::Json& lv) const;
  std::string ownKey() const;

  std::shared_ptr<rt::MovieClip> mc_;
  rt::MovieClip* page_mc_ = nullptr;
  rt::Sprite* apply_mc_ = nullptr;
  rt::Sprite* map_award_mc_ = nullptr;
  rt::Sprite* peop_info_mc_ = nullptr;
  rt::MovieClip* del_bt_ = nullptr;
  rt::DisplayObject* tip_mc_ = nullptr;
  // Practice room.
  rt::TextField* show_txt_ = nullptr;
  rt::TextField* lgf_lv_txt_ = nullptr;
  rt::DisplayObject* aimi_mc_ = nullptr;
  rt::MovieClip* lgf_sg_bt_ = nullptr;
  // Merchant guild.
  rt::TextField* time_txt_ = nullptr;
  rt::MovieClip* sh_sg_bt_ = nullptr;
  double applyY_ = 0, awardY_ = 0, pageY_ = 0, infoY_ = 0;
  std::shared_ptr<SectPeopBox> people_;
  std::shared_ptr<SectApplyBox> applies_;
  std::shared_ptr<ClickBox> awards_;
  std::shared_ptr<rt::Timer> timer_;

  rt::Json info_ = rt::Json::object();
  rt::Json levelRow_ = rt::Json::object();
  rt::Json member_;
  double coinAt_ = 0, sitAt_ = 0;  // when coin_data and skill_sit_data arrived
  std::string pageCode_;
  int pageFrame_ = 0;
  int marker_ = 2;  // the sort marker of the members hall that is current
  int run_ = 0;     // the trade run selected, 0 for none
  int type_ = 0;    // the sect skill type selected, 0 for none
  // The countdown.
  long long left_ = 0;
  long long layers_ = 0;
  rt::Json startLv_, endLv_;
  bool newBreath_ = false;
  rt::Scope open_;
  rt::Scope page_;  // the open building page: its handlers, its replies and the countdown
};
