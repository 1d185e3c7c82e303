#pragma once
// What a player sees of a screen, judged without a person looking: its controls can be
// tapped, its texts lie on the stage, uncovered and readable, its panels stay on the
// stage, and a full-screen screen or a popup leaves nothing under it to see or tap.
// Each check returns its faults as lines naming the child ("JJC_MC/jjcjl_bt: …").
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Display.h"

namespace testing_support::looks {

// The part of the design the device screen shows, in design units (wider or taller
// than 640 x 960 on a screen whose proportions differ).
rt::Rect shownArea(const rt::Stage& stage);

// The names from `root` down to `o` ("JJC_MC/jjcjl_bt"); an unnamed object is "#" and
// its index. From the stage when `o` is not under `root`.
std::string pathOf(const rt::DisplayObject& o, const rt::DisplayObject* root);

// Where a text field's lines are drawn (its ink), in stage units: empty for an empty,
// hidden or wholly masked field.
rt::Rect inkArea(const rt::TextField& tf);

// The buttons under `screen` whose centre a tap does not reach (something else takes
// it), the texts outside the shown area, cut by their own box or under an opaque
// object drawn after them, and the panels (opaque boards smaller than the stage) that
// leave the shown area. What a popup in front of the whole screen covers is no fault.
std::vector<std::string> layoutFaults(rt::Stage& stage, rt::DisplayObject& screen);

// WCAG 2 contrast ratio of two colours (0xRRGGBB), 1 to 21.
double contrastRatio(std::uint32_t a, std::uint32_t b);

// Hides every shown text field of the stage while it lives, so that what is drawn
// behind the texts can be drawn.
class TextsHidden {
 public:
  explicit TextsHidden(rt::Stage& stage);
  ~TextsHidden();
  TextsHidden(const TextsHidden&) = delete;
  TextsHidden& operator=(const TextsHidden&) = delete;

 private:
  std::vector<std::weak_ptr<rt::EventDispatcher>> hidden_;
};

// The texts under `screen` whose colour stands out less than `minRatio` from what is
// drawn behind them. `behind` is the stage drawn at the screen's size while its texts
// are hidden (TextsHidden).
std::vector<std::string> contrastFaults(rt::Stage& stage, rt::DisplayObject& screen, const rt::BitmapData& behind,
                                        double minRatio = 3);

// Something under every layer that answers a tap and is drawn in a colour no art uses
// (a magenta off by one step, as the replay's log writes the art names in full magenta):
// a screen that covers or dims the stage leaves neither the tap nor the colour through.
class TapCatcher {
 public:
  static constexpr std::uint32_t kColor = 0xfe01fd;
  explicit TapCatcher(rt::Stage& stage);
  ~TapCatcher();
  TapCatcher(const TapCatcher&) = delete;
  TapCatcher& operator=(const TapCatcher&) = delete;
  const rt::DisplayObject& object() const { return *sprite_; }

 private:
  std::shared_ptr<rt::Sprite> sprite_;
};

// Where the catcher under the stage still answers a tap or shows through `drawn` (the
// stage drawn at the screen's size): regions of the shown area, in design units.
std::vector<std::string> coverFaults(rt::Stage& stage, const TapCatcher& catcher, const rt::BitmapData& drawn);

}  // namespace testing_support::looks
