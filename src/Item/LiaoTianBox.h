#pragma once
// One chat list: the rows of a channel (built from its first batch, appended to from
// later ones, at most 50 rows once appending) or of the notices (rebuilt whole). Rows
// are pooled by kind and reused. It reports to the chat screen as GameEvents:
// SELECK_THING (a tap on another player's portrait: uid, the row's place in the visible
// list, sid), GET_HONGBAO / GET_HONGBAO2 / GET_HONGBAO3 (a grab of a card of type 1 / 2 /
// 3: the card's key) and MOVE_THING (a drag that moved the rows more than 20, once per
// drag). Taps that end a drag are ignored.
#include <deque>
#include <memory>
#include <vector>

#include "Item/Box.h"
#include "Item/LiaoTianItems.h"
#include "platform/Json.h"

class LiaoTianBox : public Box {
 public:
  static constexpr size_t kMaxRows = 50;
  static constexpr double kPitch = 85;     // row i of a laid-out list sits at kPitch * i
  static constexpr double kAppendGap = 10;  // an appended row sits this far below the last
  static constexpr double kMoveNotice = 20;

  LiaoTianBox(double w, double h);

  // Builds a channel list from its first batch, shown whole however long.
  void ceartTalk(const rt::Json& messages);
  // Appends a later batch; each row past the 50th pushes the oldest out.
  void addTalk(const rt::Json& messages);
  // Rebuilds the notice list from the notices given.
  void ceartSTalk(const rt::Json& notices);
  // Empties the list; its rows go back to their pools.
  void removeAll();

  bool isCeart = false;
  size_t rowCount() const { return boxs.size(); }
  LT_item& rowAt(size_t i) const { return static_cast<LT_item&>(*boxs[i]); }
  // The pools: own-message rows, and all others (notice rows in the notice list). A row
  // given back joins the end and rows are taken from the front, so a list built again
  // from the same messages gets each row back for the message it showed.
  std::deque<std::shared_ptr<LT_item>> boxs1, boxs2;

 private:
  // The kind of row a message takes: a card or another player's message 2, own 1.
  static int kindOf(const rt::Json& msg);
  std::shared_ptr<LT_item> takeRow(int kind);
  void giveBack(const std::shared_ptr<LT_item>& row);
  void returnAll();
  void addRow(const std::shared_ptr<LT_item>& row, const rt::Json& msg, double y);
  void layOut();
  void scrollToNewest();
  void clickHead(LT_item2& row);
  void clickGrab(LT_item2& row);
  void watchDrag();

  double pressY_ = 0;
  bool moveSent_ = false;
  rt::ListenerId moveId_ = 0;
};
