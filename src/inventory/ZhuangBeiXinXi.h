#pragma once
// The equipment detail. This class holds what the gem bag asks of it: whether it is open
// (`isShow`). The detail itself comes with the equipment screens.
#include "platform/Runtime.h"

class ZhuangBeiXinXi {
 public:
  static ZhuangBeiXinXi& getInstance() { return rt::instanceOf<ZhuangBeiXinXi>(); }
  bool isShow = false;

 private:
  ZhuangBeiXinXi() = default;
  template <class T>
  friend T& rt::instanceOf();
};
