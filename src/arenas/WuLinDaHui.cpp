/*
 * Runs a sect tournament screen: sign-up, the six-member line-up, attack points, bets on each
 * round and fight replays. show asks the server for the state, and SectArenaInfo keeps the reply
 * in data_, puts the screen on display and picks the panel that fits the stage. onTick then counts
 * three clocks down locally, and a clock that runs out leads to a new request through sendInfo.
 * Clicks are checked against data_ and the clocks before they send anything; the replies are
 * written back into data_ and mostly drawn from there. Requests, listeners and delays go through
 * open_, which show and close both clear.
 */
#include "arenas/WuLinDaHui.h"

#include <algorithm>

#include "Item/ClickBox.h"
#include "Item/SectFightBox.h"
#include "Item/SectFightPeopItem.h"
#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/TiShi.h"
#include "events/PiKi.h"
#include "gevent/GameEvent.h"
#include "platform/Fields.h"
#include "utils/GameGlobals.h"
#include "utils/GameSound.h"
#include "utils/ReplyFields.h"

namespace {

using message_box::say;

constexpr int kHelpPage = 25;
constexpr int kSlots = 6;
constexpr int kPointSlots = 4;
constexpr int kStakeRows = 5;
// Points move in whole steps of this size; clickPoint passes only the direction, -1 or 1.
constexpr long long kPointStep = 500;
// The wait between a countdown reaching zero and the request for the new state.
constexpr double kReloadMs = 1000;
constexpr double kMemberPitch = 104;
const char* const kConf = "sect_arena_conf";


// A number of the configuration; an absent key reads as 0.
long long conf(const std::string& key) { return rt::jint(rt::Json(GameGlobals::getKeyByConf(kConf, key))); }

// Builds the comma-separated id lists the requests carry: "12" and "7" give "12,7", and an empty
// list gives an empty text.
std::string joined(const std::vector<std::string>& keys) {
  std::string out;
  for (const auto& k : keys) out += (out.empty() ? "" : ",") + k;
  return out;
}

// The payout in 万 of the w-th entry (1-based) of "stake_award"; 0 past its end.
std::string payout(long long w) {
  // Each entry holds its amount after its last underscore. With "1_20000,2_50000", payout(2) reads
  // 50000 and returns 5. An entry without an underscore counts as 0.
  const std::string all = GameGlobals::getKeyByConf(kConf, "stake_award");
  const std::vector<std::string> entries = rt::splitText(all, ",");
  double num = 0;
  if (w >= 1 && static_cast<size_t>(w) <= entries.size() && !all.empty()) {
    const std::string& e = entries[static_cast<size_t>(w - 1)];
    const size_t us = e.rfind('_');
    if (us != std::string::npos) num = rt::jnum(rt::Json(e.substr(us + 1)));
  }
  // The amount is divided by 10000 because the caller appends the unit 万 itself.
  return rt::numText(num / 10000);
}

}  // namespace


WuLinDaHui& WuLinDaHui::getInstance() { return rt::instanceOf<WuLinDaHui>(); }

