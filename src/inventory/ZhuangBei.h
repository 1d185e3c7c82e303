#pragma once
// The equipment panel. This class holds the reset after a snapshot; the worn pieces
// and their buttons come with the panel itself.
#include <memory>

#include "platform/Runtime.h"

class ZhuangBei {
 public:
  static ZhuangBei& getInstance();
  void init();

 private:
  ZhuangBei() = default;
  template <class T>
  friend T& rt::instanceOf();
};
