#pragma once
// A server of the cross-server tournament's stake list: its `name`; keeps its `id`;
// `select_mc` marks the chosen server.
#include "Item/ListRow.h"

class ServerGuessItem : public ListRow {
 public:
  ServerGuessItem();
  void setThing(const rt::Json& data) override;
  void setSelect(bool on);
  bool selected() const;
  long long id() const { return rt::jint(obj, "id"); }

 private:
  rt::TextField* name_txt_ = nullptr;
  rt::DisplayObject* select_mc_ = nullptr;
};