// Finds the clips once and keeps plain pointers to them, while mc_ holds the clip tree they belong
// to. All panels start hidden, since nothing is known of the stage until the first reply.
WuLinDaHui::WuLinDaHui() {
  name = "WuLinDaHui";
  mc_ = LoadSwf::Instance().getSwfElement("WLDH_MC");
  auto* root = mc_.get();
  join_mc_ = rt::child<rt::Sprite>(root, "join_mc");
  now_mc_ = rt::child<rt::Sprite>(join_mc_, "now_mc");
  perv_mc_ = rt::child<rt::Sprite>(join_mc_, "perv_mc");
  arean_mc_ = rt::child<rt::Sprite>(root, "arean_mc");
  no_join_ = rt::child<rt::Sprite>(arean_mc_, "no_join");
  join_info_mc_ = rt::child<rt::Sprite>(arean_mc_, "join_info_mc");
  apply_mc_ = rt::child<rt::Sprite>(arean_mc_, "apply_mc");
  stake_mc_ = rt::child<rt::Sprite>(root, "stake_mc");
  now_stake_mc_ = rt::child<rt::Sprite>(stake_mc_, "now_stake_mc");
  perv_stake_mc_ = rt::child<rt::Sprite>(stake_mc_, "perv_stake_mc");
  yes_bt_ = rt::child<rt::MovieClip>(now_stake_mc_, "yes_bt");
  type_txt_ = rt::child<rt::TextField>(arean_mc_, "type_txt");
  start_time_txt_ = rt::child<rt::TextField>(arean_mc_, "start_time_txt");
  sign_time_txt_ = rt::child<rt::TextField>(now_mc_, "sign_time_txt");
  stake_time_txt_ = rt::child<rt::TextField>(stake_mc_, "sign_time_txt");
  round_txt_ = rt::child<rt::TextField>(stake_mc_, "round_txt");
  result_txt_ = rt::child<rt::TextField>(perv_stake_mc_, "result_txt");
  all_num_txt_ = rt::child<rt::TextField>(join_info_mc_, "all_num_txt");
  ScreenKit::stretchTall(*rt::child<rt::DisplayObject>(root, "bg"));
  // The resting heights are read here, before any slide has moved the clips; slideIn is given them
  // later as its target.
  applyY_ = apply_mc_->y;
  stakeY_ = stake_mc_->y;
  pervY_ = perv_stake_mc_->y;

  sects_ = std::make_shared<SectFightBox>();
  rt::child<rt::Sprite>(arean_mc_, "mcc")->addChild(sects_);
  members_list_ = std::make_shared<ClickBox>("SectFightPeopItem", 520, 600);
  rt::child<rt::Sprite>(apply_mc_, "mcc")->addChild(members_list_);
  // One tick a second, which is why onTick can take 1 off each clock. The timer is started by
  // SectArenaInfo, not here.
  timer_ = rt::Timer::create(1000);

  join_mc_->visible = false;
  arean_mc_->visible = false;
  stake_mc_->visible = false;
  apply_mc_->visible = false;
  rt::child<rt::TextField>(now_mc_, "need_lv_txt")->setText(std::to_string(conf("need_sect_lv")) + "级");
  const long long coin = conf("stake_coin");
  // With no stake cost configured the text stays empty rather than showing a cost of 0.
  rt::child<rt::TextField>(now_stake_mc_, "stake_coin_txt")
      ->setText(coin > 0 ? "费用\n" + std::to_string(coin) + "铜钱" : "");
  addChild(mc_);
}

// ---------- opening and closing ----------

void WuLinDaHui::show(rt::DisplayObjectContainer& parent) {
  // A new visit begins with a cleared scope, so the wiring flags below must be reset with it;
  // otherwise wireBase and wireRunning would return early and the buttons would not be wired for
  // this visit.
  open_.clear();
  open_.own(timer_);
  // Only the parent is remembered for now. The screen is added to it by attach when the state
  // reply arrives, so it does not appear with the last visit's contents.
  parent_ = parent.ptr();
  baseWired_ = runWired_ = false;
  members_ = rt::Json::array();
  keys_.clear();
  stake_mc_->visible = false;
  apply_mc_->visible = false;
  sendInfo();
}

// Ends the visit. The member list is dropped so that the next visit asks for it again, and the
// wiring flags go back to false along with the cleared scope.
void WuLinDaHui::close() {
  open_.clear();
  timer_->stop();
  members_ = rt::Json::array();
  baseWired_ = runWired_ = false;
  removeFromParent();
}

// Requests the whole state. It serves opening, an expired countdown and a finished sign-up alike,
// so SectArenaInfo must cope with running many times in one visit.
void WuLinDaHui::sendInfo() {
  HttpQQ::toRequest(HttpQQ::SectArenaInfo, open_.guard([this](const rt::Json& d) { SectArenaInfo(d); }));
}

// The parent is held weakly: if it has gone by the time the reply comes, nothing is added. The
// second test keeps a repeated reply from adding the screen again.
void WuLinDaHui::attach() {
  auto p = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(parent_.lock());
  if (p && parent() != p.get()) p->addChild(ptr());
}

