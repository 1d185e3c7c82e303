/*
 * Each call to startNext moves one waiting text onto a clip, taken from the pool or newly loaded,
 * and sends it left across the screen. When the flight ends, land takes the clip off and returns
 * it to the pool. A clip is therefore in either flying_ or pool_, and these lists own it between
 * flights.
 */
#include "arenas/CampBarrage.h"

#include <algorithm>
#include <cmath>

#include "core/LoadSwf.h"
#include "platform/Runtime.h"
#include "platform/Tween.h"

namespace {
constexpr double kBgPad = 26;     // the plate a little wider than its text
constexpr double kArrowInset = 10;
constexpr double kOutGap = 10;    // how far past the left edge it ends
}  // namespace

void CampBarrage::startNext() {
  if (waiting_.empty()) return;
  const std::string text = waiting_.front();
  waiting_.pop_front();

  std::shared_ptr<rt::MovieClip> mc;
  if (!pool_.empty()) {
    mc = pool_.back();
    pool_.pop_back();
  } else {
    mc = LoadSwf::Instance().getSwfElement("ZYZ_dm");
    mc->mouseEnabled = false;
    mc->mouseChildren = false;
  }
  auto* txt = rt::child<rt::TextField>(mc.get(), "txt");
  auto* bg = rt::child<rt::DisplayObject>(mc.get(), "bg");
  auto* jian = rt::child<rt::DisplayObject>(mc.get(), "jian");
  txt->setText(text);
  bg->setWidth(txt->width() + kBgPad);
  jian->x = bg->width() - kArrowInset;

  rt::Runtime& run = rt::Runtime::get();
  mc->x = kStartX;
  // With random() below 1, floor(random × 501) gives 0 to 500, so y is a whole number from 120 to
  // 620.
  mc->y = kTopY + std::floor(run.random() * (kBottomY - kTopY + 1));
  const double seconds = kMinSeconds + run.random() * (kMaxSeconds - kMinSeconds);
  layer_.addChild(mc);
  flying_.push_back(mc);
  std::weak_ptr<rt::MovieClip> weak = mc;
  rt::tween(mc)
      .x(-mc->width() - kOutGap)
      .ease(rt::Ease::RegularOut)
      .then([this, weak] {
        if (auto m = weak.lock()) land(m);
      })
      .in(flights_)
      .over(seconds);
}

void CampBarrage::land(const std::shared_ptr<rt::MovieClip>& mc) {
  mc->removeFromParent();
  flying_.erase(std::remove(flying_.begin(), flying_.end(), mc), flying_.end());
  pool_.push_back(mc);
}

void CampBarrage::clear() {
  waiting_.clear();
  // The flights go before the clips are pooled; a landing that still ran would pool its clip
  // twice.
  flights_.clear();
  for (auto& mc : flying_) {
    mc->removeFromParent();
    pool_.push_back(mc);
  }
  flying_.clear();
}
