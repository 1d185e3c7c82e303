/*
 * Runs the family's mine: opening and upgrading it, posting a hiring task at a chosen wage,
 * counting the task down, punishing caught workers and collecting the fixed yield. MineInit picks
 * one of three states from the reply: no mine, the hiring panel, or a running task with its
 * workers. The end of a countdown and the closing of the punishment box both fetch that reply
 * again. Prices are remembered when the question is asked and booked when the server agrees.
 * `open_` holds the screen's handlers and replies, `punish_` only the buttons of the punishment
 * box.
 */
#include "sects/ShiJiaKuangShan.h"

#include <algorithm>

#include "Item/ClickBox.h"
#include "Item/MineItem.h"
#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "gdata/LocalData.h"
#include "gdata/Purse.h"
#include "gevent/GameEvent.h"
#include "inventory/HuoDeWuPing.h"
#include "platform/Fields.h"
#include "utils/GameGlobals.h"

namespace {

using message_box::ask;
using message_box::say;

constexpr int kHelpPage = 27;
constexpr int kTableRows = 10;
constexpr int kChoices = 5;
constexpr long long kWageStep = 1000;
constexpr double kRowPitch = 56;

const rt::Json& levels() { return rt::jarr(rt::jget(GameGlobals::config, "mine")); }
// The row count stands for the highest level, which holds as long as the levels run from 1 without
// gaps.
long long topLevel() { return static_cast<long long>(levels().size()); }

// Finds the row by its `lv`, not by its position. An unknown level gives a shared empty row, which
// clickUp takes as the sign that there is no further level.
const rt::Json& levelRow(long long lv) {
  static const rt::Json none = rt::Json::object();
  for (const rt::Json& row : levels())
    if (rt::jint(row, "lv") == lv) return row;
  return none;
}

// The coin of a `need` "coin_permits"; a malformed one costs nothing.
long long needCoin(const rt::Json& row) { return std::max(0LL, rt::fieldInt(rt::jstr(row, "need"), "_", 0)); }
// A `need` of "5000_3" is 5000 coin and 3 permits. The permits only appear in the question's text;
// payPending books the coin alone.
long long needPermits(const rt::Json& row) { return rt::fieldInt(rt::jstr(row, "need"), "_", 1); }

// The punishment told for choice t ("0" to "4"); none for any other.
std::string punishment(const std::string& t, const std::string& n, const rt::Json& info) {
  const std::string num = rt::jstr(info, "num");
  if (t == "0") return n + "听了后扬长而去";
  if (t == "1") return n + "听了后感恩戴德，姗姗离去";
  if (t == "2") return "你训斥" + n + "一顿，" + n + "被罚在禁闭室里痛哭涕零";
  if (t == "3") return "你把" + n + "送进了官府，被罚了铜钱" + num;
  if (t == "4") return "你把" + n + "暴打了一顿，" + n + GameGlobals::getAttrTxt(rt::jstr(info, "id")) + num;
  return "";
}

}  // namespace

ShiJiaKuangShan& ShiJiaKuangShan::getInstance() { return rt::instanceOf<ShiJiaKuangShan>(); }

ShiJiaKuangShan::ShiJiaKuangShan() {
  name = "ShiJiaKuangShan";
  mc_ = LoadSwf::Instance().getSwfElement("SJKS_MC");
  auto* root = mc_.get();
  ScreenKit::stretchTall(*rt::child<rt::DisplayObject>(root, "bg"));
  up_bt_ = rt::child<rt::MovieClip>(root, "up_bt");
  up_bt_->gotoAndStop(1);
  task_mc_ = rt::child<rt::Sprite>(root, "task_mc");
  pople_list_ = rt::child<rt::Sprite>(root, "pople_list");
  award_mc_ = rt::child<rt::Sprite>(root, "award_mc");
  action_mc_ = rt::child<rt::Sprite>(root, "action_mc");
  no_txt_ = rt::child<rt::TextField>(pople_list_, "no_txt");
  // The resting height is noted before any slide moves the panel; show() slides it back to this
  // place.
  awardY_ = award_mc_->y;
  // All panels start hidden, and the first MineInit decides which one is seen.
  for (rt::DisplayObject* o : {static_cast<rt::DisplayObject*>(task_mc_), static_cast<rt::DisplayObject*>(pople_list_),
                               static_cast<rt::DisplayObject*>(no_txt_), static_cast<rt::DisplayObject*>(award_mc_)})
    o->visible = false;
  list_ = std::make_shared<ClickBox>("MineItem", 532, 470);
  rt::child<rt::Sprite>(pople_list_, "mcc")->addChild(list_);
  timer_ = rt::Timer::create(1000);
  // The table is filled once, with the instance, so the `mine` configuration must be loaded before
  // the first getInstance().
  fillLevelTable();
  addChild(mc_);
}