// Back and help work in every stage, including when no tournament is open, so they are wired apart
// from the rest. The flag stops a reload from wiring them twice.
void WuLinDaHui::wireBase() {
  if (baseWired_) return;
  baseWired_ = true;
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(mc_.get(), "back_bt"), [this] { close(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(mc_.get(), "help_bt"), [this] { clickHelp(); });
}

// Wires what only a running tournament uses. SectArenaInfo calls it on every such reply, and the
// flag keeps one tap from being handled several times.
void WuLinDaHui::wireRunning() {
  if (runWired_) return;
  runWired_ = true;
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(arean_mc_, "stake_bt"), [this] { clickStake(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(now_mc_, "sign_bt"), [this] { clickSign(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(now_mc_, "look_bt"), [this] { clickLook(); });
  open_.on<GameEvent>(*sects_, GameEvent::CLICK_THIS, [this](GameEvent& e) {
    HttpQQ::toRequest(HttpQQ::SectArenaLog, open_.guard([this](const rt::Json& d) { SectArenaLog(d); }),
                      {{"id", rt::jstr(e.data, "id")}});
  });
  open_.on<GameEvent>(*members_list_, GameEvent::CLICK_USE, [this](GameEvent& e) {
    clickMember(e.data);
  });
  for (int i = 1; i <= kSlots; ++i) {
    auto* rw = rt::child<rt::Sprite>(join_info_mc_, "rw_" + std::to_string(i));
    // Both buttons lead to clickSlot, which tells filling from swapping by the length of keys_.
    // drawLineUp shows just one of the two for a slot.
    ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(rw, "select_bt"), [this, i] { clickSlot(i); });
    ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(rw, "swap_bt"), [this, i] { clickSlot(i); });
  }
  for (int n = 1; n <= kPointSlots; ++n) {
    auto* add = rt::child<rt::Sprite>(join_info_mc_, "add_" + std::to_string(n));
    ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(add, "dec_bt"), [this, n] { clickPoint(n, -1); });
    ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(add, "add_bt"), [this, n] { clickPoint(n, 1); });
  }
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(apply_mc_, "back"), [this] { apply_mc_->visible = false; });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(stake_mc_, "back"), [this] { stake_mc_->visible = false; });
  ScreenKit::wireSilent(open_, *yes_bt_, [this] { clickYes(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(now_stake_mc_, "log_bt"), [this] { clickLog(); });
  for (int i = 0; i < kStakeRows; ++i) {
    auto* row = rt::child<rt::Sprite>(now_stake_mc_, "stake_" + std::to_string(i));
    ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(row, "stake_bt1"), [this, i] { clickPick(i, 1); });
    ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(row, "stake_bt2"), [this, i] { clickPick(i, 2); });
  }
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(perv_stake_mc_, "perv_bt"), [this] { clickHistory(-1); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(perv_stake_mc_, "next_bt"), [this] { clickHistory(1); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(perv_stake_mc_, "back_bt"), [this] { clickHistoryBack(); });
  open_.listen(*timer_, rt::Event::TIMER, [this](rt::Event&) { onTick(); });
}

// ---------- the state ----------

void WuLinDaHui::SectArenaInfo(const rt::Json& d) {
  // A reply that is not an object becomes an empty one, so the reads below find no isOpen and show
  // the closed view.
  data_ = d.is_object() ? d : rt::Json::object();
  // With no tournament open only the previous leader is shown. The timer stops and the method
  // returns before the clocks and the running buttons are touched.
  if (rt::jint(data_, "isOpen") == 0) {
    timer_->stop();
    attach();
    wireBase();
    join_mc_->visible = true;
    perv_mc_->visible = true;
    now_mc_->visible = false;
    arean_mc_->visible = false;
    stake_mc_->visible = false;
    const rt::Json& leader = rt::jget(data_, "leader");
    rt::child<rt::TextField>(perv_mc_, "num_txt")->setText("第" + rt::jstr(data_, "timeNum") + "期");
    rt::child<rt::TextField>(perv_mc_, "player_name_txt")->setText(rt::jstr(leader, "name"));
    rt::child<rt::TextField>(perv_mc_, "sect_name_txt")->setText(rt::jstr(leader, "sect_name"));
    return;
  }
  // Negative times are raised to 0, because the rest of the code takes exactly 0 as "this clock
  // has run out".
  signDown_ = std::max(0LL, rt::jint(data_, "signDownTime"));
  startDown_ = std::max(0LL, rt::jint(data_, "startDownTime"));
  stakeDown_ = std::max(0LL, rt::jint(data_, "stakeDownTime"));
  attach();
  wireBase();
  wireRunning();
  if (signDown_ > 0) {
    sign_time_txt_->setText("报名剩余时间：" + GameGlobals::returnTime(signDown_));
    rt::child<rt::TextField>(now_mc_, "sign_num_txt")
        ->setText("已报名：" + std::to_string(rt::jarr(data_, "signArr").size()));
  }
  // The sign-up panel is for a sect that can still enter. Once it has signed, or the sign-up time
  // is over, the arena is shown instead.
  if (signDown_ > 0 && rt::jint(data_, "isSign") == 0) {
    join_mc_->visible = true;
    now_mc_->visible = true;
    perv_mc_->visible = false;
    arean_mc_->visible = false;
  } else {
    join_mc_->visible = false;
    arean_mc_->visible = true;
    drawArena();
  }
  sects_->ceartBox(rt::jarr(data_, "signArr"), rt::jint(data_, "round"));
  // These lines run after drawArena and decide last: with an empty signInfo the no_join panel
  // shows even if isSign is set. signInfo may come as an array or as an object, so both forms are
  // tested.
  const bool signed_ = !rt::jarr(rt::jget(data_, "signInfo")).empty() || !rt::jobj(rt::jget(data_, "signInfo")).empty();
  no_join_->visible = !signed_;
  join_info_mc_->visible = signed_;
  // The timer is left alone when already running, so a reload does not disturb its rhythm.
  if (!timer_->running()) timer_->start();
}

