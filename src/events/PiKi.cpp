/*
 * Replays a recorded fight between two fighters, or a team's series of bouts, and shows the
 * result. Each entry goes through open, which picks the bouts and has prepareBout turn the current
 * one into portraits, bars and a list of entries; start then slides the fighters in, or with
 * isSkip_ places them at once. The timer shows one entry per tick until endBout moves on to the
 * next bout or to endFight. Delays and slides live in steps_ and clicks in open_, so clearing
 * these and stopping the timer halts everything pending.
 */
#include "events/PiKi.h"

#include <algorithm>

#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "gevent/GameEvent.h"
#include "platform/Tween.h"
#include "utils/GameGlobals.h"
#include "utils/GameSound.h"

using rt::Json;

namespace {

constexpr double kSlideSeconds = 0.6;
constexpr double kSlideOutSeconds = 0.5;
constexpr double kBannerSeconds = 0.6;
constexpr double kPanelSeconds = 0.6;
constexpr double kPageSeconds = 0.5;
constexpr double kPanelFromY = 768, kPanelY = 748;
constexpr double kPageFromY = -20;
constexpr double kBannerBelowTop = 20;
constexpr double kMusicVolume = 0.3;

// A marker other than 8, 9 or 10 yields an empty word, so showEntry can still show the marker
// clip, only without text.
const char* markerWord(int marker) {
  switch (marker) {
    case 8: return "毒";
    case 9: return "惑";
    case 10: return "晕";
    default: return "";
  }
}

// Frame numbers come from the record, so they are held to the clip's range: on a clip of 5 frames,
// 0 goes to frame 1 and 12 to frame 5.
void frameOf(rt::MovieClip& clip, long long frame) {
  clip.gotoAndStop(static_cast<int>(std::clamp<long long>(frame, 1, clip.totalFrames())));
}

// The name is escaped because the result goes into an HTML text; a "<" in a name would otherwise
// be read as markup.
std::string redName(const std::string& name) { return "<font color=\"#ff0000\">" + rt::escapeHtml(name) + "</font>"; }

}  // namespace

PiKi& PiKi::getInstance() { return rt::instanceOf<PiKi>(); }

