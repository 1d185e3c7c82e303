#pragma once
// The frames of the courtyard's cards, the activity and family result cards and the
// crafting and training cards, kept in symbols of their own ("YXSJ_F" + frame, in
// ui/myUI/events/ShiJianFrames.json). They join the card symbol YXSJ_MC as timeline
// children of their frame the first time one of those cards shows, so that every card
// reads its children straight from the card symbol, whichever file laid them out.
#include <vector>

#include "platform/Display.h"

class ShiJianCardFrames {
 public:
  // The frames these symbols lay out.
  static const std::vector<int>& frames();
  // Adds the frames to `card` once per card symbol; a child that the card symbol already
  // has on that frame keeps the card symbol's look.
  static void ensure(rt::MovieClip& card);
};
