/*
 * Fills a scroll cell from a stack record: the stack's `id` serves as the grade that scrollName
 * turns into the name.
 */
#include "Item/BoxItem.h"

#include "utils/GameGlobals.h"

BoxItem::BoxItem() {
  rt::MovieClip& art = attachArt("Item.BoxItem");
  txt_ = rt::child<rt::TextField>(&art, "txt");
  num_ = rt::child<rt::TextField>(&art, "num");
}

void BoxItem::setThing(const rt::Json& stack) {
  ListRow::setThing(stack);
  txt_->setText(scrollName(rt::jget(stack, "id")));
  num_->setText(std::to_string(rt::jint(stack, "num")));
}

std::string BoxItem::scrollName(const rt::Json& grade) { return GameGlobals::returnDX(grade) + "阶残卷"; }
