#include "events/ShiJianCardFrames.h"

#include <memory>
#include <string>

#include "core/LoadSwf.h"

const std::vector<int>& ShiJianCardFrames::frames() {
  static const std::vector<int> list = {10, 11, 12, 13, 14, 21, 28, 30, 31, 32, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49,
                                        54, 55, 56, 70, 71, 72, 80, 100, 120, 121, 122, 130, 131, 132, 140, 150, 151,
                                        170, 175};
  return list;
}

void ShiJianCardFrames::ensure(rt::MovieClip& card) {
  // Remembered by the card symbol itself, which lives as long as its card object.
  static std::weak_ptr<rt::EventDispatcher> done;
  if (done.lock().get() == &card) return;
  done = card.weak_from_this();

  int shown = card.currentFrame();
  if (card.totalFrames() < frames().back()) card.setTotalFrames(frames().back());
  for (int f : frames()) {
    auto layout = LoadSwf::Instance().getSwfElement("YXSJ_F" + std::to_string(f));
    card.gotoAndStop(f);
    std::vector<rt::DisplayObjectPtr> parts = layout->children();
    for (auto& part : parts) {
      if (!part->name.empty() && card.getChildByName(part->name)) continue;
      layout->removeChild(part.get());
      card.addTimelineChild(part, f, f);
    }
  }
  card.gotoAndStop(shown);
}
