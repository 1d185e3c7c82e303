#pragma once
// A threshold of the mall's cumulative recharge awards: the award, the threshold and
// the claim mark (frame 1 not reached, 2 can be claimed, 3 claimed), which the mall
// draws through `setState`.
#include "Item/ListRow.h"

class CFAwardItem : public ListRow {
 public:
  CFAwardItem();
  // The entry: `award` (an award text), `condition` (the threshold as text) and `id`.
  void setThing(const rt::Json& data) override;
  void setState(int frame);
  int state() const;

 private:
  rt::TextField* award_txt_ = nullptr;
  rt::TextField* condition_num_ = nullptr;
  rt::MovieClip* get_bt_ = nullptr;
};
QL_LIST_ROW(CFAwardItem);
