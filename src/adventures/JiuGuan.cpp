/*
 * Draws the two tavern pages from server replies and sends the player's choices back. show wires
 * the buttons, asks for the current page and starts the timer. A click on a row only records a
 * choice, the start button sends it, and the reply redraws the page. A job id of 0 or an empty
 * task key means no choice, and a start then brings a tip instead of a request. Between replies
 * tick counts the shown times down and reloads when one runs out. Most callbacks hang on open_,
 * which show and close both clear; replay_ holds the wait for a fight replay.
 */
#include "adventures/JiuGuan.h"

#include <algorithm>
#include <map>

#include "core/DianJiBangZhu.h"
#include "core/DuiHua.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "events/PiKi.h"
#include "utils/ReplyFields.h"
#include "gdata/LocalData.h"
#include "gdata/Purse.h"
#include "gevent/GameEvent.h"
#include "utils/GameGlobals.h"
#include "utils/GameSound.h"

using rt::Json;

namespace {
// Indexed by job id minus 1. Each run of three ids shares a duration, and the pay rises with the
// stars: id 5 is entry 4, 4 hours for 9600 copper, and stars(5) gives it 2 stars. The order of the
// entries has to keep matching stars().
const char* const kPay[9] = {"2小时获得3200铜钱", "2小时获得4800铜钱", "2小时获得6400铜钱",
                             "4小时获得6400铜钱", "4小时获得9600铜钱", "4小时获得12800铜钱",
                             "8小时获得12800铜钱", "8小时获得19200铜钱", "8小时获得25600铜钱"};
// Drawn at random for each row in drawOffer, so a name says nothing about the job's id, length or
// pay.
const char* const kJobNames[9] = {"刷盘洗碗", "跑堂打杂", "掌勺帮厨", "上山砍柴", "刺绣缝补",
                                  "私塾教书", "进山打猎", "走街叫卖", "押镖护货"};
const char* const kMishaps[7] = {"对方撒出一把石灰粉", "对方使出了蒙汗药", "对方早已挖好了陷坑", "慌不择路迷了方向",
                                 "一脚踩空扭伤了脚踝", "迎面撞上石壁晕了过去", "饿得两眼发黑昏倒在地"};
// Shared by the cancel question of the work page and the escape question of the mining page.
const char* const kAsk = "确定要放弃打工任务吗？\n您将无法获得任何奖励哦！";

int draw(int n) {
  const int i = static_cast<int>(rt::Runtime::get().random() * n);
  return std::clamp(i, 0, n - 1);
}
void sound(const char* s) { GameSound::playOnceSound(s, 0.5); }
rt::TextField* field(rt::DisplayObject* root, const std::string& path) { return rt::child<rt::TextField>(root, path); }
rt::DisplayObject* chen(rt::DisplayObject* row) { return rt::child<rt::DisplayObject>(row, "chen"); }
// Puts each award on its own line and skips entries that are not objects. Callers take an empty
// result to mean that there is nothing to list and choose the shorter message.
std::string awardLines(const Json& awards) {
  std::string s;
  for (const Json& a : rt::jarr(awards))
    if (a.is_object()) s += GameGlobals::getAwardStr(a) + "\n";
  return s;
}
// True for anything but an object with entries. An array counts as empty even when it has
// elements, so callers can go on to read keys.
bool emptyList(const Json& v) { return !v.is_object() || v.empty(); }
// The coin after paying, when the reply carries it; else the stored coin stays.
void storeCoin(const Json& coin, const char* who) { SignedIn::purse(who).book(Purse::Currency::Coin, 0, coin); }

}  // namespace

JiuGuan& JiuGuan::getInstance() { return rt::instanceOf<JiuGuan>(); }

