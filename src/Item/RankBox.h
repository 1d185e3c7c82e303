#pragma once
// The arena's list of leaders: a vertical drag list of RankItem rows, 104 apart, in the
// order the server sends them. Rows are pooled and reused by index.
#include <string>

#include "Item/Box.h"
#include "platform/Json.h"

class RankItem;

class RankBox : public Box {
 public:
  static constexpr double kWidth = 150, kHeight = 520, kPitch = 104;

  RankBox();
  // Shows `leaders` (anything but a list shows none), each name followed by `suffix`.
  void ceartRank(const rt::Json& leaders, const std::string& suffix);

  RankItem* row(size_t i) const;
  size_t shownCount() const { return shown_; }

 private:
  size_t shown_ = 0;
};
