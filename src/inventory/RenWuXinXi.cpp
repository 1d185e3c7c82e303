#include "inventory/RenWuXinXi.h"

#include "core/QingLuo.h"
#include "core/SignedIn.h"

RenWuXinXi& RenWuXinXi::getInstance() { return rt::instanceOf<RenWuXinXi>(); }

RenWuXinXi::RenWuXinXi() : PlaceholderPanel("RenWuXinXi", "人物信息") {}

void RenWuXinXi::show(rt::DisplayObjectContainer& parent) {
  open(parent);
}

void RenWuXinXi::setState() {
  const rt::Json& store = SignedIn::store("RenWuXinXi::setState").data;
  long long state = rt::jint(store, "state");
  long long left = rt::jint(rt::jget(store, "playerInfo"), "test_out_left_time");
  if (state == 1 || state == 4) {
    stateText_ = left > 3600 ? "还不想回家" : left > 1800 ? "很久才回家" : left > 600 ? "快回家了" : "马上回家";
  } else {
    stateText_ = "家中休息";
  }
}