// Binds the parts of the clip once for the life of the instance. The raw pointers point into mc_,
// so they stay usable only while mc_ is held and its children are not rebuilt.
PiKi::PiKi() {
  name = "PiKi";
  mc_ = LoadSwf::Instance().getSwfElement("ZDCJ_MC");
  const rt::MovieClip* root = mc_.get();
  for (int n = 1; n <= 2; ++n) {
    Side& s = sides_[n - 1];
    const std::string g = "player_" + std::to_string(n) + "/";
    const std::string m = g + "mcc/";
    const std::string k = std::to_string(n);
    s.group = rt::child<rt::DisplayObject>(root, "player_" + k);
    s.sect = rt::child<rt::DisplayObject>(root, g + "sect_mc");
    s.sectName = rt::child<rt::TextField>(root, g + "sect_mc/sect_name_txt");
    s.name = rt::child<rt::TextField>(root, m + "name_txt" + k);
    s.strip = rt::child<rt::DisplayObject>(root, m + "life_" + k + "/zz");
    s.strip->mask = rt::child<rt::DisplayObject>(root, m + "life_" + k + "/zz_mask")->ptr();
    s.lifeText = rt::child<rt::TextField>(root, m + "life_txt");
    s.type = rt::child<rt::TextField>(root, m + "type_txt");
    s.arms = rt::child<rt::MovieClip>(root, m + "arms");
    s.head = rt::child<rt::MovieClip>(root, m + "head_" + k);
    s.hit = rt::child<rt::MovieClip>(root, m + "head_" + k + "/mcc");
    s.man = rt::child<rt::MovieClip>(s.hit, "man");
    // Stored in order, so face number f sits at index f - 1; setPortrait relies on this.
    for (int f = 1; f <= 8; ++f) s.faces.push_back(rt::child<rt::DisplayObject>(s.man, "face_" + std::to_string(f)));
    s.marker = rt::child<rt::DisplayObject>(root, m + "t_1");
    s.markerText = rt::child<rt::TextField>(root, m + "t_1/txt");
  }
  dh_ = rt::child<rt::MovieClip>(root, "dh");
  intro_ = rt::child<rt::MovieClip>(root, "dh/mcc");
  pkbg_ = rt::child<rt::DisplayObject>(root, "pkbg");
  ke_mc_ = rt::child<rt::DisplayObject>(root, "ke_mc");
  ke_txt_ = rt::child<rt::TextField>(root, "ke_mc/ke_txt");
  txt_ = rt::child<rt::TextField>(root, "txt");
  tiaoguo_mc_ = rt::child<rt::Sprite>(root, "tiaoguo_mc");
  win_ = rt::child<rt::MovieClip>(root, "win");
  bai_ = rt::child<rt::MovieClip>(root, "bai");
  over_mc_ = rt::child<rt::Sprite>(root, "over_mc");
  back_bt_ = rt::child<rt::Sprite>(over_mc_, "back_bt");
  show_bt_ = rt::child<rt::Sprite>(over_mc_, "show_bt");
  jiLu_bt_ = rt::child<rt::Sprite>(over_mc_, "jiLu_bt");
  show_mc_ = rt::child<rt::Sprite>(root, "show_mc");
  show_txt_ = rt::child<rt::TextField>(show_mc_, "panel/txt");
  show_close_ = rt::child<rt::Sprite>(show_mc_, "close");
  jiLu_mc_ = rt::child<rt::Sprite>(root, "jiLu_mc");
  jiLu_txt_ = rt::child<rt::TextField>(jiLu_mc_, "panel/txt");
  jiLu_close_ = rt::child<rt::Sprite>(jiLu_mc_, "close");
  ScreenKit::stretchTall(*rt::child<rt::DisplayObject>(root, "bg"));
  // The listener is attached once here; later replays only stop, reset and restart this timer, so
  // ticks are never handled twice.
  timer_ = rt::Timer::create(kTickMs);
  timer_->addEventListener(rt::Event::TIMER, [this](rt::Event&) { onTick(); });
  addChild(mc_);
}

// ----- the entries -----

void PiKi::show(rt::DisplayObjectContainer& parent, std::shared_ptr<Json> data, bool isSkip, bool isClickSkip) {
  open(parent, std::move(data), Form::Single, isSkip, isClickSkip);
}
// This form plays a private copy, so the caller's record stays as it was.
void PiKi::show(rt::DisplayObjectContainer& parent, const Json& data, bool isSkip, bool isClickSkip) {
  open(parent, std::make_shared<Json>(data), Form::Single, isSkip, isClickSkip);
}
void PiKi::showTeamPK(rt::DisplayObjectContainer& parent, std::shared_ptr<Json> data, bool isSkip, bool isClickSkip) {
  open(parent, std::move(data), Form::Team, isSkip, isClickSkip);
}
void PiKi::showTeamPK(rt::DisplayObjectContainer& parent, const Json& data, bool isSkip, bool isClickSkip) {
  open(parent, std::make_shared<Json>(data), Form::Team, isSkip, isClickSkip);
}
// Sect fights always offer the skip button once the fight has started, unless isSkip plays them
// fast.
void PiKi::showSectTeamPK(rt::DisplayObjectContainer& parent, std::shared_ptr<Json> data, bool isSkip) {
  open(parent, std::move(data), Form::Sect, isSkip, true);
}
void PiKi::showSectTeamPK(rt::DisplayObjectContainer& parent, const Json& data, bool isSkip) {
  open(parent, std::make_shared<Json>(data), Form::Sect, isSkip, true);
}