// Draws the points and line-up for a signed sect, then names the stage. The order of the tests
// matters: isEnd comes first, because an ended tournament can also have both clocks at 0 and would
// otherwise read as a round in progress.
void WuLinDaHui::drawArena() {
  const bool isSign = rt::jint(data_, "isSign") != 0;
  no_join_->visible = !isSign;
  join_info_mc_->visible = isSign;
  if (isSign) {
    drawPoints();
    drawLineUp();
  }
  if (rt::jint(data_, "isEnd") == 1) {
    type_txt_->setText("比赛结束奖励发放中!");
  } else if (signDown_ == 0 && startDown_ == 0) {
    // Both clocks at 0 mean a round is being fought. With the sign-up clock at 0 but the start
    // clock still running, the next branch announces the ranking.
    type_txt_->setText("当前回合-第" + GameGlobals::returnDX(rt::jget(data_, "round")) + "回合");
  } else if (signDown_ == 0) {
    type_txt_->setText("报名结束，正在排位!");
  } else {
    type_txt_->setText("武林大会正在报名!");
  }
}

// Each clock counts only while above 0, so it reports its end once, on the tick from 1 to 0. The
// reload flag gathers these ends: two clocks expiring on the same tick cause a single request.
void WuLinDaHui::onTick() {
  bool reload = false;
  if (signDown_ > 0) {
    --signDown_;
    sign_time_txt_->setText("报名剩余时间：" + GameGlobals::returnTime(signDown_));
    reload = reload || signDown_ == 0;
  }
  if (startDown_ > 0) {
    --startDown_;
    start_time_txt_->setText("比赛开始时间：" + GameGlobals::returnTime(startDown_));
    reload = reload || startDown_ == 0;
  }
  if (stakeDown_ > 0) {
    --stakeDown_;
    stake_time_txt_->setText("剩余下注时间：" + GameGlobals::returnTime(stakeDown_));
    // start_time_txt_ is shared with the start clock above. If both run, this later write is the
    // one that stays on screen.
    start_time_txt_->setText("本轮剩余时间：" + GameGlobals::returnTime(stakeDown_));
    if (stakeDown_ == 0) {
      reload = true;
      // The betting panel belongs to the round that has just ended, so it is closed with a
      // message; a player who does not have it open gets no message.
      if (stake_mc_->visible) {
        stake_mc_->visible = false;
        say("本轮已结束，可查看已淘汰门派的切磋记录");
      }
    }
  }
  if (reload) open_.delay(kReloadMs, [this] { sendInfo(); });
}

void WuLinDaHui::clickHelp() {
  GameSound::playOnceSound("sound_dj1", 0.5);
  DianJiBangZhu::getInstance().show(*GameGlobals::top, kHelpPage);
}

// ---------- sign-up ----------

void WuLinDaHui::clickSign() {
  // isHead comes from the server's state; other members are turned away before any question is
  // asked.
  if (rt::jint(data_, "isHead") == 0) {
    say("只有掌门与副掌门才能报名");
    return;
  }
  const std::string lv = std::to_string(conf("need_sect_lv"));
  const long long coin = conf("need_coin");
  const std::string ask = coin > 0 ? "报名需要门派等级" + lv + "级,需要缴纳报名费" + std::to_string(coin) + "铜钱,确定报名吗？"
                                   : "报名需要门派等级" + lv + "级,报名成功门派参战顺序会固定哦，确定现在报名吗？";
  // Nothing is sent until the player confirms. The inner request has its own guard because it is
  // made later, from the dialog's callback.
  TiShi::getInstance().show(ask, true, true, open_.guard([this] {
    HttpQQ::toRequest(HttpQQ::SectArenaSign, open_.guard([this](const rt::Json&) { SectArenaSign(); }));
  }));
}

void WuLinDaHui::SectArenaSign() {
  // The state is reloaded from the message's callback rather than at once, so the sign-up panel
  // stays until then.
  TiShi::getInstance().show("报名成功，不要忘记设置门派攻击加层哦", true, false, open_.guard([this] { sendInfo(); }));
}

