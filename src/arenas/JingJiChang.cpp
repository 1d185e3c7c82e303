#include "arenas/JingJiChang.h"

#include "core/HttpQQ.h"
#include "core/SignedIn.h"
#include "utils/GameSound.h"

bool JingJiChang::isShow = false;

namespace {
struct ResetHook {
  ResetHook() {
    rt::onEveryRuntimeReset([] { JingJiChang::isShow = false; });
  }
} g_resetHook;
}  // namespace

JingJiChang& JingJiChang::getInstance() { return rt::instanceOf<JingJiChang>(); }

JingJiChang::JingJiChang() : PlaceholderPanel("JingJiChang", "竞技场") {}

void JingJiChang::show(rt::DisplayObjectContainer& parent, bool family, bool isChange) {
  const bool wasShown = isShow;
  open(parent);
  isShow = true;
  family_ = family;
  if (!wasShown) music_ = GameSound::nowSoundStr;
  GameSound::playLoopSound("sound_jjcbg", 0.3);
  if (family) {
    setTitle("世家竞技");
    setText(rt::jstr(SignedIn::record(), "familyName") + "·世家");
    HttpQQ::toRequest(HttpQQ::FamilyArenaInfo, open_.guard([](const rt::Json&) {}));
  } else {
    setTitle("竞技场");
    setText("");
    if (!isChange) HttpQQ::toRequest(HttpQQ::ArenaInfo, open_.guard([](const rt::Json&) {}));
  }
}

void JingJiChang::clickBack() {
  if (!isShow) return;
  isShow = false;
  PlaceholderPanel::close();
  if (!music_.empty()) GameSound::playLoopSound(music_, 0.3);
}
