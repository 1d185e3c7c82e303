#include "social/HaoYou.h"

#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/QingLuo.h"
#include "gdata/LocalData.h"

HaoYou& HaoYou::getInstance() { return rt::instanceOf<HaoYou>(); }

HaoYou::HaoYou() {
  name = "HaoYou";
  mc_ = LoadSwf::Instance().getSwfElement("GYMB_MC");
  rt::child<rt::TextField>(mc_.get(), "show_txt")->setText("");
  rt::child<rt::DisplayObject>(mc_.get(), "icon")->visible = false;
  rt::child<rt::DisplayObject>(mc_.get(), "tab_mc")->visible = false;
  addChild(mc_);
}

void HaoYou::show(rt::DisplayObjectContainer& parent) {
  open_.clear();
  shareOpen_ = false;
  parent.addChild(ptr());
  std::string nick;
  if (QingLuo::data) nick = rt::jstr(rt::jget(QingLuo::data->data, "playerInfo"), "nickname");
  rt::child<rt::TextField>(mc_.get(), "title_txt")->setText(nick + "的朋友们");
  open_.listen(*rt::child<rt::Sprite>(mc_.get(), "close_bt"), rt::MouseEvent::CLICK, [this](rt::Event&) { close(); });
  open_.listen(*rt::child<rt::Sprite>(mc_.get(), "yes_bt"), rt::MouseEvent::CLICK, [this](rt::Event&) { close(); });
  HttpQQ::toRequest(HttpQQ::FriendList, open_.guard([this](const rt::Json& d) { FriendList(d); }));
}

void HaoYou::FriendList(const rt::Json& data) {
  const rt::Json& invites = rt::jarr(rt::jget(data, "info"), "inviteFriend");
  if (QingLuo::data) QingLuo::data->setFriendVes(invites);
  rt::child<rt::TextField>(mc_.get(), "show_txt")->setText("好友邀请：" + std::to_string(invites.size()));
}

void HaoYou::clickShare() { shareOpen_ = true; }

std::string HaoYou::title() const { return rt::child<rt::TextField>(mc_.get(), "title_txt")->text(); }

void HaoYou::close() {
  open_.clear();
  shareOpen_ = false;
  removeFromParent();
}
