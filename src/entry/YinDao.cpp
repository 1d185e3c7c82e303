#include "entry/YinDao.h"

#include "gevent/GameEvent.h"
#include "platform/Runtime.h"

std::shared_ptr<YinDao> YinDao::create() {
  auto s = std::shared_ptr<YinDao>(new YinDao());
  s->name = "YinDao";
  std::weak_ptr<rt::EventDispatcher> w = s;
  rt::Runtime::get().post([w] {
    if (auto sp = w.lock()) {
      GameEvent e(GameEvent::CLOSE);
      sp->dispatchEvent(e);
    }
  });
  return s;
}
