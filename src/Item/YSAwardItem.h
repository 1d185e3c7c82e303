#pragma once
// One milestone of the herb donation: the award, the server's total and the player's own
// total it needs, and its button: locked (1), claimable (2) or claimed (3).
#include "Item/ListRow.h"

class YSAwardItem : public ListRow {
 public:
  YSAwardItem();
  void setThing(const rt::Json& data) override;
  void mark(int frame);
  int marked() const;

 private:
  rt::TextField* award_txt_ = nullptr;
  rt::TextField* server_num_ = nullptr;
  rt::TextField* boby_num_ = nullptr;
  rt::MovieClip* get_bt_ = nullptr;
};

QL_LIST_ROW(YSAwardItem);
