#pragma once
// One list of the rankings: a vertical drag list of JiangHuRankItem rows 59.25 apart, in
// the order the server ranks them. With only-mine on, the rows of other players are left
// out and the player's own close up from the top. A row tap that does not end a drag plays
// the click sound and dispatches GameEvent CLICK_THIS with the entry in `data` and the
// table row of its piece or pet in `dataI`.
#include <string>

#include "Item/Box.h"
#include "platform/Json.h"

class JiangHuRankItem;

class JiangHuRankBox : public Box {
 public:
  static constexpr double kWidth = 480, kHeight = 610, kPitch = 59.25;

  JiangHuRankBox();
  // `kind` "equip" fills equipment rows, "pet" pet rows.
  void ceartEquipRank(const rt::Json& entries, bool onlyMine = false, const std::string& kind = "equip");

  JiangHuRankItem* row(size_t i) const;
  size_t shownCount() const { return shown_; }

 private:
  void clickRow(JiangHuRankItem& row);

  size_t shown_ = 0;
};
