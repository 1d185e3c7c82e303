#include "entry/ZhuCheZhangHao.h"

#include "core/LoadSwf.h"

std::shared_ptr<ZhuCheZhangHao> ZhuCheZhangHao::create() {
  auto s = std::shared_ptr<ZhuCheZhangHao>(new ZhuCheZhangHao());
  s->name = "ZhuCheZhangHao";
  s->mc_ = LoadSwf::Instance().getSwfElement("CJYXJS_MC");
  s->server_mc_ = rt::child<rt::Sprite>(s->mc_.get(), "server_mc");
  s->xb_mc_ = rt::child<rt::Sprite>(s->mc_.get(), "xb_mc");
  s->xm_mc_ = rt::child<rt::Sprite>(s->mc_.get(), "xm_mc");
  s->addChild(s->mc_);
  return s;
}

void ZhuCheZhangHao::setStart() {
  server_mc_->x = 0;
  xb_mc_->x = 640;
  xm_mc_->x = 640;
}
