#pragma once
// One row of the two-column list of martial arts and inner skills: the element icon
// `type_mc`, the layer, the realm and the name. `obj` is the art's configuration row with
// the record's layer (`ceng`), realm (`state`) and cumulative layers (`real_lv`).
#include "Item/ListRow.h"
#include "platform/Json.h"

class WuGong : public ListRow {
 public:
  WuGong();
  // A martial art (its `skill` row) or, with `isInner`, an inner skill (its `inner_skill` row).
  void setArt(const rt::Json& record, bool isInner);
  // The row's payload for a stored record.
  static rt::Json payload(const rt::Json& record, bool isInner);

 private:
  rt::MovieClip* type_mc_ = nullptr;
  rt::TextField* layer_txt_ = nullptr;
  rt::TextField* state_txt_ = nullptr;
  rt::TextField* name_txt_ = nullptr;
};
