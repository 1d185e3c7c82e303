#pragma once
// The reward popup: a text with one award's name and count, and a close control that
// first calls the opener's function, then removes the popup. Booking the award into
// the store by its kind word comes with the popup's own issue.
#include <functional>
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"
#include "utils/GameGlobals.h"

class HuoDeWuPing : public rt::Sprite {
 public:
  static HuoDeWuPing& getInstance();
  void show(rt::DisplayObjectContainer& parent, const std::string& text, const AwardRecord& award,
            std::function<void()> fun = {});
  std::string text() const;
  const AwardRecord& award() const { return award_; }

 private:
  HuoDeWuPing();
  template <class T>
  friend T& rt::instanceOf();
  void clickClose();

  std::shared_ptr<rt::MovieClip> mc_;
  rt::TextField* txt_ = nullptr;
  rt::TextField* award_txt_ = nullptr;
  rt::Sprite* close_bt_ = nullptr;
  rt::Scope open_;
  AwardRecord award_;
  std::function<void()> fun_;
};
