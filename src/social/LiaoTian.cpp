/*
 * Runs the chat screen around a single fetch path. fetch() asks from the cursor last_, and
 * ChatReceive() hands the reply to the channel lists and the notices and moves the cursor on. The
 * timer, a sent message and a grabbed packet all lead into fetch(), where fetching_ and again_
 * keep one request out at a time. Closing clears the three scopes but keeps the lists, the cursor
 * and the tab, so the next show() carries on from there unless uid or curBaby has changed.
 */
#include "social/LiaoTian.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "gdata/Purse.h"
#include "gevent/GameEvent.h"
#include "platform/Platform.h"
#include "platform/Timer.h"
#include "utils/GameGlobals.h"
#include "utils/GameSound.h"

using rt::Json;

namespace {
constexpr int kHelpPage = 8;
constexpr double kTabSlideSeconds = 0.5;
constexpr double kFriendFromX = 100, kFriendToX = 110, kFriendSlideSeconds = 0.3;

// A batch in the order of its stamps, oldest first; equal stamps keep their order.
Json byStamp(const Json& messages) {
  Json out = rt::jarr(messages);
  std::stable_sort(out.begin(), out.end(), [](const Json& a, const Json& b) { return rt::jnum(a, "t") < rt::jnum(b, "t"); });
  return out;
}

// The index is the tab number, so the order must stay that of tabs 0 to 2. Tab 3 is fed from
// "notice" instead.
const char* const kChannels[] = {"world", "sect", "camp"};
}  // namespace

LiaoTian& LiaoTian::getInstance() { return rt::instanceOf<LiaoTian>(); }

LiaoTian::LiaoTian() {
  name = "LiaoTian";
  mc_ = LoadSwf::Instance().getSwfElement("LTJM_MC");
  const rt::MovieClip* root = mc_.get();
  talk_mc_ = rt::child<rt::Sprite>(root, "talk_mc");
  talk_txt_ = rt::child<rt::TextField>(root, "talk_mc/talk_txt");
  send_bt_ = rt::child<rt::Sprite>(root, "talk_mc/send_bt");
  send_money_bt_ = rt::child<rt::Sprite>(root, "talk_mc/send_money_bt");
  select_mc_ = rt::child<rt::Sprite>(root, "select_mc");
  for (int i = 0; i < kTabs; ++i)
    talk_bts_[static_cast<size_t>(i)] = rt::child<rt::Sprite>(root, "select_mc/talk_bt" + std::to_string(i));
  move_mc_ = rt::child<rt::DisplayObject>(root, "select_mc/move_mc");
  mcc_ = rt::child<rt::Sprite>(root, "mcc");
  input_mc_ = rt::child<rt::Sprite>(root, "input_mc");
  input_txt_ = rt::child<rt::TextField>(root, "input_mc/talk_txt");
  input_send_bt_ = rt::child<rt::Sprite>(root, "input_mc/send_bt");
  input_close_mc_ = rt::child<rt::Sprite>(root, "input_mc/close_mc");
  sendMoney_mc_ = rt::child<rt::Sprite>(root, "sendMoney_mc");
  money_txt_ = rt::child<rt::TextField>(root, "sendMoney_mc/money_txt");
  money_send_bt_ = rt::child<rt::Sprite>(root, "sendMoney_mc/send_bt");
  money_close_mc_ = rt::child<rt::Sprite>(root, "sendMoney_mc/close_mc");
  add_friend_bt_ = rt::child<rt::Sprite>(root, "add_friend_bt");
  help_bt_ = rt::child<rt::Sprite>(root, "help_bt");
  logo_ = rt::child<rt::DisplayObject>(root, "logo");
  close_bt_ = rt::child<rt::DisplayObject>(root, "close_bt");
  back_ = rt::child<rt::Sprite>(root, "close_bt/back");
  addChild(mc_);

  // The layout follows the screen: bars pinned to its edges, the lists between them.
  const double topY = GameGlobals::topY;
  talk_mc_->y = GameGlobals::bottomY - kBarLift;
  // Stands on top of the bar, so the bar's own y has to be set first.
  select_mc_->y = talk_mc_->y - select_mc_->height();
  mcc_->y = topY;
  input_mc_->y = topY;
  logo_->y = topY;
  close_bt_->y = topY;
  help_bt_->y = logo_->y + logo_->height() + 10;
  input_mc_->visible = false;
  sendMoney_mc_->visible = false;
  add_friend_bt_->visible = false;
  // Kept before a slide can move the panel; clickMoney() slides it back to this height.
  moneyHomeY_ = sendMoney_mc_->y;
  // With the bar at y 700 and topY 0 the lists are 670 high. On a very short screen the height
  // stops at 0 instead of going negative.
  const double listHeight = std::max(0.0, talk_mc_->y - kListGap - topY);
  for (auto& list : lists_) {
    list = std::make_shared<LiaoTianBox>(kListWidth, listHeight);
    list->y = 5;
  }
  timer_ = rt::Timer::create(kPollMs);
}

