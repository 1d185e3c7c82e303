#pragma once
// The family home. This class holds opening it; its callers open it only for an account
// with two children. The manor cities, the mine and the territory come with the home itself.
#include <memory>
#include <string>

#include "core/PlaceholderPanel.h"
#include "platform/Display.h"
#include "platform/Runtime.h"

class ShiJia : public PlaceholderPanel {
 public:
  static ShiJia& getInstance();
  void show(rt::DisplayObjectContainer& parent);
 private:
  ShiJia();
  template <class T>
  friend T& rt::instanceOf();
};
