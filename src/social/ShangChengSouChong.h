#pragma once
// The first-purchase packs. This class holds opening them, which pauses the poll until
// they close; the packs, their purchase and the HUD button's removal come with the screen itself.
#include <memory>
#include <string>

#include "core/PlaceholderPanel.h"
#include "platform/Display.h"
#include "platform/Runtime.h"

class ShangChengSouChong : public PlaceholderPanel {
 public:
  static ShangChengSouChong& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  void close() override;
 private:
  ShangChengSouChong();
  template <class T>
  friend T& rt::instanceOf();
};