// Lets a sect that has not signed look at the arena. Nothing is requested, because SectArenaInfo
// fills the sect list and sets the join panels whichever view it chooses.
void WuLinDaHui::clickLook() {
  join_mc_->visible = false;
  arean_mc_->visible = true;
}

// ---------- the line-up ----------

void WuLinDaHui::drawLineUp() {
  const rt::Json& sort = rt::jarr(rt::jget(data_, "signInfo"), "team_sort");
  // keys_ is rebuilt in display order, so slot n stands at index n - 1. clickMember relies on
  // this.
  keys_.clear();
  for (int i = 1; i <= kSlots; ++i) {
    auto* rw = rt::child<rt::Sprite>(join_info_mc_, "rw_" + std::to_string(i));
    auto* baby = rt::child<rt::Sprite>(rw, "baby_1");
    const bool filled = static_cast<size_t>(i) <= sort.size();
    baby->visible = filled;
    rt::child<rt::DisplayObject>(rw, "swap_bt")->visible = filled;
    // A filled slot offers a swap and an empty one a selection. With four members, slots 1 to 4
    // get swap_bt and slots 5 and 6 get select_bt.
    rt::child<rt::DisplayObject>(rw, "select_bt")->visible = !filled;
    if (!filled) continue;
    const rt::Json& e = sort[static_cast<size_t>(i - 1)];
    keys_.push_back(rt::jstr(e, "uidkBaby"));
    rt::child<rt::MovieClip>(baby, "baby")->gotoAndStop(rt::jint(e, "sex") == 2 ? 2 : 1);
    auto* attr = rt::child<rt::MovieClip>(baby, "attr_mc");
    const long long a = rt::jint(e, "main_attr");
    // The attribute icon is hidden when the value has no frame of its own, so the clip is not sent
    // to a frame outside 1 to totalFrames.
    attr->visible = a >= 1 && a <= attr->totalFrames();
    if (attr->visible) attr->gotoAndStop(static_cast<int>(a));
    rt::child<rt::TextField>(baby, "lv_txt")->setText(rt::jstr(e, "lv"));
    rt::child<rt::TextField>(baby, "name_txt")->setText(rt::jstr(e, "name"));
  }
}

void WuLinDaHui::clickSlot(int slot) {
  if (signDown_ == 0) {
    say("报名已结束，不能再设置队伍");
    return;
  }
  // The slot is remembered for clickMember, which runs later, when a member is picked from the
  // list.
  slot_ = slot;
  if (rt::jint(data_, "isHead") == 0) {
    say("只有掌门与副掌门才能设置成员");
    return;
  }
  // The member list is fetched on the first use in a visit and then reused. An empty reply is not
  // remembered as an answer: the next tap asks again.
  if (members_.empty()) {
    HttpQQ::toRequest(HttpQQ::SectBuildMembers, open_.guard([this](const rt::Json& d) { SectBuildMembers(d); }));
  } else {
    openPicker();
  }
}

void WuLinDaHui::SectBuildMembers(const rt::Json& d) {
  members_ = rt::jarr(d);
  openPicker();
}

void WuLinDaHui::openPicker() {
  members_list_->ceartBox(members_, kMemberPitch);
  apply_mc_->visible = true;
  ScreenKit::slideIn(open_, *apply_mc_, applyY_);
}

// Works out the new order from the tapped slot and the picked member, then sends the full list of
// keys. The server's reply, not this edit, is what drawLineUp finally shows.
void WuLinDaHui::clickMember(const rt::Json& member) {
  const std::string m = rt::jstr(member, "uidkBaby");
  auto& t = keys_;
  const auto at = std::find(t.begin(), t.end(), m);
  const bool inList = at != t.end();
  if (static_cast<size_t>(slot_) > t.size()) {
    // An empty slot: the member goes to the end, whichever empty slot was tapped.
    if (inList) t.erase(at);
    // An already listed member was removed just before, so this moves them to the end instead of
    // listing them twice. With A, B, C, tapping slot 5 and picking A gives B, C, A.
    t.push_back(m);
  } else if (inList) {
    t.erase(at);
    // Moves a listed member to the tapped slot and shifts the others. With A, B, C, slot 1 and C:
    // the erase leaves A, B and the insert gives C, A, B. The position is limited to the shortened
    // list's end.
    t.insert(t.begin() + std::min(static_cast<size_t>(slot_ - 1), t.size()), m);
  } else {
    // A member not yet in the line-up takes over the slot, and whoever held it drops out.
    t[static_cast<size_t>(slot_ - 1)] = m;
  }
  HttpQQ::toRequest(HttpQQ::SectArenaTeamSort, open_.guard([this](const rt::Json& d) { SectArenaTeamSort(d); }),
                    {{"ids", joined(t)}});
}

