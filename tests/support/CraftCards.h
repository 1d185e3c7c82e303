#pragma once
// The crafting and training result card a screen opened (on the one card object of the
// event cards): which frame stands, and its texts.
#include <string>

#include "events/ShiJian.h"
#include "events/ShiJianCardFrames.h"
#include "events/ShiJianCraftCards.h"

namespace testing_support {

// The frame of the crafting card on screen; 0 when none stands.
inline int craftCard() {
  ShiJian& card = ShiJian::getInstance();
  return card.isOpen() && card.kind() == ShiJianCraftCards::kKind ? card.frame() : 0;
}
inline std::string craftCardText(const std::string& name) { return ShiJian::getInstance().textOf(name); }

}  // namespace testing_support
