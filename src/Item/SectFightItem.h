#pragma once
// One sect of the sect tournament's list: its name, a random emblem, and for a sect that
// is out its record ("2胜1负") with a replay button. Keeps its sect entry as `obj`.
#include "Item/ListRow.h"

class SectFightItem : public ListRow {
 public:
  SectFightItem();
  // `round` is the tournament's current round.
  void setSect(const rt::Json& sect, long long round);
  rt::DisplayObject* lookButton() const { return look_bt_; }

 private:
  rt::TextField* name_txt_ = nullptr;
  rt::TextField* txt_ = nullptr;
  rt::MovieClip* type_mc_ = nullptr;
  rt::DisplayObject* look_bt_ = nullptr;
};
