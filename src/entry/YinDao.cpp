/*
 * Runs the first-play story as a chain in which each stage starts the next. make() prepares and
 * starts the first clip, and a check on each frame waits for its end to open fight 1. Closing that
 * replay brings in the second clip, whose own frame check opens fight 2; closing that one lets the
 * clip play on. taps_ and frames_ serve one clip at a time: they are emptied when the first ends
 * and filled again for the second. A tap on the last frame clears them and reports the close.
 */
#include "entry/YinDao.h"

#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "events/PiKi.h"
#include "gevent/GameEvent.h"
#include "utils/GameGlobals.h"
#include "utils/GameSound.h"

namespace {
using rt::Json;

// One turn of fight 1. The two lives are those of user1 and user2 after the turn, already worked
// out: nothing here derives them from `damage`, so a changed damage needs changed lives in this
// turn and the later ones.
Json turn1(const Json& actor, int art, int hit, int damage, int life1, int life2) {
  return Json::array({actor, art, hit, damage, 1, Json::array({0, 0, 0, 0}), Json::array({Json::array(), Json::array()}),
                      Json::array({life1, life2})});
}

Json turn2(const Json& actor, int art, int damage, const Json& effect, int life1, int life2) {
  return Json::array({actor, art, 1, damage, "2", effect, Json::array({Json::array(), Json::array()}),
                      Json::array({life1, life2}), Json::array()});
}

// Does nothing when the card is null-cast or has no `head` clip, so a card without a head is left
// as drawn.
void setHead(rt::DisplayObject* card, int frame) {
  if (auto* head = dynamic_cast<rt::MovieClip*>(rt::findByPath(card, "head"))) head->gotoAndStop(frame);
}

// A child that the clip's timeline shows on some frames only: the clip visits its
// frames until the child is there. The timeline keeps the same object on every visit,
// so what is set on it now shows when the clip reaches those frames.
template <class T>
T* onTimeline(rt::MovieClip& clip, const std::string& path) {
  // Each search starts at frame 1, so the order of calls doesn't matter. It leaves the clip
  // stopped on the frame where the child was found.
  for (int f = 1; f <= clip.totalFrames(); ++f) {
    clip.gotoAndStop(f);
    if (rt::findByPath(&clip, path)) return rt::child<T>(&clip, path);
  }
  return rt::child<T>(&clip, path);  // fails loudly, by name
}
}  // namespace

// The constructor is private, out of reach of std::make_shared, hence the plain `new` handed
// straight to a shared_ptr.
std::shared_ptr<YinDao> YinDao::create() {
  auto s = std::shared_ptr<YinDao>(new YinDao());
  s->make();
  return s;
}

Json YinDao::fight1(const std::string& nickname, int sex, const std::string& uid) {
  const Json me = uid;
  const Json foe = 0;
  // The turns alternate and the lives run on from 1000 each. The first hit of 134 leaves user2 at
  // 866, and the reply of 122 leaves user1 at 878. The last hit of 195 meets a life of 90, which
  // ends at 0, not below.
  Json pk = Json::array({
      turn1(me, 1022, 1, 134, 1000, 866), turn1(foe, 0, 1, 122, 878, 866), turn1(me, 0, 1, 113, 878, 753),
      turn1(foe, 0, 1, 129, 749, 753),    turn1(me, 0, 1, 107, 749, 646),  turn1(foe, 0, 1, 111, 638, 646),
      turn1(me, 0, 1, 122, 638, 524),     turn1(foe, 0, 1, 127, 511, 524), turn1(me, 0, 1, 116, 511, 408),
      turn1(foe, 0, 1, 104, 407, 408),    turn1(me, 0, 1, 128, 407, 280),  turn1(foe, 0, 1, 84, 323, 280),
      turn1(me, 0, 2, 190, 323, 90),      turn1(foe, 0, 1, 86, 237, 90),   turn1(me, 0, 1, 195, 237, 0),
  });
  Json info = {
      {"arms", {{"user1", 0}, {"user2", 0}}},
      {"user1", {{"name", nickname}, {"max_life", 1000}, {"life", 1000}, {"id", me}, {"baby", "1"}, {"sex", sex},
                 {"main_attr", 2}, {"pet", Json::object()}, {"dressId", 1}}},
      {"user2", {{"name", "魔化的豆豆"}, {"max_life", 1000}, {"life", 1000}, {"id", foe}, {"baby", "1"}, {"sex", 1},
                 {"main_attr", 2}, {"pet", Json::object()}, {"dressId", 1}}},
      {"win", me},
      {"pk", std::move(pk)},
  };
  return {{"info", std::move(info)}};
}

