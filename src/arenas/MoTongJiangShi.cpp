/*
 * Runs a boss event whose phase comes from the server: sign-up with guardian duels, a wait, the
 * fight, then the results. SoulInfo stores each reply in data_, shows the parts that fit the phase
 * and sets the countdown; a one-second timer drives onTick, which asks again when the sign-up or
 * waiting countdown reaches 0. Duels run beside this on guardian_: fillDuel lays out both sides'
 * moves and hides the verdicts in the badges, and SoulPkBossSkill reveals and counts them.
 * Requests, tweens and delays hang on open_, so show must fill it first and close clears it.
 */
#include "arenas/MoTongJiangShi.h"

#include <algorithm>
#include <cmath>

#include "Item/ClickBox.h"
#include "Item/MoTongItem.h"
#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "gdata/LocalData.h"
#include "platform/Fields.h"
#include "utils/GameGlobals.h"
#include "utils/ReplyFields.h"

namespace {

using message_box::ask;
using message_box::say;

constexpr int kHelpPage = 24;
constexpr int kUnrevealed = 6;  // the boss picture's frame before the boss arrives
constexpr int kNarrationSteps = 10;
// The reroll request itself waits this long after the press, which leaves time for the cards to
// slide out.
constexpr double kRerollWaitMs = 5000;
// Leaves time for the badges to pop: a fifth one starts after 4 × 0.4 = 1.6 seconds and ends at
// 2.4.
constexpr double kResultWaitMs = 3000;
constexpr double kCardSlideSeconds = 0.5;
constexpr double kCardGapSeconds = 0.2;
constexpr double kBadgeGapSeconds = 0.4;
constexpr double kBadgePopSeconds = 0.8;
// The player's cards wait at this x and the guardian's at the next, so the two sides slide in from
// opposite directions.
constexpr double kMineOutX = -300;
constexpr double kTheirsOutX = 800;
constexpr double kRankPitch = 50;
const char* const kConf = "soul_conf";
const char* const kRed = "#FF0000";


// The text is escaped because it can be a player's name placed inside HTML; the colour tag is
// added around the escaped result.
std::string red(const std::string& text) {
  return std::string("<font color=\"") + kRed + "\">" + rt::escapeHtml(text) + "</font>";
}

std::string guardianName(int g) { return GameGlobals::word(GameGlobals::typeTxts, g) + "护法"; }

// Entry g (the guardian number as a key) of a by-guardian object; null when absent.
const rt::Json& byGuardian(const rt::Json& obj, int g) { return rt::jget(obj, std::to_string(g)); }

}  // namespace

MoTongJiangShi& MoTongJiangShi::getInstance() { return rt::instanceOf<MoTongJiangShi>(); }

// Returns the badge frame for one pair of moves: 1 when mine wins, 2 when it loses, 3 for a draw.
// For example, 1 against 5 gives 1, 5 against 1 gives 2, and 1 against 3 gives 3.
int MoTongJiangShi::verdict(long long mine, long long theirs) {
  // Each element beats one other and loses to another; every other pairing is a draw.
  static const long long beats[] = {0, 5, 4, 2, 1, 3};
  // This is the inverse of the table above: beats[1] is 5, so losesTo[5] is 1. A change to one
  // table needs the matching change in the other, or the same pairing would be judged differently
  // from each side.
  static const long long losesTo[] = {0, 4, 3, 5, 2, 1};
  // Keeps the index inside the tables; a move whose element is missing or unknown draws. An odd
  // value on the other side matches neither table and draws too.
  if (mine < 1 || mine > 5) return 3;
  if (theirs == beats[mine]) return 1;
  if (theirs == losesTo[mine]) return 2;
  return 3;
}

// Turns wins minus losses into the frame of the result picture. Balances 3 and 4 share frame 2,
// and each negative balance gives frame 6.
int MoTongJiangShi::resultFrame(long long balance) {
  if (balance >= 5) return 1;
  if (balance >= 3) return 2;
  if (balance == 2) return 3;
  if (balance == 1) return 4;
  if (balance == 0) return 5;
  return 6;
}

