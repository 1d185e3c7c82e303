#include "entry/XinShouRenWu.h"

#include "core/HttpQQ.h"
#include "core/QingLuo.h"
#include "core/TiShi.h"
#include "entry/FangJian.h"
#include "gdata/LocalData.h"
#include "utils/GameGlobals.h"

std::shared_ptr<XinShouRenWu> XinShouRenWu::create() {
  auto s = std::shared_ptr<XinShouRenWu>(new XinShouRenWu());
  s->name = "XinShouRenWu";
  return s;
}

void XinShouRenWu::removeEvent() {
  takesTaps_ = false;
  mouseChildren = false;
}

void XinShouRenWu::startAddEvent() {
  takesTaps_ = true;
  mouseChildren = true;
}

void XinShouRenWu::showTask() {
  std::weak_ptr<XinShouRenWu> self = ptrAs<XinShouRenWu>();
  HttpQQ::toRequest(HttpQQ::GuideTaskInfo, [self](const rt::Json& data) {
    if (auto me = self.lock(); me && data.is_object()) me->taskId_ = rt::jint(data, "id");
  });
}

void XinShouRenWu::showTaskHelp() {
  long long id = taskId_;
  if (id == 0 && QingLuo::data) id = rt::jint(rt::jget(rt::jget(QingLuo::data->data, "info"), "curGuideTask"), "id");
  std::string help = rt::jstr(GameGlobals::getObjByConf("guide_task", "id", rt::Json(id)), "help_desc");
  TiShi::getInstance().show(help, true, false, [] {
    if (QingLuo::_main && QingLuo::_main->room) QingLuo::_main->room->startYindao();
  });
}
