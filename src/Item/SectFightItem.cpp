/*
 * Draws one tournament cell and derives from `num` and the round whether the sect is still in,
 * which decides both the record text and the replay button.
 */
#include "Item/SectFightItem.h"

#include "Item/SectFightBox.h"

SectFightItem::SectFightItem() {
  attachArt("Item.SectFightItem");
  name_txt_ = rt::child<rt::TextField>(art(), "name_txt");
  txt_ = rt::child<rt::TextField>(art(), "txt");
  type_mc_ = rt::child<rt::MovieClip>(art(), "type_mc");
  look_bt_ = rt::child<rt::DisplayObject>(art(), "look_bt");
}

void SectFightItem::setSect(const rt::Json& sect, long long round) {
  obj = sect;
  name_txt_->setText(rt::jstr(sect, "name"));
  type_mc_->gotoAndStop(SectFightBox::randomEmblem());
  const long long num = rt::jint(sect, "num");
  // Round 0 counts every sect as still in. In round 4 a sect with `num` 3 is out and reads "2胜1负".
  const bool stillIn = round == 0 || num == round;
  look_bt_->visible = !stillIn;
  txt_->setText(stillIn ? "" : std::to_string(num - 1) + "胜1负");
}
