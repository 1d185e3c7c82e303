#pragma once
// The courtyard's four cards on the card object: the visitor card, whose gift is
// picked from the bag's specialties and reported as GameEvent GIVE_GIFT; the thanks card
// with what the visitor left; the wish card with what the wishing tree granted; and the
// letters card, a card of buttons to the event history, the notices, the invite dialog
// and the strategy guide. The cards mirror their gains into the store so that the HUD
// and the bag are right before the next poll.
#include "platform/Display.h"
#include "platform/Json.h"

class ShiJian;

class ShiJianYardCards {
 public:
  static constexpr int kGiftCategory = 4;  // the bag's specialties
  static constexpr int kHelpPage = 3;

  // Each shows on the one card object, ShiJian::getInstance(). `picture` is the visitor's
  // frame; a visitor offered without a tap (`isClick` false) comes once per new visitor.
  static void showVisitor(rt::DisplayObjectContainer& parent, long long id, int picture = 0, bool isClick = true);
  static void showFg(rt::DisplayObjectContainer& parent, const rt::Json& reply);
  static void showXuYuan(rt::DisplayObjectContainer& parent, const rt::Json& reply);
  static void showFGCS(rt::DisplayObjectContainer& parent);

 private:
  static void clickNo(ShiJian& card);
  static void clickYes(ShiJian& card);
  static void giftChosen(ShiJian& card, const rt::Json& data);
  // The name the thanks card opens with; false for a player visitor without one.
  static bool visitorName(std::string& name);
  // One key of a wish reply drawn on the card; false for a key that grants nothing.
  static bool showWish(ShiJian& card, const std::string& key, const rt::Json& reply);
};
