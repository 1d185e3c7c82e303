/*
 * Runs a screen that lists spots and, for one spot, pages of slots that families can hold and
 * fight over. Requests for the view share one reply handler, which decides by mode_ what the reply
 * means, so mode_ has to be set before sendInit is called. A timer ticking once a second counts
 * down the holding time and the cooldown between replies. Listeners for an opening are gathered in
 * open_, which show() refills and close() empties.
 */
#include "sects/DongTianFuDi.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "Item/BlessedItem.h"
#include "Item/ClickBox.h"
#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "events/PiKi.h"
#include "events/ZhangDouJiLu.h"
#include "gevent/GameEvent.h"
#include "platform/Timer.h"
#include "platform/Utf8.h"
#include "utils/GameGlobals.h"
#include "utils/GameSound.h"
#include "utils/ReplyFields.h"

namespace {

using message_box::say;

constexpr int kHelpPage = 18;
constexpr double kRowPitch = 180;
constexpr double kBubbleRise = 10;
constexpr int kFlags = 5;

// Ids count from 1 and rows from 0, so id 1 reads row 0.
const rt::Json& spotRow(long long id) { return rt::jat(GameGlobals::blessedSpot, id - 1); }

void pageSound() { GameSound::playOnceSound("sound_dj1", 0.5); }

}  // namespace

DongTianFuDi& DongTianFuDi::getInstance() { return rt::instanceOf<DongTianFuDi>(); }

// Reads the leading digits and forces them into 1..pages. With 40 pages, "250" builds 2, 25, 250
// and gives 40; "12a" gives 12, and an empty text gives 1. The cap inside the loop stops long
// input from overflowing, and the inner max keeps the upper bound from falling below the lower
// one, which std::clamp does not allow.
long long DongTianFuDi::clampPage(const std::string& typed, long long pages) {
  long long n = 0;
  for (char c : typed) {
    if (c < '0' || c > '9') break;
    n = std::min(n * 10 + (c - '0'), 1000000LL);
  }
  return std::clamp(n, 1LL, std::max(1LL, pages));
}

DongTianFuDi::DongTianFuDi() {
  name = "DongTianFuDi";
  mc_ = LoadSwf::Instance().getSwfElement("DTFD_MC");
  auto* root = mc_.get();
  startMc_ = rt::child<rt::Sprite>(root, "startMc");
  ScreenKit::stretchTall(*rt::child<rt::DisplayObject>(root, "bg"));
  ScreenKit::stretchTall(*rt::child<rt::DisplayObject>(startMc_, "bg"));
  rt::DisplayObject* record = rt::child<rt::DisplayObject>(startMc_, "record_bt");
  record->y = GameGlobals::bottomY - record->localBounds().height;
  rt::child<rt::DisplayObject>(startMc_, "back_bt")->y = GameGlobals::topY + 23;
  // Remembered before the first slide, so that drawView can bring the view to the same resting
  // place each time.
  startY_ = startMc_->y;
  bubble_ = rt::child<rt::MovieClip>(startMc_, "caozuo_mc");
  state_txt_ = rt::child<rt::TextField>(startMc_, "state_txt");
  cd_txt_ = rt::child<rt::TextField>(startMc_, "cd_txt");
  page_txt_ = rt::child<rt::TextField>(startMc_, "page_txt");
  page_txt_->restrictChars = "0123456789";
  list_ = std::make_shared<ClickBox>("BlessedItem", 600, 760);
  rt::child<rt::Sprite>(root, "mcc")->addChild(list_);
  list_->ceartBox(GameGlobals::blessedSpot, kRowPitch);
  startMc_->visible = false;
  bubble_->visible = false;
  timer_ = rt::Timer::create(1000);
  addChild(mc_);
}

// ---------- opening and closing ----------

