#include "pets/ChongWuXinXi.h"

ChongWuXinXi& ChongWuXinXi::getInstance() { return rt::instanceOf<ChongWuXinXi>(); }

ChongWuXinXi::ChongWuXinXi() : PlaceholderPanel("ChongWuXinXi", "宠物信息") {}

void ChongWuXinXi::show(rt::DisplayObjectContainer& parent, const rt::Json& pet) {
  open(parent);
  pet_ = pet;
  setText(rt::jstr(pet, "name"));
}
