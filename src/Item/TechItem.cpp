/*
 * Shows one master and turns its two buttons into events. setThing copies the record into the
 * public fields, and the handlers made in the constructor read those fields at the time of the
 * tap, so they report the current master after a row is reused.
 */
#include "Item/TechItem.h"

#include <algorithm>

#include "core/ScreenKit.h"
#include "gevent/GameEvent.h"

namespace {

// With 5 frames, 0 gives frame 1 and 9 gives frame 5. The inner max keeps the upper bound at 1 or
// more, as std::clamp needs a low bound not above the high one.
int frameOf(const rt::MovieClip& clip, long long n) {
  return static_cast<int>(std::clamp<long long>(n, 1, std::max(clip.totalFrames(), 1)));
}

}  // namespace

TechItem::TechItem() {
  rt::MovieClip& art = attachArt("Item.TechItem");
  name_txt_ = rt::child<rt::TextField>(&art, "name_txt");
  num_txt_ = rt::child<rt::TextField>(&art, "num_txt");
  xing_ = rt::child<rt::MovieClip>(&art, "xing");
  head_ = rt::child<rt::MovieClip>(&art, "head");
  rt::child<rt::Sprite>(&art, "xue_bt")->on<rt::MouseEvent>(rt::MouseEvent::CLICK, [this](rt::MouseEvent&) {
    ScreenKit::clickSound();
    // Favour travels as text here but as a number in SELECT_THING below.
    dispatchEvent(GameEvent(GameEvent::CLICK_THIS, npcId, wuxue, std::to_string(favour)));
  });
  rt::child<rt::Sprite>(&art, "zz_bt")->on<rt::MouseEvent>(rt::MouseEvent::CLICK, [this](rt::MouseEvent&) {
    ScreenKit::clickSound();
    dispatchEvent(GameEvent(GameEvent::SELECK_THING, npcId, star, favour));
  });
}

void TechItem::setThing(const rt::Json& master) {
  ListRow::setThing(master);
  npcId = rt::jint(master, "npc_id");
  star = rt::jint(master, "lv");
  favour = rt::jint(master, "num");
  wuxue = rt::jarr(master, "wuxue");
  name_txt_->setText(rt::jstr(master, "name"));
  num_txt_->setText(std::to_string(favour));
  xing_->gotoAndStop(frameOf(*xing_, star));
  head_->gotoAndStop(frameOf(*head_, rt::jint(master, "head")));
}
