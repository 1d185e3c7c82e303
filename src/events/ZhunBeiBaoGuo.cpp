#include "events/ZhunBeiBaoGuo.h"

#include "core/HttpQQ.h"
#include "core/QingLuo.h"
#include "core/SignedIn.h"
#include "gdata/LocalData.h"
#include "gevent/GameEvent.h"
#include "utils/GameGlobals.h"

namespace {
const char* const kSlots[] = {"food", "map", "horse", "amulet"};
}

ZhunBeiBaoGuo& ZhunBeiBaoGuo::getInstance() { return rt::instanceOf<ZhunBeiBaoGuo>(); }

ZhunBeiBaoGuo::ZhunBeiBaoGuo() : PlaceholderPanel("ZhunBeiBaoGuo", "包裹") {}

void ZhunBeiBaoGuo::show(rt::DisplayObjectContainer& parent) {
  GameGlobals::isString = false;
  const rt::Json& bag = rt::jget(SignedIn::record(), "playerBag");
  slots = rt::Json::object();
  for (const char* k : kSlots) slots[k] = rt::jint(bag, k);
  loaded_ = slots;
  open(parent);
}

void ZhunBeiBaoGuo::clickSetAllHigh() {}

void ZhunBeiBaoGuo::clickClose() {
  PlaceholderPanel::close();
  GameGlobals::isString = true;
  if (slots == loaded_) return;
  rt::Json& store = SignedIn::store("ZhunBeiBaoGuo::clickClose").data;
  store["playerBag"] = slots;
  bool report = rt::jbool(rt::jget(store, "isFirstReady"));
  std::weak_ptr<rt::EventDispatcher> self = weak_from_this();
  HttpQQ::toRequest(
      HttpQQ::UserBag,
      [self, report](const rt::Json&) {
        if (auto me = self.lock(); me && report) me->dispatchEvent(GameEvent(GameEvent::CLOSE));
      },
      slots);
}
