#include "social/YaoQing.h"

#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "utils/GameGlobals.h"

YaoQing& YaoQing::getInstance() { return rt::instanceOf<YaoQing>(); }

YaoQing::YaoQing() {
  name = "YaoQing";
  mc_ = LoadSwf::Instance().getSwfElement("GYMB_MC");
  rt::child<rt::TextField>(mc_.get(), "title_txt")->setText("邀请好友");
  rt::child<rt::DisplayObject>(mc_.get(), "icon")->visible = false;
  rt::child<rt::DisplayObject>(mc_.get(), "tab_mc")->visible = false;
  addChild(mc_);
}

std::string YaoQing::inviteCode() const { return HttpQQ::uid + "a" + HttpQQ::sid; }

void YaoQing::show(rt::DisplayObjectContainer& parent, bool isShowTip) {
  open_.clear();
  parent.addChild(ptr());
  y = -20;
  rt::TweenVars slide;
  slide.y = 0;
  slide.ease = rt::Ease::StrongOut;
  open_.tween(ptr(), 0.5, slide);
  std::string text = "我的邀请码：" + inviteCode();
  if (isShowTip) text += "\n" + rt::jstr(rt::jat(GameGlobals::noticeInfo, 1), "desc");
  rt::child<rt::TextField>(mc_.get(), "show_txt")->setText(text);
  open_.listen(*rt::child<rt::Sprite>(mc_.get(), "close_bt"), rt::MouseEvent::CLICK, [this](rt::Event&) { close(); });
  open_.listen(*rt::child<rt::Sprite>(mc_.get(), "yes_bt"), rt::MouseEvent::CLICK, [this](rt::Event&) { close(); });
}

void YaoQing::close() {
  open_.clear();
  removeFromParent();
}
