/*
 * The list is filled from one friend-list reply, whose waiting requests go to the store, where the
 * count is read back. Each row reports its taps as events carrying its data, and these lead to a
 * spar, a deletion or a garden visit. A spar's gift may have to wait until the replay closes, so
 * its item and coin are held in members. Separate scopes hold the screen's own wirings, the wait
 * for the replay and the wait for the requests dialog; close clears all three.
 */
#include "social/HaoYou.h"

#include <algorithm>

#include "Item/FriendItem.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/Screens.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "events/PiKi.h"
#include "gdata/LocalData.h"
#include "gevent/GameEvent.h"
#include "inventory/HuoDeWuPing.h"
#include "social/AddHaoYou.h"
#include "social/HaoYouTuiJian.h"
#include "social/HaoYouYanZheng.h"
#include "utils/GameGlobals.h"
#include "utils/ReplyFields.h"

using rt::Json;

namespace {
// The friend with this id can be neither deleted nor visited.
constexpr long long kFixedFriend = 1;
const Json& player() { return rt::jget(SignedIn::record(), "playerInfo"); }
}  // namespace

HaoYou& HaoYou::getInstance() { return rt::instanceOf<HaoYou>(); }

HaoYou::HaoYou() {
  name = "HaoYou";
  mc_ = LoadSwf::Instance().getSwfElement("HY_MC");
  const rt::MovieClip* root = mc_.get();
  mcc_ = rt::child<rt::Sprite>(root, "mcc");
  name_txt_ = rt::child<rt::TextField>(root, "name_txt");
  ve_bt_ = rt::child<rt::Sprite>(root, "bottom_mc/ve_bt");
  add_bt_ = rt::child<rt::Sprite>(root, "bottom_mc/add_bt");
  share_mc_ = rt::child<rt::Sprite>(root, "bottom_mc/share_mc");
  v_num_ = rt::child<rt::TextField>(root, "bottom_mc/v_num");
  close_ = rt::child<rt::Sprite>(root, "close");
  close_mc_ = rt::child<rt::Sprite>(root, "close_mc");
  list_ = std::make_shared<ClickBox>("FriendItem", 532, 650);
  list_->y = 5;
  mcc_->addChild(list_);
  addChild(mc_);
}

void HaoYou::show(rt::DisplayObjectContainer& parent) {
  open_.clear();
  parent.addChild(ptr());
  ScreenKit::slideInFromLeft(open_, *this, 0);
  ScreenKit::wireClick(open_, *ve_bt_, [this] { clickVe(); });
  ScreenKit::wireClick(open_, *add_bt_, [this] { clickAdd(); });
  ScreenKit::wireSilent(open_, *share_mc_, [this] { clickShare(); });
  ScreenKit::wireSilent(open_, *close_, [this] { close(); });
  ScreenKit::wireSilent(open_, *close_mc_, [this] { close(); });
  open_.on<GameEvent>(*list_, GameEvent::CLICK_USE, [this](GameEvent& e) { clickUse(e.data); });
  open_.on<GameEvent>(*list_, GameEvent::CLICK_NO, [this](GameEvent& e) { clickNo(e.data); });
  open_.on<GameEvent>(*list_, GameEvent::CLICK_BAI, [this](GameEvent& e) { clickBai(e.data); });
  name_txt_->setText(rt::jstr(player(), "nickname") + "的朋友们");
  // A requests dialog the last close took away with the screen comes back with it, and its
  // close counts the requests again as on its first opening.
  if (HaoYouYanZheng::getInstance().parent() == this) awaitRequests();
  // Fetched on each opening; rows from the last one stay until the reply replaces them.
  loadFriendList();
}

void HaoYou::close() {
  open_.clear();
  // A gift still waiting for the end of the replay is dropped with the screen.
  replay_.clear();
  ve_.clear();
  removeFromParent();
}

void HaoYou::loadFriendList() {
  HttpQQ::toRequest(HttpQQ::FriendList, open_.guard([this](const Json& d) { FriendList(d); }));
}

void HaoYou::FriendList(const Json& data) {
  const Json& info = rt::jget(data, "info");
  // A copy, since the reply is const and the sort changes the order.
  Json friends = rt::jarr(info, "friendList");
  // Sorts by element 3, highest first. Equal values keep the server's order: 5, 9, 5 becomes 9,
  // then the first 5, then the second.
  std::stable_sort(friends.begin(), friends.end(), [](const Json& a, const Json& b) {
    return rt::jnum(rt::jat(a, 3)) > rt::jnum(rt::jat(b, 3));
  });
  // Has to come before showRequestCount, which reads the requests from the signed-in record and
  // not from this reply.
  SignedIn::store("HaoYou::FriendList").setFriendVes(rt::jarr(info, "inviteFriend"));
  list_->ceartBox(friends, kRowPitch);
  list_->reY();
  showRequestCount();
}

