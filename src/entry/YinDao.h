#pragma once
// The first-play story, made new for each creation of a role and added to the middle
// layer: the first clip with the heirloom choice, demo fight 1, the second clip with
// demo fight 2 at its frame 101, and a last tap that dispatches GameEvent::CLOSE. Both
// fights are fixed records built here; nothing waits for the server.
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Scope.h"

class YinDao : public rt::Sprite {
 public:
  static constexpr int kChoiceFrame = 125;
  static constexpr int kFight2Frame = 101;
  static constexpr int kHeirlooms = 5;

  static std::shared_ptr<YinDao> create();

  // The two demo fights as the replay gets them ({info: record}), for a child of that
  // name and sex fighting as `uid`.
  static rt::Json fight1(const std::string& nickname, int sex, const std::string& uid);
  static rt::Json fight2(const std::string& uid);

  int heirloom() const { return heirloom_; }
  bool fight2Started() const { return fight2Started_; }
  rt::MovieClip* firstClip() const { return clip1_.get(); }
  rt::MovieClip* secondClip() const { return clip2_.get(); }

 private:
  YinDao() = default;
  void make();

  void clickFirst();
  void clickMark(int n);
  void checkFirst();
  void startFight(const rt::Json& fight, void (YinDao::*closed)());
  void fight1Closed();
  void checkSecond();
  void fight2Closed();
  void clickSecond();

  std::shared_ptr<rt::MovieClip> clip1_;
  std::shared_ptr<rt::MovieClip> clip2_;
  rt::Sprite* c_1_ = nullptr;
  rt::Sprite* marks_[kHeirlooms] = {};
  std::string heirloomNames_[kHeirlooms];
  rt::TextField* cjb_show_ = nullptr;  // under the heirloom line: the heirloom taken
  std::string nickname_;
  int sex_ = 1;
  int mySex_ = 1;
  int heirloom_ = 0;
  bool fight2Started_ = false;

  rt::Scope taps_;    // the tap area of the clip on show and the heirloom marks
  rt::Scope frames_;  // the frame checks of the clip on show
  rt::Scope fight_;   // the replay the story waits for
};