void DongTianFuDi::show(rt::DisplayObjectContainer& parent) {
  // Clearing first means a second show() without a close() does not wire the buttons twice.
  open_.clear();
  open_.own(timer_);
  parent.addChild(ptr());
  auto wire = [this](rt::DisplayObject* from, const char* path, std::function<void()> handler) {
    ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(from, path), std::move(handler));
  };
  auto* root = mc_.get();
  wire(root, "back_bt", [this] { close(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(root, "help_bt"), [] {
    pageSound();
    DianJiBangZhu::getInstance().show(*GameGlobals::top, kHelpPage);
  });
  wire(startMc_, "back_bt", [this] { startMc_->visible = false; });
  wire(startMc_, "record_bt", [this] {
    HttpQQ::toRequest(HttpQQ::BlessedSpotLog,
                      open_.guard([](const rt::Json& d) {
                        if (GameGlobals::top) ZhangDouJiLu::getInstance().show(*GameGlobals::top, rt::jarr(d), "DTFD");
                      }));
  });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(startMc_, "right_bt"), [this] {
    pageSound();
    // At the last page the sound still plays but nothing is requested; the left button does the
    // same at page 1.
    if (page_ < maxPage_) goPage(page_ + 1);
  });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(startMc_, "left_bt"), [this] {
    pageSound();
    if (page_ > 1) goPage(page_ - 1);
  });
  wire(startMc_, "go_bt", [this] { goPage(clampPage(page_txt_->text(), maxPage_)); });
  // Both buttons send the same request, since the spot and position are enough; touchSlot picks
  // which of them is seen.
  wire(startMc_, "caozuo_mc/zl_bt", [this] { fight(); });
  wire(startMc_, "caozuo_mc/pk_bt", [this] { fight(); });
  // n is captured by value, because the handler runs long after the loop has moved on.
  for (int n = 1; n <= kSlots; ++n)
    wire(startMc_, ("zb_" + std::to_string(n)).c_str(), [this, n] { touchSlot(n); });
  open_.on<GameEvent>(*list_, GameEvent::CLICK_USE, [this](GameEvent& e) {
    // Stored before the request because drawView takes the title from spot_ and, in Entering mode,
    // does not read the spot from the reply.
    spot_ = rt::jint(e.data, "id");
    mode_ = Mode::Entering;
    sendInit({{"id", spot_}});
  });
  open_.listen(*timer_, rt::Event::TIMER, [this](rt::Event&) { onTick(); });

  startMc_->visible = false;
  hideBubble();
  bubble_->gotoAndStop(1);
  // The first request names no spot. Its reply opens the slot view if there is holding time left;
  // otherwise the list stays in front.
  mode_ = Mode::Opening;
  sendInit(rt::Json::object());
}

void DongTianFuDi::close() {
  timer_->stop();
  // The replay screen is a shared object, so its CLOSE listener is dropped here too, or the
  // fight's verdict could appear after this screen has closed.
  replay_.clear();
  open_.clear();
  removeFromParent();
}

void DongTianFuDi::sendInit(rt::Json fields) {
  HttpQQ::toRequest(HttpQQ::BlessedSpotInit, open_.guard([this](const rt::Json& d) { BlessedSpotInit(d); }),
                    std::move(fields));
}

// ---------- the slot view ----------

void DongTianFuDi::BlessedSpotInit(const rt::Json& d) {
  // In Opening mode a reply without holding time changes nothing on screen. Entering and Turning
  // draw it regardless, and HoldEnded uses the reply just as the signal to return to the list.
  switch (mode_) {
    case Mode::Opening:
      if (rt::jint(d, "down_time") > 0) drawView(d);
      break;
    case Mode::Entering:
    case Mode::Turning:
      drawView(d);
      break;
    case Mode::HoldEnded:
      startMc_->visible = false;
      break;
  }
}