void ShiJiaKuangShan::fillLevelTable() {
  for (int n = 1; n <= kTableRows; ++n) {
    rt::Sprite* row = rt::child<rt::Sprite>(award_mc_, "x" + std::to_string(n));
    // Rows beyond the configured levels are hidden: with 8 levels, rows 9 and 10 disappear.
    if (n > topLevel()) {
      row->visible = false;
      continue;
    }
    const rt::Json& r = levelRow(n);
    rt::child<rt::TextField>(row, "lv_txt")->setText(rt::jstr(r, "lv"));
    rt::child<rt::TextField>(row, "boss_award_txt")->setText(rt::jstr(r, "boss_award") + "/天");
    rt::child<rt::TextField>(row, "pre_txt")->setText(rt::jstr(r, "employ_num"));
    rt::child<rt::TextField>(row, "high_award_txt")->setText(rt::jstr(r, "high_award"));
  }
}

// ---------- opening and closing ----------

void ShiJiaKuangShan::show(rt::DisplayObjectContainer& parent) {
  open_.clear();
  // The timer is handed over after the clear, since the scope is emptied on every opening.
  open_.own(timer_);
  parent.addChild(ptr());
  ScreenKit::slideIn(open_, *this, 0);
  // close() drops the punishment buttons' handlers but leaves the box as it stands, so an opening
  // has to hide it.
  action_mc_->visible = false;
  auto* root = mc_.get();
  auto wire = [this, root](const char* path, std::function<void()> handler) {
    ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(root, path), std::move(handler));
  };
  wire("up_bt", [this] { clickUp(); });
  wire("get_bt", [this] { clickCollect(); });
  wire("show_bt", [this] {
    award_mc_->visible = true;
    ScreenKit::slideIn(open_, *award_mc_, awardY_);
  });
  wire("award_mc/back", [this] { award_mc_->visible = false; });
  wire("task_mc/jian_bt", [this] { clickWage(-kWageStep); });
  wire("task_mc/jia_bt", [this] { clickWage(kWageStep); });
  wire("task_mc/sg_bt", [this] { clickPost(); });
  ScreenKit::wireClick(open_, *rt::child<rt::Sprite>(root, "help_bt"),
                       [] { DianJiBangZhu::getInstance().show(*GameGlobals::top, kHelpPage); });
  wire("back_bt", [this] { close(); });
  wire("action_mc/box/close_mc", [this] { closePunish(); });
  // The handler sits on the list, not on its entries, so it goes on working when ceartBox refills
  // the list.
  open_.on<GameEvent>(*list_, GameEvent::CLICK_USE, [this](GameEvent& e) {
    openPunish(e.data);
  });
  open_.listen(*timer_, rt::Event::TIMER, [this](rt::Event&) { onTick(); });
  loadMineInit();
}

void ShiJiaKuangShan::close() {
  // The count is not carried on while closed; the next opening takes the time left from the
  // server.
  timer_->stop();
  punish_.clear();
  open_.clear();
  removeFromParent();
}

// ---------- the mine ----------

void ShiJiaKuangShan::loadMineInit(bool thenPoll) {
  HttpQQ::toRequest(HttpQQ::MineInit, open_.guard([this, thenPoll](const rt::Json& d) {
    MineInit(d);
    // The ended task's result card comes with the poll.
    if (thenPoll) SignedIn::shell("ShiJiaKuangShan::MineInit").loadUserEvent();
  }));
}

void ShiJiaKuangShan::MineInit(const rt::Json& d) {
  const rt::Json& mine = rt::jget(d, "mine");
  auto text = [this](const char* n, const std::string& t) { rt::child<rt::TextField>(mc_.get(), n)->setText(t); };
  // Without a mine both panels are hidden and the button goes to frame 1, which clickUp reads as
  // "not opened yet".
  if (!mine.is_object()) {
    up_bt_->gotoAndStop(1);
    text("lv_txt", "暂未开通");
    text("award_txt", "0/天");
    text("get_award_txt", "0");
    task_mc_->visible = false;
    pople_list_->visible = false;
    up_bt_->visible = true;
    return;
  }
  up_bt_->gotoAndStop(2);
  text("get_award_txt", rt::jstr(d, "num"));
  const long long lv = rt::jint(mine, "lv");
  // This also puts the wage back to the minimum, so every reload forgets a wage the player had
  // stepped up.
  drawLevel(lv);
  // Time left decides the state: above 0 a task is running and its workers are listed, otherwise a
  // new task can be posted. A negative value counts as 0.
  countdown_ = std::max(0LL, rt::jint(d, "s_left_time"));
  if (countdown_ > 0) {
    task_mc_->visible = false;
    pople_list_->visible = true;
    showCountdown();
    const rt::Json& members = rt::jarr(d, "s_members");
    no_txt_->visible = members.empty();
    list_->ceartBox(members, kRowPitch);
    timer_->start();
  } else {
    task_mc_->visible = true;
    pople_list_->visible = false;
  }
  // At the highest level there is nothing left to upgrade to.
  up_bt_->visible = lv != topLevel();
}