// Stores the order the server returned and redraws, which also rebuilds keys_ from it for the next
// change.
void WuLinDaHui::SectArenaTeamSort(const rt::Json& d) {
  apply_mc_->visible = false;
  say("设置成功");
  rt::Json& info = data_["signInfo"];
  rt::jset(info, "team_sort", rt::jarr(d));
  drawLineUp();
}

// ---------- attack points ----------

void WuLinDaHui::drawPoints() {
  const rt::Json& sort = rt::jarr(rt::jget(data_, "signInfo"), "point_sort");
  // The remainder is not stored by the server's state but derived: the configured total less the
  // four values. A total of 2000 with 500, 500, 0 and 0 leaves 1000.
  remain_ = conf("hurt_point");
  for (int n = 1; n <= kPointSlots; ++n) {
    const long long v = rt::jint(rt::jat(sort, n - 1));
    auto* add = rt::child<rt::Sprite>(join_info_mc_, "add_" + std::to_string(n));
    rt::child<rt::TextField>(add, "num_txt")->setText(std::to_string(v));
    remain_ -= v;
  }
  all_num_txt_->setText(std::to_string(remain_));
}

void WuLinDaHui::clickPoint(int slot, int step) {
  if (signDown_ == 0) {
    say("报名已结束，不能再分配攻击点数");
    return;
  }
  if (rt::jint(data_, "isHead") == 0) {
    say("只有掌门与副掌门才能设置攻击点数");
    return;
  }
  // The change is made on the full set of four values, because the request carries totals and not
  // a difference. From 500, 0, 0, 0, adding to slot 2 sends "500,500,0,0".
  rt::Json& info = data_["signInfo"];
  std::vector<long long> values;
  for (int n = 0; n < kPointSlots; ++n) values.push_back(rt::jint(rt::jat(rt::jarr(info, "point_sort"), n)));
  // A reference into values, so the change below lands in the vector that is stored and sent.
  long long& v = values[static_cast<size_t>(slot - 1)];
  if (step < 0) {
    if (v <= 0) return;
    v -= kPointStep;
  } else {
    // Adding needs something left over; remain_ is the figure drawPoints last worked out.
    if (remain_ <= 0) return;
    v += kPointStep;
  }
  rt::jset(info, "point_sort", rt::Json(values));
  std::vector<std::string> ids;
  for (long long x : values) ids.push_back(std::to_string(x));
  HttpQQ::toRequest(HttpQQ::SectArenaPointSort, open_.guard([this](const rt::Json& d) { SectArenaPointSort(d); }),
                    {{"ids", joined(ids)}});
}

// Takes the server's values over the local ones; drawPoints then refreshes both the four numbers
// and remain_.
void WuLinDaHui::SectArenaPointSort(const rt::Json& d) {
  rt::jset(data_["signInfo"], "point_sort", rt::jarr(d));
  drawPoints();
}

// ---------- stakes ----------

std::string WuLinDaHui::roundText(long long r) const { return "第" + GameGlobals::returnDX(static_cast<double>(r)) + "回合"; }

void WuLinDaHui::clickStake() {
  // Past stakes are keyed by round number as text. After the end the panel opens only if some
  // exist, since there is nothing left to bet on.
  const rt::Json& stakeData = rt::jobj(data_, "stakeData");
  const bool isEnd = rt::jint(data_, "isEnd") == 1;
  if (isEnd && stakeData.empty()) {
    say("武林大会已结束，不能再进行竞猜活动");
    return;
  }
  if (startDown_ > 0) {
    say("武林大会暂未开始，请在比赛开始后再来竞猜哦");
    return;
  }
  stake_mc_->visible = true;
  ScreenKit::slideIn(open_, *stake_mc_, stakeY_);
  history_.clear();
  const long long round = rt::jint(data_, "round");
  // Only finished rounds enter the history: in round 4 it holds 1, 2 and 3, and the cursor points
  // at 3. A round without stakes is kept as null, so paging still passes through it and
  // drawHistory can show no_stake.
  for (long long r = 1; r < round; ++r) {
    const rt::Json& s = rt::jobj(stakeData, std::to_string(r));
    history_.emplace_back(r, s.empty() ? rt::Json() : s);
  }
  cursor_ = history_.empty() ? 0 : history_.size() - 1;
  // After the end the panel goes straight to the history, without the betting page.
  if (isEnd) {
    now_stake_mc_->visible = false;
    perv_stake_mc_->visible = true;
    drawHistory();
    return;
  }
  now_stake_mc_->visible = true;
  perv_stake_mc_->visible = false;
  // Picks use 0 for none, 1 for a win and 2 for a loss. Unsent picks from an earlier opening are
  // cleared here.
  picks_.fill(0);
  drawStakeRows();
  // Frame 2 marks stakes as already placed for this round.
  yes_bt_->gotoAndStop(rt::jint(data_, "stakeStatus") == 1 ? 2 : 1);
  round_txt_->setText(roundText(round));
}

