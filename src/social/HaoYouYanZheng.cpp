/*
 * Keeps the dialog's requests in step with the store's "friendVes" and sends the player's answers
 * to the server. show() empties the list and wires the buttons, so setData() has to come after it
 * to fill them in. From then on shown_ tracks what is unanswered: answerOne() takes out a single
 * request, answeredAll() empties it. Whatever is wired or guarded through open_ ends with close().
 */
#include "social/HaoYouYanZheng.h"

#include "Item/FriendVeItem.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "gdata/LocalData.h"
#include "gevent/GameEvent.h"
#include "social/HaoYou.h"

using rt::Json;

namespace {
// The list without the request of `uid`.
Json without(const Json& list, const std::string& uid) {
  // Field 0 of a row is the requester's uid, compared as text; each row that carries it is
  // dropped, so duplicates go together, and an unknown uid gives back an equal list.
  Json out = Json::array();
  for (const Json& row : rt::jarr(list))
    if (rt::jstr(rt::jat(row, 0)) != uid) out.push_back(row);
  return out;
}
}  // namespace

HaoYouYanZheng& HaoYouYanZheng::getInstance() { return rt::instanceOf<HaoYouYanZheng>(); }

HaoYouYanZheng::HaoYouYanZheng() {
  name = "HaoYouYanZheng";
  mc_ = LoadSwf::Instance().getSwfElement("HYYZ_MC");
  const rt::MovieClip* root = mc_.get();
  no_mc_ = rt::child<rt::DisplayObject>(root, "no_mc");
  allYes_bt_ = rt::child<rt::Sprite>(root, "allYes_bt");
  allNo_bt_ = rt::child<rt::Sprite>(root, "allNo_bt");
  close_mc_ = rt::child<rt::Sprite>(root, "close_mc");
  list_ = std::make_shared<ClickBox>("FriendVeItem", 540, 320, false);
  rt::child<rt::Sprite>(root, "mcc")->addChild(list_);
  no_mc_->visible = allYes_bt_->visible = allNo_bt_->visible = false;
  addChild(mc_);
}

void HaoYouYanZheng::show(rt::DisplayObjectContainer& parent) {
  // Clearing first keeps a second show() from wiring the buttons and rows twice.
  open_.clear();
  parent.addChild(ptr());
  list_->ceartBox(Json::array(), kRowPitch);
  shown_ = Json::array();
  ScreenKit::wireSilent(open_, *close_mc_, [this] { close(); });
  ScreenKit::wireClick(open_, *allYes_bt_, [this] { clickAll(true); });
  ScreenKit::wireClick(open_, *allNo_bt_, [this] { clickAll(false); });
  open_.on<GameEvent>(*list_, GameEvent::CLICK_USE, [this](GameEvent& e) { answerOne(e.data, true); });
  open_.on<GameEvent>(*list_, GameEvent::CLICK_NO, [this](GameEvent& e) { answerOne(e.data, false); });
}

void HaoYouYanZheng::setData() {
  shown_ = rt::jarr(SignedIn::record(), "friendVes");
  const bool none = shown_.empty();
  allYes_bt_->visible = allNo_bt_->visible = !none;
  no_mc_->visible = none;
  list_->ceartBox(shown_, kRowPitch);
  list_->reY();
}

void HaoYouYanZheng::close() {
  open_.clear();
  dispatchEvent(GameEvent(GameEvent::CLOSE));
  removeFromParent();
}

void HaoYouYanZheng::answerOne(const Json& row, bool accept) {
  // The row has shown its answer; the request leaves the store before the server answers.
  const std::string uid = rt::jstr(rt::jat(row, 0));
  // Both copies must lose the request: shown_ decides whether clickAll() still has something to
  // send, and the store is what the next setData() reads.
  shown_ = without(shown_, uid);
  LocalData& store = SignedIn::store("HaoYouYanZheng::answerOne");
  store.setFriendVes(without(rt::jarr(store.data, "friendVes"), uid));
  // Refusing adds no friend, so just an acceptance reloads the friends list.
  auto done = open_.guard([accept](const Json&) {
    if (accept) HaoYou::getInstance().loadFriendList();
  });
  HttpQQ::toRequest(HttpQQ::AgreeAddFriend, done, {{"fuid", uid}, {"isAdd", accept ? 1 : 0}});
}

void HaoYouYanZheng::clickAll(bool accept) {
  if (shown_.empty()) return;
  // The request names no single player: fuid 0 goes out where answerOne() sends a uid.
  HttpQQ::toRequest(HttpQQ::AgreeAddFriend, open_.guard([this, accept](const Json&) { answeredAll(accept); }),
                    {{"fuid", 0}, {"isAdd", accept ? 1 : 0}});
}

void HaoYouYanZheng::answeredAll(bool accept) {
  for (size_t i = 0; i < list_->shownCount(); ++i)
    if (auto* row = dynamic_cast<FriendVeItem*>(list_->row(i)))
      row->answer(accept ? FriendVeItem::kAccepted : FriendVeItem::kRefused);
  shown_ = Json::array();
  // The friends list's reply brings the server's requests into the store.
  HaoYou::getInstance().loadFriendList();
}