MoTongJiangShi::MoTongJiangShi() {
  name = "MoTongJiangShi";
  mc_ = LoadSwf::Instance().getSwfElement("WHZ_MC");
  auto* root = mc_.get();
  rules_ = rt::child<rt::Sprite>(root, "shuoMing_mc");
  sign_mc_ = rt::child<rt::Sprite>(root, "sign_mc");
  py_mc_ = rt::child<rt::Sprite>(sign_mc_, "py_mc");
  fight_mc_ = rt::child<rt::Sprite>(root, "fight_mc");
  pk_mc_ = rt::child<rt::Sprite>(root, "boss_pk_mc");
  result_mc_ = rt::child<rt::Sprite>(pk_mc_, "result_mc");
  rank_mc_ = rt::child<rt::Sprite>(root, "rank_mc");
  award_mc_ = rt::child<rt::Sprite>(rules_, "award_mc");
  log_txt_ = rt::child<rt::TextField>(fight_mc_, "txt");
  sign_time_txt_ = rt::child<rt::TextField>(root, "sign_time_txt");
  boss_pic_ = rt::child<rt::MovieClip>(root, "boss_mc/boss_mc");
  rules_rank_bt_ = rt::child<rt::DisplayObject>(rules_, "rank_bt");
  fight_rank_bt_ = rt::child<rt::DisplayObject>(fight_mc_, "rank_bt");
  jinRu_mc_ = rt::child<rt::DisplayObject>(rules_, "jinRu_mc");
  qc_bt_ = rt::child<rt::DisplayObject>(pk_mc_, "qc_bt");
  hz_txt_ = rt::child<rt::TextField>(pk_mc_, "hz_bt/txt");
  hz_anim_ = rt::child<rt::MovieClip>(pk_mc_, "hz_bt/mcc_mc");
  for (int i = 0; i < kMoves; ++i) {
    const std::string n = std::to_string(i);
    const size_t k = static_cast<size_t>(i);
    mine_[k].art = rt::child<rt::Sprite>(pk_mc_, "mj_" + n);
    // The home positions are taken from the artwork before any slide; fillDuel brings the cards
    // back to them.
    mine_[k].homeX = mine_[k].art->x;
    theirs_[k].art = rt::child<rt::Sprite>(pk_mc_, "bj_" + n);
    theirs_[k].homeX = theirs_[k].art->x;
    badges_[k] = rt::child<rt::MovieClip>(pk_mc_, "sf_txt_" + n);
  }
  // These four heights are the ends of later slides, so they are read before slideIn first moves
  // the clips.
  pkY_ = pk_mc_->y;
  resultY_ = result_mc_->y;
  rankY_ = rank_mc_->y;
  awardY_ = award_mc_->y;

  ScreenKit::stretchTall(*rt::child<rt::DisplayObject>(root, "bg"));
  ScreenKit::stretchTall(*rt::child<rt::DisplayObject>(rules_, "bg"));
  sign_mc_->visible = false;
  fight_mc_->visible = false;
  pk_mc_->visible = false;
  rank_mc_->visible = false;
  award_mc_->visible = false;
  for (int g = 1; g <= kGuardians; ++g) {
    auto* hf = rt::child<rt::Sprite>(py_mc_, "hf_mc" + std::to_string(g));
    rt::child<rt::TextField>(hf, "name_txt")->setText(guardianName(g));
    rt::child<rt::MovieClip>(hf, "head_mc")->gotoAndStop(g == 5 ? 2 : 1);
    // Frame 1 of this button means the guardian is still to be fought and frame 2 that the duel is
    // done. clickGuardian reads the frame back as its test.
    rt::child<rt::MovieClip>(hf, "cz_bt")->gotoAndStop(1);
  }
  hz_txt_->setText("运气");
  hz_anim_->gotoAndStop(1);
  // The price is used in the confirmation text; the request itself sends no amount.
  price_ = rt::fieldText(GameGlobals::getKeyByConf(kConf, "round_award"), "_", 5);

  rank_list_ = std::make_shared<ClickBox>("MoTongItem", 450, 300, false);
  rt::child<rt::Sprite>(rank_mc_, "mcc")->addChild(rank_list_);
  // One tick a second, so the countdowns are plain numbers of seconds lowered by 1 per tick.
  timer_ = rt::Timer::create(1000);
  addChild(mc_);
}

// ---------- opening and closing ----------