// ----- opening and closing -----

void LiaoTian::show(rt::DisplayObjectContainer& parent) {
  open_.clear();
  parent.addChild(ptr());
  ScreenKit::slideInFromLeft(open_, *this, 0);

  const std::string baby = rt::jstr(rt::jget(SignedIn::record(), "info"), "curBaby");
  // The cursor and the lists belong to one uid and curBaby. When either differs, both start over,
  // or the old messages would stay and the new fetch would skip what lies before the cursor.
  if (baby != seenBaby_ || HttpQQ::uid != seenUid_) {
    last_ = "0";
    for (auto& list : lists_) list->removeAll();
    notices_ = Json::array();
  }
  seenBaby_ = baby;
  seenUid_ = HttpQQ::uid;

  for (int i = 0; i < kTabs; ++i)
    ScreenKit::wireSilent(open_, *talk_bts_[static_cast<size_t>(i)], [this, i] { clickTab(i); });
  ScreenKit::wireSilent(open_, *send_bt_, [this] { clickSend(); });
  ScreenKit::wireSilent(open_, *send_money_bt_, [this] { clickMoney(); });
  ScreenKit::wireSilent(open_, *back_, [this] { close(); });
  ScreenKit::wireSilent(open_, *help_bt_, [this] { clickHelp(); });
  ScreenKit::wireSilent(open_, *add_friend_bt_, [this] { clickAddFriend(); });
  if (!GameGlobals::isIOS)
    open_.listen(*talk_txt_, rt::FocusEvent::FOCUS_IN, [this](rt::Event&) { openPanel(); });
  for (auto& list : lists_) {
    open_.on<GameEvent>(*list, GameEvent::SELECK_THING,
                        [this](GameEvent& e) { pickSender(e.data, rt::jnum(e.dataI), e.dataII); });
    // The friend button stands at the place given when the sender was picked, so it goes and the
    // pick is forgotten once the list reports MOVE_THING.
    open_.on<GameEvent>(*list, GameEvent::MOVE_THING, [this](GameEvent&) {
      add_friend_bt_->visible = false;
      picked_ = "0";
    });
    // The three kinds of packet differ in their request and reply handler; in each case the
    // event's data is the packet's key.
    open_.on<GameEvent>(*list, GameEvent::GET_HONGBAO, [this](GameEvent& e) {
      HttpQQ::toRequest(HttpQQ::RedPacketGet, open_.guard([this](const Json& d) { RedPacketGet(d); }),
                        {{"rckey", e.data}});
    });
    open_.on<GameEvent>(*list, GameEvent::GET_HONGBAO2, [this](GameEvent& e) {
      HttpQQ::toRequest(HttpQQ::MapArrestRedGet, open_.guard([this](const Json& d) { MapArrestRedGet(d); }),
                        {{"rckey", e.data}});
    });
    open_.on<GameEvent>(*list, GameEvent::GET_HONGBAO3, [this](GameEvent& e) {
      HttpQQ::toRequest(HttpQQ::RechargeRedGet, open_.guard([this](const Json& d) { RechargeRedGet(d); }),
                        {{"rckey", e.data}});
    });
  }
  // Panels left open by the last closing work again as they were.
  if (input_mc_->visible) wirePanel();
  if (sendMoney_mc_->visible) wireMoney();

  open_.listen(*timer_, rt::Event::TIMER, [this](rt::Event&) { tick(); });
  open_.own(timer_);
  // Clearing open_ above gave up any reply still out, so nothing else would reset this flag and
  // fetch() would hold back for good.
  fetching_ = false;
  again_ = false;
  // Asked at once, since the timer's first tick comes only after a full period.
  fetch();
  timer_->reset();
  timer_->start();

  picked_ = "0";
  showList();
  rt::tween(move_mc_->ptr()).x(talk_bts_[static_cast<size_t>(tab_)]->x).in(open_).over(kTabSlideSeconds);
  add_friend_bt_->visible = false;
}

