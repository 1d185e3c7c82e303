#pragma once
// The cross-server tournament's stake list: one row per server of the server list, the
// bracket's stake chosen. While open for choosing, a tap on a row (not the end of a drag)
// makes it the only chosen row and dispatches GameEvent CLICK_THIS with its server id;
// a closed list ignores taps.

#include "Item/Box.h"
#include "platform/Json.h"

class ServerGuessItem;

class ServerGuessBox : public Box {
 public:
  static constexpr double kWidth = 480, kHeight = 530, kRowSpace = 70;

  ServerGuessBox();
  void ceartBox(const rt::Json& servers, long long stake, bool open);

  ServerGuessItem* row(size_t i) const;
  size_t shownCount() const { return shown_; }
  bool isOpen() const { return open_; }

 private:
  void clickRow(ServerGuessItem& row);

  size_t shown_ = 0;
  bool open_ = false;
};
