#pragma once
// One member of a founded sect's members hall: head by sex, name, level, the two
// contribution figures and the post title, with the operate marker shown on every row
// but the player's own child. Keeps the member record as `obj`.
#include <string>

#include "Item/ListRow.h"

class SectPeopItem : public ListRow {
 public:
  SectPeopItem();
  // `ownKey` is the player's own child in the form of a member's `uidkBaby`.
  void setThing(const rt::Json& member, const std::string& ownKey);
  void setThing(const rt::Json& member) override { setThing(member, ""); }
  // The title of post `id` from the sect level's titles; an empty title for an id outside them.
  static std::string roleName(const rt::Json& id);

 private:
  rt::MovieClip* head_mc_ = nullptr;
  rt::TextField* name_txt_ = nullptr;
  rt::TextField* lv_txt_ = nullptr;
  rt::TextField* exp_txt_ = nullptr;
  rt::TextField* all_exp_txt_ = nullptr;
  rt::TextField* type_txt_ = nullptr;
  rt::DisplayObject* caozuo_bt_ = nullptr;
};