void LiaoTian::close() {
  timer_->stop();
  open_.clear();
  panel_.clear();
  money_.clear();
  removeFromParent();
}

void LiaoTian::clickHelp() { DianJiBangZhu::getInstance().show(*GameGlobals::top, kHelpPage); }

// ----- fetching -----

void LiaoTian::fetch() {
  // One cursor is asked once: a fetch wanted while one is out follows its reply.
  if (fetching_) {
    again_ = true;
    return;
  }
  Json fields = Json::object();
  // "0" means there is no cursor yet, and then the request carries no "last" field at all.
  if (last_ != "0") fields["last"] = last_;
  fetching_ = true;
  HttpQQ::toRequest(HttpQQ::ChatReceive, open_.guard([this](const Json& d) { ChatReceive(d); }), fields, "post",
                    true, false, true, open_.guard([this] {
                      // Releases the flags when ChatReceive() does not run. Left true, fetching_
                      // would make each later tick return without asking.
                      fetching_ = false;
                      again_ = false;
                    }));
}

void LiaoTian::tick() {
  // Fetches that overlap share one cursor and would show the same messages twice.
  if (fetching_) return;
  fetch();
}

void LiaoTian::ChatReceive(const Json& data) {
  // Lowered first, since fetch() at the end of this method would otherwise only set again_ and
  // return.
  fetching_ = false;
  const Json& info = rt::jget(data, "info");
  for (int i = 0; i < 3; ++i) applyChannel(i, rt::jget(info, kChannels[i]));
  applyNotices(rt::jget(info, "notice"));
  // A reply without its cursor keeps the last one: asking from the start again would
  // show every message twice.
  const std::string last = rt::jstr(info, "last");
  if (!last.empty()) last_ = last;
  // Comes after the cursor has moved: if the request went out with "10" and the reply gave "15",
  // the follow-up asks from "15" and does not repeat messages.
  if (again_) {
    again_ = false;
    fetch();
  }
}

void LiaoTian::applyChannel(int tab, const Json& messages) {
  // An empty batch leaves the list untouched; otherwise isCeart decides between adding to the list
  // and building it.
  if (rt::jarr(messages).empty()) return;
  LiaoTianBox& l = list(tab);
  if (l.isCeart) l.addTalk(byStamp(messages));
  else l.ceartTalk(byStamp(messages));
}

void LiaoTian::applyNotices(const Json& notices) {
  const Json& add = rt::jarr(notices);
  if (add.empty()) return;
  for (const Json& n : add) notices_.push_back(n);
  // 48 kept and 5 new notices make 53, so the first 3 go. The kept ones were sorted last time and
  // stand in front of the new ones.
  if (notices_.size() > kKeptNotices) notices_.erase(notices_.begin(), notices_.end() - static_cast<std::ptrdiff_t>(kKeptNotices));
  notices_ = byStamp(notices_);
  // Unlike the channels, this list is given the whole kept set each time, not just the new
  // entries.
  list(3).ceartSTalk(notices_);
}

