#pragma once
// The character info panel of the current child. This class holds opening it; the
// attributes, the state line and the looks come with the panel itself.
#include <memory>
#include <string>

#include "core/PlaceholderPanel.h"
#include "platform/Display.h"
#include "platform/Runtime.h"

class RenWuXinXi : public PlaceholderPanel {
 public:
  static RenWuXinXi& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  // The state line from the current child's state: on a trip or in training by the
  // time left (store `playerInfo.test_out_left_time`), else at home.
  void setState();
  std::string stateText() const { return stateText_; }
 private:
  RenWuXinXi();
  template <class T>
  friend T& rt::instanceOf();

  std::string stateText_;
};
