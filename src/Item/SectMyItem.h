#pragma once
// One player-founded sect of the sect choice's list: name, camp, level, members, sect
// skill and leader. Keeps the sect's `id` as `obj`.
#include "Item/ListRow.h"

class SectMyItem : public ListRow {
 public:
  SectMyItem();
  // A founded sect summary of the `SectBuildList` reply.
  void setThing(const rt::Json& summary) override;
  void setJoin(bool shown);
  rt::DisplayObject* joinButton() const { return join_bt_; }

 private:
  rt::TextField* name_txt_ = nullptr;
  rt::TextField* camp_txt_ = nullptr;
  rt::TextField* lv_txt_ = nullptr;
  rt::TextField* num_txt_ = nullptr;
  rt::TextField* skill_name_txt_ = nullptr;
  rt::TextField* boss_txt_ = nullptr;
  rt::MovieClip* type_mc_ = nullptr;
  rt::DisplayObject* join_bt_ = nullptr;
};
