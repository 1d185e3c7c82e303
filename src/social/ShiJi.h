#pragma once
// The market. This class holds opening it on a page, which pauses the poll while it is
// open; the stalls and trades come with the market itself.
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class ShiJi : public rt::Sprite {
 public:
  static ShiJi& getInstance();
  void show(rt::DisplayObjectContainer& parent, int page = 1);
  void close();
  bool isOpen() const { return parent() != nullptr; }
  int page() const { return page_; }

 private:
  ShiJi();
  template <class T>
  friend T& rt::instanceOf();

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Scope open_;
  int page_ = 1;
};
