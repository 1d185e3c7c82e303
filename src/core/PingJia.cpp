/*
 * Shows a two-button prompt and announces its end with GameEvent::CLOSE. show() slides the picture
 * in and wires the buttons through open_; both click handlers play a sound and end in close(),
 * which clears open_ and gives up the shared instance, so the next getInstance() builds a new one.
 */
#include "core/PingJia.h"

#include "core/AdInterface.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "gevent/GameEvent.h"
#include "platform/Runtime.h"
#include "utils/GameSound.h"

namespace {
std::shared_ptr<PingJia>& current() {
  static std::shared_ptr<PingJia> inst;
  static bool registered = false;
  if (!registered) {
    registered = true;
    rt::onEveryRuntimeReset([] { current().reset(); });
  }
  return inst;
}
}  // namespace

PingJia& PingJia::getInstance() {
  auto& inst = current();
  if (!inst) inst = std::make_shared<PingJia>();
  return *inst;
}

PingJia::PingJia() {
  root_ = LoadSwf::Instance().getSwfElement("PJJM_MC");
  yes_bt_ = rt::child<rt::Sprite>(root_.get(), "yes_bt");
  back_ = rt::child<rt::Sprite>(root_.get(), "back");
}

PingJia::~PingJia() = default;

void PingJia::show(rt::DisplayObjectContainer& mc) {
  // Drops what an earlier show left in open_ before the buttons are wired again.
  open_.clear();
  if (root_->parent()) root_->removeFromParent();
  mc.addChild(root_);
  ScreenKit::slideIn(open_, *root_, 0);
  // Both buttons play their own sound.
  ScreenKit::wireSilent(open_, *yes_bt_, [this] { clickYes(); });
  ScreenKit::wireSilent(open_, *back_, [this] { clickBack(); });
}

void PingJia::clickYes() {
  GameSound::playOnceSound("sound_dj2", 0.5);
  AdInterface::pingJia();
  close();
}

void PingJia::clickBack() {
  GameSound::playOnceSound("sound_dj2", 0.5);
  close();
}

void PingJia::close() {
  // Listeners run while the picture is still attached and this is still the shared instance; the
  // teardown follows.
  GameEvent e(GameEvent::CLOSE);
  dispatchEvent(e);
  open_.clear();
  root_->removeFromParent();
  // Forgotten, not destroyed: this runs inside the prompt's own button handler, so
  // the old instance lives until the next frame.
  auto& inst = current();
  if (inst.get() == this) rt::Runtime::get().post([old = std::move(inst)] {});
}