void ShiJiaKuangShan::drawLevel(long long lv) {
  // The row is kept because the wage steps, the totals and the next upgrade all read it later.
  level_ = levelRow(lv);
  const std::string wages = rt::jstr(level_, "worker_coin");
  minWage_ = std::max(0LL, rt::fieldInt(wages, "_", 0));
  // A range that is not "min_max" leaves no step to take.
  maxWage_ = std::max(minWage_, rt::fieldInt(wages, "_", 1));
  // A `worker_coin` of "2000_8000" gives a wage from 2000 to 8000, starting at 2000.
  wage_ = minWage_;
  const long long employ = rt::jint(level_, "employ_num");
  auto text = [this](const std::string& n, const std::string& t) { rt::child<rt::TextField>(mc_.get(), n)->setText(t); };
  text("lv_txt", std::to_string(lv) + "级矿山");
  text("award_txt", rt::jstr(level_, "boss_award") + "/天");
  text("task_mc/pre_num", std::to_string(employ) + "位");
  // Both totals are for the whole crew: 5 workers with a `pre_num` of 3 show "+15颗", and at a wage
  // of 2000 they cost 10000.
  text("task_mc/award_txt", "+" + std::to_string(employ * rt::jint(level_, "pre_num")) + "颗");
  text("task_mc/money_txt", std::to_string(wage_));
  text("task_mc/all_money_txt", std::to_string(employ * wage_));
}

// ---------- opening and upgrading ----------

void ShiJiaKuangShan::clickUp() {
  // The button's frame is the state: 1 offers the opening, 2 the upgrade. MineInit and MineCreate
  // must therefore keep it right.
  if (up_bt_->currentFrame() == 1) {
    const rt::Json& first = levelRow(1);
    // Noted now because the reply handler is not given the price; a later question replaces it.
    pendingCost_ = needCoin(first);
    ask("开通矿山需要铜钱" + std::to_string(pendingCost_) + "和" + std::to_string(needPermits(first)) +
            "张“采矿许可证”，确定开通吗？",
        open_.guard([this] {
          HttpQQ::toRequest(HttpQQ::MineCreate, open_.guard([this](const rt::Json&) { MineCreate(); }));
        }));
    return;
  }
  const rt::Json& next = levelRow(rt::jint(level_, "lv") + 1);
  // Needed although MineInit hides the button at the top, because MineUp raises the level without
  // touching the button.
  if (next.empty()) return say("矿山已是最高等级");
  pendingCost_ = needCoin(next);
  ask("升级矿山需要" + std::to_string(needPermits(next)) + "张“采矿许可证”与铜钱" + std::to_string(pendingCost_) +
          "，确定升级吗？",
      open_.guard([this] {
        HttpQQ::toRequest(HttpQQ::MineUp, open_.guard([this](const rt::Json& d) { MineUp(d); }));
      }));
}

void ShiJiaKuangShan::payPending() {
  // Booked once: a second reply for the same question subtracts nothing more.
  if (pendingCost_ == 0) return;
  const long long cost = pendingCost_;
  // Zeroed before the booking, so the cost is already gone when the purse starts its work.
  pendingCost_ = 0;
  SignedIn::purse("ShiJiaKuangShan::payPending").book(Purse::Currency::Coin, -cost);
}

void ShiJiaKuangShan::MineCreate() {
  payPending();
  say("恭喜，官府批准了您的矿山开采，现在您可以发布任务了哦！");
  // Sets up level 1 and the hiring state by hand, as MineInit would, without another request.
  drawLevel(1);
  up_bt_->gotoAndStop(2);
  task_mc_->visible = true;
  pople_list_->visible = false;
}

void ShiJiaKuangShan::MineUp(const rt::Json& d) {
  // Only the coin and the level figures change here; a running task keeps its panel and its
  // countdown.
  payPending();
  say("恭喜，您的矿山升级了，每日可获得更多玄晶产出，也有机会获得更珍稀的副产品！");
  // A reply without its level has raised the mine to the level asked for.
  drawLevel(rt::jget(d, "lv").is_null() ? rt::jint(level_, "lv") + 1 : rt::jint(d, "lv"));
}

// ---------- hiring ----------