// The player's uid stands behind user1 here too, but under a fixed name and sex, so the fight
// needs no nickname. The actor of each turn has to equal the id of one of the two users.
Json YinDao::fight2(const std::string& uid) {
  const Json me = uid;
  const Json elder = "10011";
  auto fx = [](int code, int value, int defence) { return Json::array({code, value, defence, 0}); };
  // Some effects change the lives as well as the damage. In the third turn user2 drops by 32983 to
  // 67016, while user1 gains the effect's 21702 and goes from 56469 to 78171. The effect with code
  // 7 adds its 15686 to user1 in the same way; the one with code 8 leaves both lives to the damage
  // alone.
  Json pk = Json::array({
      turn2(me, 9013, 0, fx(0, 0, 4), 99999, 99999),
      turn2(elder, 9008, 43530, fx(2, 0, 0), 56469, 99999),
      turn2(me, 9010, 32983, fx(1, 21702, 0), 78171, 67016),
      turn2(elder, 9007, 40325, fx(8, 10298, 0), 37846, 67016),
      turn2(me, 9004, 21716, fx(7, 15686, 0), 53532, 45300),
      turn2(elder, 19014, 19885, fx(0, 0, 0), 33647, 45300),
      turn2(me, 8013, 19924, fx(0, 0, 0), 33647, 25376),
      turn2(elder, 8008, 17190, fx(2, 0, 0), 16457, 25376),
      turn2(me, 8006, 29688, fx(0, 0, 0), 16457, 0),
  });
  Json info = {
      {"arms", {{"user1", 3}, {"user2", 4}}},
      {"user1", {{"name", "无名老人"}, {"max_life", 99999}, {"life", 99999}, {"id", me}, {"baby", "1"}, {"sex", 1},
                 {"pet", {{"hurt", 2239}, {"name", "炭烧牛蛙"}}}, {"main_attr", 3}, {"dressId", 5}, {"emojiId", 6}}},
      {"user2", {{"name", "魔族长老"}, {"max_life", 99999}, {"life", 99999}, {"id", elder}, {"baby", "1"}, {"sex", 1},
                 {"pet", {{"hurt", 1439}, {"name", "叫化鸡"}}}, {"main_attr", 4}, {"dressId", 6}, {"emojiId", 3}}},
      {"win", me},
      {"pk", std::move(pk)},
  };
  return {{"info", std::move(info)}};
}

void YinDao::make() {
  name = "YinDao";
  const Json& store = SignedIn::record();
  nickname_ = rt::jstr(store, "nickname");
  // Any value but 2 counts as 1, so the heads are only ever set to frame 1 or 2.
  sex_ = rt::jint(store, "sex") == 2 ? 2 : 1;
  mySex_ = rt::jint(store, "mySex") == 2 ? 2 : 1;

  clip1_ = LoadSwf::Instance().getSwfElement("KCYD_MC");
  rt::MovieClip& first = *clip1_;
  c_1_ = onTimeline<rt::Sprite>(first, "c_1");
  onTimeline<rt::TextField>(first, "cjbTs")->setText("恭喜" + nickname_ + "获得传家之宝:");
  cjb_show_ = onTimeline<rt::TextField>(first, "cjb_show");
  onTimeline<rt::TextField>(first, "tiao")->setText(nickname_ + "出游了");
  onTimeline<rt::TextField>(first, "tiao2")->setText(nickname_ + "回家了");
  onTimeline<rt::TextField>(first, "d1/txt")
      ->setText(mySex_ == 2 ? "母上大人，孩儿想出去历练一番！" : "父亲大人，孩儿想出去历练一番！");
  // Cards d1 and d3 show the child (sex_), d2 and d4 the parent (mySex_), the same value that
  // chose between mother and father in the line above.
  setHead(onTimeline<rt::DisplayObject>(first, "d1"), sex_);
  setHead(onTimeline<rt::DisplayObject>(first, "d3"), sex_);
  setHead(onTimeline<rt::DisplayObject>(first, "d2"), mySex_);
  setHead(onTimeline<rt::DisplayObject>(first, "d4"), mySex_);
  // Heirlooms count from 1, as in the clip's child names, and the arrays from 0; heirloom_ keeps 0
  // for no choice. A mark is both the tap target and the highlight, so it is hidden by its alpha
  // and stays in place for taps.
  for (int n = 1; n <= kHeirlooms; ++n) {
    rt::Sprite* mark = onTimeline<rt::Sprite>(first, "selectMc/select_mc" + std::to_string(n));
    mark->alpha = 0;
    marks_[n - 1] = mark;
    heirloomNames_[n - 1] = onTimeline<rt::TextField>(first, "selectMc/item_txt" + std::to_string(n))->text();
    ScreenKit::wireSilent(taps_, *mark, [this, n] { clickMark(n); });
  }
  ScreenKit::wireSilent(taps_, *c_1_, [this] { clickFirst(); });
  addChild(clip1_);
  frames_.listen(*this, rt::Event::ENTER_FRAME, [this](rt::Event&) { checkFirst(); });
  // Rewinds the clip, which the searches above left on the frame of the last child found.
  clip1_->gotoAndPlay(1);
}

