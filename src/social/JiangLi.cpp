#include "social/JiangLi.h"

#include "core/QingLuo.h"
#include "core/SignedIn.h"
#include "gdata/LocalData.h"
#include "platform/Json.h"

JiangLi& JiangLi::getInstance() { return rt::instanceOf<JiangLi>(); }

JiangLi::JiangLi() { name = "JiangLi"; }

void JiangLi::setData() {
  openWidth_ = 404;
  const rt::Json& store = SignedIn::store("JiangLi::setData").data;
  const rt::Json& info = rt::jget(store, "info");
  if (rt::jarr(rt::jget(info, "playerSeven"), "seven_dates").size() < 7) openWidth_ = 315;
  if (rt::jint(rt::jget(info, "playerReg"), "type") == 1) openWidth_ = 226;
}

void JiangLi::openJiangLiMc() { isOpen = true; }
