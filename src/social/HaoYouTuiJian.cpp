/*
 * Each opening empties the list, fetches recommended players and shows them; a row's button asks
 * that player alone, and the button for all sends every id in one request. The rows are kept in
 * players_ because the request for all is built from the data, not from the row sprites. Replies
 * are tied to the open screen, so none shows its notice after a close.
 */
#include "social/HaoYouTuiJian.h"

#include "Item/FriendAddItem.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/TiShi.h"
#include "gevent/GameEvent.h"

using rt::Json;

HaoYouTuiJian& HaoYouTuiJian::getInstance() { return rt::instanceOf<HaoYouTuiJian>(); }

HaoYouTuiJian::HaoYouTuiJian() {
  name = "HaoYouTuiJian";
  mc_ = LoadSwf::Instance().getSwfElement("HYTJ_MC");
  const rt::MovieClip* root = mc_.get();
  allYes_bt_ = rt::child<rt::Sprite>(root, "allYes_bt");
  close_mc_ = rt::child<rt::Sprite>(root, "close_mc");
  list_ = std::make_shared<ClickBox>("FriendAddItem", 540, 320, false);
  rt::child<rt::Sprite>(root, "mcc")->addChild(list_);
  addChild(mc_);
}

void HaoYouTuiJian::show(rt::DisplayObjectContainer& parent) {
  open_.clear();
  parent.addChild(ptr());
  // Emptied before the request, so players from the last opening can be neither seen nor asked
  // while the reply is awaited.
  players_ = Json::array();
  list_->ceartBox(players_, kRowPitch);
  ScreenKit::wireSilent(open_, *close_mc_, [this] { close(); });
  ScreenKit::wireClick(open_, *allYes_bt_, [this] { clickAll(); });
  open_.on<GameEvent>(*list_, GameEvent::CLICK_NO, [this](GameEvent& e) { askOne(e.data); });
  HttpQQ::toRequest(HttpQQ::FriendRecommend, open_.guard([this](const Json& d) { setData(d); }));
}

void HaoYouTuiJian::setData(const Json& data) {
  players_ = rt::jarr(data, "list");
  list_->ceartBox(players_, kRowPitch);
}

void HaoYouTuiJian::close() {
  open_.clear();
  removeFromParent();
}

// Rows are read by position, with the id at 0.
void HaoYouTuiJian::askOne(const Json& row) {
  HttpQQ::toRequest(HttpQQ::FriendAdd,
                    open_.guard([](const Json&) { TiShi::getInstance().show("发送好友请求成功", true, false); }),
                    {{"fuid", rt::jstr(rt::jat(row, 0))}});
}

void HaoYouTuiJian::clickAll() {
  std::string uids;
  // Joins the ids with underscores and none in front: 11, 12 and 13 give 11_12_13. This joined
  // form is sent with isAdd, which the request for a single player does not carry.
  for (size_t i = 0; i < players_.size(); ++i) uids += (i ? "_" : "") + rt::jstr(rt::jat(players_[i], 0));
  HttpQQ::toRequest(HttpQQ::FriendAdd, open_.guard([this](const Json&) { askedAll(); }),
                    {{"fuid", uids}, {"isAdd", 1}});
}

void HaoYouTuiJian::askedAll() {
  // Only rows the list currently shows are changed, and the cast passes over one of another type.
  for (size_t i = 0; i < list_->shownCount(); ++i) if (auto* row = dynamic_cast<FriendAddItem*>(list_->row(i))) row->hideAsk();
  TiShi::getInstance().show("已全部发送好友请求！", true, false);
}
