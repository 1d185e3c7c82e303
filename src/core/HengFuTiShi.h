#pragma once
// The banner notice: short texts queued first in, first out, each fading in over
// 0.5 s, staying, then fading out over 1 s (1.5 s in all). Takes no input; a new text
// never cuts the running one short.
#include <deque>
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class HengFuTiShi {
 public:
  static HengFuTiShi& getInstance();

  // Remembers `mc` as the container, queues `txt` and starts it at once when idle.
  void show(rt::DisplayObjectContainer& mc, const std::string& txt);

  bool isRuning() const { return isRuning_; }
  size_t queued() const { return showAry_.size(); }
  std::string text() const;
  std::shared_ptr<rt::MovieClip> view() const { return root_; }

 private:
  HengFuTiShi();
  template <class T>
  friend T& rt::instanceOf();

  void showNext();
  void fadeOut();
  void fadeOutDone();

  std::shared_ptr<rt::MovieClip> root_;
  rt::TextField* txt_ = nullptr;
  std::deque<std::string> showAry_;
  bool isRuning_ = false;
  std::weak_ptr<rt::DisplayObjectContainer> rq_;
  // The running text's fades and delayed call; cleared when the banner leaves.
  rt::Scope run_;
};
