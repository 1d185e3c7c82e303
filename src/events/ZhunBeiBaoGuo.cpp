#include "events/ZhunBeiBaoGuo.h"

#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/QingLuo.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "gdata/LocalData.h"
#include "gevent/GameEvent.h"
#include "utils/GameGlobals.h"

namespace {
const char* const kSlots[] = {"food", "map", "horse", "amulet"};
}

ZhunBeiBaoGuo& ZhunBeiBaoGuo::getInstance() { return rt::instanceOf<ZhunBeiBaoGuo>(); }

ZhunBeiBaoGuo::ZhunBeiBaoGuo() {
  name = "ZhunBeiBaoGuo";
  mc_ = LoadSwf::Instance().getSwfElement("GYMB_MC");
  rt::child<rt::TextField>(mc_.get(), "title_txt")->setText("包裹");
  rt::child<rt::TextField>(mc_.get(), "show_txt")->setText("");
  rt::child<rt::DisplayObject>(mc_.get(), "icon")->visible = false;
  rt::child<rt::DisplayObject>(mc_.get(), "tab_mc")->visible = false;
  addChild(mc_);
}

void ZhunBeiBaoGuo::show(rt::DisplayObjectContainer& parent) {
  GameGlobals::isString = false;
  open_.clear();
  ScreenKit::wireClick(open_, *rt::child<rt::Sprite>(mc_.get(), "close_bt"), [this] { clickClose(); });
  ScreenKit::wireClick(open_, *rt::child<rt::Sprite>(mc_.get(), "yes_bt"), [this] { clickClose(); });
  const rt::Json& bag = rt::jget(SignedIn::record(), "playerBag");
  slots = rt::Json::object();
  for (const char* k : kSlots) slots[k] = rt::jint(bag, k);
  loaded_ = slots;
  parent.addChild(ptr());
}

void ZhunBeiBaoGuo::clickSetAllHigh() {}

void ZhunBeiBaoGuo::clickClose() {
  open_.clear();
  removeFromParent();
  GameGlobals::isString = true;
  if (slots == loaded_ || !QingLuo::data) return;
  QingLuo::data->data["playerBag"] = slots;
  bool report = rt::jbool(rt::jget(QingLuo::data->data, "isFirstReady"));
  std::weak_ptr<rt::EventDispatcher> self = weak_from_this();
  HttpQQ::toRequest(
      HttpQQ::UserBag,
      [self, report](const rt::Json&) {
        if (auto me = self.lock(); me && report) me->dispatchEvent(GameEvent(GameEvent::CLOSE));
      },
      slots);
}
