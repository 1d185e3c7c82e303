#pragma once
// An offer of the points exchange: the award's picture, name and count, its price with
// the point icon of its kind, the discount badge (server lists only) and the mark of an
// offer already exchanged, which shows nothing else.
#include <string>

#include "Item/ListRow.h"

class ExchangeThing : public ListRow {
 public:
  ExchangeThing();
  // An entry with `award`, `point`, `point_type`, `discount` and, on server lists,
  // `status` and `i`; `obj` gets the award's kind word as `type` and its id as `item_id`.
  void setThing(const rt::Json& data) override;

 private:
  rt::Sprite* tu_ = nullptr;
  rt::TextField* name_txt_ = nullptr;
  rt::TextField* shu_txt_ = nullptr;
  rt::TextField* num_txt_ = nullptr;
  rt::MovieClip* type_mc_ = nullptr;
  rt::DisplayObject* yf_mc_ = nullptr;
  rt::DisplayObject* ys_mc_ = nullptr;
};
QL_LIST_ROW(ExchangeThing);