void DongTianFuDi::drawView(const rt::Json& d) {
  hideBubble();
  startMc_->visible = true;
  // Turning a page redraws the view where it stands; the other modes slide it in.
  if (mode_ != Mode::Turning) ScreenKit::slideInFromBelow(open_, *startMc_, startY_);
  page_ = std::max(1LL, rt::jint(d, "page"));
  maxPage_ = std::max(1LL, rt::jint(d, "max_page"));
  const rt::Json& pos = rt::jget(d, "posInfo");
  // Anything but an object, such as an empty array, is kept as an empty object, so the lookups by
  // key still work and every slot gets hidden.
  posInfo_ = pos.is_object() ? pos : rt::Json::object();
  holdSeconds_ = std::max(0LL, rt::jint(d, "down_time"));
  cdSeconds_ = std::max(0LL, rt::jint(d, "cd_time"));
  const rt::Json& self = rt::jget(d, "self");
  rt::TextField* got = rt::child<rt::TextField>(startMc_, "get_txt");
  // A family that holds nothing has earned nothing to show.
  got->setText(self.is_object() ? "已获得修为:" + rt::jstr(self, "getWexp") : "");
  rt::child<rt::TextField>(startMc_, "max_page_txt")->setText(std::to_string(maxPage_));
  page_txt_->setText(std::to_string(page_));
  if (holdSeconds_ > 0) {
    // In Opening mode the player has not picked a spot from the list for this reply, so it comes
    // from the family's own holding. In the other modes spot_ is already the one on view and must
    // not change.
    if (mode_ == Mode::Opening) spot_ = rt::jint(self, "id");
    holding_ = true;
    timer_->start();
    state_txt_->setText("占领时间:" + GameGlobals::returnTime(holdSeconds_));
  } else {
    holding_ = false;
    state_txt_->setText("未占领");
  }
  // A cooldown needs the clock even when nothing is held; if a hold has just started it, it is
  // left running.
  if (cdSeconds_ > 0 && !timer_->running()) timer_->start();
  // The server's own text stands until the first tick replaces it with the local count.
  cd_txt_->setText(rt::jstr(d, "robCdTime"));
  rt::child<rt::TextField>(startMc_, "title_txt")->setText(rt::jstr(spotRow(spot_), "name"));
  for (int n = 1; n <= kSlots; ++n) {
    rt::MovieClip* slot = rt::child<rt::MovieClip>(startMc_, "zb_" + std::to_string(n));
    const std::string key = std::to_string(position(page_, n));
    // Three cases: no key means the slot does not exist on this page and is hidden, a key without
    // an object is a free slot (frame 2), and an object is the family holding it (frame 1).
    if (!posInfo_.contains(key)) {
      slot->visible = false;
      continue;
    }
    slot->visible = true;
    const rt::Json& holder = posInfo_[key];
    if (!holder.is_object()) {
      slot->gotoAndStop(2);
      continue;
    }
    slot->gotoAndStop(1);
    const std::string family = rt::jstr(holder, "name");
    rt::child<rt::TextField>(slot, "name_txt")->setText(family + "·世家");
    rt::child<rt::TextField>(slot, "s_name_txt")->setText(rt::utf8::prefix(family, 1));
    // Picks one of the frames 1 to 5: a random value of 0.5 gives floor(2.5) = 2, so frame 3. The
    // choice is made anew at each draw, so a family's flag can change between pages.
    rt::child<rt::MovieClip>(slot, "qi_mc")->gotoAndStop(1 + static_cast<int>(std::floor(rt::Runtime::get().random() * kFlags)));
    rt::child<rt::DisplayObject>(slot, "zd_mc")->visible = rt::jstr(holder, "uid") != HttpQQ::usid;
  }
}

void DongTianFuDi::hideBubble() { bubble_->visible = false; }

