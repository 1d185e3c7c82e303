/*
 * Runs one arena screen for two ladders, with family_ choosing the requests, labels and replay for
 * each. A tap on an opponent copies that rank into frank_, a confirmation sends it, and the reply
 * waits in pk_ while the replay plays. When the replay closes, or at once if the reply holds no
 * fight, replayClosed shows the result card and asks for the ladder again. Handlers and replies
 * are tied to open_, which show refills and clickBack clears.
 */
#include "arenas/JingJiChang.h"


#include "Item/RankBox.h"
#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "events/PiKi.h"
#include "events/ShiJian.h"
#include "events/ZhangDouJiLu.h"
#include "utils/ReplyFields.h"
#include "gevent/GameEvent.h"
#include "utils/GameGlobals.h"
#include "utils/GameSound.h"

bool JingJiChang::isShow = false;

namespace {

using message_box::ask;
using message_box::say;

// Any value other than 2, a missing one included, gives frame 1.
int sexFrame(const rt::Json& sex) { return rt::jint(sex) == 2 ? 2 : 1; }

}  // namespace

JingJiChang& JingJiChang::getInstance() { return rt::instanceOf<JingJiChang>(); }

JingJiChang::JingJiChang() {
  name = "JingJiChang";
  mc_ = LoadSwf::Instance().getSwfElement("JJC_MC");
  addChild(mc_);
  bg_ = rt::child<rt::DisplayObject>(mc_.get(), "bg");
  close_bt_ = rt::child<rt::Sprite>(mc_.get(), "close_bt");
  title_mc_ = rt::child<rt::MovieClip>(mc_.get(), "title_mc");
  name_txt_ = rt::child<rt::TextField>(mc_.get(), "name_txt");
  head_mc_ = rt::child<rt::MovieClip>(mc_.get(), "head_mc");
  myRank_txt_ = rt::child<rt::TextField>(mc_.get(), "myRank_txt");
  times_txt_ = rt::child<rt::TextField>(mc_.get(), "times_txt");
  lucky_num_ = rt::child<rt::TextField>(mc_.get(), "lucky_num");
  jjcjl_bt_ = rt::child<rt::Sprite>(mc_.get(), "jjcjl_bt");
  help_bt_ = rt::child<rt::Sprite>(mc_.get(), "help_bt");
  refresh_ = rt::child<rt::Sprite>(mc_.get(), "refresh");
  for (int i = 0; i < kSlots; ++i) {
    Slot& s = slots_[static_cast<size_t>(i)];
    s.clip = rt::child<rt::Sprite>(mc_.get(), "ds_" + std::to_string(i));
    s.head = rt::child<rt::MovieClip>(s.clip, "head_mc");
    s.name = rt::child<rt::TextField>(s.clip, "name_txt");
    s.rank = rt::child<rt::TextField>(s.clip, "rank_txt");
    // Opponents stay hidden until a ladder reply fills them.
    s.clip->visible = false;
  }
  ScreenKit::stretchTall(*bg_);
  close_bt_->y = GameGlobals::topY;
  rank_box_ = std::make_shared<RankBox>();
  rt::child<rt::Sprite>(mc_.get(), "mcc")->addChild(rank_box_);
}

void JingJiChang::show(rt::DisplayObjectContainer& parent, bool family, bool isChange) {
  const bool wasShown = isShow;
  open_.clear();
  // The previous loop is noted before the arena's starts, and not when the screen is already open:
  // a second show would record the arena's own loop and clickBack would then have nothing else to
  // restore.
  if (!wasShown) music_ = GameSound::nowSoundStr;
  GameSound::playLoopSound("sound_jjcbg", 0.3);
  parent.addChild(ptr());
  isShow = true;
  family_ = family;
  awaitingReplay_ = false;
  // The delay that releases this lock belongs to the open_ just cleared, so the lock has to be
  // released by hand.
  refreshLock_ = false;
  const rt::Json& store = SignedIn::record();
  const rt::Json& player = rt::jget(store, "playerInfo");
  // The background and close button belong to the family ladder; the personal one is shown as a
  // tab inside the hub.
  bg_->visible = family;
  close_bt_->visible = family;
  title_mc_->gotoAndStop(family ? 2 : 1);
  if (family) {
    name_txt_->setText(rt::jstr(store, "familyName") + kFamilySuffix);
    askLadder();
  } else {
    name_txt_->setText(rt::jstr(player, "nickname"));
    if (!isChange) askLadder();
  }
  head_mc_->gotoAndStop(sexFrame(rt::jget(player, "sex")));

  ScreenKit::wireClick(open_, *jjcjl_bt_, [this] { clickRecords(); });
  ScreenKit::wireClick(open_, *help_bt_, [this] { clickHelp(); });
  ScreenKit::wireSilent(open_, *refresh_, [this] { clickRefresh(); });
  ScreenKit::wireSilent(open_, *close_bt_, [this] { clickBack(); });
  for (int i = 0; i < kSlots; ++i)
    ScreenKit::wireClick(open_, *slots_[static_cast<size_t>(i)].clip, [this, i] { clickSlot(i); });
  // Other screens' replays close through the same replay screen: only the one this
  // screen opened is answered.
  open_.on<GameEvent>(PiKi::getInstance(), GameEvent::CLOSE, [this](GameEvent&) {
    if (!awaitingReplay_) return;
    awaitingReplay_ = false;
    replayClosed();
  });
}

