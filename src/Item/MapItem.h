#pragma once
// One hang map of a tab of the idle hang screen: a `copy_map` row marked `open`, with its
// monsters' level, experience, camp, element, kind (peaceful or free) and goods; the join
// button shows whether the map is open, locked, or the one being hung. A tap anywhere
// picks the map (CLICK_THIS with the row).
#include "Item/ListRow.h"
#include "platform/Display.h"

class MapItem : public ListRow {
 public:
  MapItem();
  void setThing(const rt::Json& row) override;

 private:
  rt::TextField* name_txt_ = nullptr;
  rt::TextField* monsterLv_txt_ = nullptr;
  rt::TextField* exp_txt_ = nullptr;
  rt::TextField* camp_txt_ = nullptr;
  rt::TextField* type_txt_ = nullptr;
  rt::TextField* mode_txt_ = nullptr;
  rt::TextField* goods_txt_ = nullptr;
  rt::MovieClip* join_bt_ = nullptr;
};
QL_LIST_ROW(MapItem);