void DongTianFuDi::touchSlot(int n) {
  pos_ = position(page_, n);
  const rt::Json& holder = rt::jget(posInfo_, std::to_string(pos_));
  // The player's own slot offers no action, so touching it just closes an open bubble.
  if (holder.is_object() && rt::jstr(holder, "uid") == HttpQQ::usid) return hideBubble();
  // The bubble's frames run opposite to the slot's: here 1 is for a free slot and 2 for a held
  // one.
  const int frame = holder.is_object() ? 2 : 1;
  bubble_->gotoAndStop(frame);
  rt::child<rt::DisplayObject>(bubble_, "zl_bt")->visible = frame == 1;
  rt::child<rt::DisplayObject>(bubble_, "pk_bt")->visible = frame == 2;
  rt::DisplayObject* slot = rt::child<rt::DisplayObject>(startMc_, "zb_" + std::to_string(n));
  bubble_->visible = true;
  bubble_->x = slot->x + 10;
  bubble_->y = slot->y + 40;
  // The bubble starts 40 below the slot's y and rises by 10: for a slot at 200 it moves from 240
  // to 230.
  rt::tween(bubble_->ptr()).y(slot->y + 40 - kBubbleRise).ease(rt::Ease::StrongOut).in(open_).over(0.5);
}

// ---------- fights ----------

void DongTianFuDi::fight() {
  HttpQQ::toRequest(HttpQQ::BlessedSpotPk, open_.guard([this](const rt::Json& d) { BlessedSpotPk(d); }),
                    {{"id", spot_}, {"pos", pos_}});
}

void DongTianFuDi::BlessedSpotPk(const rt::Json& d) {
  hideBubble();
  // Opening mode lets drawView take spot_ from the family's holding when the reply has holding
  // time. drawView is called directly, so the view is redrawn even without any.
  mode_ = Mode::Opening;
  const rt::Json& pk = rt::jget(d, "pkInfo");
  drawView(d);
  // Without a team fight in the reply there is nothing to replay, and the redrawn view is the
  // whole answer.
  if (!replies::isTeamFight(pk)) return;
  const bool won = rt::jint(pk, "win_teams") == 1;
  PiKi& shown = PiKi::getInstance();
  shown.showTeamPK(*GameGlobals::top, rt::Json{{"info", pk}});
  // Drops the listener of an earlier fight, so that closing the replay gives one verdict, the
  // latest. The verdict waits for that close so as not to give away the result.
  replay_.clear();
  replay_.listen(shown, GameEvent::CLOSE, open_.guard([this, won](rt::Event&) {
    replay_.clear();
    say(won ? "恭喜，抢占成功" : "抢占失败，再接再励哦！");
  }));
}

// ---------- pages and the clock ----------

void DongTianFuDi::goPage(long long page) {
  // page_ keeps its old value until the reply arrives, as drawView takes the page from the
  // server's answer.
  mode_ = Mode::Turning;
  sendInit({{"id", spot_}, {"page", page}});
}

void DongTianFuDi::onTick() {
  if (holding_) {
    // The hold ends on the tick after zero is shown: from 2 the ticks show 1, then 0, and the
    // third one enters the branch below.
    if (holdSeconds_ > 0) {
      --holdSeconds_;
      state_txt_->setText("剩余占领时间:" + GameGlobals::returnTime(holdSeconds_));
    } else {
      SignedIn::shell("DongTianFuDi::onTick").loadUserEvent();
      // The reply to this request closes the slot view, whatever data it brings.
      mode_ = Mode::HoldEnded;
      sendInit(rt::Json::object());
      holdSeconds_ = 0;
      state_txt_->setText("未占领");
      holding_ = false;
      // A cooldown still running keeps the clock alive after the hold has ended.
      if (cdSeconds_ <= 0) timer_->stop();
    }
  }
  if (cdSeconds_ > 0) {
    --cdSeconds_;
    // Once neither count is left, the next tick stops the timer; drawView starts it again when a
    // reply brings new time.
    cd_txt_->setText(GameGlobals::returnTime(cdSeconds_));
  } else if (!holding_) {
    timer_->stop();
  }
}