// Common entry of all forms. It may be called while a replay is still showing, so it first cancels
// the old one and resets every counter before reading the new data.
void PiKi::open(rt::DisplayObjectContainer& parent, std::shared_ptr<Json> data, Form form, bool isSkip,
                bool isClickSkip) {
  // Nothing of an earlier replay acts on this one.
  open_.clear();
  steps_.clear();
  timer_->stop();
  // Must be read before addChild below, since it decides whether the current music is worth
  // remembering.
  const bool wasOpen = isOpen();
  form_ = form;
  isSkip_ = isSkip;
  isClickSkip_ = isClickSkip;
  // Null data becomes an empty value, which holds no record and is therefore played as an empty
  // bout; bout_ can then be dereferenced everywhere.
  data_ = data ? std::move(data) : std::make_shared<Json>();
  empty_ = Json::object();
  bouts_.clear();
  fullLog_.clear();
  counter_ = 0;
  count_ = 0;
  ended_ = false;
  lost_ = false;
  winnerLine_.clear();

  // The record is read where it lies in the caller's data, so that the swap reaches it;
  // what is no record is played as an empty bout.
  Json* info = nullptr;
  if (data_->is_object() && data_->contains("info") && (*data_)["info"].is_object()) info = &(*data_)["info"];
  if (form_ == Form::Single) {
    bout_ = info ? info : &empty_;
    for (Side& s : sides_) s.sect->visible = false;
    prepareBout();
  } else {
    if (info && info->contains("log") && (*info)["log"].is_array())
      for (Json& b : (*info)["log"]) bouts_.push_back(b.is_object() ? &b : &empty_);
    const long long num = info ? rt::jint(*info, "num") : 0;
    // The count never exceeds the bouts in the log: num 5 with 3 logged bouts plays 3, and a
    // negative num plays none.
    count_ = static_cast<int>(std::clamp<long long>(num, 0, static_cast<long long>(bouts_.size())));
    bouts_.resize(static_cast<size_t>(count_));
    // A team keeps its side through all bouts, whoever of it fights one: the local
    // player's team on the left when the player fights second, else as sent (the first
    // team is the one that challenged).
    bool first = false, second = false;
    for (const Json* b : bouts_) {
      first = first || rt::jstr(rt::jget(*b, "user1"), "id") == HttpQQ::uid;
      second = second || rt::jstr(rt::jget(*b, "user2"), "id") == HttpQQ::uid;
    }
    // Decided once for the whole series. If the local player appears as user2 in the third bout
    // and nowhere as user1, every bout is swapped, the first two included.
    teamSwapped_ = second && !first;
    const bool sect = form_ == Form::Sect;
    leftWonSect_ = info && rt::jint(*info, "win_teams") == 1;
    sides_[0].sect->visible = sect;
    sides_[1].sect->visible = sect;
    if (sect) {
      sides_[0].sectName->setText(rt::jstr(rt::jget(*data_, "teams1"), "name"));
      sides_[1].sectName->setText(rt::jstr(rt::jget(*data_, "teams2"), "name"));
    }
    bout_ = count_ > 0 ? bouts_[0] : &empty_;
    // counter_ is the number of the current bout counted from 1, so its index in bouts_ is
    // counter_ - 1; 0 means there is none.
    counter_ = count_ > 0 ? 1 : 0;
    prepareBout();
  }
  // Opening over a running replay keeps the music remembered earlier; otherwise close would bring
  // back the fight music itself.
  if (!wasOpen) music_ = GameSound::nowSoundStr;
  GameSound::playLoopSound("sound_pk", kMusicVolume);
  parent.addChild(ptr());
  start();
}

// ----- preparing a bout -----

