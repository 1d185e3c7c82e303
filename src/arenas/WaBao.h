#pragma once
// The treasure dig. This class holds opening it: the poll pauses until it closes, the dig
// state is asked for and its help page comes up over it. The digging comes with the screen itself.
#include <memory>
#include <string>

#include "core/PlaceholderPanel.h"
#include "platform/Display.h"
#include "platform/Runtime.h"

class WaBao : public PlaceholderPanel {
 public:
  static WaBao& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  void close() override;
 private:
  WaBao();
  template <class T>
  friend T& rt::instanceOf();
};
