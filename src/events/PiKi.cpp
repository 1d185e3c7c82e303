#include "events/PiKi.h"

#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "gevent/GameEvent.h"
#include "platform/Timer.h"
#include "utils/GameGlobals.h"
#include "utils/GameSound.h"

namespace {
std::string fighterName(const rt::Json& user) {
  std::string n = rt::jstr(user, "name");
  return n.empty() || n == "false" ? "黑衣人" : n;
}

std::string lifeText(long long life, const rt::Json& user) {
  return std::to_string(life) + "/" + std::to_string(rt::jint(user, "max_life"));
}

// Swaps the `user1` and `user2` entries of an object; both keys exist before either is
// referenced, since adding a key may move the others.
void swapSides(rt::Json& obj) {
  for (const char* k : {"user1", "user2"})
    if (!obj.contains(k)) obj[k] = nullptr;
  std::swap(obj["user1"], obj["user2"]);
}

std::string petText(const rt::Json& user) {
  const rt::Json& pet = rt::jobj(user, "pet");
  return rt::jint(pet, "hurt") > 0 ? "宠物:" + rt::jstr(pet, "name") : "";
}
}  // namespace

PiKi& PiKi::getInstance() { return rt::instanceOf<PiKi>(); }

PiKi::PiKi() {
  name = "PiKi";
  mc_ = LoadSwf::Instance().getSwfElement("ZDCJ_MC");
  name_txt1_ = rt::child<rt::TextField>(mc_.get(), "player_1/mcc/name_txt1");
  name_txt2_ = rt::child<rt::TextField>(mc_.get(), "player_2/mcc/name_txt2");
  life_txt1_ = rt::child<rt::TextField>(mc_.get(), "player_1/mcc/life_txt");
  life_txt2_ = rt::child<rt::TextField>(mc_.get(), "player_2/mcc/life_txt");
  pet_txt1_ = rt::child<rt::TextField>(mc_.get(), "player_1/mcc/pet_txt");
  pet_txt2_ = rt::child<rt::TextField>(mc_.get(), "player_2/mcc/pet_txt");
  txt_ = rt::child<rt::TextField>(mc_.get(), "txt");
  tiaoguo_mc_ = rt::child<rt::Sprite>(mc_.get(), "tiaoguo_mc");
  over_mc_ = rt::child<rt::Sprite>(mc_.get(), "over_mc");
  back_bt_ = rt::child<rt::Sprite>(over_mc_, "back_bt");
  if (auto* bg = mc_->getChildByName("bg")) ScreenKit::stretchTall(*bg);
  addChild(mc_);
}

void PiKi::show(rt::DisplayObjectContainer& parent, const rt::Json& obj, bool skip, bool showSkip) {
  // A replay opened over a running one replaces it: nothing of the earlier one acts.
  open_.clear();
  skip_ = skip;
  ended_ = false;
  record_ = rt::jobj(rt::jget(obj, "info"));
  prepare();
  // A replay opened over a running one keeps the music from before the first.
  if (!isOpen()) music_ = GameSound::nowSoundStr;
  GameSound::playLoopSound("sound_pk", 0.3);
  parent.addChild(ptr());

  over_mc_->visible = false;
  tiaoguo_mc_->visible = !skip && showSkip;
  log_.clear();
  txt_->setText("");
  shown_ = 0;
  const rt::Json& u1 = rt::jget(record_, "user1");
  const rt::Json& u2 = rt::jget(record_, "user2");
  setLives(rt::jint(u1, "life"), rt::jint(u2, "life"));
  ScreenKit::wireClick(open_, *tiaoguo_mc_, [this] { clickSkip(); });
  ScreenKit::wireSilent(open_, *back_bt_, [this] { clickBack(); });
  if (skip) {
    end();
    return;
  }
  auto timer = rt::Timer::create(kTickMs);
  open_.listen(*timer, rt::Event::TIMER, [this](rt::Event&) { onTick(); });
  open_.own(timer);
  timer->start();
}

