#pragma once
// The newcomer task tab over the bottom menu, kept in GameGlobals::guideTask. This
// class holds what the snapshot load switches: whether the tab takes taps. The
// task list and its rewards come with the tab itself.
#include <memory>

#include "platform/Display.h"

class XinShouRenWu : public rt::Sprite {
 public:
  static std::shared_ptr<XinShouRenWu> create();
  void removeEvent();
  void startAddEvent();
  bool takesTaps() const { return takesTaps_; }
  // Fetches the current task (GuideTaskInfo), as a tap on the tab does.
  void showTask();
  // The help text of the task last fetched (before any reply: the store's current task)
  // in the message box; its OK continues the room's guide chain.
  void showTaskHelp();

 private:
  XinShouRenWu() = default;
  bool takesTaps_ = false;
  long long taskId_ = 0;
};
