#pragma once
// The arena. This class holds opening it as the personal ladder (a tab of the training
// hub) or as the family ladder (from the family home), with the arena's music, and its
// closing, which plays the music heard before; the ladders, fights and logs come with the
// arena itself.
#include <string>

#include "core/PlaceholderPanel.h"
#include "platform/Display.h"
#include "platform/Runtime.h"

class JingJiChang : public PlaceholderPanel {
 public:
  static bool isShow;  // true from show until clickBack

  static JingJiChang& getInstance();
  // `family`: the family ladder, else the personal one; `isChange`: keep the list shown
  // last instead of fetching it again (personal ladder only).
  void show(rt::DisplayObjectContainer& parent, bool family = false, bool isChange = false);
  void clickBack();
  void close() override { clickBack(); }
  bool family() const { return family_; }

 private:
  JingJiChang();
  template <class T>
  friend T& rt::instanceOf();

  bool family_ = false;
  std::string music_;  // the loop that played before the arena's
};
