#include "entry/RenWuTouXiang.h"

#include "core/LoadSwf.h"
#include "core/QingLuo.h"
#include "gdata/LocalData.h"

std::shared_ptr<RenWuTouXiang> RenWuTouXiang::create() {
  auto s = std::shared_ptr<RenWuTouXiang>(new RenWuTouXiang());
  s->name = "RenWuTouXiang";
  s->mc_ = LoadSwf::Instance().getSwfElement("RenWuTouXiang");
  s->txt_ = rt::child<rt::TextField>(s->mc_.get(), "txt");
  s->addChild(s->mc_);
  return s;
}

void RenWuTouXiang::setData() {
  if (!QingLuo::data) return;
  const rt::Json& info = rt::jget(QingLuo::data->data, "info");
  const rt::Json& baby = rt::jget(rt::jget(info, "babysInfo"), rt::jstr(info, "curBaby"));
  txt_->setText(rt::jstr(baby, "nickname"));
}
