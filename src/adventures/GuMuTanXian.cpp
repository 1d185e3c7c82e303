/*
 * Plays a tomb descent: a door tap or a token sends a move request, and the state in the reply
 * picks the way-open, obstacle or trap scene. Those handlers compare the reply's step count with
 * the held one, which is overwritten after they return. The counts live in members and are copied
 * into text fields, so the panels can be redrawn after a fight, a loss or a sweep. show wires the
 * controls into a scope that close empties, so the buttons work between those two calls.
 */
#include "adventures/GuMuTanXian.h"

#include <algorithm>
#include <vector>

#include "core/DianJiBangZhu.h"
#include "core/DuiHua.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "events/PiKi.h"
#include "events/SaoDangJiangLi.h"
#include "gdata/Bag.h"
#include "gdata/LocalData.h"
#include "gevent/GameEvent.h"
#include "inventory/HuoDeWuPing.h"
#include "inventory/ShiYongDaoJu.h"
#include "platform/Tween.h"
#include "utils/GameGlobals.h"
#include "utils/GameSound.h"

using rt::Json;

const char* GuMuTanXian::kStartText = "黑暗的墓穴到处充满了危险,请时刻注意你的脚下！";
const char* GuMuTanXian::kSurvivedSuffix = ",化身符灵光一闪,化解了此次伤害";
const char* GuMuTanXian::kDeathText = "十年生死两茫茫,\n千里孤坟无处话凄凉...\n\n请少侠重新来过！";
const char* GuMuTanXian::kTorchOutText = "火把已燃尽,先出去再从长计议!";

namespace {
// The index is the server's tool id. The first five line up with the entries of kCleared, while
// the sixth, 化身, has no clearing line, which is why blocked accepts ids below 5 and ExploreMove
// accepts ids below 6.
const char* const kTools[GuMuTanXian::kTools] = {"铁锹", "钥匙", "纸符", "绳索", "木棍", "化身"};
const char* const kEmpty[5] = {"这是一间空荡荡的墓室，除了厚厚的灰尘什么也没有。",
                               "墓室里一片狼藉，看来早有盗墓贼光顾过了。",
                               "这间墓室收拾得整整齐齐，倒像是有人住过一般。",
                               "前方隐隐透出一丝微光，不知是福是祸。",
                               "你仔仔细细搜了一遍，没有发现任何值钱的东西。"};
// Indexed by the reply's obs. Entry i is the obstacle that kCleared[i] describes as overcome, so
// the two tables must keep the same order.
const char* const kObstacle[5] = {"前方的墓道塌方了，碎石堵住了去路。", "一扇厚重的石门紧紧关闭着。",
                                  "一堵鬼打墙挡在面前，怎么也绕不过去。", "一条暗河横在面前，水流湍急。",
                                  "一块巨石挡住了去路，纹丝不动。"};
const char* const kCleared[5] = {"你用铁锹挖开了塌方的墓道。", "你用钥匙打开了紧闭的石门。",
                                 "你点燃纸符，鬼打墙顿时烟消云散。", "你抛出绳索，顺着绳子渡过了暗河。",
                                 "你用木棍撬动巨石，把它挪到了一边。"};
const char* const kTrap[5] = {"你触动了机关，一阵乱箭迎面射来", "你被什么东西蛰了一下，顿时头晕目眩",
                              "一股毒气从墙缝里喷涌而出", "黑暗中有人在你背后重重一击", "脚下一空，你跌进了陷阱"};

// The frames of bg each animation plays from, by door 1, 2 and 3.
const int kAdvanceBg[3] = {2, 51, 101};
const int kBlockedBg[3] = {151, 191, 241};
const int kTrapBg[3] = {291, 346, 401};

// A uniform pick from 0 to n - 1. With n = 5, a random value of 0.99 gives 4.95 and so 4; the
// clamp keeps a value of exactly 1.0 from giving 5, one past the table.
int draw(int n) {
  const int i = static_cast<int>(rt::Runtime::get().random() * n);
  return std::clamp(i, 0, n - 1);
}
// Tests for null and not for zero, so a tool id of 0, the 铁锹, still counts as present.
bool has(const Json& obj, const char* key) { return !rt::jget(obj, key).is_null(); }
std::string floorText(long long n) { return GameGlobals::returnDX(static_cast<double>(n)) + "层"; }
void sound(const char* s) { GameSound::playOnceSound(s, 0.5); }
}  // namespace

