#include "social/DaTi.h"

#include "core/QingLuo.h"
#include "gdata/LocalData.h"
#include "gevent/GameEvent.h"

DaTi& DaTi::getInstance() { return rt::instanceOf<DaTi>(); }

void DaTi::show(rt::DisplayObjectContainer& parent) {
  if (QingLuo::data) {
    rt::Json& d = QingLuo::data->data;
    int today = rt::Runtime::get().localNow().date;
    if (rt::jint(rt::jget(d, "ankDate")) != today) {
      d["ankDate"] = today;
      d["ankIsOk"] = false;
      d["isShareAnk"] = false;
      QingLuo::data->saveData();
    }
  }
  parent.addChild(ptr());
}

void DaTi::close() {
  removeFromParent();
  dispatchEvent(GameEvent(GameEvent::CLOSE));
}
