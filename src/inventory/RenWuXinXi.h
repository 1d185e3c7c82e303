#pragma once
// The character info panel of the current child. This class holds opening it; the
// attributes, the state line and the looks come with the panel itself.
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class RenWuXinXi : public rt::Sprite {
 public:
  static RenWuXinXi& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  void close();
  // The state line from the current child's state: on a trip or in training by the
  // time left (store `playerInfo.test_out_left_time`), else at home.
  void setState();
  std::string stateText() const { return stateText_; }
  bool isOpen() const { return parent() != nullptr; }
 private:
  RenWuXinXi();
  template <class T>
  friend T& rt::instanceOf();

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Scope open_;
  std::string stateText_;
};
