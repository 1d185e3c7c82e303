/*
 * A search runs in two steps: the text of the input field is sent as typed, the reply fills a
 * single result card and stores the player's id, and the add button on that card then sends the
 * stored id. The click wirings and both replies belong to one scope, cleared by show and close, so
 * nothing from an earlier opening acts on a later one.
 */
#include "social/AddHaoYou.h"

#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/TiShi.h"

using rt::Json;

AddHaoYou& AddHaoYou::getInstance() { return rt::instanceOf<AddHaoYou>(); }

AddHaoYou::AddHaoYou() {
  name = "AddHaoYou";
  mc_ = LoadSwf::Instance().getSwfElement("TJHY_MC");
  const rt::MovieClip* root = mc_.get();
  sr_txt_ = rt::child<rt::TextField>(root, "sr_txt");
  s_bt_ = rt::child<rt::Sprite>(root, "s_bt");
  close_mc_ = rt::child<rt::Sprite>(root, "close_mc");
  friend_mc_ = rt::child<rt::Sprite>(root, "friend_mc");
  nv_mc_ = rt::child<rt::MovieClip>(root, "friend_mc/nv_mc");
  name_txt_ = rt::child<rt::TextField>(root, "friend_mc/name_txt");
  lv_txt_ = rt::child<rt::TextField>(root, "friend_mc/lv_txt");
  add_bt_ = rt::child<rt::Sprite>(root, "friend_mc/add_bt");
  yes_txt_ = rt::child<rt::DisplayObject>(root, "friend_mc/yes_txt");
  addChild(mc_);
}

// Clearing the scope first lets this be called while already open without a tap firing twice.
void AddHaoYou::show(rt::DisplayObjectContainer& parent) {
  open_.clear();
  parent.addChild(ptr());
  // The add button sits inside this card, so it stays out of reach until a search of this opening
  // has filled found_.
  friend_mc_->visible = false;
  sr_txt_->setText("");
  ScreenKit::wireClick(open_, *s_bt_, [this] { clickSearch(); });
  ScreenKit::wireSilent(open_, *close_mc_, [this] { close(); });
  ScreenKit::wireClick(open_, *add_bt_, [this] { clickAdd(); });
}

void AddHaoYou::close() {
  open_.clear();
  removeFromParent();
}

void AddHaoYou::clickSearch() {
  // An empty name is sent too: the server answers it.
  HttpQQ::toRequest(HttpQQ::SearchUers, open_.guard([this](const Json& d) { SearchUers(d); }),
                    {{"name", sr_txt_->text()}});
}

void AddHaoYou::SearchUers(const Json& data) {
  // The reply is the player's row, or an empty list when nobody has that name.
  if (!data.is_array() || data.empty()) {
    friend_mc_->visible = false;
    TiShi::getInstance().show("请输入正确的全称", true, false);
    return;
  }
  // The row is read by position: 0 is the id later sent as fuid, 1 the name, 2 the choice of frame
  // (1 gives frame 1, anything else frame 2) and 3 the level, so 12 shows as 12级.
  found_ = rt::jstr(rt::jat(data, 0));
  friend_mc_->visible = true;
  nv_mc_->gotoAndStop(rt::jint(rt::jat(data, 2)) == 1 ? 1 : 2);
  name_txt_->setText(rt::jstr(rt::jat(data, 1)));
  lv_txt_->setText(rt::jstr(rt::jat(data, 3)) + "级");
  // The card is reused between searches, so the pair that FriendAdd flips is put back for the new
  // player.
  yes_txt_->visible = false;
  add_bt_->visible = true;
}

void AddHaoYou::clickAdd() {
  HttpQQ::toRequest(HttpQQ::FriendAdd, open_.guard([this](const Json& d) { FriendAdd(d); }), {{"fuid", found_}});
}

void AddHaoYou::FriendAdd(const Json& data) {
  // After an empty or non-array reply the button stays, and the request can be sent again.
  if (!data.is_array() || data.empty()) return;
  yes_txt_->visible = true;
  add_bt_->visible = false;
}
