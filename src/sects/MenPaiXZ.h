#pragma once
// The sect choice "门派选择": the NPC sects with their standings, the sects founded by
// players, and founding one with a name and a camp. A child in no sect joins an NPC
// sect or applies to a founded one from the lists; for a child with a sect the same
// lists are the sect ranking, without join buttons. A join hands over to the NPC sect
// hall, a founding to the headquarters. The server holds every sect rule; the screen
// makes only the founding checks, the name check and the camp check itself.
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class SectBox;
class SectMyBox;

class MenPaiXZ : public rt::Sprite {
 public:
  static MenPaiXZ& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  void close();
  bool isOpen() const { return parent() != nullptr; }

  rt::MovieClip* view() const { return mc_.get(); }
  SectBox& sectList() const { return *sects_; }
  SectMyBox& foundedList() const { return *mySects_; }
  // "system" or "build" once a list was shown; "" before.
  const std::string& joinType() const { return join_type_; }
  // The camp chosen on the naming card, 0 for none.
  int chosenCamp() const { return camp_; }

 private:
  MenPaiXZ();
  template <class T>
  friend T& rt::instanceOf();

  // Replies.
  void SectList(const rt::Json& d);
  void SectBuildList(const rt::Json& d);
  void SectJoin(const rt::Json& d);
  void SectBuildCreate();

  // Buttons.
  void clickSystem();
  void clickBuild();
  void clickCreate();
  void clickHelp();
  void clickJoin(const rt::Json& row);
  void clickApply(const rt::Json& id);
  void clickCreateYes();
  void clickCamp(int camp);
  void clickCreateStart();
  void clickCreateNo();

  void openJoinGuild(const std::string& mode);
  void showList(rt::DisplayObjectPtr list);
  void slidePanel(rt::Sprite& panel, double restY);
  void clearCamp();
  void goToHall();

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Sprite* joinGuild_ = nullptr;
  rt::Sprite* content_ = nullptr;
  rt::TextField* txt_ = nullptr;
  rt::TextField* baby_txt1_ = nullptr;
  rt::TextField* baby_txt2_ = nullptr;
  rt::Sprite* creat_sect_mc_ = nullptr;
  rt::TextField* lv_txt_ = nullptr;
  rt::TextField* coin_txt_ = nullptr;
  rt::Sprite* creat_sect_start_mc_ = nullptr;
  rt::TextField* sect_name_ = nullptr;
  rt::DisplayObject* xuan_[4] = {};
  double joinY_ = 0, createY_ = 0, startY_ = 0;
  std::shared_ptr<SectBox> sects_;
  std::shared_ptr<SectMyBox> mySects_;

  std::string join_type_;
  rt::Json join_id_;
  int camp_ = 0;
  rt::Scope open_;
};
