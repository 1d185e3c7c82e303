#pragma once
// One server row of the chooser: the server's name and, for a new server, its mark.
#include <string>

#include "Item/ListRow.h"

class ServerFuItem : public ListRow {
 public:
  ServerFuItem();
  // Shows a `ServerRow` (`id`, `name`, `is_new`), read tolerantly.
  void setServer(const rt::Json& row);
  long long id() const { return id_; }
  std::string serverName() const { return name_txt_->text(); }
  bool isNew() const { return new_mc_->visible; }

 private:
  rt::TextField* name_txt_ = nullptr;
  rt::DisplayObject* new_mc_ = nullptr;
  long long id_ = 0;
};