void LiaoTian::showList() {
  mcc_->removeChildren();
  mcc_->addChild(lists_[static_cast<size_t>(tab_)]);
}

// ----- tabs and sending -----

void LiaoTian::clickTab(int tab) {
  // A tap on the current tab must end here, because switching empties the text the player is
  // typing.
  if (tab == tab_) return;
  ScreenKit::clickSound();
  tab_ = tab;
  showList();
  rt::tween(move_mc_->ptr()).x(talk_bts_[static_cast<size_t>(tab)]->x).in(open_).over(kTabSlideSeconds);
  talk_txt_->setText("");
}

void LiaoTian::clickSend() {
  if (talk_txt_->text().empty()) return;
  sendText(talk_txt_->text());
}

void LiaoTian::sendText(const std::string& text) {
  HttpQQ::toRequest(HttpQQ::ChatSend, open_.guard([this](const Json&) { ChatSend(); }),
                    {{"msg", text}, {"t", tab_}});
}

void LiaoTian::ChatSend() {
  // The bar is emptied only when the reply is in, so a message that fails to go out can be sent
  // again.
  talk_txt_->setText("");
  fetch();
  // The next fetch comes a whole period after this one; a poll paused for the red
  // packet stays paused.
  if (timer_->running()) {
    // Sent 9 seconds into a period, the next poll comes 10 seconds from now instead of 1.
    timer_->reset();
    timer_->start();
  }
  showList();
}

void LiaoTian::openPanel() {
  input_mc_->visible = true;
  // Drops a delay still pending, so focusing the field twice in a row does not run the steps below
  // twice. closePanel() clears the same scope, which keeps a panel closed within the delay from
  // taking the focus afterwards.
  panel_.clear();
  panel_.delay(kPanelDelayMs, [this] {
    wirePanel();
    rt::Runtime::get().stage().setFocus(input_txt_);
    rt::requestSoftKeyboard(true);
  });
}

void LiaoTian::wirePanel() {
  // Called both on opening the panel and on showing the screen; clearing first keeps one listener
  // per button, so one tap sends one message.
  panel_.clear();
  ScreenKit::wireSilent(panel_, *input_send_bt_, [this] { clickPanelSend(); });
  ScreenKit::wireSilent(panel_, *input_close_mc_, [this] { closePanel(); });
}

void LiaoTian::clickPanelSend() {
  const std::string text = input_txt_->text();
  if (text.empty()) return;
  sendText(text);
  input_txt_->setText("");
  closePanel();
}

void LiaoTian::closePanel() {
  input_mc_->visible = false;
  panel_.clear();
}

// ----- red packets -----

std::string LiaoTian::redPacketText(const std::string& coin) {
  // The setting is text: "25000" is read as a number, cut to whole coins and divided to 2.5,
  // giving "2.5w".
  return rt::numText(std::trunc(rt::jnum(Json(coin))) / 10000) + "w";
}

void LiaoTian::clickMoney() {
  // The poll rests while this panel is open; closeMoney() starts it again.
  timer_->stop();
  money_txt_->setText(redPacketText(GameGlobals::getKeyByConf("base", "speed_red_coin")));
  sendMoney_mc_->visible = true;
  // wireMoney() does not clear the scope, so it is done here, before the slide. Clearing later
  // would also end the slide that has just been put into money_.
  money_.clear();
  ScreenKit::slideIn(money_, *sendMoney_mc_, moneyHomeY_);
  wireMoney();
}