// The sides swap when the first is not the signed-in player, so that the player reads
// from the left; the turns' life pairs swap with them.
void PiKi::prepare() {
  entries_.clear();
  const bool swap = rt::jstr(rt::jget(record_, "user1"), "id") != HttpQQ::uid;
  if (swap) {
    swapSides(record_);
    rt::Json& arms = record_["arms"];
    if (arms.is_object()) swapSides(arms);
  }
  const rt::Json& u1 = rt::jget(record_, "user1");
  const rt::Json& u2 = rt::jget(record_, "user2");
  const std::string left = fighterName(u1), right = fighterName(u2);
  name_txt1_->setText(left);
  name_txt2_->setText(right);
  pet_txt1_->setText(petText(u1));
  pet_txt2_->setText(petText(u2));
  const std::string leftId = rt::jstr(u1, "id");
  rt::Json& turns = record_["pk"];
  if (!turns.is_array()) turns = rt::Json::array();
  for (rt::Json& turn : turns) {
    if (!turn.is_array()) continue;
    if (swap && turn.size() > 7 && turn[7].is_array() && turn[7].size() >= 2) std::swap(turn[7][0], turn[7][1]);
    const bool byLeft = rt::jstr(rt::jat(turn, 0)) == leftId;
    const std::string actor = byLeft ? left : right, target = byLeft ? right : left;
    const long long art = rt::jint(rt::jat(turn, 1));
    std::string text = "[" + actor + "]";
    text += art == 0 ? std::string("发动了攻击,") : "使用了武功[" + rt::jstr(GameGlobals::getWuGongInfo(rt::Json(art)), "name") + "],";
    const rt::Json& effect = rt::jat(turn, 5);
    if (rt::jint(rt::jat(effect, 2)) == 4) {
      text += "[" + target + "]身似鬼魅，轻轻闪过";
    } else {
      if (rt::jint(rt::jat(turn, 2)) == 2) text += "触发特技[暴击]:击中对方要害,";
      text += "[" + target + "]受到了" + rt::jstr(rt::jat(turn, 3)) + "伤害";
    }
    const rt::Json& lives = rt::jat(turn, 7);
    entries_.push_back({text, rt::jint(rt::jat(lives, 0)), rt::jint(rt::jat(lives, 1))});
  }
}

void PiKi::setLives(long long left, long long right) {
  life_txt1_->setText(lifeText(left, rt::jget(record_, "user1")));
  life_txt2_->setText(lifeText(right, rt::jget(record_, "user2")));
}

void PiKi::showEntry(const Entry& e) {
  log_ += e.text + "\n";
  txt_->setText(log_);
  setLives(e.life1, e.life2);
}

void PiKi::onTick() {
  if (shown_ >= entries_.size()) {
    end();
    return;
  }
  showEntry(entries_[shown_++]);
}

void PiKi::clickSkip() {
  end();
}

void PiKi::end() {
  if (ended_) return;
  ended_ = true;
  open_.clear();
  tiaoguo_mc_->visible = false;
  if (!entries_.empty()) setLives(entries_.back().life1, entries_.back().life2);
  const rt::Json& u1 = rt::jget(record_, "user1");
  const rt::Json& u2 = rt::jget(record_, "user2");
  const bool leftWon = rt::jstr(record_, "win") == rt::jstr(u1, "id");
  const std::string w = fighterName(leftWon ? u1 : u2), l = fighterName(leftWon ? u2 : u1);
  log_ += "---------------------\n胜者：" + w + "  败者：" + l;
  txt_->setText(log_);
  GameSound::playOnceSound(leftWon ? "sound_sl" : "sound_sb", 0.8);
  ScreenKit::wireSilent(open_, *back_bt_, [this] { clickBack(); });
  open_.delay(kEndMs, [this] {
    if (skip_) close();
    else over_mc_->visible = true;
  });
}

void PiKi::clickBack() {
  if (!over_mc_->visible) return;
  close();
}

void PiKi::close() {
  ScreenKit::clickSound();
  open_.clear();
  if (!music_.empty()) GameSound::playLoopSound(music_, 0.3);
  removeFromParent();
  auto keep = ptr();
  GameEvent e(GameEvent::CLOSE);
  dispatchEvent(e);
}

std::string PiKi::logText() const { return log_; }
