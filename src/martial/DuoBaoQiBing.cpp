/*
 * Runs the robbing screen with its two tabs, opponents to rob and enemies to strike back at. The
 * RobInfo reply fills the cards and the tries left; the uid of a chosen card or of an enemy row
 * then goes to rob(), which asks the server for a fight. RobPK() keeps the reply and starts the
 * replay, and replayClosed() settles the outcome, booking a won scroll through CangJingGe. Screen
 * handlers live in open_ and the wait for the replay in replay_; show() and close() clear both.
 */
#include "martial/DuoBaoQiBing.h"

#include <algorithm>

#include "Item/ClickBox.h"
#include "Item/QDItem.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/TiShi.h"
#include "events/PiKi.h"
#include "events/ZhangDouJiLu.h"
#include "gevent/GameEvent.h"
#include "martial/CangJingGe.h"
#include "utils/GameGlobals.h"
#include "utils/GameSound.h"
#include "utils/ReplyFields.h"

namespace {

using rt::Json;

constexpr double kMusicVolume = 0.3;
constexpr const char* kRobLogKind = "QDCJ";

}  // namespace

DuoBaoQiBing& DuoBaoQiBing::getInstance() { return rt::instanceOf<DuoBaoQiBing>(); }

// The artwork is made here, so the first getInstance() already needs the UI library.
DuoBaoQiBing::DuoBaoQiBing() {
  name = "DuoBaoQiBing";
  mc_ = LoadSwf::Instance().getSwfElement("DBQB_MC");
  addChild(mc_);
  rt::MovieClip* root = mc_.get();
  ScreenKit::stretchTall(*rt::child<rt::DisplayObject>(root, "bg"));
  rb_mc_ = rt::child<rt::Sprite>(root, "rb_mc");
  tz_mc_ = rt::child<rt::MovieClip>(rb_mc_, "tz_mc");
  yy_mc_ = rt::child<rt::MovieClip>(root, "yy_mc");
  times_txt_ = rt::child<rt::TextField>(root, "times_txt");
  for (int i = 0; i < kCards; ++i) {
    cards_[static_cast<size_t>(i)] = rt::child<rt::MovieClip>(rb_mc_, "ds_" + std::to_string(i));
    rt::child<rt::DisplayObject>(cards_[static_cast<size_t>(i)], "xz_mc")->visible = false;
  }
  tBox_ = std::make_shared<ClickBox>("QDItem", kListW, kListH);
  tBox_->name = "list";
  rt::child<rt::Sprite>(root, "mcc")->addChild(tBox_);
}