// Inside the member the bare kTools is the class's count, so the leading :: is needed to reach the
// name table of this file.
std::string GuMuTanXian::toolName(long long id) { return id >= 0 && id < kTools ? ::kTools[id] : ""; }

// The constructor is private, which std::make_shared could not call, hence the plain new.
std::shared_ptr<GuMuTanXian> GuMuTanXian::create() {
  auto s = std::shared_ptr<GuMuTanXian>(new GuMuTanXian());
  s->name = "GuMuTanXian";
  s->build();
  return s;
}

// Looks the children up once and keeps raw pointers to them; mc_ holds the symbol they belong to
// and has to stay alive as long as they are used.
void GuMuTanXian::build() {
  mc_ = LoadSwf::Instance().getSwfElement("HSTX_MC");
  addChild(mc_);
  rt::Sprite* mc = mc_.get();
  startMc_ = rt::child<rt::Sprite>(mc, "startMc");
  continueMc_ = rt::child<rt::Sprite>(mc, "continueMc");
  overMc_ = rt::child<rt::Sprite>(mc, "overMc");
  play_ = rt::child<rt::Sprite>(mc, "playExport");
  for (int i = 0; i < 3; ++i) doors_[i] = rt::child<rt::Sprite>(play_, "bt" + std::to_string(i + 1));
  moJin_bt_ = rt::child<rt::Sprite>(play_, "moJin_bt");
  bg_ = rt::child<rt::MovieClip>(play_, "bg");
  huo_ = rt::child<rt::MovieClip>(play_, "huo");
  num_txt_ = rt::child<rt::TextField>(play_, "num_txt");
  yes_txt_ = rt::child<rt::TextField>(play_, "yes_txt");
  life_txt_ = rt::child<rt::TextField>(play_, "life_txt");
  no_txt_ = rt::child<rt::TextField>(play_, "no_txt");
  for (int i = 0; i < kTools; ++i) too_txt_[i] = rt::child<rt::TextField>(play_, "tools/too_txt" + std::to_string(i));
  txtMc_ = rt::child<rt::Sprite>(play_, "txtMc");
  line_txt_ = rt::child<rt::TextField>(txtMc_, "txt");
  gj_ = rt::child<rt::Sprite>(txtMc_, "gj_mc");
  gj_num_txt_ = rt::child<rt::TextField>(gj_, "num_txt");
  gj_clip_ = rt::child<rt::MovieClip>(gj_, "gj_mc");
  get_tool_ = rt::child<rt::MovieClip>(play_, "get_tool");
  tool_mc_ = rt::child<rt::MovieClip>(get_tool_, "mcc/tool_mc");
  tool_txt_ = rt::child<rt::TextField>(get_tool_, "mcc/tool_txt");
  loseMc_ = rt::child<rt::Sprite>(mc, "loseMc");
  lose_txt_ = rt::child<rt::TextField>(loseMc_, "txt");
  pkMc_ = rt::child<rt::MovieClip>(mc, "pkMc");
  pk_bt_ = rt::child<rt::Sprite>(pkMc_, "pk_bt");
  time_txt_ = rt::child<rt::TextField>(pk_bt_, "time_txt");
  // The resting heights are taken here, before a slide has moved either clip. slideLine and
  // showLose start from them each time, so an interrupted slide cannot shift the next one.
  txtY_ = txtMc_->y;
  loseY_ = loseMc_->y;
  for (rt::Sprite* p : {continueMc_, overMc_, play_, txtMc_, loseMc_}) p->visible = false;
  pkMc_->visible = false;
  get_tool_->visible = false;
}

// ===================== opening and leaving =====================

