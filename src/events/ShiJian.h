#pragma once
// The result cards. This class holds the courtyard's cards: the visitor card (whose
// gift choice is dispatched as GameEvent GIVE_GIFT), the thanks card after a gift,
// the wish card and the letters card (whose close is dispatched as GameEvent CLOSE).
// The cards' contents and the event cards of the poll come with the cards themselves.
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"

class ShiJian : public rt::Sprite {
 public:
  static ShiJian& getInstance();
  void showVisitor(rt::DisplayObjectContainer& parent, long long id, int frame = 0, bool isClick = true);
  void showFg(rt::DisplayObjectContainer& parent, const rt::Json& reply);
  void showXuYuan(rt::DisplayObjectContainer& parent, const rt::Json& reply);
  void showFGCS(rt::DisplayObjectContainer& parent, const rt::Json& unused = {});
  // Takes the card away and dispatches GameEvent CLOSE.
  void close();

  bool isOpen() const { return parent() != nullptr; }
  // The card last asked for ("visitor", "fg", "xuyuan", "fgcs") and what it was given.
  std::string card;
  rt::Json shown;

 private:
  ShiJian() { name = "ShiJian"; }
  template <class T>
  friend T& rt::instanceOf();
  void open(rt::DisplayObjectContainer& parent, const std::string& kind, rt::Json what);
};