void ShiJiaKuangShan::clickWage(long long step) {
  if (step < 0 && wage_ <= minWage_) return;
  if (step > 0 && wage_ >= maxWage_) return;
  // The last step may be shorter: from 7500 with a maximum of 8000 a step up gives 8000, and the
  // next step down 7000. The clamp needs a minimum no greater than the maximum, which drawLevel
  // ensures.
  wage_ = std::clamp(wage_ + step, minWage_, maxWage_);
  rt::child<rt::TextField>(task_mc_, "money_txt")->setText(std::to_string(wage_));
  rt::child<rt::TextField>(task_mc_, "all_money_txt")->setText(std::to_string(rt::jint(level_, "employ_num") * wage_));
}

void ShiJiaKuangShan::clickPost() {
  ask("招工任务一旦发布，不可取消哦，确定吗？", open_.guard([this] {
        // The wage is read when the player confirms, not when the question appears.
        HttpQQ::toRequest(HttpQQ::MineTaskCreate, open_.guard([this](const rt::Json& d) { MineTaskCreate(d); }),
                          {{"coin", wage_}});
      }));
}

void ShiJiaKuangShan::MineTaskCreate(const rt::Json& d) {
  const long long start = rt::jint(d, "stime"), end = rt::jint(d, "etime");
  // A reply without a usable span, such as missing times read as 0 and 0, starts nothing and
  // leaves the hiring panel in place.
  if (end <= start) return;
  say("矿山任务发布成功");
  no_txt_->visible = true;
  task_mc_->visible = false;
  pople_list_->visible = true;
  // Both times come from the server, so the player's clock does not matter: 1000 to 4600 counts
  // 3600 seconds.
  countdown_ = end - start;
  showCountdown();
  // Empties the list, which may still hold the workers of the task before.
  list_->ceartBox(rt::Json::array(), kRowPitch);
  timer_->start();
}

void ShiJiaKuangShan::showCountdown() {
  rt::child<rt::TextField>(pople_list_, "time_txt")->setText(GameGlobals::returnTime(countdown_));
}

void ShiJiaKuangShan::onTick() {
  // The tick that takes 1 to 0 still shows the zero; the reload comes with the following tick, one
  // second later.
  if (countdown_ > 0) {
    --countdown_;
    showCountdown();
    return;
  }
  // Stopped before the request, or every further tick would send another until the reply arrived.
  // MineInit starts it again if time is left.
  timer_->stop();
  loadMineInit(true);
}

// ---------- collecting ----------

void ShiJiaKuangShan::clickCollect() {
  HttpQQ::toRequest(HttpQQ::MineBossAward, open_.guard([this](const rt::Json& d) { MineBossAward(d); }));
}

void ShiJiaKuangShan::MineBossAward(const rt::Json& d) {
  // The server's empty list is no award: nothing to show.
  if (d.is_object()) HuoDeWuPing::getInstance().show(*GameGlobals::top, "获得矿山固定收益", AwardRecord::fromJson(d));
  // The amount waiting goes to 0 with any reply, also when there was no award to show.
  rt::child<rt::TextField>(mc_.get(), "get_award_txt")->setText("0");
}

// ---------- punishing ----------

void ShiJiaKuangShan::openPunish(const rt::Json& worker) {
  // The worker is kept because both the request and the sentence told after the reply need it.
  worker_ = worker;
  // Drops the buttons wired for an earlier worker, so that one click sends one punishment.
  punish_.clear();
  action_mc_->visible = true;
  rt::child<rt::TextField>(action_mc_, "box/txt")->setText(rt::jstr(worker, "name") + "逃跑时被抓，听候发落：");
  for (int k = 1; k <= kChoices; ++k) {
    ScreenKit::wireSilent(punish_, *rt::child<rt::Sprite>(action_mc_, "box/s_" + std::to_string(k)), [this, k] {
      // Buttons `s_1` to `s_5` send 0 to 4, the numbers punishment() tells apart. The reply is
      // guarded by `open_`, so closing the box in the meantime does not lose it.
      HttpQQ::toRequest(HttpQQ::MineTaskPunish, open_.guard([this](const rt::Json& d) { MineTaskPunish(d); }),
                         {{"tid", rt::jstr(worker_, "uidk")}, {"t", k - 1}});
    });
  }
}

void ShiJiaKuangShan::MineTaskPunish(const rt::Json& d) {
  // The sentence follows the choice the reply names, not the button pressed; an unknown choice
  // says nothing, but the box still closes.
  const std::string told = punishment(rt::jstr(d, "t"), rt::jstr(worker_, "name"), rt::jget(d, "info"));
  if (!told.empty()) say(told);
  closePunish();
}

void ShiJiaKuangShan::closePunish() {
  action_mc_->visible = false;
  punish_.clear();
  // Fetches the mine again to bring the worker list up to date, also when the box was closed
  // without a punishment.
  loadMineInit();
}