void PiKi::prepareBout() {
  // Loads bout_ into the two sides. In a team fight it must run once per bout, because
  // teamSwapped_ does not change after a swap and a second run would swap the fighters back.
  ke_mc_->y = kBannerOutY;
  // A single fight puts the local player on the left. The test looks only at user1, so a fight
  // between two others is swapped as well.
  const bool swap = form_ == Form::Single ? rt::jstr(rt::jget(*bout_, "user1"), "id") != HttpQQ::uid
                                          : form_ == Form::Team && teamSwapped_;
  if (swap) swapSides(*bout_);
  Json& b = *bout_;
  // The fallback name is written into the record before buildPlayList reads it.
  for (const char* k : {"user1", "user2"})
    if (b.contains(k) && b[k].is_object() && fighterName(b[k]) == kNoName) b[k]["name"] = kNoName;
  const Json& arms = rt::jget(b, "arms");
  for (int n = 0; n < 2; ++n) {
    Side& s = sides_[n];
    const char* key = n == 0 ? "user1" : "user2";
    const Json& user = rt::jget(b, key);
    s.name->setText(fighterName(user));
    s.maxHp = rt::jint(user, "max_life");
    s.hp = rt::jint(user, "life");
    drawHp(s, n == 1);
    const std::string& element = GameGlobals::word(GameGlobals::typeTxts, rt::jint(user, "main_attr"));
    s.type->setText(element.empty() ? "?" : element);
    // A weapon number that is missing, 0 or less hides the weapon picture.
    const long long weapon = rt::jint(arms, key);
    s.arms->visible = weapon > 0;
    if (weapon > 0) frameOf(*s.arms, weapon);
    setPortrait(s, user, n == 1);
  }
  // Taken after the swap, so it names the fighter actually drawn on the left; showEntry and
  // leftWon compare against it.
  leftId_ = rt::jget(rt::jget(b, "user1"), "id");
  entries_ = buildPlayList(b);
  cursor_ = 0;
  // prepareBout replaces entries_ for each bout, so the team forms gather the texts here to keep
  // them beyond their own bout.
  if (form_ != Form::Single)
    for (const ReplayEntry& e : entries_) fullLog_.push_back(e.text);
}

// Chooses the head by sex, where a missing value and 0 differ on the right: 0 or a nameless
// fighter gives head frame 3, a missing value frame 1. On the left both give frame 1. Dress and
// face are applied only when a sex is set.
void PiKi::setPortrait(Side& s, const Json& user, bool right) {
  const Json& sex = rt::jget(user, "sex");
  const bool sexSet = !sex.is_null() && rt::jint(sex) != 0;
  // The same clips serve every bout, so the previous fighter's face and dress are cleared before
  // any early return.
  for (rt::DisplayObject* f : s.faces) f->visible = false;
  frameOf(*s.man, 1);
  if (right && (fighterName(user) == kNoName || (!sex.is_null() && rt::jint(sex) == 0))) {
    frameOf(*s.head, 3);
    return;
  }
  if (!sexSet) {
    frameOf(*s.head, 1);
    return;
  }
  frameOf(*s.head, rt::jint(sex));
  const Json& dress = rt::jget(user, "dressId");
  if (rt::jint(dress) != 0) frameOf(*s.man, GameGlobals::returnDressID(dress));
  const long long face = rt::jint(user, "emojiId");
  if (face >= 1 && face <= 8) s.faces[static_cast<size_t>(face - 1)]->visible = true;
}

void PiKi::drawHp(Side& s, bool right) {
  // A maximum of 0 or less draws the bar empty; the strip never leaves its 240.
  const double part = s.maxHp > 0 ? std::clamp(static_cast<double>(s.hp) / static_cast<double>(s.maxHp), 0.0, 1.0) : 0;
  // The strip slides left under its mask as life falls: with 30 of 120 left, part is 0.25 and x is
  // -180 on a bar of 240. Full life gives 0, none gives -240.
  s.strip->x = -kBarWidth + part * kBarWidth;
  const std::string cur = std::to_string(s.hp), max = std::to_string(s.maxHp);
  s.lifeText->setText(right ? cur + "/" + max : max + "/" + cur);
}

// ----- starting and playing -----