void GuMuTanXian::show() {
  // Clearing first matters when show runs twice without a close between: wire adds its listeners
  // afresh, and leftovers would make one tap act twice.
  open_.clear();
  wait_.clear();
  shown_ = true;
  GameGlobals::isString = false;
  // Stays false until the ExploreInfo reply lands, and clickStart refuses to begin a run while it
  // is false.
  open_flag_ = false;
  runStarted_ = false;
  countdown_ = 0;
  fight_ = Json();
  fightAward_ = Json();
  // A re-entry starts from the start panel whatever the last visit left showing.
  for (rt::Sprite* p : {overMc_, play_, loseMc_}) p->visible = false;
  pkMc_->visible = false;
  wire();
  startMc_->visible = true;
  continueMc_->visible = false;
  // The guard ties the reply to this opening, so one that arrives after close, or after another
  // show, does not write into the scene.
  HttpQQ::toRequest(HttpQQ::ExploreInfo, open_.guard([this](const Json& d) { ExploreInfo(d); }));
  if (rt::jbool(SignedIn::record(), "isFirstExport")) {
    SignedIn::store("GuMuTanXian::show").setFristExport();
    if (GameGlobals::top) {
      // Any stored value other than 2 is passed on as 1.
      const int sex = rt::jint(rt::jget(SignedIn::record(), "playerInfo"), "sex") == 2 ? 2 : 1;
      DuiHua::getInstance().show(*GameGlobals::top,
                                 std::vector<DialogueLine>{
                                     {"right", 1, sex, "听说后山深处有一座古墓，墓中机关重重，却也藏着不少宝贝。"},
                                     {"right", 1, sex, "每一层有三扇门，火把燃尽之前要走到下一层的入口。"},
                                     {"right", 1, sex, "带上铁锹、钥匙这些工具，遇到拦路的东西才能过得去。"},
                                 });
    }
  }
}

