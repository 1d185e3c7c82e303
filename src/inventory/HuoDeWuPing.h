#pragma once
// The reward popup: the opener's line with one award's name, count and icon. Showing it
// books the award into the store by its kind word (or asks for the reload or re-poll that
// brings the kinds the device does not keep); a tap on the card describes the thing; the
// close control first calls the opener's function, then removes the popup.
#include <functional>
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"
#include "utils/GameGlobals.h"

class HuoDeWuPing : public rt::Sprite {
 public:
  // What the card shows of one award and how it is booked.
  struct Card {
    std::string name, count, icon;
    double width = 100, height = 83;  // 0: the picture's own size
    bool fragment = false;            // the slot picture with its grade badge
    rt::Json ref;                     // the ItemRef kept for the description
    std::function<void()> book;       // the store change, reload or re-poll; empty: none
  };

  static HuoDeWuPing& getInstance();
  void show(rt::DisplayObjectContainer& parent, const std::string& text, const AwardRecord& award,
            std::function<void()> fun = {});
  std::string text() const;
  const AwardRecord& award() const { return award_; }
  const rt::Json& itemRef() const { return ref_; }

  // The card of an award by its kind word; nothing is booked until `book` runs.
  static Card card(const AwardRecord& award);
  // Books one award as showing it would.
  static void book(const AwardRecord& award);
  // A reply's award: the popup on the top layer while the screen that asked is `shown`,
  // else (the reply came after it closed) booked alone.
  static void showOrBook(bool shown, const std::string& text, const AwardRecord& award);

 private:
  HuoDeWuPing();
  template <class T>
  friend T& rt::instanceOf();
  void clickClose();
  void clickCard();

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Sprite* mcc_ = nullptr;
  rt::TextField* show_txt_ = nullptr;
  rt::TextField* name_txt_ = nullptr;
  rt::TextField* num_txt_ = nullptr;
  rt::Sprite* item_mc_ = nullptr;
  rt::Sprite* close_mc_ = nullptr;
  rt::Point home_;  // the card's place, which the pop-in ends at
  rt::Rect size_;
  rt::Scope open_;
  AwardRecord award_;
  rt::Json ref_;
  std::function<void()> fun_;
  long long shows_ = 0;
};
