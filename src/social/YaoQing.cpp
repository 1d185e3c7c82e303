#include "social/YaoQing.h"

#include "core/HttpQQ.h"
#include "core/ScreenKit.h"
#include "utils/GameGlobals.h"

YaoQing& YaoQing::getInstance() { return rt::instanceOf<YaoQing>(); }

YaoQing::YaoQing() : PlaceholderPanel("YaoQing", "邀请好友") {}

std::string YaoQing::inviteCode() const { return HttpQQ::uid + "a" + HttpQQ::sid; }

void YaoQing::show(rt::DisplayObjectContainer& parent, bool isShowTip) {
  open(parent);
  ScreenKit::slideIn(open_, *this, 0);
  std::string text = "我的邀请码：" + inviteCode();
  if (isShowTip) text += "\n" + rt::jstr(rt::jat(GameGlobals::noticeInfo, 1), "desc");
  setText(text);
}
