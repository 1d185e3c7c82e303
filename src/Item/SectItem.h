#pragma once
// One NPC sect of the sect choice's list: its configuration row (name, camp, weapon
// class, the title of its master) and, once the standings came, its experience, place
// and present master. Keeps its configuration row as `obj`.
#include "Item/ListRow.h"

class SectItem : public ListRow {
 public:
  SectItem();
  // An `NpcSectRow`.
  void setThing(const rt::Json& row) override;
  // A standing of the `SectList` reply.
  void setInfo(const rt::Json& standing);
  void setJoin(bool shown);
  rt::DisplayObject* joinButton() const { return join_bt_; }

 private:
  rt::TextField* name_txt_ = nullptr;
  rt::TextField* camp_txt_ = nullptr;
  rt::TextField* type_txt_ = nullptr;
  rt::MovieClip* type_mc_ = nullptr;
  rt::TextField* boss_name_ = nullptr;
  rt::TextField* exp_txt_ = nullptr;
  rt::TextField* rank_txt_ = nullptr;
  rt::TextField* boss_txt_ = nullptr;
  rt::TextField* boss_txt1_ = nullptr;
  rt::DisplayObject* join_bt_ = nullptr;
};
