/*
 * Draws the account's current child and a fan of heads for switching to another, reading
 * everything from the signed-in record. setData is the redraw: it folds the fan, updates the
 * portrait and refills one hidden head per child. Opening the fan shows and lifts those heads, and
 * a tap on one sends the child's key to the server. The portrait itself changes when setData runs
 * again, not when the head is tapped.
 */
#include "entry/RenWuTouXiang.h"

#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "gdata/LocalData.h"
#include "inventory/RenWuXinXi.h"
#include "utils/GameGlobals.h"

namespace {

constexpr int kFaces = 8;
// Negative is upward; the n-th visible head comes to rest at n times this height.
constexpr double kRise = -110;

const rt::Json& store() { return SignedIn::record(); }
const rt::Json& info() { return rt::jget(store(), "info"); }
const rt::Json& baby(const std::string& key) { return rt::jget(rt::jget(info(), "babysInfo"), key); }
// The per-child looks are lists indexed by child key - 1.
long long look(const char* list, const std::string& key, long long fallback) {
  // Key "2" reads entry 1. A null entry, as for a child without a stored look, gives the fallback.
  const rt::Json& v = rt::jat(rt::jget(store(), list), rt::jint(rt::Json(key)) - 1);
  return v.is_null() ? fallback : rt::jint(v);
}

}  // namespace

std::shared_ptr<RenWuTouXiang> RenWuTouXiang::create() {
  auto s = std::shared_ptr<RenWuTouXiang>(new RenWuTouXiang());
  s->name = "RenWuTouXiang";
  s->mc_ = LoadSwf::Instance().getSwfElement("RenWuTouXiang");
  s->head_mc_ = rt::child<rt::MovieClip>(s->mc_.get(), "head_mc");
  s->txt_ = rt::child<rt::TextField>(s->mc_.get(), "txt");
  s->switch_bt_ = rt::child<rt::Sprite>(s->mc_.get(), "switch_bt");
  s->mcc_ = rt::child<rt::Sprite>(s->mc_.get(), "mcc");
  s->addChild(s->mc_);
  s->switch_bt_->visible = true;
  s->head_mc_->gotoAndStop(1);
  // The handlers hold a raw pointer because wires_ belongs to the object itself; a shared pointer
  // there would be a cycle that keeps the portrait alive.
  ScreenKit::wireSilent(s->wires_, *s->head_mc_, [p = s.get()] { p->clickHead(); });
  ScreenKit::wireClick(s->wires_, *s->switch_bt_, [p = s.get()] { p->clickSwitch(); });
  return s;
}

void RenWuTouXiang::drawHead(rt::MovieClip& head, const std::string& key, std::optional<long long> sex) {
  // A sex passed in wins over the stored one; frame 2 is used for the value 2 and frame 1 for
  // everything else, missing data included.
  head.gotoAndStop(sex.value_or(rt::jint(baby(key), "sex")) == 2 ? 2 : 1);
  auto* man = rt::child<rt::MovieClip>(&head, "man");
  man->gotoAndStop(static_cast<int>(look("dressID", key, 1)));
  long long emoji = look("emojiID", key, 0);
  // Faces are numbered from 1, so the fallback 0 matches none and hides all eight.
  for (int k = 1; k <= kFaces; ++k) rt::child<rt::DisplayObject>(man, "face_" + std::to_string(k))->visible = k == emoji;
}

void RenWuTouXiang::setData() {
  std::string cur = rt::jstr(info(), "curBaby");
  drawHead(*head_mc_, cur);
  txt_->setText(rt::jstr(baby(cur), "nickname"));
  // Running rises are dropped before the heads are taken out, so a redraw in the middle of an
  // opening leaves the fan folded.
  switcher_.clear();
  isShow_ = false;
  mcc_->removeChildren();
  max_int_ = static_cast<int>(rt::jint(info(), "babysNum"));
  if (max_int_ < 2) {
    switch_bt_->visible = false;
    return;
  }
  switch_bt_->visible = true;
  for (int k = 1; k <= max_int_; ++k) {
    std::string key = std::to_string(k);
    // Heads are created once and reused by later redraws, which keeps each one wired to a single
    // tap handler even though wires_ is not cleared here.
    if (static_cast<size_t>(k) > heads_.size()) {
      auto h = LoadSwf::Instance().getSwfElement("RenWuMc");
      // The name is read at the time of the tap, so the handler follows the key that the latest
      // redraw gave this head.
      ScreenKit::wireClick(wires_, *h, [this, raw = h.get()] { clickChild(raw->name); });
      heads_.push_back(h);
    }
    auto& h = heads_[k - 1];
    rt::child<rt::TextField>(h.get(), "txt")->setText(rt::jstr(baby(key), "nickname"));
    drawHead(*rt::child<rt::MovieClip>(h.get(), "head_mc"), key);
    h->name = key;
    h->y = 0;
    h->visible = false;
    mcc_->addChild(h);
  }
}

void RenWuTouXiang::clickHead() {
  // With the fan open, a tap on the portrait just folds it, without the click sound or the
  // character info.
  if (isShow_) return closeSwitcher();
  ScreenKit::clickSound();
  RenWuXinXi::getInstance().show(*GameGlobals::top);
}

void RenWuTouXiang::clickSwitch() {
  if (isShow_) closeSwitcher();
  else openSwitcher();
}

void RenWuTouXiang::openSwitcher() {
  isShow_ = true;
  std::string cur = rt::jstr(info(), "curBaby");
  int n = 0;
  for (int i = 0; i < mcc_->numChildren(); ++i) {
    auto h = mcc_->childPtrAt(i);
    if (h->name == cur) continue;
    h->visible = true;
    // n counts the heads shown, not the list position, so the hidden current child leaves no gap.
    // With three children and "2" current, heads 1 and 3 rise to -110 and -220.
    rt::tween(h).y(++n * kRise).in(switcher_).over(0.2);
  }
}

void RenWuTouXiang::closeSwitcher() {
  // The tweens stop first; one still running would move a head away from the y reset below.
  switcher_.clear();
  isShow_ = false;
  for (int i = 0; i < mcc_->numChildren(); ++i) {
    rt::DisplayObject* h = mcc_->getChildAt(i);
    h->y = 0;
    h->visible = false;
  }
}

void RenWuTouXiang::clickChild(const std::string& key) {
  closeSwitcher();
  if (key == rt::jstr(info(), "curBaby")) return;
  // The reply may come after the portrait is destroyed, so `this` is touched only if the weak
  // pointer can still be locked.
  auto self = std::weak_ptr<EventDispatcher>(weak_from_this());
  HttpQQ::toRequest(HttpQQ::BabySet,
                    [self, this](const rt::Json& d) {
                      if (self.lock()) BabySet(d);
                    },
                    {{"babyid", rt::jint(rt::Json(key))}, {"type", 0}});
}

void RenWuTouXiang::BabySet(const rt::Json&) {
  // The reload makes the chosen child current and redraws the portrait.
  SignedIn::shell("RenWuTouXiang::BabySet").loadUserInfo();
}
