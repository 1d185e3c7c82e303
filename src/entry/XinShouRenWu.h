#pragma once
// The newcomer task tab over the bottom menu, made once by the HUD and kept in
// GameGlobals::guideTask. The tab `tip_mc` fetches the current task (GuideTaskInfo)
// and slides the panel out with the task's text; its action button opens the task's
// help (frame 1) or, once the server marks the task finished, claims the award
// (frame 2, GuideTaskAward). Claiming tasks 2 and 3 starts their guide chains. A tap
// anywhere outside the expanded tab collapses it.
#include <functional>
#include <memory>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Scope.h"

class XinShouRenWu : public rt::Sprite {
 public:
  static constexpr double kPanelHidden = -615;
  static constexpr double kTipHidden = -100;
  static constexpr double kSlideSeconds = 0.5;
  static constexpr double kAllDoneMs = 2000;

  static std::shared_ptr<XinShouRenWu> create();

  // Whether the tab takes taps: the snapshot load switches it.
  void startAddEvent();
  void removeEvent();
  bool takesTaps() const { return takesTaps_; }
  // Fetches and shows the current task, as a tap on the tab does.
  void showTask();
  // Claims the award of the task on show, as the claim button does.
  void getAward();
  // The help text of the task last shown (before any, the snapshot's current task) in
  // the message box; its OK continues the room's guide chain.
  void showTaskHelp();

  bool expanded() const { return expanded_; }
  int actionFrame() const;
  bool doneShown() const;
  const rt::Json& taskRow() const { return row_; }
  long long lastFinished() const { return overId_; }

 private:
  XinShouRenWu() = default;
  void make();

  void clickTip();
  void clickBack();
  void clickThis();
  void pressStage(rt::MouseEvent& e);
  void GuideTaskInfo(const rt::Json& data);
  void GuideTaskAward(const rt::Json& data);
  void awardClosed();
  void expand();
  void collapse();
  void signInChain();
  void swordChain();
  void showStep(int step, bool half, std::function<void()> then);

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Sprite* tip_mc_ = nullptr;
  rt::Sprite* content_mc_ = nullptr;
  rt::TextField* show_txt_ = nullptr;
  rt::MovieClip* this_bt_ = nullptr;
  rt::DisplayObject* over_mc_ = nullptr;
  rt::Sprite* back_bt_ = nullptr;

  rt::Json row_;          // the guide_task row of the task last shown
  long long overId_ = 0;  // the last task shown as finished
  bool takesTaps_ = false;
  bool expanded_ = false;
  rt::Scope taps_;   // the tab's own buttons, while it takes taps
  rt::Scope watch_;  // taps on the screen while expanded
  rt::Scope moves_;  // its slides
  rt::Scope chain_;  // replies it waits for and the chains after a claim
};
