#pragma once
// The NPC sect hall of the current child (whose `sect_id` is above 0). This class holds
// opening it; the ranks, duties and skills come with the hall itself.
#include <memory>
#include <string>

#include "core/PlaceholderPanel.h"
#include "platform/Display.h"
#include "platform/Runtime.h"

class MenPaiXT : public PlaceholderPanel {
 public:
  static MenPaiXT& getInstance();
  void show(rt::DisplayObjectContainer& parent);
 private:
  MenPaiXT();
  template <class T>
  friend T& rt::instanceOf();
};
