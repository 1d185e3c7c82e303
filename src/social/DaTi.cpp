#include "social/DaTi.h"

#include "core/QingLuo.h"
#include "core/SignedIn.h"
#include "gdata/LocalData.h"
#include "gevent/GameEvent.h"

DaTi& DaTi::getInstance() { return rt::instanceOf<DaTi>(); }

void DaTi::show(rt::DisplayObjectContainer& parent) {
  LocalData& store = SignedIn::store("DaTi::show");
  rt::Json& d = store.data;
  int today = rt::Runtime::get().localNow().date;
  if (rt::jint(rt::jget(d, "ankDate")) != today) {
    d["ankDate"] = today;
    d["ankIsOk"] = false;
    d["isShareAnk"] = false;
    store.saveData();
  }
  parent.addChild(ptr());
}

void DaTi::close() {
  removeFromParent();
  dispatchEvent(GameEvent(GameEvent::CLOSE));
}