// Has to follow open_.clear() in show, since the listeners and the timer belong to that scope. The
// start and continue panels name their buttons alike, so one loop serves both.
void GuMuTanXian::wire() {
  fightTimer_ = rt::Timer::create(1000);
  open_.own(fightTimer_);
  open_.listen(*fightTimer_, rt::Event::TIMER, [this](rt::Event&) { tick(); });
  for (rt::Sprite* panel : {startMc_, continueMc_}) {
    ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(panel, "start_bt"), [this] { clickStart(); });
    ScreenKit::wireClick(open_, *rt::child<rt::Sprite>(panel, "help_bt"),
                         [] { DianJiBangZhu::getInstance().show(*GameGlobals::top, kHelpPage); });
    ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(panel, "sweep_bt"), [this] { clickSweep(); });
    ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(panel, "back"), [this] { clickBack(); });
  }
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(overMc_, "back"), [this] { clickBack(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(overMc_, "over_bt"), [this] { clickBack(); });
  for (int i = 0; i < 3; ++i) ScreenKit::wireSilent(open_, *doors_[i], [this, i] { clickDoor(i + 1); });
  ScreenKit::wireSilent(open_, *moJin_bt_, [this] { clickMoJin(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(loseMc_, "re_bt"), [this] { clickReplay(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(loseMc_, "out_bt"), [this] { clickOut(); });
  ScreenKit::wireSilent(open_, *pk_bt_, [this] { startFight(); });
}

void GuMuTanXian::close() {
  open_.clear();
  wait_.clear();
  fightTimer_.reset();
  shown_ = false;
  GameGlobals::isString = true;
  // The user's data is reloaded when a run was begun during this visit; looking at the panels and
  // leaving costs no reload.
  if (runStarted_) SignedIn::shell("GuMuTanXian::close").loadUserEvent();
}

// Asks for the change of scene and nothing more: the timers and listeners end in close, not here.
void GuMuTanXian::clickBack() {
  GameEvent e(GameEvent::GO_TO_Mountain);
  dispatchEvent(e);
}

// ===================== the floor's state =====================

void GuMuTanXian::writeFloor() {
  const std::string f = floorText(no_), best = floorText(explore_max_no_);
  no_txt_->setText(f);
  for (rt::Sprite* panel : {startMc_, continueMc_}) {
    rt::child<rt::TextField>(panel, "ceng_txt")->setText(f);
    rt::child<rt::TextField>(panel, "max_ceng_txt")->setText(best);
    rt::child<rt::TextField>(panel, "int_txt")->setText(std::to_string(num_) + "次");
  }
}

// Entries past the sixth are ignored, and a list shorter than six leaves the remaining fields as
// they were.
void GuMuTanXian::writeTools(const Json& tools) {
  const Json& list = rt::jarr(tools);
  for (size_t i = 0; i < list.size() && i < static_cast<size_t>(kTools); ++i)
    too_txt_[i]->setText(std::to_string(rt::jint(list[i])));
}

// The goal grows with the floor: one success on floor 2 reads "1/5". It uses no_, so the floor has
// to be set before this is called.
void GuMuTanXian::writeGoal(long long succ) {
  yes_txt_->setText(std::to_string(succ) + "/" + std::to_string(3 + no_));
}

void GuMuTanXian::showPanelAfter() {
  const bool over = no_ == max_no_;
  overMc_->visible = over;
  continueMc_->visible = !over;
  startMc_->visible = false;
}

void GuMuTanXian::ExploreInfo(const Json& data) {
  const Json& info = rt::jobj(data, "ExploreInfo");
  open_flag_ = true;
  max_no_ = static_cast<int>(rt::jint(info, "max_no"));
  explore_max_no_ = static_cast<int>(rt::jint(info, "explore_max_no"));
  if (rt::jget(info, "tool").is_array()) writeTools(rt::jget(info, "tool"));
  left_step_ = rt::jint(info, "left_step");
  num_txt_->setText(std::to_string(left_step_));
  no_ = static_cast<int>(rt::jint(info, "no"));
  writeGoal(rt::jint(info, "succ_step"));
  // The reply counts the life in use and the scene shows the spares: a life of 3 shows 2, and a
  // life of 1 shows 0, which means the next trap ends the run.
  life_ = rt::jint(info, "life") - 1;
  life_txt_->setText(std::to_string(life_));
  num_ = rt::jint(info, "num");
  writeFloor();
  for (rt::Sprite* p : {txtMc_, startMc_, continueMc_, loseMc_, play_}) p->visible = false;
  huo_->visible = true;
  showButtons(true);
  // A floor above the first, or any step already taken, means a descent is under way, so the
  // continue or over panel is shown in place of the start panel.
  if (no_ > 1 || rt::jint(info, "total_step") > 0) {
    showPanelAfter();
  } else {
    startMc_->visible = true;
    overMc_->visible = false;
  }
}

// ===================== a run =====================

void GuMuTanXian::clickStart() {
  if (!open_flag_) {
    TiShi::getInstance().show("古墓探险时间暂时为开放，开放时间为00:05到23:55", true, false);
    return;
  }
  if (num_ <= 0) {
    // Two scopes are at work: the confirmation dies with this opening, but once the request is
    // sent its reply is held by replies_, which neither show nor close clears.
    TiShi::getInstance().show("探险次数用完，使用摸金令可以增加5次，确定使用吗", true, true, open_.guard([this] {
      HttpQQ::toRequest(HttpQQ::UseSundries, replies_.guard([this](const Json&) { UseSundries(); }), {{"id", kToken}});
    }));
    return;
  }
  runStarted_ = true;
  yes_txt_->visible = true;
  startMc_->visible = false;
  continueMc_->visible = false;
  play_->visible = true;
  play_->alpha = 0;
  rt::tween(play_->ptr()).alpha(1).in(open_).over(1);
  // Forgets the previous run's last line, so that an obstacle met first writes its own text and
  // does not pass for a repeat.
  last_ = Line::None;
  showButtons(true);
  sound("sound_kstx");
  narrate(Line::Start, kStartText);
}

// The bag is charged before the check on shown_, because the token is spent even if the player has
// left the tomb meanwhile.
void GuMuTanXian::UseSundries() {
  SignedIn::bag("GuMuTanXian::UseSundries").changeItem(kToken, -1);
  // A tomb entered again reads its tries from the server.
  if (!shown_) return;
  TiShi::getInstance().show("使用摸金令成功,增加5次!", true, false);
  num_ = 5;
  writeFloor();
}

// The number is kept for playBg, which runs when the reply arrives. The last step's line, tool
// badge and found-tool clip are put away at once, so they do not linger into the next step.
void GuMuTanXian::clickDoor(int door) {
  HttpQQ::toRequest(HttpQQ::ExploreMove, open_.guard([this](const Json& d) { ExploreMove(d); }), {{"id", door}});
  door_ = door;
  txtMc_->visible = false;
  gj_->visible = false;
  get_tool_->visible = false;
  get_tool_->gotoAndStop(1);
}

// Shares its reply handler with the doors but leaves door_ alone, so the background plays for the
// door chosen last.
void GuMuTanXian::clickMoJin() {
  TiShi::getInstance().show("使用一个摸金令可以瞬间移到下一层入口哦，确定使用吗？", true, true, open_.guard([this] {
    HttpQQ::toRequest(HttpQQ::ExploreMove, open_.guard([this](const Json& d) { ExploreMove(d); }), {{"mjl", 1}});
  }));
}

void GuMuTanXian::showButtons(bool on) {
  for (rt::Sprite* b : doors_) b->visible = on;
  moJin_bt_->visible = on;
}

// The door selects the start frame: advancing through door 2 plays from 51. With no door chosen
// yet, as when a token is the first move, the third entry is used.
void GuMuTanXian::playBg(const int base[3]) { bg_->gotoAndPlay(base[door_ >= 1 && door_ <= 3 ? door_ - 1 : 2]); }

// The buttons return after the same delay narrate uses, so the next door can be chosen about when
// the line for this one appears.
void GuMuTanXian::torchBurns() {
  huo_->gotoAndPlay(2);
  showButtons(false);
  open_.delay(kStepMs, [this] { showButtons(true); });
}

// Unlike torchBurns this schedules no return of the buttons; clickReplay brings them and the flame
// back. The 0 is written to the text field alone, and left_step_ is not touched here.
void GuMuTanXian::torchOut(double loseMs) {
  huo_->visible = false;
  num_txt_->setText("0");
  showButtons(false);
  open_.delay(loseMs, [this] { showLose(kTorchOutText); });
}

void GuMuTanXian::ExploreMove(const Json& data) {
  // A reply with no state is taken as having no tries left, and nothing on the scene is changed by
  // it.
  if (!has(data, "state")) {
    TiShi::getInstance().show("探险次数不足", true, false);
    return;
  }
  // The -1 stands for no tool found, because 0 is a real id. The clip's frames count from 1, hence
  // the added 1 below.
  const long long getTool = has(data, "getTool") ? rt::jint(data, "getTool") : -1;
  if (getTool >= 0 && getTool < kTools) {
    tool_mc_->gotoAndStop(static_cast<int>(getTool) + 1);
    tool_txt_->setText("获得" + toolName(getTool));
    get_tool_->visible = true;
    get_tool_->gotoAndPlay(2);
  }
  const Json& reward = rt::jget(data, "award");
  const Json& pk = rt::jget(data, "pk");
  // A find is an award with no fight due.
  if (reward.is_object() && rt::jget(pk, "pk").is_null()) award(reward, false, "人品爆发，在古墓的一角捡到了:");

  // A reply without its floor state keeps the counts; the step only burns the torch.
  const Json& info = rt::jget(data, "ExploreInfo");
  const bool known = info.is_object();
  const long long newLeft = known ? rt::jint(info, "left_step") : left_step_;
  // The handlers read left_step_ as it was before this move, so it must not be updated until the
  // switch is done.
  switch (rt::jint(data, "state")) {
    case 1: advance(data, known, newLeft); break;
    case 2: blocked(data, info, known, newLeft); break;
    case 3: trap(info, known, newLeft); break;
    default: break;
  }
  if (!known) return;
  num_ = rt::jint(info, "num");
  // Stored after the switch, also when a torch has gone out or a fight has begun: the field may
  // show 0 for now, but clickReplay and fightClosed later write this new count.
  left_step_ = newLeft;
  const long long succ = rt::jint(info, "succ_step");
  writeGoal(succ);
  writeTools(rt::jget(info, "tool"));
  if (succ > 0) life_txt_->setText(std::to_string(life_));
}

// A count that did not fall means the floor's steps are over. Held 8 and reply 7 burns one step
// and shows 7; held 1 and reply 8 is either a fight, if the reply carries one, or the torch going
// out.
void GuMuTanXian::advance(const Json& data, bool known, long long newLeft) {
  sound("sound_yd");
  playBg(kAdvanceBg);
  if (known && newLeft >= left_step_) {
    if (rt::jget(rt::jget(data, "pk"), "pk").is_null()) {
      torchOut(kAdvanceLoseMs);
      narrate(Line::Empty, kEmpty[draw(5)]);
    } else {
      beginFight(data);
    }
    return;
  }
  torchBurns();
  narrate(Line::Empty, kEmpty[draw(5)]);
  if (known) num_txt_->setText(std::to_string(newLeft));
}

// With a usable tool the obstacle gives way and the advance animation plays; without one the
// blocked animation plays and the obstacle is named. In both cases a count above the held one,
// such as 8 after 1, puts the torch out.
void GuMuTanXian::blocked(const Json& data, const Json& info, bool known, long long newLeft) {
  open_.delay(kBlockedSoundMs, [] { sound("sound_ydsb"); });
  const long long useTool = has(data, "useTool") ? rt::jint(data, "useTool") : -1;
  if (useTool >= 0 && useTool < 5) {
    playBg(kAdvanceBg);
    // A fight takes over the whole step: the return skips the clearing line and the torch, whose
    // delayed return of the buttons would put the doors back under the countdown.
    if (!rt::jget(rt::jget(data, "pk"), "pk").is_null()) {
      beginFight(data);
      return;
    }
    narrate(Line::Cleared, kCleared[useTool], useTool);
    if (known) num_txt_->setText(std::to_string(newLeft));
    if (known && newLeft > left_step_) torchOut(kBlockedLoseMs);
    else torchBurns();
    return;
  }
  playBg(kBlockedBg);
  const long long obs = rt::jint(info, "obs");
  if (has(info, "obs") && obs >= 0 && obs < 5) narrate(Line::Obstacle, kObstacle[obs]);
  if (known && newLeft > left_step_) {
    torchOut(kBlockedLoseMs);
  } else {
    torchBurns();
    if (known) num_txt_->setText(std::to_string(newLeft));
  }
}

// life_ is tested as it stood before this trap. With one spare, a reply life of 1 leaves 0 and the
// player survives; the next trap finds 0 and leads to the lose panel.
void GuMuTanXian::trap(const Json& info, bool known, long long newLeft) {
  open_.delay(kTrapSoundMs, [] { sound("sound_ydsw"); });
  playBg(kTrapBg);
  if (life_ <= 0) {
    huo_->visible = false;
    num_txt_->setText("0");
    showButtons(false);
    narrate(Line::Trap, kTrap[draw(5)]);
    open_.delay(kAdvanceLoseMs, [this] { showLose(kDeathText); });
    return;
  }
  if (known) {
    life_ = rt::jint(info, "life") - 1;
    life_txt_->setText(std::to_string(life_));
    num_txt_->setText(std::to_string(newLeft));
  }
  narrate(Line::Survived, std::string(kTrap[draw(5)]) + kSurvivedSuffix);
  torchBurns();
}

// ===================== narration =====================

void GuMuTanXian::narrate(Line kind, const std::string& text, long long toolBadge) {
  open_.delay(kStepMs, [this, kind, text, toolBadge] {
    // Compared when the delay ends, not when the line is queued, so last_ is the line actually
    // shown last. Two obstacles in a row keep the first text even if the second one differs.
    const bool again = kind == Line::Obstacle && last_ == Line::Obstacle;
    if (!again) line_txt_->setText(text);
    last_ = kind;
    gj_->visible = toolBadge >= 0;
    if (toolBadge >= 0) {
      // Tool ids start at 0 and frames at 1, so the 绳索, id 3, stands on frame 4.
      gj_clip_->gotoAndStop(static_cast<int>(toolBadge) + 1);
      gj_num_txt_->setText("-1");
    }
    slideLine();
  });
}

// Position and alpha are set outright before the tween, so the line starts 20 units low and half
// faded even if the previous slide has not finished.
void GuMuTanXian::slideLine() {
  txtMc_->visible = true;
  txtMc_->y = txtY_ + 20;
  txtMc_->alpha = 0.5;
  rt::tween(txtMc_->ptr()).y(txtY_).alpha(1).in(open_).over(1);
}

// ===================== the fight =====================

void GuMuTanXian::beginFight(const Json& data) {
  showButtons(false);
  fight_ = rt::jget(data, "pk");
  fightAward_ = rt::jget(data, "award");
  const Json& info = rt::jget(data, "ExploreInfo");
  no_ = static_cast<int>(rt::jint(info, "no"));
  explore_max_no_ = static_cast<int>(rt::jint(data, "explore_max_no"));
  yes_txt_->visible = false;
  sound("sound_dr");
  pkMc_->visible = true;
  pkMc_->gotoAndPlay(2);
  countdown_ = kCountdown;
  time_txt_->setText(std::to_string(countdown_));
  // The reset comes before the start so that a countdown from an earlier fight leaves nothing
  // behind.
  fightTimer_->reset();
  fightTimer_->start();
}

// The text starts at 5 and the fifth tick reaches 0, so an untouched countdown opens the fight
// after about five seconds.
void GuMuTanXian::tick() {
  if (countdown_ > 0) --countdown_;
  time_txt_->setText(std::to_string(countdown_));
  if (countdown_ <= 0) startFight();
}

// Reached both from the button and from the last tick. The record is moved out and fight_ set to
// null, so a second call finds no object and returns without opening the replay again.
void GuMuTanXian::startFight() {
  if (fightTimer_) fightTimer_->stop();
  if (!fight_.is_object()) return;
  Json record = std::move(fight_);
  fight_ = Json();
  wait_.clear();
  // The listener is added before the replay is shown, so its close cannot be missed, and it
  // removes itself on the first close.
  wait_.listen(PiKi::getInstance(), GameEvent::CLOSE, [this](rt::Event&) {
    wait_.clear();
    fightClosed();
  });
  PiKi::getInstance().show(*GameGlobals::top, Json{{"info", record}});
}

// The counts shown here were stored by ExploreMove while the countdown was starting. The run ends
// on the continue or over panel, and the award is shown last so that it comes up over a scene
// already redrawn.
void GuMuTanXian::fightClosed() {
  pkMc_->visible = false;
  life_txt_->setText(std::to_string(life_));
  num_txt_->setText(std::to_string(left_step_));
  writeFloor();
  showPanelAfter();
  play_->visible = false;
  if (fightAward_.is_object()) {
    // The award is taken out of the member before it is shown, so it cannot be announced a second
    // time.
    Json a = std::move(fightAward_);
    fightAward_ = Json();
    award(a, true, "打败了黑衣人获得" + rt::jstr(a, "point") + "点历练值,并从他手中抢到了:");
  }
}

// The popup's entry by the first kind the award carries; a find knows neither meridian
// pages nor training points.
void GuMuTanXian::award(const Json& a, bool fight, const std::string& title) {
  AwardRecord r;
  std::string text = title;
  if (has(a, "coin")) {
    r = {"coin", "", rt::jint(a, "coin")};
  } else if (has(a, "fragment_id")) {
    r = {"skill_fragment", rt::jstr(a, "fragment_id"), rt::jint(a, "fragment_num")};
  } else if (has(a, "skillId") && rt::jint(a, "able_up") == 0) {
    r = {"w_exp", "", rt::jint(a, "w_exp")};
    text = "领悟武学失败，获得修为";
  } else if (has(a, "skillId")) {
    // A level that is missing or 0 is shown as 1.
    r = {"skill", rt::jstr(a, "skillId"), std::max(1LL, rt::jint(a, "skillLv"))};
  } else if (fight && has(a, "m_id")) {
    r = {"meridians_fragments", rt::jstr(a, "m_id"), rt::jint(a, "m_num")};
  } else if (has(a, "item_id")) {
    r = {"item", rt::jstr(a, "item_id"), rt::jint(a, "item_num")};
  } else {
    // An award of none of these kinds opens no popup.
    return;
  }
  if (GameGlobals::top) HuoDeWuPing::getInstance().show(*GameGlobals::top, text, r);
}

// ===================== the lose panel =====================

void GuMuTanXian::showLose(const std::string& text) {
  // Mirrors slideLine from the other side: the panel drops in from 20 units above its resting
  // height and fades from nothing.
  lose_txt_->setText(text);
  loseMc_->visible = true;
  loseMc_->y = loseY_ - 20;
  loseMc_->alpha = 0;
  rt::tween(loseMc_->ptr()).y(loseY_).alpha(1).in(open_).over(1);
}

// Sends no request: the counts that came with the losing move are already held, so they are
// written back over the zeros and the player continues from the panel.
void GuMuTanXian::clickReplay() {
  sound("sound_kstx");
  fight_ = Json();
  fightAward_ = Json();
  for (rt::Sprite* p : {loseMc_, txtMc_, play_}) p->visible = false;
  continueMc_->visible = true;
  huo_->visible = true;
  num_txt_->setText(std::to_string(left_step_));
  life_txt_->setText(std::to_string(life_));
  writeFloor();
  showButtons(true);
}

void GuMuTanXian::clickOut() {
  sound("sound_dj1");
  loseMc_->visible = false;
  clickBack();
}

// ===================== the sweep =====================

void GuMuTanXian::clickSweep() {
  // A sweep leads up to the best floor reached, so with a best of 6 it is open on floor 5 and
  // refused on floor 6.
  if (no_ >= explore_max_no_) {
    TiShi::getInstance().show("已在历史最高层不能进行扫荡，请先自行探险哦", true, false);
    return;
  }
  ShiYongDaoJu& dialog = ShiYongDaoJu::getInstance();
  // wait_ serves the fight replay as well as this dialog. Clearing it first keeps a dialog that
  // was dismissed earlier without a result from leaving a second listener behind.
  wait_.clear();
  wait_.on<GameEvent>(dialog, GameEvent::GAME_OVER, [this](GameEvent& e) {
    // Copied before the listener is cleared, because both plunder and the award list still read it
    // afterwards.
    const Json reply = e.data;
    wait_.clear();
    plunder(reply);
    // The sweep's awards, listed over the tomb.
    const Json& awards = rt::jarr(reply, "award");
    SaoDangJiangLi::getInstance().show(*GameGlobals::top, awards, "古墓扫荡奖励", static_cast<int>(awards.size()), 2);
  });
  dialog.show(*GameGlobals::top, 3, kToken, explore_max_no_);
}

// Rebuilds the new floor's counts here, as the reply is read for its floor alone: on floor 4 that
// gives 7 + 4 = 11 steps, a goal of "0/7" and no tools. On the last floor the over panel is shown
// and the counts are left as they are.
void GuMuTanXian::plunder(const Json& reply) {
  no_ = static_cast<int>(rt::jint(reply, "no"));
  writeFloor();
  if (no_ == max_no_) {
    overMc_->visible = true;
    startMc_->visible = false;
    continueMc_->visible = false;
    return;
  }
  for (rt::TextField* t : too_txt_) t->setText("0");
  left_step_ = 7 + no_;
  num_txt_->setText(std::to_string(left_step_));
  yes_txt_->setText("0/" + std::to_string(3 + no_));
}