// Shows one row for each entry of disArr, up to the five rows available, with the stake the server
// has on record. Rows without an entry are hidden, so they cannot be picked.
void WuLinDaHui::drawStakeRows() {
  const rt::Json& dis = rt::jarr(data_, "disArr");
  for (int i = 0; i < kStakeRows; ++i) {
    auto* row = rt::child<rt::Sprite>(now_stake_mc_, "stake_" + std::to_string(i));
    row->visible = static_cast<size_t>(i) < dis.size();
    if (!row->visible) continue;
    const rt::Json& e = dis[static_cast<size_t>(i)];
    rt::child<rt::TextField>(row, "name_txt")->setText(rt::jstr(e, "name"));
    rt::child<rt::MovieClip>(row, "type_mc")->gotoAndStop(SectFightBox::randomEmblem());
    const long long s = rt::jint(e, "stake");
    rt::child<rt::DisplayObject>(row, "stake_win")->visible = s == 1;
    rt::child<rt::DisplayObject>(row, "stake_lose")->visible = s == 2;
    rt::child<rt::DisplayObject>(row, "win_mc")->visible = false;
  }
}

void WuLinDaHui::clickPick(int i, int pick) {
  if (rt::jint(data_, "stakeStatus") != 0) return;
  // Tapping the same choice again withdraws it, while tapping the other replaces it: from 1, a tap
  // on 1 gives 0 and a tap on 2 gives 2.
  picks_[static_cast<size_t>(i)] = picks_[static_cast<size_t>(i)] == pick ? 0 : pick;
  auto* row = rt::child<rt::Sprite>(now_stake_mc_, "stake_" + std::to_string(i));
  rt::child<rt::DisplayObject>(row, "stake_win")->visible = picks_[static_cast<size_t>(i)] == 1;
  rt::child<rt::DisplayObject>(row, "stake_lose")->visible = picks_[static_cast<size_t>(i)] == 2;
}

void WuLinDaHui::clickYes() {
  if (rt::jint(data_, "stakeStatus") != 0) return;
  const rt::Json& dis = rt::jarr(data_, "disArr");
  std::vector<std::string> win, lose;
  // Row i and entry i of disArr belong together, so the loop stops at the shorter of the two.
  // Picks 1, 0, 2 over the ids 7, 8, 9 put 7 in w_ids and 9 in d_ids.
  for (size_t i = 0; i < picks_.size() && i < dis.size(); ++i) {
    if (picks_[i] == 1) win.push_back(rt::jstr(dis[i], "id"));
    if (picks_[i] == 2) lose.push_back(rt::jstr(dis[i], "id"));
  }
  if (win.empty() && lose.empty()) {
    say("您至少需要投注一支队伍");
    return;
  }
  rt::Json fields = rt::Json::object();
  // A side without picks is left out of the request instead of being sent as an empty text.
  if (!win.empty()) fields["w_ids"] = joined(win);
  if (!lose.empty()) fields["d_ids"] = joined(lose);
  HttpQQ::toRequest(HttpQQ::SectArenaStake, open_.guard([this](const rt::Json& d) { SectArenaStake(d); }), fields);
}

void WuLinDaHui::SectArenaStake(const rt::Json& d) {
  say("下注成功，请密切关注比赛进程，奖励将在比赛结束后发放");
  yes_bt_->gotoAndStop(2);
  // Setting the status locally makes clickPick and clickYes return from now on, without waiting
  // for a reload. The new disArr lets a reopened panel draw the stakes just placed.
  data_["stakeStatus"] = 1;
  data_["disArr"] = rt::jarr(d);
}

void WuLinDaHui::clickLog() {
  if (history_.empty()) {
    say("暂时没有历史投注信息");
    return;
  }
  // Opens on the latest finished round. The empty history was refused above, so the subtraction
  // cannot wrap round.
  cursor_ = history_.size() - 1;
  now_stake_mc_->visible = false;
  perv_stake_mc_->visible = true;
  ScreenKit::slideIn(open_, *perv_stake_mc_, pervY_);
  drawHistory();
}

