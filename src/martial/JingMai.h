#pragma once
// The meridians of the current child: eight tabs (the first five usable), the card of
// the chosen meridian (closed, open, or at the top level 999) with its level dots and
// bonuses, the level-up the server lets succeed or fail, the book actions (open, raise,
// re-roll the fight-effect chance), and the connection panel of the ten pairs with its
// attribute totals. The event poll is paused while the screen is open; closing polls once.
//
// The levels, open flags and chances are kept in the store by meridian number, as a list
// (position 1 first) or an object keyed "1"-"8"; both read, a missing entry is 0, and a
// change is written back in the shape the store holds.
#include <array>
#include <memory>
#include <string>

#include "martial/SideTabs.h"
#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class JingMai : public rt::Sprite {
 public:
  static constexpr int kMeridians = 8;
  static constexpr int kUsable = 5;
  static constexpr int kDots = SideTabs::kDots;
  static constexpr long long kTopLevel = 999;

  static JingMai& getInstance();

  void show(rt::DisplayObjectContainer& parent);
  void close();
  bool isOpen() const { return parent() != nullptr; }

  // Entry m (1-8) of a per-meridian store value; 0 when missing.
  static long long valueOf(const rt::Json& v, int m);
  // Writes entry m in the shape `v` holds (a list grows with zeros; anything else becomes an object).
  static void setValue(rt::Json& v, int m, long long x);
  // The frame of level dot i (1-10) for level `lv`.
  static int dotFrame(long long lv, int i);
  // A number rounded to two places, an exact half up, trailing zeros written (5 gives "5.00").
  static std::string twoDecimals(double v);
  // Attribute totals 1-5 of a connection map ("i_j" -> level) at `perLevel` a level;
  // keys that are no pair of 1-5 count nothing.
  static std::array<long long, 6> connectTotals(const rt::Json& connect, long long perLevel);

  int type = 1;     // the meridian on the card
  int useType = 0;  // the pending book action: 1 open, 2 raise, 3 re-roll
  int type1 = 0, type2 = 0;

 private:
  JingMai();
  template <class T>
  friend T& rt::instanceOf();

  void clickTab(int m);
  void fill();
  void clickUp();
  void askBook(int action);
  void MeridiansUp(const rt::Json& d, int m);
  void MeridiansUseBook(const rt::Json& d, int m, int action);
  void openConnect();
  void fillConnect();
  void clickPair(int i, int j);
  void MeridiansConnect(const rt::Json& d);
  void closeConnect();

  std::shared_ptr<rt::MovieClip> mc_;
  rt::MovieClip* up_mc_ = nullptr;
  SideTabs tabs_;
  rt::Sprite* show_mc_ = nullptr;
  rt::MovieClip* up_bt_ = nullptr;
  rt::Sprite* use_book_bt_ = nullptr;
  rt::Sprite* connect_bt_ = nullptr;
  rt::Sprite* tongMai_mc_ = nullptr;
  rt::Scope open_;
  rt::Scope panel_;  // the connection panel's buttons, while it shows
  // The training and book replies, which book whether it is open or not; only their
  // messages and the success clip wait for the screen.
  rt::Scope replies_;
};
