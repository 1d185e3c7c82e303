#pragma once
// The start-up loading overlay: a full-screen picture with a tip line that changes to
// a random tip every 5 s. One overlay and one timer however often it is shown.
#include <memory>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/Runtime.h"
#include "platform/Timer.h"

class JiaZai {
 public:
  static JiaZai& getInstance();

  // Shows the overlay on `mc` (moving it there when shown elsewhere) with a random tip.
  void show(rt::DisplayObjectContainer& mc);
  // Stops the tips and removes the overlay; does nothing when it is not shown.
  void closeLoading();

  bool isShown() const { return shown_; }
  std::string tip() const;
  static const std::vector<std::string>& tips();
  std::shared_ptr<rt::MovieClip> view() const { return root_; }

 private:
  JiaZai();
  template <class T>
  friend T& rt::instanceOf();

  void setRandomTip();

  std::shared_ptr<rt::MovieClip> root_;
  rt::TextField* txt_ = nullptr;
  std::shared_ptr<rt::Timer> timer_;
  rt::ListenerId tickId_ = 0;
  bool shown_ = false;
  std::weak_ptr<rt::DisplayObjectContainer> rq_;
};