void MoTongJiangShi::show(rt::DisplayObjectContainer& parent) {
  open_.clear();
  open_.own(timer_);
  timer_->stop();
  // Both flags are normally cleared by callbacks tied to the open_ that was just cleared. Left
  // set, they would block the polling and the reroll button in the new opening.
  infoInFlight_ = false;
  rolling_ = false;
  GameGlobals::isString = false;
  parent.addChild(ptr());
  // Each opening starts on the rules page; SoulInfo takes it away once the reply says the player
  // has signed up.
  rules_->visible = true;

  auto* root = mc_.get();
  auto closer = [this] { close(); };
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(root, "back_bt"), closer);
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(root, "back_mc/back_bt"), closer);
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(rules_, "back_bt"), closer);
  ScreenKit::wireClick(open_, *rt::child<rt::Sprite>(root, "help_bt"), [this] { clickHelp(); });
  ScreenKit::wireClick(open_, *rt::child<rt::Sprite>(rules_, "help_bt"), [this] { clickHelp(); });
  ScreenKit::wireSilent(open_, *jinRu_mc_, [this] { clickSign(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(root, "boss_mc"), [this] { clickBoss(); });
  ScreenKit::wireSilent(open_, *rules_rank_bt_, [this] { clickRank(); });
  ScreenKit::wireSilent(open_, *fight_rank_bt_, [this] { clickRank(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(rules_, "award_bt"), [this] {
    award_mc_->visible = true;
    ScreenKit::slideIn(open_, *award_mc_, awardY_);
  });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(award_mc_, "back"), [this] { award_mc_->visible = false; });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(rank_mc_, "back"), [this] { rank_mc_->visible = false; });
  for (int g = 1; g <= kGuardians; ++g) {
    auto* bt = rt::child<rt::Sprite>(py_mc_, "hf_mc" + std::to_string(g) + "/cz_bt");
    ScreenKit::wireSilent(open_, *bt, [this, g] { clickGuardian(g); });
  }
  ScreenKit::wireSilent(open_, *qc_bt_, [this] { clickAttack(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(pk_mc_, "yz_bt"), [this] { clickInstantWin(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(pk_mc_, "hz_bt"), [this] { clickReroll(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(pk_mc_, "back_bt"), [this] { pk_mc_->visible = false; });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(result_mc_, "close_mc"), [this] {
    result_mc_->visible = false;
    pk_mc_->visible = false;
  });
  open_.listen(*timer_, rt::Event::TIMER, [this](rt::Event&) { onTick(); });
  sendInfo();
}

void MoTongJiangShi::close() {
  // show sets this shared flag to false, so each way out has to pass through here to set it back.
  GameGlobals::isString = true;
  timer_->stop();
  open_.clear();
  infoInFlight_ = false;
  rolling_ = false;
  removeFromParent();
}

void MoTongJiangShi::clickHelp() { DianJiBangZhu::getInstance().show(*GameGlobals::top, kHelpPage); }

void MoTongJiangShi::sendInfo() {
  // Marks a request under way so that onTick does not send another each second. Both the reply and
  // the last callback clear the mark; if it stayed set, the polling at 0 would stop.
  infoInFlight_ = true;
  HttpQQ::toRequest(
      HttpQQ::SoulInfo, open_.guard([this](const rt::Json& d) { SoulInfo(d); }), {}, "post", true, false, true,
      open_.guard([this] { infoInFlight_ = false; }));
}

// ---------- the phases ----------

rt::Json& MoTongJiangShi::roundInfo() {
  // A missing or malformed round is replaced by an empty object inside data_, so callers can read
  // and change it in place. The reference returned must not be kept across a SoulInfo, which
  // replaces data_ as a whole.
  if (!data_["roundInfo"].is_object()) data_["roundInfo"] = rt::Json::object();
  return data_["roundInfo"];
}

void MoTongJiangShi::drawCaption() {
  const rt::Json& arr = rt::jget(data_, "bossArr");
  if (!arr.is_object() || arr.size() != 1) return;  // no boss named: the caption stays
  // The single key of bossArr is the boss number and its value describes the host. The key is kept
  // as text because clickSign sends it back as boss_id.
  bossKey_ = arr.begin().key();
  hostName_ = rt::jstr(arr.begin().value(), "name");
  const long long n = rt::jint(rt::Json(bossKey_));
  const rt::Json& rows = rt::jarr(GameGlobals::config, "soul_boss");
  const rt::Json* row = nullptr;
  // Boss numbers count from 1 and config rows from 0: key "3" reads rows[2]. A number outside the
  // table leaves row null, and the caption is then emptied.
  if (n >= 1 && static_cast<size_t>(n) <= rows.size() && rows[static_cast<size_t>(n - 1)].is_object()) {
    row = &rows[static_cast<size_t>(n - 1)];
  }
  auto* caption = rt::child<rt::TextField>(mc_.get(), "boss_mc/boss_name_txt");
  if (!row) {
    bossName_.clear();
    caption->setText("");
    boss_pic_->gotoAndStop(kUnrevealed);
    return;
  }
  bossName_ = rt::jstr(*row, "name");
  caption->setText(bossName_ + "(" + GameGlobals::word(GameGlobals::typeTxts, rt::jget(*row, "type")) + ")");
  const long long img = rt::jint(*row, "img");
  // The picture stays unrevealed through the sign-up phase and appears from status 2. The upper
  // bound keeps a huge number within int before the cast.
  boss_pic_->gotoAndStop(rt::jint(data_, "status") >= 2 && img >= 1 ? static_cast<int>(std::min(img, 1000000LL))
                                                                    : kUnrevealed);
}

// Uses the names that drawCaption has stored, so SoulInfo calls that first. The flag chooses
// between wording for a boss that has arrived and one that is on its way.
void MoTongJiangShi::hostCaption(bool arrived) {
  rt::child<rt::TextField>(mc_.get(), "show_name_txt")->setText(hostName_ + "的家中");
  rt::child<rt::TextField>(rules_, "txt")
      ->setText("BOSS" + bossName_ + (arrived ? "已降临在" : "将降临在") + hostName_ + "家中");
}

void MoTongJiangShi::drawGuardians() {
  const rt::Json& done = rt::jget(roundInfo(), "t_pk");
  for (int g = 1; g <= kGuardians; ++g) {
    // t_pk is keyed by guardian number, and the presence of the key alone marks a finished duel,
    // whatever its value.
    const bool dueled = done.is_object() && done.contains(std::to_string(g));
    rt::child<rt::MovieClip>(py_mc_, "hf_mc" + std::to_string(g) + "/cz_bt")->gotoAndStop(dueled ? 2 : 1);
  }
  rt::child<rt::TextField>(py_mc_, "py_show_txt")->setText("获得总修为：" + rt::jstr(roundInfo(), "get_wexp"));
  rt::child<rt::TextField>(py_mc_, "py_show_txt2")->setText("获得攻击加成：" + rt::jstr(data_, "cur_hurt") + "%");
}

void MoTongJiangShi::SoulInfo(const rt::Json& d) {
  infoInFlight_ = false;
  // A reply that is not an object becomes an empty one, which reads as status 0 and ends in the
  // branch without a boss.
  data_ = d.is_object() ? d : rt::Json::object();
  drawCaption();
  const long long status = rt::jint(data_, "status");
  const bool signedUp = rt::jint(data_, "sign") == 1;
  const long long now = rt::jint(data_, "nowTime");
  // Countdowns are measured against the server's own time, so the device clock plays no part. With
  // nowTime 1000 and an end at 1090 the screen counts 90 ticks; an end already past gives 0 and
  // not a negative count.
  auto remaining = [now](long long end) { return std::max(0LL, end - now); };
  bool runTimer = true;
  switch (status) {
    case 1:
      rules_rank_bt_->visible = false;
      jinRu_mc_->visible = true;
      sign_mc_->visible = true;
      py_mc_->visible = true;
      fight_mc_->visible = false;
      signDown_ = remaining(rt::jint(data_, "signEndTime"));
      // A player who has not signed up keeps the rules page, because the button that signs up is
      // on it.
      if (signedUp) rules_->visible = false;
      hostCaption(false);
      log_.clear();
      showLog();
      drawGuardians();
      break;
    case 2:
      jinRu_mc_->visible = false;
      sign_mc_->visible = false;
      py_mc_->visible = false;
      fight_mc_->visible = false;
      if (signedUp) rules_->visible = false;
      startDown_ = remaining(rt::jint(data_, "bossStartTime"));
      hostCaption(false);
      break;
    case 3:
      // Someone who did not sign up is kept on the rules page with the entry button hidden. There
      // is nothing to count down for them, so the timer stops.
      if (!signedUp) {
        rules_rank_bt_->visible = false;
        rules_->visible = true;
        jinRu_mc_->visible = false;
        rt::child<rt::TextField>(rules_, "txt")->setText("战斗已开始，无法进入围观");
        runTimer = false;
        break;
      }
      rules_->visible = false;
      fight_mc_->visible = true;
      sign_mc_->visible = false;
      sign_time_txt_->setText("");
      // The end of the fight is worked out from its start: with a start at 5000 and nowTime 5100,
      // kFightSeconds minus 100 remain. Joining late therefore shortens the narration instead of
      // starting it afresh.
      fightDown_ = remaining(rt::jint(data_, "bossStartTime") + kFightSeconds);
      if (fightDown_ == 0) {
        fight_rank_bt_->visible = true;
        endText("奖励将会通过飞鸽传书发放，请注意查收");
      } else {
        fight_rank_bt_->visible = false;
        rt::child<rt::TextField>(fight_mc_, "sign_type_txt")->setText("战斗中");
        hostCaption(true);
        // narrate draws the names for its log lines from this list.
        fighters_ = rt::jarr(data_, "list");
        log_.clear();
        showLog();
      }
      break;
    case 4:
      rules_rank_bt_->visible = true;
      if (signedUp) {
        rules_->visible = false;
      } else {
        jinRu_mc_->visible = false;
      }
      sign_time_txt_->setText("");
      fight_mc_->visible = true;
      fight_rank_bt_->visible = true;
      endText("奖励已通过飞鸽传书发放，请注意查收");
      hostCaption(true);
      break;
    default:  // no boss
      rules_rank_bt_->visible = true;
      rt::child<rt::TextField>(mc_.get(), "show_name_txt")->setText("BOSS暂未现身");
      rt::child<rt::TextField>(rules_, "txt")->setText("BOSS暂未现身");
      jinRu_mc_->visible = false;
      runTimer = false;
      break;
  }
  if (!runTimer) {
    timer_->stop();
  } else if (!timer_->running()) {
    timer_->start();
  }
}

void MoTongJiangShi::onTick() {
  const long long status = rt::jint(data_, "status");
  if (status == 1 || status == 2) {
    // A reference, so that the decrement below changes the member of the current phase and not a
    // copy.
    long long& down = status == 1 ? signDown_ : startDown_;
    if (down > 0) {
      --down;
      sign_time_txt_->setText((status == 1 ? "挑战护法剩余时间：" : "降临剩余时间：") + GameGlobals::returnTime(down));
    } else if (!infoInFlight_) {
      // At 0 the phase is asked for again, one request at a time, until it moves on.
      sendInfo();
    }
    return;
  }
  // Past the two countdowns, the ticks matter just to a player who signed up for a fight under
  // way.
  if (status != 3 || rt::jint(data_, "sign") != 1) return;
  if (fightDown_ > 0) {
    narrate();
    return;
  }
  // The fight has run out: the timer stops here, so this closing text is written once and not on
  // each tick.
  timer_->stop();
  fight_rank_bt_->visible = true;
  endText("奖励将稍候自动发放，请注意查收");
  sign_time_txt_->setText("");
}

// Adds one step to the fight log per tick. Ten ticks make a round: the first writes the opening
// words, the next nine add a dot each, and the tenth also names a random fighter and an average
// hit.
void MoTongJiangShi::narrate() {
  --fightDown_;
  ++counter_;
  log_ += counter_ == 1 ? "战斗中" : ".";
  fight_rank_bt_->visible = false;
  showLog();
  if (counter_ < kNarrationSteps) {
    sign_time_txt_->setText("");
    return;
  }
  counter_ = 0;
  if (fighters_.empty()) return;  // nobody to name: the dots go on
  const size_t n = fighters_.size();
  // With four fighters and a random value of 0.6, floor(2.4) picks index 2. The cap at n - 1
  // covers a random value of exactly 1, which would point past the end.
  const size_t pick = std::min(n - 1, static_cast<size_t>(std::floor(static_cast<double>(n) * rt::Runtime::get().random())));
  const rt::Json& f = fighters_[pick];
  const double hurt = rt::jnum(f, "hurt");
  const double hits = rt::jnum(f, "hurt_num");
  // A fighter without hits is named with the whole damage rather than a division by 0.
  const double each = hits != 0 ? std::trunc(hurt / hits) : hurt;
  // The log is shown as HTML, so the fighter's name is escaped before it joins the markup.
  log_ += "<br>小伙伴[" + rt::escapeHtml(rt::jstr(f, "name")) + "]攻击了boss，造成了" + rt::numText(each) + "点伤害<br>";
  showLog();
  fight_rank_bt_->visible = true;
}

// Replaces the whole narration with the closing summary. The player's own damage and the text
// about rewards are added for those who signed up; others see who struck the last blow and that
// they were not registered.
void MoTongJiangShi::endText(const std::string& closing) {
  log_ = "最后一击：" + red(rt::jstr(data_, "win_name"));
  auto* type = rt::child<rt::TextField>(fight_mc_, "sign_type_txt");
  if (rt::jint(data_, "sign") == 1) {
    log_ += "<br>您一共对boss造成了：" + red(rt::jstr(data_, "hurt")) + "点伤害<br>" + closing;
    type->setText("战斗已结束");
  } else {
    type->setText("您没有报名");
  }
  showLog();
}

void MoTongJiangShi::showLog() {
  log_txt_->setHtmlText(log_);
  // The scroll follows the text, because the last position depends on the lines just set.
  log_txt_->setScrollV(log_txt_->maxScrollV());
}

// ---------- sign-up and the boss ----------

void MoTongJiangShi::clickSign() {
  ScreenKit::clickSound();
  if (rt::jint(data_, "status") == 0) {
    say("BOSS暂未现身，请稍后再来访问哦");
    return;
  }
  ask("由于玩家院子太小，所以只有一个娃能报名哦，确定用当前娃报名吗", open_.guard([this] {
        // The request goes out after the player confirms and carries the boss number from the
        // latest drawCaption.
        HttpQQ::toRequest(HttpQQ::SoulSign, open_.guard([this](const rt::Json&) { SoulSign(); }),
                          {{"boss_id", bossKey_}});
      }));
}

void MoTongJiangShi::SoulSign() {
  say("报名成功，五大护法已现身，击败他们可以获得丰厚奖励哦！");
  // The sign-up reply is not read; a fresh SoulInfo brings the new state, including the sign mark
  // that keeps the rules page hidden.
  sendInfo();
  rules_->visible = false;
}

void MoTongJiangShi::clickBoss() {
  if (rt::jint(data_, "status") <= 2) say("您已进入战斗队列，魔童现身后，将自动战斗");
}

// ---------- the duel ----------

void MoTongJiangShi::clickGuardian(int g) {
  if (rt::child<rt::MovieClip>(py_mc_, "hf_mc" + std::to_string(g) + "/cz_bt")->currentFrame() == 2) {
    say("该护法已挑战完成");
    return;
  }
  // Remembered for the whole duel: the layout, the reroll and both kinds of attack take the
  // guardian's number from here.
  guardian_ = g;
  pk_mc_->visible = true;
  result_mc_->visible = false;
  ScreenKit::slideIn(open_, *pk_mc_, pkY_);
  fillDuel(false);
}

// Lays out the duel with guardian_ from data_: the rerolls left, both names and heads, and the
// moves in pairs. With slideCards the cards fly in from the sides, as after a reroll; without it
// they are put straight in their places.
void MoTongJiangShi::fillDuel(bool slideCards) {
  const int g = guardian_;
  const rt::Json& round = roundInfo();
  const long long allowed = rt::jint(rt::Json(GameGlobals::getKeyByConf(kConf, "refresh_skill")));
  rt::child<rt::TextField>(pk_mc_, "shua_num")
      ->setText("X" + std::to_string(allowed - rt::jint(byGuardian(rt::jget(round, "t_refresh"), g))));
  const rt::Json& player = rt::jget(SignedIn::record(), "playerInfo");
  rt::child<rt::TextField>(pk_mc_, "my_name_txt")->setText(rt::jstr(player, "nickname"));
  rt::child<rt::MovieClip>(pk_mc_, "my_head")->gotoAndStop(rt::jint(player, "sex") == 2 ? 2 : 1);
  rt::child<rt::TextField>(pk_mc_, "fh_name_txt")->setText(guardianName(g));
  rt::child<rt::MovieClip>(pk_mc_, "fh_head")->gotoAndStop(g == 5 ? 2 : 1);

  const rt::Json& mine = byGuardian(rt::jget(round, "skills"), g);
  const rt::Json& theirs = byGuardian(rt::jget(data_, "bossSkills"), g);
  // Until the player has rolled moves against this guardian there is no array here; the cards then
  // stay out of view and the attack button is hidden.
  const bool rolled = mine.is_array();
  for (int i = 0; i < kMoves; ++i) {
    const size_t k = static_cast<size_t>(i);
    badges_[k]->visible = false;
    badgeSet_[k] = false;
    // A move is shown only where both sides have one at its position.
    const bool shown = rolled && k < mine.size() && theirs.is_array() && k < theirs.size();
    if (!shown) {
      mine_[k].art->x = kMineOutX;
      theirs_[k].art->x = kTheirsOutX;
      continue;
    }
    const rt::Json& a = GameGlobals::getWuGongInfo(mine[k]);
    const rt::Json& b = GameGlobals::getWuGongInfo(theirs[k]);
    rt::child<rt::TextField>(mine_[k].art, "name_txt")->setText(rt::jstr(a, "name"));
    // The clamp keeps the picture on one of the five element frames. The verdict below gets the
    // unclamped type, so an element outside the range is judged a draw.
    rt::child<rt::MovieClip>(mine_[k].art, "type_mc")->gotoAndStop(static_cast<int>(std::clamp(rt::jint(a, "type"), 1LL, 5LL)));
    rt::child<rt::TextField>(theirs_[k].art, "name_txt")->setText(rt::jstr(b, "name"));
    rt::child<rt::MovieClip>(theirs_[k].art, "type_mc")->gotoAndStop(static_cast<int>(std::clamp(rt::jint(b, "type"), 1LL, 5LL)));
    // The verdict is already chosen here but stays hidden. SoulPkBossSkill later counts these
    // frames, which makes them the record of the duel as well as its picture.
    badges_[k]->gotoAndStop(verdict(rt::jint(a, "type"), rt::jint(b, "type")));
    badgeSet_[k] = true;
    for (Card* c : {&mine_[k], &theirs_[k]}) {
      if (!slideCards) {
        c->art->x = c->homeX;
        continue;
      }
      c->art->x = c == &mine_[k] ? kMineOutX : kTheirsOutX;
      rt::tween(c->art->ptr())
          .x(c->homeX)
          .ease(rt::Ease::StrongOut)
          .delay(kCardGapSeconds * i)
          .in(open_)
          .over(kCardSlideSeconds);
    }
  }
  qc_bt_->visible = rolled;
}

// Sends both sides out with the same stagger as fillDuel uses to bring them in, and to the same x
// positions from which its slide starts.
void MoTongJiangShi::slideCardsOut() {
  for (int i = 0; i < kMoves; ++i) {
    const size_t k = static_cast<size_t>(i);
    rt::tween(mine_[k].art->ptr()).x(kMineOutX).ease(rt::Ease::StrongOut).delay(kCardGapSeconds * i).in(open_).over(kCardSlideSeconds);
    rt::tween(theirs_[k].art->ptr()).x(kTheirsOutX).ease(rt::Ease::StrongOut).delay(kCardGapSeconds * i).in(open_).over(kCardSlideSeconds);
  }
}

void MoTongJiangShi::clickReroll() {
  // One reroll at a time: a second press while one is under way would spend another.
  if (rolling_) return;
  rolling_ = true;
  hz_txt_->setText("运气中");
  hz_anim_->gotoAndPlay(2);
  slideCardsOut();
  const int g = guardian_;
  // The guardian is captured at the press, so the reroll is spent on that one even if another duel
  // is opened during the wait.
  open_.delay(kRerollWaitMs, [this, g] {
    HttpQQ::toRequest(HttpQQ::SoulRefreshSkill, open_.guard([this](const rt::Json& d) { SoulRefreshSkill(d); }),
                      {{"t", g}}, "post", true, false, true, open_.guard([this] { rolling_ = false; }));
  });
}

void MoTongJiangShi::SoulRefreshSkill(const rt::Json& d) {
  rolling_ = false;
  // The reply is the whole round and not just the new moves, so it replaces the stored one before
  // fillDuel reads it.
  data_["roundInfo"] = d.is_object() ? d : rt::Json::object();
  hz_txt_->setText("运气");
  hz_anim_->gotoAndStop(1);
  fillDuel(true);
}

void MoTongJiangShi::clickAttack() {
  ask("出招后不可更换，确定以当前招式对阵吗？", open_.guard([this] {
        HttpQQ::toRequest(HttpQQ::SoulPkBossSkill, open_.guard([this](const rt::Json& d) { SoulPkBossSkill(d); }),
                          {{"yb", 0}, {"t", guardian_}});
      }));
}

void MoTongJiangShi::clickInstantWin() {
  ask("确定花费" + price_ + "元宝一招制敌吗？\n可获得1000修为和10%攻击加成", open_.guard([this] {
        HttpQQ::toRequest(HttpQQ::SoulPkBossSkill, open_.guard([this](const rt::Json& d) { SoulPkBossSkill(d); }),
                          {{"yb", 1}, {"t", guardian_}});
      }));
}

// Shows the outcome of a duel. A paid win counts as five victories without touching the badges;
// otherwise the verdicts set by fillDuel are counted and popped up one after another, and the
// result card follows once they have settled.
void MoTongJiangShi::SoulPkBossSkill(const rt::Json& d) {
  // What the reply leaves out (the attack bonus, the duel state) keeps what the screen holds.
  if (replies::carriesNumber(d, "cur_hurt")) data_["cur_hurt"] = rt::jget(d, "cur_hurt");
  // Stored before the labels at the end are written, since they read the total from the round.
  if (rt::jget(d, "data").is_object()) data_["roundInfo"] = rt::jget(d, "data");
  const bool premium = rt::jint(d, "use_yb") == 1;
  long long wins = 0, losses = 0;
  if (premium) {
    wins = 5;
  } else {
    for (int i = 0; i < kMoves; ++i) {
      const size_t k = static_cast<size_t>(i);
      // A position where a side had no move has no verdict. Its badge stays hidden, and the sum
      // below counts it among the draws.
      if (!badgeSet_[k]) continue;
      auto* badge = badges_[k];
      if (badge->currentFrame() == 1) ++wins;
      if (badge->currentFrame() == 2) ++losses;
      badge->visible = true;
      // The badges grow from nothing, so the scale is set to 0 before the tween takes it to 1.
      badge->scaleX = 0;
      badge->scaleY = 0;
      rt::tween(badge->ptr()).scale(1).ease(rt::Ease::ElasticOut).delay(kBadgeGapSeconds * i).in(open_).over(kBadgePopSeconds);
    }
  }
  // Out of five moves, 3 wins and 1 loss leave 1 draw; the balance of 2 then picks frame 3 of the
  // result picture.
  const long long draws = 5 - wins - losses;
  rt::child<rt::TextField>(result_mc_, "result_txt")
      ->setText("本回合战绩：" + std::to_string(wins) + "胜" + std::to_string(losses) + "负" + std::to_string(draws) + "平");
  const rt::Json& award = rt::jget(d, "award");
  rt::child<rt::TextField>(result_mc_, "add_exp_txt")->setText("获得修为" + rt::jstr(award, "num"));
  rt::child<rt::TextField>(result_mc_, "add_act_txt")->setText("获得加层" + rt::jstr(d, "add_hurt") + "%");
  rt::Json& study = SignedIn::store("MoTongJiangShi::SoulPkBossSkill").data["Study"];
  if (!study.is_object()) study = rt::Json::object();
  // The gain is added to the local record too, so its experience total moves with the award
  // without being fetched again.
  study["w_exp"] = rt::jint(study, "w_exp") + rt::jint(award, "num");

  auto* sf = rt::child<rt::MovieClip>(result_mc_, "sf_mc");
  sf->visible = !premium;
  rt::child<rt::DisplayObject>(result_mc_, "cur_round_txt")->visible = premium;
  if (!premium) sf->gotoAndStop(resultFrame(wins - losses));

  auto showResult = [this] {
    result_mc_->visible = true;
    ScreenKit::slideIn(open_, *result_mc_, resultY_);
  };
  if (premium) {
    showResult();
  } else {
    // A card left from an earlier duel is hidden first, so it does not cover the badges while they
    // pop.
    result_mc_->visible = false;
    open_.delay(kResultWaitMs, showResult);
  }
  // The guardian is marked as done at once, without waiting for another SoulInfo, so clickGuardian
  // refuses a second duel.
  rt::child<rt::MovieClip>(py_mc_, "hf_mc" + std::to_string(guardian_) + "/cz_bt")->gotoAndStop(2);
  rt::child<rt::TextField>(py_mc_, "py_show_txt")->setText("获得总修为：" + rt::jstr(roundInfo(), "get_wexp"));
  rt::child<rt::TextField>(py_mc_, "py_show_txt2")->setText("获得攻击加成：" + rt::jstr(data_, "cur_hurt") + "%");
}

// ---------- the ranking ----------

void MoTongJiangShi::clickRank() {
  HttpQQ::toRequest(HttpQQ::SoulRank, open_.guard([this](const rt::Json& d) { SoulRank(d); }));
}

void MoTongJiangShi::SoulRank(const rt::Json& d) {
  rank_mc_->visible = true;
  ScreenKit::slideIn(open_, *rank_mc_, rankY_);
  rt::child<rt::TextField>(rank_mc_, "name_txt")->setText("拜访主人：" + rt::jstr(rt::jget(d, "mainer"), "name"));
  rt::child<rt::TextField>(rank_mc_, "end_txt")->setText(rt::jstr(rt::jget(d, "winer"), "name"));
  rt::child<rt::TextField>(rank_mc_, "award_txt")->setText(rt::jstr(rt::jget(d, "geter"), "name"));
  rt::Json rows = rt::Json::array();
  long long place = 0;
  for (const auto& entry : rt::jarr(d, "rank")) {
    // Places come from the order of the reply, starting at 1, and the fields are renamed to the
    // rank, nickname and hurt given to the list. An empty ranking gives an empty list.
    rows.push_back({{"rank", ++place}, {"nickname", rt::jget(entry, "name")}, {"hurt", rt::jget(entry, "hurt")}});
  }
  rank_list_->ceartBox(rows, kRankPitch);
}
