#pragma once
// The daily tasks overview. This class holds opening it, which asks for the day's tasks;
// the task rows and their tips come with the screen itself.
#include <memory>
#include <string>

#include "core/PlaceholderPanel.h"
#include "platform/Display.h"
#include "platform/Runtime.h"

class MeiRiRenWu : public PlaceholderPanel {
 public:
  static MeiRiRenWu& getInstance();
  void show(rt::DisplayObjectContainer& parent);
 private:
  MeiRiRenWu();
  template <class T>
  friend T& rt::instanceOf();
};
