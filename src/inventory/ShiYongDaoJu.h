#pragma once
// The quantity dialog. This class holds the opening its callers make (parent, mode 1-9,
// item id, the largest count, an extra record); the dialog itself comes with the bag's
// actions, and until then an opening shows nothing.
#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"

class ShiYongDaoJu {
 public:
  static ShiYongDaoJu& getInstance() { return rt::instanceOf<ShiYongDaoJu>(); }
  void show(rt::DisplayObjectContainer&, int mode, const rt::Json& itemId, long long maxNum, const rt::Json& para = {}) {
    lastMode = mode;
    lastId = itemId;
    lastMax = maxNum;
    lastPara = para;
  }
  // The last opening asked for, for the callers' tests.
  int lastMode = 0;
  rt::Json lastId;
  long long lastMax = 0;
  rt::Json lastPara;

 private:
  ShiYongDaoJu() = default;
  template <class T>
  friend T& rt::instanceOf();
};
