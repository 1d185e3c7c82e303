#pragma once
// The family's blessed-spot territory "洞天福地": the spots of the blessed-spot table,
// the slots of one spot nine to a page, the family's hold time and cool-down, the team
// fights that take a slot and the battle log. Who wins, what a hold earns and how long it
// lasts are the server's.
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"
#include "platform/Timer.h"

class ClickBox;

class DongTianFuDi : public rt::Sprite {
 public:
  static constexpr int kSlots = 9;  // slots on a page

  static DongTianFuDi& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  void close();
  bool isOpen() const { return parent() != nullptr; }

  rt::MovieClip* view() const { return mc_.get(); }
  ClickBox& spots() const { return *list_; }
  long long spot() const { return spot_; }
  long long page() const { return page_; }
  long long touched() const { return pos_; }
  bool holding() const { return holding_; }
  bool counting() const { return timer_->running(); }

  // The position of slot button n (1 to 9) on page p.
  static long long position(long long page, int n) { return n + (page - 1) * kSlots; }
  // The page a typed number goes to, on a spot of `pages` pages.
  static long long clampPage(const std::string& typed, long long pages);

 private:
  DongTianFuDi();
  template <class T>
  friend T& rt::instanceOf();

  enum class Mode { Opening = 1, Entering, Turning, HoldEnded };

  void sendInit(rt::Json fields);
  void BlessedSpotInit(const rt::Json& d);
  void BlessedSpotPk(const rt::Json& d);
  void drawView(const rt::Json& d);
  void touchSlot(int n);
  void fight();
  void goPage(long long page);
  void onTick();
  void hideBubble();

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Sprite* startMc_ = nullptr;
  rt::MovieClip* bubble_ = nullptr;
  rt::TextField* state_txt_ = nullptr;
  rt::TextField* cd_txt_ = nullptr;
  rt::TextField* page_txt_ = nullptr;
  double startY_ = 0;
  std::shared_ptr<ClickBox> list_;
  std::shared_ptr<rt::Timer> timer_;

  Mode mode_ = Mode::Opening;
  long long spot_ = 0;
  long long page_ = 1, maxPage_ = 1;
  rt::Json posInfo_ = rt::Json::object();
  long long holdSeconds_ = 0, cdSeconds_ = 0;
  bool holding_ = false;
  long long pos_ = 0;
  rt::Scope open_;
  rt::Scope replay_;  // the one listener on the replay's close
};
