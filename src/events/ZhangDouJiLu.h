#pragma once
// The battle-log viewer: the recent fights of one kind, five to a page, one line of text
// each with a replay button. The opener fetches the list and hands over its rows:
// "JJC" arena, "SJJJC" family arena, "QDCJ" fragment robbing, "FBQD" hang-map robbing,
// "DTFD" blessed spot. The two family kinds fetch their fight by the row's key
// (FamilyArenaLogLook, BlessedSpotLogLook) and play it as a team fight; the others play
// the row's own record. The viewer only shows fights: it waits for no close of the replay.
#include <array>
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class ZhangDouJiLu : public rt::Sprite {
 public:
  static constexpr int kPageRows = 5;

  static ZhangDouJiLu& getInstance();

  // Shows page 0 of `rows` (the opener's list reply) as `kind`; rows that are not a list show none.
  void show(rt::DisplayObjectContainer& parent, const rt::Json& rows, const std::string& kind);
  void close();
  bool isOpen() const { return parent() != nullptr; }
  int page() const { return page_; }

  // The text of one row of a kind, as the viewer writes it (the row may gain its own
  // fighter, for "QDCJ").
  static std::string rowText(rt::Json& row, const std::string& kind);
  // The time text of a row: "MM/DD hh:mm " for the arena and family kinds, "D/M h:m " for
  // the robbing kinds; none for a row without a time.
  static std::string timeText(const rt::Json& seconds, const std::string& kind);
  // The things of a hang-map robbing row, each followed by a blank.
  static std::string thingsText(const rt::Json& things);

 private:
  ZhangDouJiLu();
  template <class T>
  friend T& rt::instanceOf();

  void fill();
  void render();
  void clickReplay(int slot);
  void clickNext();
  void clickPrev();

  std::shared_ptr<rt::MovieClip> mc_;
  rt::DisplayObject* log_mc_ = nullptr;
  rt::DisplayObject* no_txt_ = nullptr;
  rt::Sprite* p_bt_ = nullptr;
  rt::Sprite* n_bt_ = nullptr;
  rt::Sprite* close_mc_ = nullptr;
  struct Row {
    rt::DisplayObject* clip = nullptr;
    rt::TextField* txt = nullptr;
    rt::Sprite* pk_bt = nullptr;
    size_t index = 0;  // the fight it shows
  };
  std::array<Row, kPageRows> rows_;

  std::string kind_;
  rt::Json list_ = rt::Json::array();
  int page_ = 0;
  rt::Scope open_;
};
