#pragma once
// The scripture pavilion: the child's fragment scrolls by grade (the store's `fragments`),
// where today's scroll is hidden, the child who keeps the pavilion and the way to robbing.
// Opened as a picker it only lists the scrolls: a tap on one reports its grade and count
// (GameEvent CLICK_USE from the pavilion) and closes it.
//
// The artwork is made on the first opening, so that a refresh of a pavilion never opened
// (the poll, a find) needs no UI library; every refresh refills the list once it exists.
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class ClickBox;
class GameEvent;

class CangJingGe : public rt::Sprite {
 public:
  static constexpr double kListW = 380, kListH = 333;
  static constexpr double kCellW = 134, kCellH = 113;
  static constexpr int kColumns = 3;
  static constexpr int kHelpPage = 2;

  static CangJingGe& getInstance();
  // Refills the list from the store's `fragments`.
  void setData();
  // Opens the pavilion on `parent`; with `pick` only the list and the close control work.
  void show(rt::DisplayObjectContainer& parent, bool pick = false);
  void close();
  bool isOpen() const { return parent() != nullptr; }
  // Opens the map of today's hiding place.
  void clickCBT();

  // Books a found or won scroll (`id` the grade, `num` the count): the obtained popup,
  // the count added to the store's entry of that grade (or a new entry at the end) and
  // the list refreshed. A record without a grade of 1 or more or a count books nothing.
  static void getFragment(const rt::Json& fragment);

  bool isGetCanJuan = false;
  ClickBox* list() const { return tBox_.get(); }

 private:
  CangJingGe() { name = "CangJingGe"; }
  template <class T>
  friend T& rt::instanceOf();

  void build();
  void growIn(rt::DisplayObject& panel);
  void clickRow(const GameEvent& e);
  void clickKeeper();
  void clickSwitch();
  void BabySet(const rt::Json& d);
  void showKeeper();

  std::shared_ptr<rt::MovieClip> mc_;
  std::shared_ptr<ClickBox> tBox_;
  rt::DisplayObject* kong_ = nullptr;
  rt::Sprite* show_mc_ = nullptr;
  rt::Sprite* cangbaotu_ = nullptr;
  rt::Sprite* sfz_mc_ = nullptr;
  rt::Sprite* select_mc_ = nullptr;
  rt::Scope open_;
};
