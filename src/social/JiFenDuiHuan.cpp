#include "social/JiFenDuiHuan.h"

#include "core/HttpQQ.h"
#include "core/ScreenKit.h"
#include "inventory/HuoDeWuPing.h"
#include "utils/GameGlobals.h"

JiFenDuiHuan& JiFenDuiHuan::getInstance() { return rt::instanceOf<JiFenDuiHuan>(); }

JiFenDuiHuan::JiFenDuiHuan() : PlaceholderPanel("JiFenDuiHuan", "积分兑换") {}

void JiFenDuiHuan::show(rt::DisplayObjectContainer& parent) {
  open(parent);
  ScreenKit::slideIn(open_, *this, 0);
  HttpQQ::toRequest(HttpQQ::PointInit, open_.guard([](const rt::Json&) {}));
}

void JiFenDuiHuan::clickBack(int) { PlaceholderPanel::close(); }

void JiFenDuiHuan::pointExchange(const rt::Json& data) {
  AwardRecord award = AwardRecord::fromJson(rt::jget(data, "award"));
  if (award.award.empty()) return;
  // Equipment fragments are items whose id begins with "60".
  if (award.award == "item" && award.id.rfind("60", 0) == 0) award.award = "equipFragment";
  HuoDeWuPing::getInstance().show(*GameGlobals::top, "兑换成功，获得", award);
}
