#pragma once
// One master of the masters list: name, star level, portrait and the current child's
// favour. `xue_bt` raises CLICK_THIS (master id, its arts, the favour text) and `zz_bt`
// SELECK_THING (master id, star level, favour), each with the click sound.
#include "Item/ListRow.h"
#include "platform/Display.h"

class TechItem : public ListRow {
 public:
  TechItem();
  void setThing(const rt::Json& master) override;

  long long npcId = 0;
  long long star = 0;
  long long favour = 0;
  rt::Json wuxue = rt::Json::array();

 private:
  rt::TextField* name_txt_ = nullptr;
  rt::TextField* num_txt_ = nullptr;
  rt::MovieClip* xing_ = nullptr;
  rt::MovieClip* head_ = nullptr;
};
