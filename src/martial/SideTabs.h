#pragma once
// The tab column beside a card and the ten level dots above it, as the meridian and the
// mastery screens draw them: tab n is `jm_` n with its label `txt`, standing out at
// x = -3 on frame 2 while chosen and back at x = -27 on frame 1 otherwise; dot i is
// `jm_mc` i (frame 1 empty, 2 full, 3 current).
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/Scope.h"

class SideTabs {
 public:
  static constexpr int kDots = 10;

  // Looks the tabs and dots up under `root`, labels the tabs, puts the dots on frame 1
  // and places tab 1 out.
  void make(rt::DisplayObjectContainer& root, int tabs, const std::function<std::string(int)>& label);
  rt::MovieClip& tab(int n) const { return *tabs_[static_cast<size_t>(n)]; }
  // Taps on tab n call `tap(n)` while `open` lasts.
  void wire(rt::Scope& open, const std::function<void(int)>& tap);
  // Tab `from` slides back and tab `to` out over 0.5 s.
  void slide(rt::Scope& open, int from, int to);
  // Every tab where a slide to `chosen` ends: `chosen` out on frame 2, the others back on frame 1.
  void place(int chosen);
  void setDots(const std::function<int(int)>& frameOf);

 private:
  std::vector<rt::MovieClip*> tabs_;
  std::array<rt::MovieClip*, kDots + 1> dots_{};
};