void PiKi::start() {
  // Puts back whatever the last replay left on the clip, since the same instance is shown again
  // each time.
  over_mc_->visible = false;
  pkbg_->visible = false;
  show_mc_->visible = false;
  jiLu_mc_->visible = false;
  win_->gotoAndStop(1);
  bai_->gotoAndStop(1);
  sides_[0].group->x = kLeftOutX;
  sides_[1].group->x = kRightOutX;
  log_.clear();
  txt_->setHtmlText("");
  tiaoguo_mc_->visible = false;
  for (Side& s : sides_) s.marker->visible = false;
  // A fast replay gets no buttons, as endFight closes it by itself.
  if (!isSkip_) {
    // Wired before anything plays: a record without bouts still ends on a panel to leave.
    ScreenKit::wireClick(open_, *tiaoguo_mc_, [this] { clickSkip(); });
    ScreenKit::wireSilent(open_, *back_bt_, [this] { close(); });
    ScreenKit::wireClick(open_, *show_bt_, [this] { openPage(*show_mc_, *show_txt_, false); });
    ScreenKit::wireClick(open_, *jiLu_bt_, [this] { openPage(*jiLu_mc_, *jiLu_txt_, true); });
    ScreenKit::wireClick(open_, *show_close_, [this] { show_mc_->visible = false; });
    ScreenKit::wireClick(open_, *jiLu_close_, [this] { jiLu_mc_->visible = false; });
  }
  if (form_ != Form::Single && count_ == 0) {
    // A team record without bouts has nothing to play.
    endFight();
    return;
  }
  if (isSkip_) {
    placeFast();
    return;
  }
  dh_->gotoAndStop(1);
  intro_->gotoAndPlay(2);
  GameSound::playOnceSound("sound_pkks", 0.5);
  // Held in steps_, so that closing or reopening during the intro also cancels the slide.
  steps_.delay(kIntroMs, [this] { slideIn(); });
}

void PiKi::slideIn() {
  rt::tween(sides_[0].group->ptr()).x(kLeftX).ease(rt::Ease::BackOut).in(steps_).over(kSlideSeconds);
  rt::tween(sides_[1].group->ptr()).x(kRightX).ease(rt::Ease::BackOut).in(steps_).over(kSlideSeconds);
  // The fight starts before the first tick of the same moment, so that a bout without
  // entries ends there rather than a tick later.
  steps_.delay(kFightStartMs, [this] { fightStart(); });
  // Ticking begins with the slide, so the first entry appears one tick period after it starts.
  startTicks(kTickMs);
}

void PiKi::fightStart() {
  pkbg_->visible = true;
  dh_->gotoAndStop(2);
  tiaoguo_mc_->visible = isClickSkip_;
  dropBanner();
  // The timer must stop here, or its next tick would find no entries and end the same bout a
  // second time.
  if (entries_.empty()) {
    timer_->stop();
    endBout();
  }
}

void PiKi::placeFast() {
  sides_[0].group->x = kLeftX;
  sides_[1].group->x = kRightX;
  pkbg_->visible = true;
  dh_->gotoAndStop(2);
  dropBanner();
  // Returning here also keeps the division below from running with a count of 0.
  if (entries_.empty()) {
    endBout();
    return;
  }
  // The entries share kFastBoutMs evenly: with 10 of them each tick takes a tenth of it. The bout
  // ends one tick after the last entry.
  startTicks(kFastBoutMs / static_cast<double>(entries_.size()));
}

void PiKi::dropBanner() {
  const Json& b = *bout_;
  const Json& arms = rt::jget(b, "arms");
  const long long e1 = rt::jint(rt::jget(b, "user1"), "main_attr"), e2 = rt::jint(rt::jget(b, "user2"), "main_attr");
  ke_txt_->setText("五行:" + restraint(e1, e2) + "  武器:" + restraint(rt::jint(arms, "user1"), rt::jint(arms, "user2")));
  // Moved out of view again first, so that the banner drops anew for every bout.
  ke_mc_->y = kBannerOutY;
  rt::tween(ke_mc_->ptr()).y(GameGlobals::topY + kBannerBelowTop).ease(rt::Ease::BackOut).in(steps_).over(kBannerSeconds);
}

