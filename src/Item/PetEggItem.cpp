/*
 * Fills one pooled egg row, using the quality both as a number, for the frames and the colour
 * word, and as the unchanged map key.
 */
#include "Item/PetEggItem.h"

#include "Item/PetFrames.h"
#include "utils/GameGlobals.h"

PetEggItem::PetEggItem() {
  rt::MovieClip& a = attachArt("Item.PetEggItem");
  egg_ = rt::child<rt::MovieClip>(&a, "egg");
  name_txt_ = rt::child<rt::TextField>(&a, "name_txt");
  xing_ = rt::child<rt::MovieClip>(&a, "xing");
  num_txt_ = rt::child<rt::TextField>(&a, "num_txt");
  do_bt_ = rt::child<rt::DisplayObject>(&a, "do_bt");
}

void PetEggItem::setEgg(const std::string& quality, const rt::Json& count) {
  // Kept as the string key, since PetBox dispatches it as it stands.
  obj = quality;
  long long q = rt::jint(rt::Json(quality));
  petFrame(*egg_, q);
  petFrame(*xing_, q);
  name_txt_->setText(GameGlobals::word(GameGlobals::colorTxts, q) + "宠物蛋");
  num_txt_->setText("数量X" + rt::jstr(count));
}
