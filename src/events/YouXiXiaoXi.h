#pragma once
// The event history. This class holds opening it on its first page, which asks the
// server for the page (EventLog, page 1, five records); the lines and the paging come
// with the history itself.
#include "platform/Display.h"
#include "platform/Runtime.h"

class YouXiXiaoXi : public rt::Sprite {
 public:
  static constexpr int kPageSize = 5;
  static YouXiXiaoXi& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  bool isOpen() const { return parent() != nullptr; }
  int page = 1;

 private:
  YouXiXiaoXi() { name = "YouXiXiaoXi"; }
  template <class T>
  friend T& rt::instanceOf();
};