void YinDao::clickFirst() {
  // The choice frame is tested before isPlaying(), because here a tap must not move the clip on
  // until an heirloom is marked. On other frames a tap counts only while the clip stands still.
  if (clip1_->currentFrame() == kChoiceFrame) {
    if (heirloom_ == 0) {
      TiShi::getInstance().show("请先选择一个传家之宝", true, false);
      return;
    }
    // The heirloom line names what was taken.
    cjb_show_->setText("【" + heirloomNames_[heirloom_ - 1] + "】\n" + cjb_show_->text());
    clip1_->play();
    GameSound::playOnceSound("sound_dj2", 0.5);
    // The story goes on whatever the server answers; a refusal shows its text only.
    HttpQQ::toRequest(HttpQQ::SelectHeirloom, {}, Json{{"id", heirloom_}});
    return;
  }
  if (clip1_->isPlaying()) return;
  clip1_->play();
  GameSound::playOnceSound("sound_dj2", 0.5);
}

void YinDao::clickMark(int n) {
  // A second tap on the marked heirloom keeps it, so a choice can be changed but not taken back.
  // Going from 2 to 4 clears marks_[1] and lights marks_[3].
  if (heirloom_ == n) return;
  if (heirloom_ > 0) marks_[heirloom_ - 1]->alpha = 0;
  marks_[n - 1]->alpha = 1;
  heirloom_ = n;
}

void YinDao::checkFirst() {
  if (clip1_->currentFrame() != clip1_->totalFrames()) return;
  // The frame check has to go before the fight starts: the clip can still be on its last frame at
  // the next check, which would start the fight again.
  frames_.clear();
  taps_.clear();
  startFight(fight1(nickname_, sex_, HttpQQ::uid), &YinDao::fight1Closed);
}

void YinDao::startFight(const Json& fight, void (YinDao::*closed)()) {
  PiKi& replay = PiKi::getInstance();
  // Both fights use the same replay object. The listener is dropped as soon as it fires, or
  // closing fight 2 would run fight1Closed() again. It is set before show(), so a close cannot
  // come too early to be heard.
  fight_.clear();
  fight_.listen(replay, GameEvent::CLOSE, [this, closed](rt::Event&) {
    fight_.clear();
    (this->*closed)();
  });
  replay.show(*GameGlobals::top, fight);
}

// The second clip goes on top of the first, which remains a child of the story. Only card d3 needs
// the child's head here.
void YinDao::fight1Closed() {
  clip2_ = LoadSwf::Instance().getSwfElement("KCDH_MC2");
  setHead(onTimeline<rt::DisplayObject>(*clip2_, "d3"), sex_);
  ScreenKit::wireSilent(taps_, *onTimeline<rt::Sprite>(*clip2_, "c_1"), [this] { clickSecond(); });
  addChild(clip2_);
  frames_.listen(*this, rt::Event::ENTER_FRAME, [this](rt::Event&) { checkSecond(); });
  clip2_->gotoAndPlay(1);
}

void YinDao::checkSecond() {
  // This runs on each frame while the clip may rest on the fight's frame, so the flag lets the
  // fight start once, also after the replay has closed.
  if (fight2Started_ || clip2_->currentFrame() != kFight2Frame) return;
  fight2Started_ = true;
  startFight(fight2(HttpQQ::uid), &YinDao::fight2Closed);
}

void YinDao::fight2Closed() { clip2_->play(); }

void YinDao::clickSecond() {
  if (clip2_->isPlaying()) return;
  if (clip2_->currentFrame() == clip2_->totalFrames()) {
    frames_.clear();
    taps_.clear();
    // A listener may take the story off the display and drop the last reference to it; `keep`
    // holds the object until the dispatch has returned. The scopes are cleared first, so no
    // further tap can report a second close.
    auto keep = ptr();
    GameEvent e(GameEvent::CLOSE);
    dispatchEvent(e);
    return;
  }
  clip2_->play();
  GameSound::playOnceSound("sound_dj2", 0.5);
}