void DuoBaoQiBing::show(rt::DisplayObjectContainer& parent) {
  open_.clear();
  replay_.clear();
  // The current track is noted before kMusic starts; in the other order kMusic itself would be
  // remembered and close() could not bring the former track back.
  nowSound = GameSound::nowSoundStr;
  GameSound::playLoopSound(kMusic, kMusicVolume);
  parent.addChild(ptr());
  rt::MovieClip* root = mc_.get();
  open_.on<GameEvent>(*tBox_, GameEvent::CLICK_NO, [this](GameEvent& e) { clickDelete(e.data); });
  open_.on<GameEvent>(*tBox_, GameEvent::CLICK_USE, [this](GameEvent& e) { rob(rt::jint(e.data, "uid")); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(root, "list_bt"), [this] { clickRobTab(); });
  ScreenKit::wireClick(open_, *rt::child<rt::Sprite>(root, "enemy_bt"), [this] { clickEnemyTab(); });
  ScreenKit::wireSilent(open_, *tz_mc_, [this] { clickChallenge(); });
  ScreenKit::wireClick(open_, *rt::child<rt::Sprite>(rb_mc_, "refresh"), [this] { sendRobInfo(); });
  ScreenKit::wireClick(open_, *rt::child<rt::Sprite>(root, "rbjl_bt"), [this] { clickLog(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(root, "back"), [this] { close(); });
  for (int i = 0; i < kCards; ++i)
    ScreenKit::wireClick(open_, *cards_[static_cast<size_t>(i)], [this, i] { clickCard(i); });
  // Each opening lands on the robbing tab, which also requests fresh opponents and tries.
  clickRobTab();
}

void DuoBaoQiBing::close() {
  open_.clear();
  replay_.clear();
  // With no track remembered there is nothing to start again.
  if (!nowSound.empty()) GameSound::playLoopSound(nowSound, kMusicVolume);
  removeFromParent();
}

// ----- the robbing tab -----

void DuoBaoQiBing::clickRobTab() {
  // The cards and the enemy list share the space, so showing one hides the other; yy_mc_ shows
  // frame 1 for robbing and frame 2 for enemies.
  rb_mc_->visible = true;
  tBox_->visible = false;
  forgetChoice();
  yy_mc_->gotoAndStop(1);
  sendRobInfo();
}

void DuoBaoQiBing::forgetChoice() {
  // nowDS is -1 when no card is chosen and must not index cards_ then. It is reset together with
  // nowUid, so the mark and the target stay in step.
  if (nowDS >= 0) rt::child<rt::DisplayObject>(cards_[static_cast<size_t>(nowDS)], "xz_mc")->visible = false;
  nowDS = -1;
  nowUid = 0;
  tz_mc_->gotoAndStop(1);
}

void DuoBaoQiBing::sendRobInfo() {
  HttpQQ::toRequest(HttpQQ::RobInfo, open_.guard([this](const Json& d) { RobInfo(d); }));
}

void DuoBaoQiBing::RobInfo(const Json& d) {
  // The choice is dropped first, because the new list may put another opponent on the same card.
  forgetChoice();
  // With 1 try used, 3 - 1 leaves 2.
  tries_ = kTriesPerDay - rt::jint(d, "times");
  times_txt_->setText(std::to_string(tries_));
  const Json& list = rt::jarr(d, "list");
  for (size_t i = 0; i < kCards; ++i) {
    rt::MovieClip* card = cards_[i];
    // Cards beyond the end of the list are hidden, and opponents after the third are not shown.
    card->visible = i < list.size();
    if (!card->visible) continue;
    const Json& foe = list[i];
    rt::child<rt::DisplayObject>(card, "xz_mc")->visible = false;
    long long sex = rt::jint(foe, "sex");
    // The frame is kept to 1 or 2: a value of 0 or less gives 1, and 5 would give 2.
    rt::child<rt::MovieClip>(card, "head_mc")->gotoAndStop(sex > 0 ? static_cast<int>(std::min<long long>(sex, 2)) : 1);
    rt::child<rt::TextField>(card, "name_txt")->setText(rt::jstr(foe, "name"));
    cardUids_[i] = rt::jint(foe, "uid");
  }
}

void DuoBaoQiBing::clickCard(int i) {
  // A second tap on the chosen card takes the choice back.
  if (nowDS == i) {
    forgetChoice();
    return;
  }
  // The old mark is found through nowDS, so it is hidden before nowDS changes.
  if (nowDS >= 0) rt::child<rt::DisplayObject>(cards_[static_cast<size_t>(nowDS)], "xz_mc")->visible = false;
  nowDS = i;
  rt::child<rt::DisplayObject>(cards_[static_cast<size_t>(i)], "xz_mc")->visible = true;
  tz_mc_->play();
  nowUid = cardUids_[static_cast<size_t>(i)];
}

void DuoBaoQiBing::clickChallenge() {
  // The control is wired without a sound and the sound is played below, so a tap with no card
  // chosen stays silent.
  if (nowUid == 0) return;
  ScreenKit::clickSound();
  rob(nowUid);
}

// ----- a fight -----

void DuoBaoQiBing::rob(long long uid) {
  // The count comes from the last RobInfo reply and is not lowered here; RobPK() asks for a new
  // one after each fight.
  if (tries_ <= 0) {
    TiShi::getInstance().show(kNoTries, true, false);
    return;
  }
  HttpQQ::toRequest(HttpQQ::RobPK, open_.guard([this](const Json& d) { RobPK(d); }), {{"fuid", uid}});
}

void DuoBaoQiBing::RobPK(const Json& d) {
  // The reply is kept because its winner and scroll are needed only when the replay closes, after
  // this call has ended.
  nowRobInfo = d;
  replay_.clear();
  const Json& fight = rt::jget(d, "info");
  if (replies::isFight(fight)) {
    PiKi& replay = PiKi::getInstance();
    replay.show(*GameGlobals::top, fight);
    replay_.listen(replay, GameEvent::CLOSE, [this](rt::Event&) { replayClosed(); });
  }
  // The tries and opponents are refreshed right away, while a replay may still be running; the
  // answer also clears the chosen card.
  sendRobInfo();
  // No fight to watch: the outcome at once.
  if (!replies::isFight(fight)) replayClosed();
}

void DuoBaoQiBing::replayClosed() {
  replay_.clear();
  // `win` holds the winner's uid, so the player has won when it equals their own. Any other value
  // shows the lost message.
  if (rt::looseEquals(rt::jget(rt::jget(nowRobInfo, "info"), "win"), Json(HttpQQ::uid))) {
    CangJingGe::getFragment(rt::jget(nowRobInfo, "fragment"));
  } else {
    TiShi::getInstance().show(kLost, true, false);
  }
}

// ----- the enemies -----

void DuoBaoQiBing::clickEnemyTab() {
  rb_mc_->visible = false;
  tBox_->visible = true;
  yy_mc_->gotoAndStop(2);
  HttpQQ::toRequest(HttpQQ::RobEnemyList, open_.guard([this](const Json& d) { RobEnemyList(d); }));
}

// Takes both the reply to the list request and the reply to a deletion, so each must be an array
// of enemy rows. Entries that are not objects are left out.
void DuoBaoQiBing::RobEnemyList(const Json& d) {
  Json rows = Json::array();
  for (const Json& r : rt::jarr(d))
    if (r.is_object()) rows.push_back(r);
  tBox_->ceartBox(rows, kRowPitch);
}

void DuoBaoQiBing::clickDelete(const Json& enemy) {
  // The uid is held in a member until the player confirms, when the request reads it.
  del_id = rt::jstr(enemy, "uid");
  TiShi::getInstance().show("确定要删除这位仇敌吗？", true, true, open_.guard([this] {
    HttpQQ::toRequest(HttpQQ::RobEnemyDel, open_.guard([this](const Json& d) { RobEnemyList(d); }),
                      {{"fuid", del_id}});
  }));
}

void DuoBaoQiBing::clickLog() {
  HttpQQ::toRequest(HttpQQ::RobLog, open_.guard([](const Json& d) {
                      if (GameGlobals::top) ZhangDouJiLu::getInstance().show(*GameGlobals::top, d, kRobLogKind);
                    }));
}