// Judges the stakes of the round at cursor_ and totals the result. All rows are hidden first,
// because the last round viewed may have used more of them.
void WuLinDaHui::drawHistory() {
  auto* no_stake = rt::child<rt::DisplayObject>(perv_stake_mc_, "no_stake");
  std::vector<rt::Sprite*> rows;
  for (int i = 0; i < kStakeRows; ++i) {
    rows.push_back(rt::child<rt::Sprite>(perv_stake_mc_, "stake_" + std::to_string(i)));
    rows.back()->visible = false;
  }
  result_txt_->setText("");
  if (history_.empty()) {
    round_txt_->setText("");
    no_stake->visible = true;
    return;
  }
  const long long r = history_[cursor_].first;
  const rt::Json& stakes = history_[cursor_].second;
  round_txt_->setText(roundText(r));
  no_stake->visible = stakes.is_null();
  // Null marks a round without stakes; only the no_stake notice is shown and no result is worked
  // out.
  if (stakes.is_null()) return;
  const rt::Json& signArr = rt::jarr(data_, "signArr");
  long long right = 0, wrong = 0;
  size_t i = 0;
  for (auto it = stakes.begin(); it != stakes.end() && i < rows.size(); ++it, ++i) {
    const rt::Json* sect = nullptr;
    for (const auto& s : signArr) {
      // The stakes are keyed by sect id as JSON object keys, which are text, so the ids are
      // compared loosely to match a number as well.
      if (rt::looseEquals(rt::jget(s, "id"), rt::Json(it.key()))) {
        sect = &s;
        break;
      }
    }
    // A sect counts as the winner of round r when its num is above r. In round 2, num 3 is a win
    // and num 2 a loss. A sect missing from signArr counts as a loss.
    const bool won = sect != nullptr && rt::jint(*sect, "num") > r;
    const bool toWin = rt::jint(it.value()) == 1;
    // Betting on a loss is right when the sect did lose, so agreement between the two flags is
    // what counts.
    const bool ok = toWin == won;
    (ok ? right : wrong) += 1;
    rt::Sprite* row = rows[i];
    row->visible = true;
    rt::child<rt::TextField>(row, "name_txt")->setText(sect ? rt::jstr(*sect, "name") : "");
    rt::child<rt::MovieClip>(row, "type_mc")->gotoAndStop(SectFightBox::randomEmblem());
    rt::child<rt::DisplayObject>(row, "stake_win")->visible = toWin;
    rt::child<rt::DisplayObject>(row, "stake_lose")->visible = !toWin;
    auto* mark = rt::child<rt::MovieClip>(row, "win_mc");
    mark->visible = true;
    mark->gotoAndStop(ok ? 1 : 2);
  }
  // One wrong guess voids the whole round. Otherwise the number of right guesses selects the
  // payout: three right and none wrong take the third entry of stake_award.
  if (wrong > 0) {
    result_txt_->setText("很遗憾，您猜错了" + std::to_string(wrong) + "只队伍，无法获得奖励");
  } else {
    result_txt_->setText("恭喜，您猜对了" + std::to_string(right) + "只队伍，获得奖励" + payout(right) + "万");
  }
}

void WuLinDaHui::clickHistory(int step) {
  // The upper test adds to cursor_ rather than taking 1 from size(), which would wrap round for an
  // empty history. Both ends are refused before the cursor moves.
  if ((step < 0 && cursor_ == 0) || (step > 0 && cursor_ + 1 >= history_.size())) {
    say("没有更多历史下注信息");
    return;
  }
  cursor_ = step < 0 ? cursor_ - 1 : cursor_ + 1;
  drawHistory();
}

void WuLinDaHui::clickHistoryBack() {
  // After the end clickStake opened the history directly, so there is no betting page to return to
  // and the panel closes.
  if (rt::jint(data_, "isEnd") == 1) {
    stake_mc_->visible = false;
    return;
  }
  perv_stake_mc_->visible = false;
  now_stake_mc_->visible = true;
  ScreenKit::slideIn(open_, *now_stake_mc_, pervY_);
  // drawHistory wrote a past round into this shared text, so the current round must be put back.
  round_txt_->setText(roundText(rt::jint(data_, "round")));
}

// ---------- replays ----------

void WuLinDaHui::SectArenaLog(const rt::Json& d) {
  // A reply without a team fight in info is ignored, and the tap on the sect then shows nothing.
  if (replies::isTeamFight(rt::jget(d, "info"))) PiKi::getInstance().showSectTeamPK(*GameGlobals::top, d);
}
