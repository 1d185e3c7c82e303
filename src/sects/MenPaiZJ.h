#pragma once
// The headquarters of the current child's player-founded sect. This class holds opening
// it: the sect is asked for, the poll pauses while it is open and its help page comes up
// over it. The sect's buildings and members come with the screen itself.
#include <memory>
#include <string>

#include "core/PlaceholderPanel.h"
#include "platform/Display.h"
#include "platform/Runtime.h"

class MenPaiZJ : public PlaceholderPanel {
 public:
  static MenPaiZJ& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  void close() override;
 private:
  MenPaiZJ();
  template <class T>
  friend T& rt::instanceOf();
};
