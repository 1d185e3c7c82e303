#pragma once
// The hang view's player list: the other children hanging on the map, those of the
// child's own room first, 26 apart. A row's PK button plays the click sound and reaches
// the owner as GameEvent CLICK_THIS with the row's entry {uid (the hang player key), sex,
// hatred, name, room_id}.
#include <memory>
#include <string>

#include "Item/Box.h"
#include "Item/PlayerItem.h"
#include "platform/Json.h"

class PlayerBox : public Box {
 public:
  static constexpr double kRowSpace = 26;

  PlayerBox(double w, double h) : Box(w, h) {}
  // Fills the list from `users.uids`, leaving out `ownKey` (the current child).
  void ceartPlayerBox(const rt::Json& uids, const std::string& ownKey);
  // The entries of a fill, in list order.
  static rt::Json entries(const rt::Json& uids, const std::string& ownKey);
  size_t shownCount() const { return shown_; }
  PlayerItem* row(size_t i) const;
  void clear();

 private:
  void clickPk(PlayerItem& row);
  size_t shown_ = 0;
};
