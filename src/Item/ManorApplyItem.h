#pragma once
// One family applying for a post in a manor city: the two children's levels and the
// family name, with the buttons that appoint it to the lower (hf_bt) or the higher
// (gf_bt) post. Keeps the family's `uidk` as its `id`.
#include <string>

#include "Item/ListRow.h"

class ManorApplyItem : public ListRow {
 public:
  ManorApplyItem();
  void setThing(const rt::Json& data) override;
  rt::DisplayObject* lowButton() const { return hf_bt_; }
  rt::DisplayObject* highButton() const { return gf_bt_; }
  std::string id;

 private:
  rt::DisplayObject* hf_bt_ = nullptr;
  rt::DisplayObject* gf_bt_ = nullptr;
};
