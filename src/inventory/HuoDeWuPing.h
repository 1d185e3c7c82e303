#pragma once
// The reward popup: a text with one award's icon, name and count. Showing it books the
// award into the store by its kind word; a tap on the icon describes the thing; the
// close control first calls the opener's function, then removes the popup.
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

  // Books one award into the store (and refreshes what shows it); kinds the device does
  // not keep are left for the next poll or reload to bring.
  static void book(const AwardRecord& award);

 private:
  HuoDeWuPing();
  template <class T>
  friend T& rt::instanceOf();
  void clickClose();
  void clickIcon();

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Sprite* mcc_ = nullptr;
  rt::TextField* txt_ = nullptr;
  rt::TextField* award_txt_ = nullptr;
  rt::Sprite* icon_ = nullptr;
  rt::Sprite* close_bt_ = nullptr;
  rt::Point home_;  // the card's place, which the pop-in ends at
  rt::Rect size_;
  rt::Scope open_;
  AwardRecord award_;
  std::function<void()> fun_;
};