void LiaoTian::wireMoney() {
  ScreenKit::wireSilent(money_, *money_send_bt_, [this] { clickMoneySend(); });
  ScreenKit::wireSilent(money_, *money_close_mc_, [this] { closeMoney(); });
}

void LiaoTian::clickMoneySend() {
  // The confirmation belongs to money_, so once the panel is closed a late yes sends nothing.
  TiShi::getInstance().show("红包发出后不能取消，继续请点确定!", true, true, money_.guard([this] { sendRedPacket(); }));
}

// Sends the coin from the same setting that clickMoney() shows as the cost. The reply belongs to
// open_ rather than money_, so closing the panel while it is out does not lose it.
void LiaoTian::sendRedPacket() {
  // Always into the world channel; the server checks the coin.
  HttpQQ::toRequest(HttpQQ::ChatSend, open_.guard([this](const Json&) { redPacketSent(); }),
                    {{"msg", "发送红包"},
                     {"t", 0},
                     {"type", 1},
                     {"coin", GameGlobals::getKeyByConf("base", "speed_red_coin")}});
}

void LiaoTian::redPacketSent() {
  TiShi::getInstance().show("红包发送成功,您的红包消息已广播全世界!", true, false);
  closeMoney();
  // The cost is not booked here; the account is reloaded instead.
  SignedIn::shell("LiaoTian::redPacketSent").loadUserInfo();
  fetch();
}

void LiaoTian::closeMoney() {
  sendMoney_mc_->visible = false;
  money_.clear();
  // The poll must not restart on a closed screen, where close() has already stopped it.
  if (isOpen()) timer_->start();
}

// ----- friendship from a message -----

void LiaoTian::pickSender(const Json& uid, double place, const Json& sid) {
  const std::string who = rt::jstr(uid);
  // Tapping the same sender again hides the button, and a third tap shows it once more because it
  // is no longer visible. A sender whose sid differs from the player's gets no button.
  if ((who == picked_ && add_friend_bt_->visible) || rt::jstr(sid) != HttpQQ::sid) {
    add_friend_bt_->visible = false;
  } else {
    add_friend_bt_->visible = true;
    // The place is counted within the list area, which starts at topY, so that offset is added.
    add_friend_bt_->y = place + GameGlobals::topY;
    add_friend_bt_->x = kFriendFromX;
    rt::tween(add_friend_bt_->ptr()).x(kFriendToX).in(open_).over(kFriendSlideSeconds);
  }
  picked_ = who;
}

void LiaoTian::clickAddFriend() {
  // picked_ is read at the click, so the request goes to the sender picked last.
  HttpQQ::toRequest(HttpQQ::FriendAdd,
                    open_.guard([](const Json&) { TiShi::getInstance().show("发送好友请求成功", true, false); }),
                    {{"fuid", picked_}});
}

// ----- grabs -----

void LiaoTian::bookCoin(const Json& coin) {
  // A reply without its coin books nothing.
  SignedIn::purse("LiaoTian::bookCoin").book(Purse::Currency::Coin, rt::jint(coin));
}

void LiaoTian::RedPacketGet(const Json& data) {
  TiShi::getInstance().show("恭喜，抢到红包，得到\n铜钱:" + std::to_string(rt::jint(data, "coin")), true, false);
  // Booked from the reply, so the purse changes without reloading the account.
  bookCoin(rt::jget(data, "coin"));
  fetch();
}

// Reports the award through getAwardStr and books no coin, unlike the other two grabs.
void LiaoTian::MapArrestRedGet(const Json& data) {
  TiShi::getInstance().show("恭喜，抢到宝箱，得到\n" + GameGlobals::getAwardStr(data, true, false), true, false);
  fetch();
}

void LiaoTian::RechargeRedGet(const Json& data) {
  TiShi::getInstance().show("恭喜，抢到财富宝箱，得到\n" + GameGlobals::getAwardStr(data, true, false), true, false);
  bookCoin(rt::jget(data, "coin"));
  fetch();
}
