#pragma once
// The chooser's list of the servers of one area (230 x 408), one row per server, 60 px
// apart. A list taller than the box opens scrolled to its end, so the newest servers
// show. A tap on a row dispatches GameEvent CLICK_THIS with the row's server id; rows
// answer every release on them, also the one that ends a drag of the list.
#include <memory>

#include "Item/Box.h"
#include "platform/Json.h"

class ServerFuItem;

class ServerFuBox : public Box {
 public:
  static constexpr double kWidth = 230, kHeight = 408, kRowSpace = 60;

  ServerFuBox();
  // Fills from the `ServerRow`s of one area, in list order.
  void ceartServer(const rt::Json& rows);

  ServerFuItem* row(size_t i) const;
  size_t shownCount() const { return shown_; }

 private:
  void clickRow(ServerFuItem& row);

  size_t shown_ = 0;
};