// Ids run in threes: 4, 5 and 6 give 1, 2 and 3 stars. The remainder of 6 is 0, so a multiple of
// three is turned into 3. An id off the table gives 0, which drawOffer takes as the sign to hide
// the row.
int JiuGuan::stars(long long id) {
  if (id < 1 || id > 9) return 0;
  return id % 3 == 0 ? 3 : static_cast<int>(id % 3);
}
std::string JiuGuan::payText(long long id) { return id >= 1 && id <= 9 ? kPay[id - 1] : ""; }

// Looks up the parts once and keeps raw pointers into the tree that mc_ owns. The lookups come
// before drawWorkState, which writes through those pointers.
JiuGuan::JiuGuan() {
  name = "JiuGuan";
  mc_ = LoadSwf::Instance().getSwfElement("JGJM_MC");
  addChild(mc_);
  rt::Sprite* mc = mc_.get();
  title_txt_ = field(mc, "title_txt");
  tab_[0] = rt::child<rt::MovieClip>(mc, "bt_bg1");
  tab_[1] = rt::child<rt::MovieClip>(mc, "bt_bg2");
  pub_ = rt::child<rt::Sprite>(mc, "pub");
  mine_ = rt::child<rt::Sprite>(mc, "mine");
  for (int i = 0; i < kRows; ++i) {
    const std::string n = std::to_string(i + 1);
    pubRow_[i] = rt::child<rt::Sprite>(pub_, "rw_" + n);
    pubBt_[i] = rt::child<rt::Sprite>(pub_, "rw_bt" + n);
    mineRow_[i] = rt::child<rt::Sprite>(mine_, "rw_" + n);
  }
  re_time_txt_ = field(pub_, "re_time_txt");
  start_bt_ = rt::child<rt::Sprite>(pub_, "start_bt");
  cancel_bt_ = rt::child<rt::Sprite>(pub_, "cancel_bt");
  workInfo_ = rt::child<rt::Sprite>(pub_, "workInfo");
  work_time_txt_ = field(workInfo_, "time_txt");
  work_coin_txt_ = field(workInfo_, "coin_txt");
  show_mc_ = rt::child<rt::Sprite>(pub_, "show_mc");
  mine_show_txt_ = field(mine_, "show_txt");
  get_mine_mc_ = rt::child<rt::Sprite>(mine_, "get_mine_mc");
  show_mine_mc_ = rt::child<rt::Sprite>(mine_, "show_mine_mc");
  task_time_txt_ = field(show_mine_mc_, "time_txt");
  item_txt_ = field(show_mine_mc_, "item_txt");
  task_coin_txt_ = field(show_mine_mc_, "coin_txt");
  status_mc_ = rt::child<rt::MovieClip>(show_mine_mc_, "status_mc");
  escape_bt_ = rt::child<rt::Sprite>(show_mine_mc_, "cancel_bt");
  drawWorkState(false);
  show_mine_mc_->visible = false;
  mine_->visible = false;
  // Frame 2 is the look of the selected tab and frame 1 the plain one, as in clickTab. This agrees
  // with page_, which starts at 1.
  tab_[0]->gotoAndStop(2);
  tab_[1]->gotoAndStop(1);
}

// ===================== opening and closing =====================

void JiuGuan::show(rt::DisplayObjectContainer& parent) {
  // Handlers of an earlier opening go first, since wire() adds the full set again and one click
  // would otherwise run its handler twice.
  open_.clear();
  replay_.clear();
  parent.addChild(ptr());
  ScreenKit::slideIn(open_, *this, 0);
  for (int i = 0; i < kRows; ++i) {
    chen(pubRow_[i])->visible = false;
    chen(mineRow_[i])->visible = false;
  }
  // wire() creates timer_, so it has to run before the timer is started below.
  wire();
  loadPage();
  timer_->start();
  // setFristPub is called before the check for a top layer, so it runs even when no talk can be
  // shown. Any mySex other than 2 is treated as 1.
  if (rt::jbool(SignedIn::record(), "isFirstPub")) {
    SignedIn::store("JiuGuan::show").setFristPub();
    const int sex = rt::jint(SignedIn::record(), "mySex") == 2 ? 2 : 1;
    if (GameGlobals::top)
      DuiHua::getInstance().show(*GameGlobals::top,
                                 std::vector<DialogueLine>{
                                     {"left", 3, 1, "小二：客官里边请！是打尖还是住店呀？"},
                                     {"right", 2, sex, "都不是。养个娃实在太费钱了，想来问问有没有什么零活可做。"},
                                     {"left", 3, 1, "小二：有有有，店里正缺人手，这几份差事您先瞧瞧。"},
                                     {"left", 3, 1, "小二：要是都不合心意，小的再帮您打听打听别的活计。"},
                                 });
  }
}

