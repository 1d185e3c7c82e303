/*
 * Tells a running bounty task as a story while its countdown runs, and shows the gains growing
 * towards the totals in the reply. startGuaJi works out what is already earned and how the rest is
 * spread; onTick then counts each second, and on every fifth lets storyStep tell one line and pace
 * queue finds for later cycles. The two meet in queue_: pace fills it, and the resting state takes
 * the next entry from it. At the end GAME_OVER is sent, on which ShiJiaLingDi asks for the task's
 * state again.
 */
#include "sects/ShiJiaLingDiGuaJi.h"

#include <algorithm>

#include "core/SignedIn.h"
#include "gevent/GameEvent.h"
#include "platform/Runtime.h"
#include "utils/GameGlobals.h"
#include "utils/HangPhrases.h"

namespace {

namespace P = HangPhrases;

// A cycle tells seven lines, from exploring to resting, so it lasts at least 35 seconds.
constexpr int kStepSeconds = 5;
constexpr long long kPeriod = 30;  // seconds of the task a paced entry stands for
// Counted in story steps, not seconds: ten steps are 50 seconds.
constexpr long long kCoinEvery = 10;
const std::string kRule(48, '-');

double draw() { return rt::Runtime::get().random(); }

std::string foeWord(const std::string& type) {
  if (type == "1") return "山匪";
  if (type == "2") return "响马";
  if (type == "3") return "流寇";
  return "";
}

std::string nickname(const char* child) {
  return rt::jstr(rt::jget(rt::jget(rt::jget(SignedIn::record(), "info"), "babysInfo"), child), "nickname");
}

}  // namespace

ShiJiaLingDiGuaJi::ShiJiaLingDiGuaJi(rt::TextField& story, rt::TextField& gains, rt::TextField& countdown)
    : story_(story), gains_(gains), countdown_(countdown), timer_(rt::Timer::create(1000)) {
  ticks_.own(timer_);
  ticks_.listen(*timer_, rt::Event::TIMER, [this](rt::Event&) { onTick(); });
}

// The tick handler holds this, so it is dropped before the members go.
ShiJiaLingDiGuaJi::~ShiJiaLingDiGuaJi() { ticks_.clear(); }

void ShiJiaLingDiGuaJi::startGuaJi(const rt::Json& reply, const std::string& city) {
  const rt::Json& hang = rt::jget(reply, "hang");
  const long long left = rt::jint(hang, "d_time");
  // No task is running: cur_day 1 means today's is finished and its full gains are shown,
  // otherwise none was taken.
  if (rt::jint(hang, "is_end") != 0 || left <= 0) {
    countdown_.setText("00:00:00");
    timer_->stop();
    if (rt::jint(hang, "cur_day") == 1) {
      story_.setText("您已完成任务");
      gains_.setText("英雄令+" + rt::jstr(hang, "num") + " 铜钱+" + rt::jstr(hang, "coin"));
    } else {
      story_.setText("您没有接受任务");
      gains_.setText("");
    }
    return;
  }
  story_.setText("");
  totalTokens_ = std::max(0LL, rt::jint(hang, "num"));
  totalCoin_ = std::max(0LL, rt::jint(hang, "coin"));
  secondsLeft_ = left;
  countdown_.setText(GameGlobals::returnTime(left));

  // The share done; a length of 0, or more left than the task lasts, shows nothing done.
  const long long length = rt::jint(hang, "e_time") - rt::jint(hang, "s_time");
  const double share = length > 0 ? std::clamp(1.0 - static_cast<double>(left) / static_cast<double>(length), 0.0, 1.0) : 0.0;
  // With 1350 of 1800 seconds left the share is 0.25, so 20 tokens and 1000 coin show as 5 and
  // 250. Fractions are cut off.
  shownTokens_ = static_cast<long long>(static_cast<double>(totalTokens_) * share);
  shownCoin_ = static_cast<long long>(static_cast<double>(totalCoin_) * share);
  drawGains();

  // Continuing that case: 45 periods for 15 tokens give a spacing of 3, and 750 coin over 45
  // periods give 16 an entry. With no tokens left the spacing is infinite, so pace queues none;
  // under 30 seconds periods is 0, and the check below avoids dividing by it.
  const long long periods = left / kPeriod;
  const long long tokensToShow = totalTokens_ - shownTokens_;
  spacing_ = tokensToShow <= 0 ? std::numeric_limits<double>::infinity()
                               : static_cast<double>(periods) / static_cast<double>(tokensToShow);
  coinPerEntry_ = periods > 0 ? (totalCoin_ - shownCoin_) / periods : 0;

  // A reply that comes while the story runs refreshes the numbers above but does not restart the
  // tale. The first cycle carries coin and no token.
  if (!timer_->running()) {
    current_ = {0, coinPerEntry_};
    foe_ = city + foeWord(rt::jstr(hang, "type"));
    state_ = 0;
    timer_->start();
    onTick();
  }
}

