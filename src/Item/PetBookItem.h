#pragma once
// One pet skill book and its count; keeps the book's pet skill id as `obj`.
#include "Item/ListRow.h"

class PetBookItem : public ListRow {
 public:
  PetBookItem();
  void setBook(const std::string& id, const rt::Json& count);

 private:
  rt::TextField* name_txt_ = nullptr;
  rt::TextField* show_txt_ = nullptr;
  rt::TextField* num_txt_ = nullptr;
};
