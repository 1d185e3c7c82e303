#include "social/MeiRiRenWu.h"

#include "core/HttpQQ.h"

MeiRiRenWu& MeiRiRenWu::getInstance() { return rt::instanceOf<MeiRiRenWu>(); }

MeiRiRenWu::MeiRiRenWu() : PlaceholderPanel("MeiRiRenWu", "每日任务") {}

void MeiRiRenWu::show(rt::DisplayObjectContainer& parent) {
  open(parent);
  HttpQQ::toRequest(HttpQQ::DayAct, open_.guard([](const rt::Json&) {}));
}