// Start and refresh are wired silent because their handlers play sounds of their own: sound_dj1
// when nothing is chosen, sound_dg once the work has started and sound_sx for a refresh.
void JiuGuan::wire() {
  timer_ = rt::Timer::create(1000);
  open_.own(timer_);
  open_.listen(*timer_, rt::Event::TIMER, [this](rt::Event&) { tick(); });
  rt::Sprite* mc = mc_.get();
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(mc, "back"), [this] { close(); });
  ScreenKit::wireClick(open_, *rt::child<rt::Sprite>(mc, "help_bt"),
                       [] { DianJiBangZhu::getInstance().show(*GameGlobals::top, kHelpPage); });
  ScreenKit::wireSilent(open_, *tab_[0], [this] { clickTab(1); });
  ScreenKit::wireSilent(open_, *tab_[1], [this] { clickTab(2); });
  // The row handlers copy i, as the loop variable is gone by the time of a click.
  for (int i = 0; i < kRows; ++i) {
    ScreenKit::wireClick(open_, *pubBt_[i], [this, i] { clickJobRow(i); });
    ScreenKit::wireClick(open_, *mineRow_[i], [this, i] { clickMineRow(i); });
  }
  ScreenKit::wireSilent(open_, *start_bt_, [this] { clickStartWork(); });
  ScreenKit::wireClick(open_, *cancel_bt_, [this] { clickCancelWork(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(pub_, "shua_bt"), [this] { clickRefreshWork(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(get_mine_mc_, "shua_bt"), [this] { clickRefreshMine(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(get_mine_mc_, "start_bt"), [this] { clickStartMine(); });
  ScreenKit::wireClick(open_, *escape_bt_, [this] { clickEscape(); });
}

// The counters keep their values but stand still, since the timer goes too. timer_ stays null from
// here until wire() makes another.
void JiuGuan::close() {
  open_.clear();
  replay_.clear();
  timer_.reset();
  removeFromParent();
}

void JiuGuan::loadPage() {
  if (page_ == 2) sendMineList();
  else sendWorkList();
}

// Reloads even when the tab clicked is already the current one. page_ is set first because
// loadPage picks its request by it.
void JiuGuan::clickTab(int page) {
  page_ = page;
  title_txt_->setText(page == 1 ? "酒馆" : "挖矿");
  tab_[0]->gotoAndStop(page == 1 ? 2 : 1);
  tab_[1]->gotoAndStop(page == 1 ? 1 : 2);
  loadPage();
  pub_->visible = page == 1;
  mine_->visible = page == 2;
}

// ===================== the work page =====================

void JiuGuan::sendWorkList() {
  // A refresh of 0 is the unpaid reload used on opening, on a tab click and when a counter runs
  // out; sendPaidWork sends 1 with the same request.
  HttpQQ::toRequest(HttpQQ::WorkList, open_.guard([this](const Json& d) { WorkList(d); }), {{"refresh", 0}});
}

void JiuGuan::WorkList(const Json& data) {
  const Json& info = rt::jget(data, "WorkInfo");
  // Negative times become 0, the value at which tick leaves a counter alone.
  job_ = std::max(0LL, rt::jint(info, "time"));
  free_ = std::max(0LL, rt::jint(info, "re_time"));
  re_time_txt_->setText(GameGlobals::returnTime(free_));
  drawOffer(rt::jget(info, "ids"));
  // Every reload forgets the choice, as the mining page does, so that a start never sends
  // a job the rows no longer show highlighted.
  clearJobChoice();
  if (job_ > 0) {
    work_time_txt_->setText(GameGlobals::returnTime(job_));
    work_coin_txt_->setText(rt::jstr(info, "coin"));
  }
  // A running job is recognised by its time alone: above 0 the job panel shows, at 0 the offer can
  // be started.
  drawWorkState(job_ > 0);
}

void JiuGuan::drawOffer(const Json& idsJson) {
  std::vector<long long> ids;
  for (const Json& v : rt::jarr(idsJson)) ids.push_back(rt::jint(v));
  // The job names are random, so an unchanged offer is left as drawn; drawing it again would
  // rename the jobs at each reload.
  if (ids == ids_) return;
  for (int i = 0; i < kRows; ++i) {
    // Rows past the end of the offer get id 0, which has no stars and hides them. For ids 4 and 9,
    // row 0 shows 1 star with 6400 copper, row 1 shows 3 stars with 25600, and row 2 is hidden.
    const long long id = i < static_cast<int>(ids.size()) ? ids[i] : 0;
    const bool valid = stars(id) > 0;
    pubRow_[i]->visible = valid;
    pubBt_[i]->visible = valid;
    if (!valid) continue;
    field(pubRow_[i], "rwTxt")->setText(kJobNames[draw(9)]);
    rt::child<rt::MovieClip>(pubRow_[i], "xing")->gotoAndStop(stars(id));
    field(pubRow_[i], "showTxt")->setText(payText(id));
  }
  ids_ = std::move(ids);
}

// Swaps start_bt_ and show_mc_ for workInfo_ and cancel_bt_, so start and cancel are never on show
// together.
void JiuGuan::drawWorkState(bool running) {
  running_ = running;
  start_bt_->visible = !running;
  show_mc_->visible = !running;
  workInfo_->visible = running;
  cancel_bt_->visible = running;
}

// The highlight and job_id_ change together: 0 means that no row is chosen and makes
// clickStartWork refuse.
void JiuGuan::clearJobChoice() {
  job_id_ = 0;
  for (rt::Sprite* row : pubRow_) chen(row)->visible = false;
}

void JiuGuan::clickJobRow(int i) {
  // The offer may hold fewer ids than there are rows; this check keeps the index inside ids_.
  if (i >= static_cast<int>(ids_.size())) return;
  for (int k = 0; k < kRows; ++k) chen(pubRow_[k])->visible = k == i;
  job_id_ = ids_[i];
}

void JiuGuan::clickStartWork() {
  if (job_id_ == 0) {
    sound("sound_dj1");
    TiShi::getInstance().show("请大侠先选个打工方式吧！", true, false);
    return;
  }
  HttpQQ::toRequest(HttpQQ::WorkStart, open_.guard([this](const Json& d) { WorkStart(d); }), {{"id", job_id_}});
}

void JiuGuan::WorkStart(const Json& data) {
  const Json& info = rt::jget(data, "WorkInfo");
  sound("sound_dg");
  TiShi::getInstance().show("开始打工\n打工结束您才会收获铜钱奖励哦！", true, false);
  // From here tick lowers job_ once a second. When it reaches 0 the list is loaded again, and that
  // also clears the choice just started.
  job_ = std::max(0LL, rt::jint(info, "time"));
  work_time_txt_->setText(GameGlobals::returnTime(job_));
  work_coin_txt_->setText(rt::jstr(info, "coin"));
  drawWorkState(true);
}

void JiuGuan::clickCancelWork() {
  // Two steps follow each other: the answer to the question sends the request, and the reply goes
  // on to WorkCancel. Both hang on open_, so both belong to this opening of the dialog.
  TiShi::getInstance().show(kAsk, true, true, open_.guard([this] {
    HttpQQ::toRequest(HttpQQ::WorkCancel, open_.guard([this](const Json& d) { WorkCancel(d); }));
  }));
}

void JiuGuan::WorkCancel(const Json& data) {
  // With a time of 0 tick skips the counter, so a cancelled job brings no end-of-job reload.
  job_ = std::max(0LL, rt::jint(rt::jget(data, "WorkInfo"), "time"));
  drawWorkState(false);
  clearJobChoice();
}

// Takes the sender as a member pointer, so both pages share one question and one coin check.
void JiuGuan::askRefresh(void (JiuGuan::*send)()) {
  sound("sound_sx");
  TiShi::getInstance().show("刷新需要100铜钱,确定要刷新吗？", true, true, open_.guard([this, send] {
    // The coin is read when the player answers, not when the question opens, so anything spent in
    // between counts. 99 coin is refused and 100 passes. The price is also written out in the
    // question, so a change to kRefreshCoin has to be made in both places.
    if (rt::jint(rt::jget(SignedIn::record(), "playerInfo"), "coin") < kRefreshCoin) {
      TiShi::getInstance().show("铜钱不足!", true, false);
      return;
    }
    (this->*send)();
  }));
}

void JiuGuan::clickRefreshWork() { askRefresh(&JiuGuan::sendPaidWork); }
void JiuGuan::clickRefreshMine() { askRefresh(&JiuGuan::sendPaidMine); }

void JiuGuan::sendPaidWork() {
  HttpQQ::toRequest(HttpQQ::WorkList, open_.guard([this](const Json& d) { refreshWork(d); }), {{"refresh", 1}});
}

void JiuGuan::refreshWork(const Json& data) {
  // Only the offer and the coin are taken from this reply; free_ and job_ go on counting as they
  // were.
  drawOffer(rt::jget(rt::jget(data, "WorkInfo"), "ids"));
  storeCoin(rt::jget(rt::jget(data, "UserInfo"), "coin"), "JiuGuan::refreshWork");
  clearJobChoice();
}

// ===================== the mining page =====================

void JiuGuan::sendMineList() {
  HttpQQ::toRequest(HttpQQ::MineTaskList, open_.guard([this](const Json& d) { MineTaskList(d); }));
}

void JiuGuan::sendPaidMine() {
  // Sends the same request as sendMineList and fills the page through the same handler, but only
  // this paid path books the coin.
  HttpQQ::toRequest(HttpQQ::MineTaskList, open_.guard([this](const Json& d) {
    TiShi::getInstance().show("刷新任务列表成功", true, false);
    MineTaskList(d);
    storeCoin(rt::jget(d, "coin"), "JiuGuan::MineTaskList");
  }), {{"refresh", 1}});
}

void JiuGuan::MineTaskList(const Json& data) {
  // The choice and the old keys go before the rows are filled, so a start cannot send the key of a
  // task that is no longer listed.
  task_key_.clear();
  for (int i = 0; i < kRows; ++i) {
    mineRow_[i]->visible = false;
    chen(mineRow_[i])->visible = false;
    taskKeys_[i].clear();
  }
  // This text stays up unless at least one task fills a row.
  mine_show_txt_->visible = true;
  int row = 0;
  const Json& list = rt::jget(data, "list");
  if (list.is_array() || list.is_object()) {
    // Entries that are not objects use up no row: if the second of five is not one, the rows take
    // the first, third and fourth, and the fifth is not read. When the list is an object, its
    // values are walked in the same way.
    for (const Json& task : list) {
      if (row >= kRows) break;
      if (!task.is_object()) continue;
      rt::Sprite* r = mineRow_[row];
      field(r, "lvTxt")->setText(rt::jstr(task, "lv") + "级");
      field(r, "nameTxt")->setText(rt::jstr(task, "name"));
      field(r, "showTxt")->setText(rt::jstr(task, "coin"));
      taskKeys_[row] = rt::jstr(task, "uidk");
      r->visible = true;
      mine_show_txt_->visible = false;
      ++row;
    }
  }
  drawOwnTask(rt::jget(data, "self"));
}

// Without an a_task the panel with the start and refresh buttons shows; with one, the panel of the
// player's own task takes its place, so no second task can be started from here.
void JiuGuan::drawOwnTask(const Json& self) {
  const Json& task = rt::jget(self, "a_task");
  if (emptyList(task)) {
    get_mine_mc_->visible = true;
    show_mine_mc_->visible = false;
    return;
  }
  get_mine_mc_->visible = false;
  show_mine_mc_->visible = true;
  task_ = std::max(0LL, rt::jint(self, "a_left_time"));
  task_time_txt_->setText(GameGlobals::returnTime(task_));
  const Json& members = rt::jget(task, "members");
  const Json& items = rt::jget(members, "item");
  std::string itemText;
  if (!emptyList(items)) {
    // Several finds: the first key in key order, whatever order the reply lists them in.
    std::map<std::string, const Json*> sorted;
    for (auto it = items.begin(); it != items.end(); ++it) sorted.emplace(it.key(), &it.value());
    // emptyList has ruled out an empty map, so begin() can be read. Keys sort as text: of "a:7"
    // and "a:12" the second comes first, and 12, the part after the colon, is looked up for the
    // name. A count of 3 then adds "*3". A key without a colon leaves the text blank.
    const auto& [key, count] = *sorted.begin();
    const size_t colon = key.find(':');
    if (colon != std::string::npos)
      itemText = rt::jstr(GameGlobals::getThingInfo(Json(key.substr(colon + 1))), "name") + "*" + rt::jstr(*count);
  }
  item_txt_->setText(itemText);
  const std::string status = rt::jstr(members, "status");
  // The status sets the coin, the mark and the escape button together. 1 shows a coin of 0 and the
  // same mark as caught(); 3 keeps the coin and uses the second mark; both hide the escape button.
  // Any other value shows no mark and leaves escape open.
  if (status == "1") {
    task_coin_txt_->setText("0");
    status_mc_->visible = true;
    status_mc_->gotoAndStop(1);
    escape_bt_->visible = false;
  } else if (status == "3") {
    task_coin_txt_->setText(rt::jstr(task, "coin"));
    status_mc_->visible = true;
    status_mc_->gotoAndStop(2);
    escape_bt_->visible = false;
  } else {
    task_coin_txt_->setText(rt::jstr(task, "coin"));
    status_mc_->visible = false;
    escape_bt_->visible = true;
  }
  if (timer_ && !timer_->running()) timer_->start();
}

// MineTaskList fills taskKeys_ in step with the rows, so the index of the clicked row finds its
// key.
void JiuGuan::clickMineRow(int i) {
  for (int k = 0; k < kRows; ++k) chen(mineRow_[k])->visible = k == i;
  task_key_ = taskKeys_[i];
}

void JiuGuan::clickStartMine() {
  if (task_key_.empty()) {
    sound("sound_dj1");
    TiShi::getInstance().show("请大侠先选个矿地吧！", true, false);
    return;
  }
  // The content of the reply is not read. The list is asked for again instead, and its self part
  // draws the accepted task.
  HttpQQ::toRequest(HttpQQ::MineTaskAccept, open_.guard([this](const Json&) {
    sound("sound_dg");
    TiShi::getInstance().show("开始挖矿\n挖矿结束您才会收获铜钱奖励哦！有时间过来看看哦，说不定能挖到宝贝呢！", true, false);
    sendMineList();
  }), {{"tid", task_key_}});
}

void JiuGuan::clickEscape() {
  TiShi::getInstance().show(kAsk, true, true, open_.guard([this] {
    HttpQQ::toRequest(HttpQQ::MineTaskCancel, open_.guard([this](const Json& d) { MineTaskCancel(d); }));
  }));
}

// Zeroing task_ stops the countdown, so tick does not later reload the list for a task that is
// over.
void JiuGuan::escaped(const std::string& text) {
  TiShi::getInstance().show(text, true, false);
  get_mine_mc_->visible = true;
  show_mine_mc_->visible = false;
  task_ = 0;
}

// task_ is left alone: the time goes on counting down, but with the button hidden escape cannot be
// tried again.
void JiuGuan::caught(const std::string& text) {
  TiShi::getInstance().show(text, true, false);
  status_mc_->visible = true;
  status_mc_->gotoAndStop(1);
  escape_bt_->visible = false;
}

void JiuGuan::MineTaskCancel(const Json& data) {
  // Kept whole because a fight is settled later: fightClosed reads the winner and the awards from
  // it after the replay.
  escape_ = data;
  const Json& pk = rt::jget(data, "pk");
  if (!replies::isFight(pk)) {
    // Without a fight, a run_succ of 1 is an escape, with or without awards; any other value is a
    // capture explained by a random mishap.
    if (rt::jint(data, "run_succ") == 1) {
      const std::string awards = awardLines(rt::jget(data, "award"));
      escaped(awards.empty() ? "你脚底抹油，神不知鬼不觉的逃了出来"
                             : "你脚底抹油，神不知鬼不觉的逃了出来，获得以下物品\n" + awards);
    } else {
      caught(std::string("逃跑途中，") + kMishaps[draw(7)] + "，你失手被抓；");
    }
    return;
  }
  TiShi::getInstance().show("逃跑途中，惊动主人，触发战斗！", true, false, open_.guard([this] {
    // An earlier listener is dropped and the new one set before the replay is shown, so one
    // closing runs fightClosed once.
    replay_.clear();
    replay_.listen(PiKi::getInstance(), GameEvent::CLOSE, [this](rt::Event&) {
      replay_.clear();
      fightClosed();
    });
    PiKi::getInstance().show(*GameGlobals::top, Json{{"info", rt::jget(escape_, "pk")}});
  }));
}

void JiuGuan::fightClosed() {
  const Json& pk = rt::jget(escape_, "pk");
  // An empty uid never counts as the winner, even against an empty win field.
  if (rt::jstr(pk, "win") == HttpQQ::uid && !HttpQQ::uid.empty()) {
    const std::string awards = awardLines(rt::jget(escape_, "award"));
    escaped(awards.empty() ? "你废了九牛二虎之力，击败对方，头也不回潇洒的走了"
                           : "你废了九牛二虎之力，击败对方！获得了\n" + awards);
  } else {
    caught("你不幸战败，失手被抓");
  }
}

// ===================== the counters =====================

void JiuGuan::tick() {
  // Returns true only on the step from 1 to 0. Starting from 2, three ticks give false, true,
  // false, so each countdown asks for one reload when it runs out.
  auto lower = [](long long& counter, rt::TextField* txt) {
    if (counter <= 0) return false;
    --counter;
    txt->setText(GameGlobals::returnTime(counter));
    return counter == 0;
  };
  if (lower(free_, re_time_txt_)) open_.delay(kReloadMs, [this] { sendWorkList(); });
  // The end of a job also loads the user events, as the end of the player's own task does below;
  // the free refresh counter only reloads the list.
  if (lower(job_, work_time_txt_)) {
    SignedIn::shell("JiuGuan::tick").loadUserEvent();
    open_.delay(kReloadMs, [this] { sendWorkList(); });
  }
  if (lower(task_, task_time_txt_)) {
    SignedIn::shell("JiuGuan::tick").loadUserEvent();
    open_.delay(kReloadMs, [this] { sendMineList(); });
  }
}
