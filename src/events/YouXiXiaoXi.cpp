#include "events/YouXiXiaoXi.h"

#include "core/HttpQQ.h"

YouXiXiaoXi& YouXiXiaoXi::getInstance() { return rt::instanceOf<YouXiXiaoXi>(); }

void YouXiXiaoXi::show(rt::DisplayObjectContainer& parent) {
  page = 1;
  parent.addChild(ptr());
  HttpQQ::toRequest(HttpQQ::EventLog, [](const rt::Json&) {}, {{"page", page}, {"size", kPageSize}});
}
