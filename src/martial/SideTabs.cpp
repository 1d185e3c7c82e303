/*
 * Keeps raw pointers to tab and dot clips found in a screen's artwork and moves them between their
 * two or three looks. make has to run first, because the other methods index what it stores; the
 * tap listeners and slides belong to the scope the caller passes in.
 */
#include "martial/SideTabs.h"

#include "core/ScreenKit.h"
#include "platform/Tween.h"

namespace {
constexpr double kTabIn = -27, kTabOut = -3;
}

void SideTabs::make(rt::DisplayObjectContainer& root, int tabs, const std::function<std::string(int)>& label) {
  // Entry 0 stays null so that tab numbers, which start at 1, index the vector directly.
  tabs_.assign(static_cast<size_t>(tabs) + 1, nullptr);
  for (int n = 1; n <= tabs; ++n) {
    auto* t = rt::child<rt::MovieClip>(&root, "jm_" + std::to_string(n));
    rt::child<rt::TextField>(t, "txt")->setText(label(n));
    tabs_[static_cast<size_t>(n)] = t;
  }
  place(1);
  for (int i = 1; i <= kDots; ++i) {
    dots_[static_cast<size_t>(i)] = rt::child<rt::MovieClip>(&root, "jm_mc" + std::to_string(i));
    dots_[static_cast<size_t>(i)]->gotoAndStop(1);
  }
}

void SideTabs::wire(rt::Scope& open, const std::function<void(int)>& tap) {
  for (size_t n = 1; n < tabs_.size(); ++n)
    ScreenKit::wireSilent(open, *tabs_[n], [tap, n] { tap(static_cast<int>(n)); });
}

void SideTabs::slide(rt::Scope& open, int from, int to) {
  rt::MovieClip& before = tab(from);
  rt::MovieClip& after = tab(to);
  // The frames switch at once and the x positions follow, ending where place would put both tabs.
  before.gotoAndStop(1);
  after.gotoAndStop(2);
  rt::tween(before.ptr()).x(kTabIn).ease(rt::Ease::StrongOut).in(open).over(0.5);
  rt::tween(after.ptr()).x(kTabOut).ease(rt::Ease::StrongOut).in(open).over(0.5);
}

void SideTabs::place(int chosen) {
  for (size_t n = 1; n < tabs_.size(); ++n) {
    const bool out = static_cast<int>(n) == chosen;
    tabs_[n]->gotoAndStop(out ? 2 : 1);
    tabs_[n]->x = out ? kTabOut : kTabIn;
  }
}

void SideTabs::setDots(const std::function<int(int)>& frameOf) {
  for (int i = 1; i <= kDots; ++i) dots_[static_cast<size_t>(i)]->gotoAndStop(frameOf(i));
}
