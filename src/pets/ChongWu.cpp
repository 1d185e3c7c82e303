#include "pets/ChongWu.h"


ChongWu& ChongWu::getInstance() { return rt::instanceOf<ChongWu>(); }

ChongWu::ChongWu() : PlaceholderPanel("ChongWu", "宠物") {}

void ChongWu::setData() {}

void ChongWu::show(rt::DisplayObjectContainer& parent, int select) {
  open(parent);
  select_ = select;
}
