#include "events/ShouYangWa.h"

#include "core/HttpQQ.h"
#include "core/QingLuo.h"
#include "core/XiuGaiMingZi.h"
#include "events/ShiJian.h"
#include "utils/GameGlobals.h"

ShouYangWa& ShouYangWa::getInstance() { return rt::instanceOf<ShouYangWa>(); }

void ShouYangWa::show(rt::DisplayObjectContainer& parent, const rt::Json& child) {
  child_ = child;
  parent.addChild(ptr());
}

void ShouYangWa::adopt() {
  std::weak_ptr<ShouYangWa> self = ptrAs<ShouYangWa>();
  HttpQQ::toRequest(
      HttpQQ::BabyGet,
      [self](const rt::Json& data) {
        if (auto me = self.lock()) me->BabyGet(data);
      },
      {{"id", rt::jget(child_, "id")}, {"act", 1}});
}

void ShouYangWa::BabyGet(const rt::Json&) {
  if (QingLuo::_main) QingLuo::_main->loadUserInfo();
  ShiJian::getInstance().closeChildThis();
  close();
  if (GameGlobals::top) XiuGaiMingZi::getInstance().show(*GameGlobals::top, 1, false, rt::jint(child_, "sex") == 2 ? 2 : 1);
}

void ShouYangWa::close() { removeFromParent(); }