void JingJiChang::clickBack() {
  if (!isShow) return;
  isShow = false;
  open_.clear();
  awaitingReplay_ = false;
  if (!music_.empty()) GameSound::playLoopSound(music_, 0.3);
  removeFromParent();
}

void JingJiChang::askLadder() {
  HttpQQ::toRequest(family_ ? HttpQQ::FamilyArenaInfo : HttpQQ::ArenaInfo,
                    open_.guard([this](const rt::Json& d) { ArenaInfo(d); }));
}

void JingJiChang::ArenaInfo(const rt::Json& d) {
  data_ = d;
  // The choice is dropped with the old list, because a slot may now hold another opponent.
  selected_ = -1;
  frank_ = 0;
  const long long rank = rt::jint(d, "curRank");
  // Rank 2000 is still shown as a number; 2001 and beyond read as unranked.
  myRank_txt_->setText(rank > kUnrankedAbove ? "暂无" : std::to_string(rank));
  times_txt_->setText(rt::jstr(d, "leftTimes"));
  lucky_num_->setText(family_ ? "无" : rt::jstr(d, "luckyNum"));
  const rt::Json& list = rt::jarr(d, "list");
  for (size_t i = 0; i < slots_.size(); ++i) {
    Slot& s = slots_[i];
    // With three opponents in the reply, slots 0 to 2 are shown and slots 3 and 4 are hidden with
    // their rank reset to 0. Entries beyond the last slot are ignored.
    s.clip->visible = i < list.size();
    if (!s.clip->visible) {
      s.frank = 0;
      continue;
    }
    const rt::Json& who = list[i];
    s.head->gotoAndStop(sexFrame(rt::jget(who, "sex")));
    s.name->setText(rt::jstr(who, "name") + suffix());
    s.frank = rt::jint(who, "rank");
    s.rank->setText(rt::jstr(who, "rank") + "名");
  }
  rank_box_->ceartRank(rt::jget(d, "top10"), suffix());
}

void JingJiChang::clickSlot(int i) {
  const Slot& s = slots_[static_cast<size_t>(i)];
  selected_ = i;
  frank_ = s.frank;
  ask("是否挑战“" + s.name->text() + "”,挑战成功后将提升排名", open_.guard([this] { clickChallenge(); }));
}

void JingJiChang::clickChallenge() {
  // A ladder reply that arrives while the question is still open resets selected_ to -1, so the
  // confirmation ends here instead of sending a rank from the old list.
  if (selected_ < 0) {
    say("请先择左边任意一名玩家后，再进行挑战");
    return;
  }
  ScreenKit::clickSound();
  // The count is read back from the label that ArenaInfo wrote.
  if (times_txt_->text() == "0") {
    say("少侠还可以参加：\n\n以武会友（好友）\n天机夺宝（宝箱）\n江湖奇遇（出游）");
    return;
  }
  HttpQQ::toRequest(family_ ? HttpQQ::FamilyArenaPK : HttpQQ::ArenaPK,
                    open_.guard([this](const rt::Json& d) { ArenaPK(d); }), {{"frank", frank_}});
}

void JingJiChang::ArenaPK(const rt::Json& d) {
  pk_ = std::make_shared<rt::Json>(rt::jobj(d));
  // No fight, nothing to replay: the card tells the reply's outcome at once.
  const rt::Json& info = rt::jget(*pk_, "info");
  if (!(family_ ? replies::isTeamFight(info) : replies::isFight(info))) return replayClosed();
  // Set before the replay opens, so that its CLOSE event is taken as this screen's own.
  awaitingReplay_ = true;
  if (family_) {
    PiKi::getInstance().showTeamPK(*GameGlobals::top, pk_);
  } else {
    PiKi::getInstance().show(*GameGlobals::top, pk_);
  }
}

void JingJiChang::replayClosed() {
  // pk_ marks a result still to be told; without one there is no card to show.
  if (!pk_) return;
  const rt::Json& info = rt::jget(*pk_, "info");
  // The replay leaves the player's side in user1.
  const bool won = family_ ? rt::jint(info, "win_teams") == 1
                           : rt::looseEquals(rt::jget(info, "win"), rt::jget(rt::jget(info, "user1"), "id")) &&
                                 !rt::isEmptyValue(rt::jget(info, "win"));
  ShiJian::getInstance().showCCJPK(*GameGlobals::top, won, rt::jget(*pk_, "pk_w_exp"));
  // info points into pk_, so the reply is released after its last use. The release also keeps one
  // challenge from showing two cards.
  pk_.reset();
  askLadder();
}

void JingJiChang::clickRefresh() {
  // Presses within three seconds of the last accepted one are ignored; the lock follows the clock
  // and not the arrival of the reply.
  if (refreshLock_) return;
  refreshLock_ = true;
  askLadder();
  open_.delay(kRefreshLockMs, [this] { refreshLock_ = false; });
}

void JingJiChang::clickRecords() {
  // The kind is fixed at the press and captured by value, so the records are labelled for the
  // ladder that was asked for.
  const std::string kind = family_ ? "SJJJC" : "JJC";
  HttpQQ::toRequest(family_ ? HttpQQ::FamilyArenaLog : HttpQQ::ArenaLog,
                    open_.guard([kind](const rt::Json& d) { ZhangDouJiLu::getInstance().show(*GameGlobals::top, d, kind); }));
}

void JingJiChang::clickHelp() {
  DianJiBangZhu::getInstance().show(*GameGlobals::top, family_ ? kFamilyHelp : kPersonalHelp);
}