void PiKi::startTicks(double ms) {
  timer_->stop();
  timer_->reset();
  timer_->setDelay(ms);
  timer_->start();
}

void PiKi::onTick() {
  // The end is noticed on the tick after the last entry, which leaves that entry on screen for a
  // full period.
  if (cursor_ >= entries_.size()) {
    timer_->stop();
    endBout();
    return;
  }
  showEntry(entries_[cursor_++]);
}

// Applies one entry to the fighters and the log. An entry that is not animated only adds its text.
void PiKi::showEntry(const ReplayEntry& e) {
  if (e.animated) {
    // An actor whose id is not the left fighter's counts as the right one.
    const bool actorLeft = rt::looseEquals(e.actor, leftId_);
    Side& actor = sides_[actorLeft ? 0 : 1];
    Side& other = sides_[actorLeft ? 1 : 0];
    (e.onActor ? actor : other).hit->gotoAndPlay(2);
    // Marker 0 also takes away a marker that an earlier entry put on this fighter.
    other.marker->visible = e.marker != 0;
    if (e.marker != 0) other.markerText->setText(markerWord(e.marker));
    if (e.kind == 1) {
      // Healing stops at the maximum: 90 plus 20 with a maximum of 100 gives 100. Other entries
      // carry both resulting HPs, which replace the old values instead of being subtracted.
      actor.hp = std::min(actor.hp + e.heal, actor.maxHp);
      drawHp(actor, !actorLeft);
    } else if (e.hasHp) {
      sides_[0].hp = e.hp1;
      sides_[1].hp = e.hp2;
      drawHp(sides_[0], false);
      drawHp(sides_[1], true);
    }
  }
  appendLog(e.text);
}

void PiKi::appendLog(const std::string& html) {
  log_ += html;
  txt_->appendHtmlText(html);
  // Scrolled after the text is added, because the last scroll position grows with it.
  txt_->setScrollV(txt_->maxScrollV());
}

bool PiKi::leftWon() const { return rt::looseEquals(rt::jget(*bout_, "win"), leftId_); }

// ----- between bouts and the end -----

void PiKi::endBout() {
  if (form_ != Form::Single && counter_ < count_) {
    appendLog(kSeparator + "<br>");
    Side& loser = sides_[leftWon() ? 1 : 0];
    const double out = &loser == &sides_[0] ? kLeftOutX : kRightOutX;
    loser.hp = loser.maxHp;
    drawHp(loser, &loser == &sides_[1]);
    // As the slide is held in steps_, a skip during it also cancels the call to nextBout, which
    // would otherwise run after the result.
    rt::tween(loser.group->ptr()).x(out).then([this] { nextBout(); }).in(steps_).over(kSlideOutSeconds);
    return;
  }
  endFight();
}

void PiKi::nextBout() {
  ++counter_;
  bout_ = bouts_[static_cast<size_t>(counter_ - 1)];
  prepareBout();
  if (isSkip_) placeFast();
  else steps_.delay(kNextBoutMs, [this] { slideIn(); });
}

