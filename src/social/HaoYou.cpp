#include "social/HaoYou.h"

#include "core/HttpQQ.h"
#include "core/QingLuo.h"
#include "core/SignedIn.h"
#include "gdata/LocalData.h"

HaoYou& HaoYou::getInstance() { return rt::instanceOf<HaoYou>(); }

HaoYou::HaoYou() : PlaceholderPanel("HaoYou", "") {}

void HaoYou::show(rt::DisplayObjectContainer& parent) {
  open(parent);
  shareOpen_ = false;
  setTitle(rt::jstr(rt::jget(SignedIn::record(), "playerInfo"), "nickname") + "的朋友们");
  HttpQQ::toRequest(HttpQQ::FriendList, open_.guard([this](const rt::Json& d) { FriendList(d); }));
}

void HaoYou::FriendList(const rt::Json& data) {
  const rt::Json& invites = rt::jarr(rt::jget(data, "info"), "inviteFriend");
  SignedIn::store("HaoYou::FriendList").setFriendVes(invites);
  setText("好友邀请：" + std::to_string(invites.size()));
}

void HaoYou::clickShare() { shareOpen_ = true; }

void HaoYou::close() {
  PlaceholderPanel::close();
  shareOpen_ = false;
}
