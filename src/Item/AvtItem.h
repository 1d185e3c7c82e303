#pragma once
// The rows of the achievements screen. AvtItem: one achievement (its name, its
// description, reached or not, its picture and, once reached, the button that wears it
// as the title, on frame 2 while it is the title worn). AvtShowItem: one step of an
// achievement's condition in the condition panel (its text, reached or not, its
// picture). Both show a copy of the configuration row with the screen's `isComplete`
// mark on it, kept as `obj`.
#include <string>

#include "Item/ListRow.h"

class AvtItem : public ListRow {
 public:
  static constexpr std::uint32_t kReached = 0x33CC00;
  static constexpr std::uint32_t kNotReached = 0xFF0000;

  AvtItem();
  void setThing(const rt::Json& data) override;

  // "已达成" in green or "未达成" in red on the status text.
  static void showStatus(rt::TextField& txt, bool reached);
  // Empties the holder and puts the picture in it (w 0: its own size; no name: none).
  static void showPicture(rt::DisplayObjectContainer& tu, const std::string& picture, double w = 0, double h = 0);

 private:
  rt::TextField* name_txt_ = nullptr;
  rt::TextField* show_txt_ = nullptr;
  rt::TextField* status_ = nullptr;
  rt::MovieClip* use_bt_ = nullptr;
  rt::Sprite* tu_ = nullptr;
};
QL_LIST_ROW(AvtItem);

class AvtShowItem : public ListRow {
 public:
  AvtShowItem();
  void setThing(const rt::Json& data) override;

 private:
  rt::TextField* show_txt_ = nullptr;
  rt::TextField* status_ = nullptr;
  rt::Sprite* tu_ = nullptr;
};
QL_LIST_ROW(AvtShowItem);
