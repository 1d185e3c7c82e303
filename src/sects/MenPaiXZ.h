#pragma once
// The sect choice: NPC sects, player-founded sects, or founding one. This class holds
// opening it, which sends nothing; the three choices come with the screen itself.
#include <memory>
#include <string>

#include "core/PlaceholderPanel.h"
#include "platform/Display.h"
#include "platform/Runtime.h"

class MenPaiXZ : public PlaceholderPanel {
 public:
  static MenPaiXZ& getInstance();
  void show(rt::DisplayObjectContainer& parent);
 private:
  MenPaiXZ();
  template <class T>
  friend T& rt::instanceOf();
};