void PiKi::endFight() {
  ended_ = true;
  timer_->stop();
  tiaoguo_mc_->visible = false;
  std::string w, l;
  bool won = false;
  if (form_ == Form::Sect) {
    const std::string t1 = rt::jstr(rt::jget(*data_, "teams1"), "name");
    const std::string t2 = rt::jstr(rt::jget(*data_, "teams2"), "name");
    // A sect fight names the sects by the record's win_teams, while the other forms name the
    // fighters of the last bout as their name fields show them.
    w = leftWonSect_ ? t1 : t2;
    l = leftWonSect_ ? t2 : t1;
  } else {
    won = leftWon();
    w = sides_[won ? 0 : 1].name->text();
    l = sides_[won ? 1 : 0].name->text();
  }
  winnerLine_ = "胜者：" + redName(w) + "  败者：" + redName(l);
  appendLog(kSeparator + "<br>" + winnerLine_);
  lost_ = !won;
  GameSound::playOnceSound(won ? "sound_sl" : "sound_sb", 0.8);
  rt::MovieClip& clip = won ? *win_ : *bai_;
  if (isSkip_) clip.gotoAndStop(kClipEndFrame);
  else clip.gotoAndPlay(1);
  // These delays go into steps_, so callers that clear it must do so before endFight, as clickSkip
  // does; leaving the panel early through close drops what remains.
  steps_.delay(kMusicStopMs, [] { GameSound::stopSound(); });
  steps_.delay(kResultMs, [this] {
    if (isSkip_) {
      close();
      return;
    }
    over_mc_->visible = true;
    over_mc_->y = kPanelFromY;
    over_mc_->alpha = 0;
    rt::tween(over_mc_->ptr()).y(kPanelY).alpha(1).ease(rt::Ease::StrongOut).in(steps_).over(kPanelSeconds);
  });
}

void PiKi::clickSkip() {
  // A click after the end would otherwise add the result line and play the result again.
  if (ended_) return;
  tiaoguo_mc_->visible = false;
  steps_.clear();
  timer_->stop();
  // Jumps straight to the last bout. When that one is already playing it is not prepared again,
  // which would swap its sides back and rebuild its entries.
  if (form_ != Form::Single && counter_ < count_) {
    counter_ = count_;
    bout_ = bouts_.back();
    prepareBout();
  }
  // The final HP is the last action's; without an HP pair the HPs stay.
  const Json& last = rt::jat(rt::jarr(*bout_, "pk"), static_cast<long long>(rt::jarr(*bout_, "pk").size()) - 1);
  const Json& hp = rt::jat(last, 7);
  for (int n = 0; n < 2; ++n) {
    Side& s = sides_[n];
    s.maxHp = rt::jint(rt::jget(*bout_, n == 0 ? "user1" : "user2"), "max_life");
    // The eighth element of the last action holds the HP pair, first the left fighter's, then the
    // right one's.
    if (hp.is_array() && hp.size() >= 2) s.hp = rt::jint(hp[static_cast<size_t>(n)]);
    drawHp(s, n == 1);
  }
  // Both fighters stand at their places, also when the skip stopped a slide.
  sides_[0].group->x = kLeftX;
  sides_[1].group->x = kRightX;
  endFight();
}

void PiKi::close() {
  ScreenKit::clickSound();
  open_.clear();
  steps_.clear();
  timer_->stop();
  // An empty name means nothing was playing before the fight, so no music is started.
  if (!music_.empty()) GameSound::playLoopSound(music_, kMusicVolume);
  removeFromParent();
  // Holds the screen while the CLOSE listeners run. The event comes last, when all is stopped and
  // the screen is off its parent, so a listener may open another replay at once.
  auto keep = ptr();
  GameEvent e(GameEvent::CLOSE);
  dispatchEvent(e);
}

// ----- the result pages -----

void PiKi::openPage(rt::Sprite& page, rt::TextField& txt, bool html) {
  if (html) txt.setHtmlText(fullLogHtml());
  else txt.setText(statisticsText());
  // The text field keeps its scroll position between openings, so the page is set back to its
  // first line.
  txt.setScrollV(1);
  page.visible = true;
  page.y = kPageFromY;
  // Tied to open_ and not steps_, since the page belongs to the buttons and ends with them on
  // close.
  rt::tween(page.ptr()).y(0).ease(rt::Ease::StrongOut).in(open_).over(kPageSeconds);
}

std::string PiKi::logText() const { return txt_->text(); }