void HaoYou::showRequestCount() { v_num_->setText(std::to_string(rt::jarr(SignedIn::record(), "friendVes").size())); }

void HaoYou::clickShare() {
  ScreenKit::clickSound();
  HaoYouTuiJian::getInstance().show(*this);
}

bool HaoYou::isShareOpen() const { return HaoYouTuiJian::getInstance().isOpen(); }

// ----- row actions -----

void HaoYou::clickUse(const Json& row) {
  ScreenKit::clickSound();
  chosen_ = rt::jstr(row, "id");
  HttpQQ::toRequest(HttpQQ::PK, open_.guard([this](const Json& d) { PK(d); }), {{"fuid", chosen_}});
}

void HaoYou::PK(const Json& data) {
  giftItem_ = rt::jint(data, "itemId");
  giftCoin_ = rt::jint(data, "coin");
  // Ends the wait of an earlier spar, whose listener would otherwise hand out the values just
  // overwritten.
  replay_.clear();
  const bool fight = replies::isFight(rt::jget(data, "info"));
  // Without a fight there is no replay to wait for: itemId 0 and coin 50 show the gift at once.
  // With a fight the replay comes first, and with neither nothing happens.
  if (!fight && (giftItem_ != 0 || giftCoin_ != 0)) return giveGift();
  if (!fight) return;
  PiKi& replay = PiKi::getInstance();
  replay.show(*GameGlobals::top, data);
  if (giftItem_ == 0 && giftCoin_ == 0) return;
  // The gift follows the replay, once.
  replay_.listen(replay, GameEvent::CLOSE, [this](rt::Event&) {
    // Dropping the listener first keeps a later close of the shared replay from showing the gift
    // again.
    replay_.clear();
    giveGift();
  });
}

// Expects at least one of the two values to be nonzero. An item takes precedence: itemId 12 with
// coin 50 shows one item 12.
void HaoYou::giveGift() {
  AwardRecord award;
  if (giftItem_ != 0) {
    award.award = "item";
    award.id = std::to_string(giftItem_);
    award.num = 1;
  } else {
    award.award = "coin";
    award.num = giftCoin_;
  }
  HuoDeWuPing::getInstance().show(*GameGlobals::top, "指点好友成功，获赠物品:", award);
}

void HaoYou::clickNo(const Json& row) {
  ScreenKit::clickSound();
  if (rt::jint(row, "id") == kFixedFriend) {
    TiShi::getInstance().show("该好友不能被删除！", true, false);
    return;
  }
  // The id is copied because the answer to the question comes after this event is over.
  const std::string uid = rt::jstr(row, "id");
  // The guard makes a confirmation given after the screen has closed do nothing.
  TiShi::getInstance().show("确定要删除这位好友吗？", true, true, open_.guard([this, uid] {
    chosen_ = uid;
    HttpQQ::toRequest(HttpQQ::FriendDel, open_.guard([this](const Json&) { FriendDel(); }), {{"fuid", uid}});
  }));
}

void HaoYou::FriendDel() {
  TiShi::getInstance().show("删除成功", true, false);
  // The list is fetched again instead of taking the row out here, so rows and request count both
  // follow the server.
  loadFriendList();
}

void HaoYou::clickBai(const Json& row) {
  ScreenKit::clickSound();
  const Json& info = rt::jget(SignedIn::record(), "info");
  // No entry "2" means a single child. Then level 3 is refused and level 4 passes; with a second
  // child the level is not looked at.
  const bool oneChild = rt::jget(rt::jget(info, "babysInfo"), "2").is_null();
  if (oneChild && rt::jnum(player(), "lv") < kVisitLevel) {
    TiShi::getInstance().show("拜访好友将于4级后开启", true, false);
    return;
  }
  if (rt::jint(row, "id") == kFixedFriend) return;
  // The garden is named by friend id and server id joined with an underscore: id 57 on server 3
  // gives 57_3.
  SignedIn::screens("HaoYou::clickBai")
      .open(ScreenId::FriendGarden, ScreenArgs::named(rt::jstr(row, "id") + "_" + HttpQQ::sid, rt::jstr(row, "name")));
}

// ----- the dialogs -----

void HaoYou::clickVe() {
  auto& dialog = HaoYouYanZheng::getInstance();
  // Making this screen the parent is what lets show recognise the dialog when the screen is opened
  // again.
  dialog.show(*this);
  dialog.setData();
  awaitRequests();
}

void HaoYou::awaitRequests() {
  // Leaves a single listener however often the dialog is opened.
  ve_.clear();
  ve_.listen(HaoYouYanZheng::getInstance(), GameEvent::CLOSE, [this](rt::Event&) {
    ve_.clear();
    showRequestCount();
  });
}

void HaoYou::clickAdd() { AddHaoYou::getInstance().show(*this); }