void ShiJiaLingDiGuaJi::stopGuaJi() {
  timer_->stop();
  state_ = 0;
}

void ShiJiaLingDiGuaJi::drawGains() {
  if (shownTokens_ > 0) gains_.setText("英雄令+" + std::to_string(shownTokens_) + " 铜钱+" + std::to_string(shownCoin_));
  else if (shownCoin_ > 0) gains_.setText("铜钱+" + std::to_string(shownCoin_));
  else gains_.setText("");
}

void ShiJiaLingDiGuaJi::append(const std::string& piece) { story_.appendText(piece + "\n"); }

void ShiJiaLingDiGuaJi::onTick() {
  ++stepClock_;
  --secondsLeft_;
  // The test is below 0, not at 0, so 00:00:00 stands for one tick before the end is announced.
  // The timer is stopped before GAME_OVER goes out.
  if (secondsLeft_ < 0) {
    secondsLeft_ = 0;
    timer_->stop();
    GameEvent over(GameEvent::GAME_OVER);
    dispatchEvent(over);
    SignedIn::shell("ShiJiaLingDiGuaJi::onTick").loadUserEvent2();
    ticks_.delay(1000, [] { SignedIn::shell("ShiJiaLingDiGuaJi::onTick").loadUserEvent(); });
  }
  countdown_.setText(GameGlobals::returnTime(secondsLeft_));
  if (stepClock_ < kStepSeconds) return;
  stepClock_ = 0;
  storyStep();
  append(kRule);
  // Scrolled after the rule is added, so the newest line is in view.
  story_.setScrollV(story_.maxScrollV());
  pace();
}

void ShiJiaLingDiGuaJi::storyStep() {
  switch (state_) {
    case 0:
      cycleTokens_ = current_.item;
      cycleCoin_ = current_.coin;
      hero_ = nickname(draw() > 0.5 ? "2" : "1");
      // Replaces the text instead of appending, so each cycle starts on an empty page.
      story_.setText(hero_ + "正在探索地图...\n");
      state_ = 10;
      break;
    case 10: {
      const bool villain = draw() < 0.5;
      append(P::pick(P::txt_str_1) + ",从" + P::pick(P::txt_str_2) + P::pick(P::txt_str_3) + "中" +
             P::pick(P::txt_str_4) + "出一" + foe_ + ",长得" + P::pick(villain ? P::txt_str_5_1 : P::txt_str_5_2) +
             ",手持" + P::pick(P::txt_str_6) + (villain ? "!" : "."));
      state_ = 20;
      break;
    }
    case 20:
      append(foe_ + P::pick(draw() < 0.5 ? P::txt_str_10_1 : P::txt_str_10_2) + "!");
      state_ = 21;
      break;
    case 21:
      append(hero_ + P::pick(P::txt_str_11_1) + ".");
      state_ = 30;
      break;
    case 30: {
      append(hero_ + P::withArts(P::pick(P::txt_str_21)) + ".");
      // Nothing is told beyond the task's totals, and a cycle with nothing finds nothing.
      const bool over = shownCoin_ + cycleCoin_ > totalCoin_ || shownTokens_ + cycleTokens_ > totalTokens_;
      // With 20 of 20 tokens shown, a cycle with one more would make 21 and goes to 41, the line
      // without gains. Passing either total drops the whole find, tokens and coin alike.
      state_ = over || (cycleTokens_ <= 0 && cycleCoin_ <= 0) ? 41 : 40;
      break;
    }
    case 40: {
      std::string gain;
      if (cycleTokens_ > 0) gain += "英雄令+" + std::to_string(cycleTokens_);
      if (cycleCoin_ > 0) gain += " 铜钱+" + std::to_string(cycleCoin_);
      shownTokens_ += cycleTokens_;
      shownCoin_ += cycleCoin_;
      drawGains();
      append(hero_ + P::pick(P::txt_str_31_1) + gain + ".");
      state_ = 80;
      break;
    }
    case 41:
      append(hero_ + P::pick(P::txt_str_31_2) + ".");
      state_ = 80;
      break;
    default:  // 80, resting
      // The next entry is taken here but told from the next step on; with an empty queue the hero
      // keeps resting.
      if (!queue_.empty()) {
        current_ = queue_.front();
        queue_.pop_front();
        state_ = 0;
      } else {
        state_ = 80;
      }
      append(hero_ + "正在打坐恢复内力...");
      break;
  }
}

// With a spacing of 3 the counter passes it at 4, so a token is queued every fourth step. A
// coin-only entry needs a spacing of at least 10: at 12, it comes on step 10 and the token on step
// 13.
void ShiJiaLingDiGuaJi::pace() {
  ++counter_;
  if (static_cast<double>(counter_) > spacing_) {
    counter_ = 0;
    queue_.push_back({1, coinPerEntry_});
  } else if (counter_ % kCoinEvery == 0) {
    queue_.push_back({0, coinPerEntry_});
  }
}
