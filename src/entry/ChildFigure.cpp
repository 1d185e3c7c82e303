/*
 * Places the children of the store's record on a scene's spots and runs the speech cue and bubble
 * of the current child. redraw() empties the spots and hands each child to place(), which sets
 * figure, costume and cue; tapSpot() later turns the cue into a line and starts the timer that
 * hides it. isShowSpeak links the two steps: one flag serves the whole scene, since only the
 * current child can raise it.
 */
#include "entry/ChildFigure.h"

#include <string>

#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "gdata/LocalData.h"
#include "utils/GameGlobals.h"

rt::Json& sceneStore() {
  return SignedIn::store("sceneStore").data;
}

ChildFigure::ChildFigure(rt::MovieClip* spot, int action, rt::Point bubbleAt)
    : mc(spot),
      man(rt::child<rt::MovieClip>(spot, "man")),
      speak(rt::child<rt::MovieClip>(spot, "speak")),
      action(action),
      bubbleAt(bubbleAt) {}

ChildFigures::ChildFigures(rt::MovieClip* sayMc) : say_(sayMc), sayTxt_(rt::child<rt::TextField>(sayMc, "txt")) {
  say_->visible = false;
}

void ChildFigures::addSpot(rt::MovieClip* spot, int action, rt::Point bubbleAt) {
  spots_.emplace_back(spot, action, bubbleAt);
  ChildFigure& s = spots_.back();
  s.speak->gotoAndStop(1);
  s.speak->visible = false;
}

void ChildFigures::redraw(const std::function<int(long long)>& preferred) {
  for (auto& s : spots_) {
    s.mc->visible = false;
    s.baby = 0;
    s.speak->gotoAndStop(1);
    s.speak->visible = false;
  }
  isShowSpeak = false;

  const rt::Json& store = sceneStore();
  long long babysNum = rt::jint(rt::jget(store, "info"), "babysNum");
  // A household has at most two children; a larger count from the server is not trusted.
  for (int i = 1; i <= std::min<long long>(babysNum, 2); ++i) {
    long long state = rt::jint(rt::jget(rt::jget(store, "babysInfo"), std::to_string(i)), "state");
    int want = preferred(state);
    if (want < 0 || want >= static_cast<int>(spots_.size())) continue;
    ChildFigure* target = &spots_[want];
    // When the wanted spot is taken, the first empty one is used; with none left the child is not
    // drawn. In a scene with two spots, two children who both want spot 0 end up on spots 0 and 1.
    if (target->baby != 0) {
      target = nullptr;
      for (auto& s : spots_)
        if (s.baby == 0) {
          target = &s;
          break;
        }
      if (!target) continue;
    }
    place(*target, i, store);
  }
}

void ChildFigures::place(ChildFigure& s, int key, const rt::Json& store) {
  s.mc->visible = true;
  s.baby = key;
  long long sex = rt::jint(rt::jget(rt::jget(store, "babysInfo"), std::to_string(key)), "sex");
  s.mc->gotoAndStop(sex == 2 ? 2 : 1);
  // A costume frame the figure does not have shows the child without a costume.
  long long dress = rt::jint(rt::jat(rt::jget(store, "dressID"), key - 1));
  if (dress >= 1 && dress <= s.man->totalFrames()) {
    s.man->visible = true;
    s.man->gotoAndStop(static_cast<int>(dress));
  } else {
    s.man->visible = false;
  }

  long long cur = rt::jint(rt::jget(store, "info"), "curBaby");
  if (key != cur) return;
  if (rt::Runtime::get().random() > kCueChance) {
    isShowSpeak = true;
    s.speak->visible = true;
    s.speak->gotoAndPlay(1);
    hideSay();
  } else {
    isShowSpeak = false;
    s.speak->gotoAndStop(1);
    s.speak->visible = false;
  }
}

void ChildFigures::tapSpot(size_t index) {
  if (index >= spots_.size()) return;
  ChildFigure& s = spots_[index];
  const rt::Json& store = sceneStore();
  const rt::Json& info = rt::jget(store, "info");
  // The test for 0 matters by itself: an empty spot would otherwise match a curBaby of 0.
  if (s.baby == 0 || s.baby != rt::jint(info, "curBaby")) return;
  if (isShowSpeak) {
    s.speak->gotoAndStop(1);
    s.speak->visible = false;
    say_->x = s.bubbleAt.x;
    say_->y = s.bubbleAt.y;
    say_->visible = true;
    isShowSpeak = false;
    int label = static_cast<int>(rt::jint(info, "lable_id"));
    int sex = static_cast<int>(rt::jint(rt::jget(store, "playerInfo"), "sex"));
    sayTxt_->setText(GameGlobals::getSpeak(s.action, label, sex));
    cancelClose();
    // The timer may outlive this object. alive_ dies with it, so the weak pointer then fails to
    // lock and the callback returns before touching any member.
    std::weak_ptr<int> alive = alive_;
    closeSayInt = rt::Runtime::get().schedule(kSayMs, [this, alive] {
      if (!alive.lock()) return;
      // Zeroed before hideSay(), whose cancelClose() would otherwise cancel the timer that is just
      // firing.
      closeSayInt = 0;
      hideSay();
    });
  } else if (say_->visible) {
    hideSay();
  }
}

void ChildFigures::hideSay() {
  cancelClose();
  say_->visible = false;
}

void ChildFigures::cancelClose() {
  if (closeSayInt) rt::Runtime::get().cancel(closeSayInt);
  closeSayInt = 0;
}

// Wires the spots present now, so every addSpot() has to come first. The listeners hold `this`, so
// `scope` must be cleared before this object goes.
void ChildFigures::wire(rt::Scope& scope, std::function<bool()> isTuo) {
  for (size_t i = 0; i < spots_.size(); ++i) {
    ScreenKit::wireSilent(scope, *spots_[i].mc, [this, i] { tapSpot(i); }, isTuo);
  }
}

std::string ChildFigures::sayText() const { return sayTxt_->text(); }
