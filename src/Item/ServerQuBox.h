#pragma once
// The chooser's column of area tabs (100 x 408), one row per area, 47.5 px apart, the
// first highlighted. A tap on another tab moves the highlight there and dispatches
// GameEvent CLICK_THIS with the tab's index; a tap on the highlighted tab does nothing.
// Tabs answer every release on them, also the one that ends a drag of the column.
#include <memory>
#include <vector>

#include "Item/Box.h"

class ServerQuItem;

class ServerQuBox : public Box {
 public:
  static constexpr double kWidth = 100, kHeight = 408, kRowSpace = 47.5;

  ServerQuBox();
  void ceartServer(const std::vector<long long>& areas);

  ServerQuItem* row(size_t i) const;
  size_t shownCount() const { return shown_; }
  int selected() const { return selected_; }

 private:
  void clickRow(ServerQuItem& row);

  size_t shown_ = 0;
  int selected_ = 0;
};
