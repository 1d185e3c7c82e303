#include "adventures/LiLian.h"

#include "utils/GameGlobals.h"

LiLian& LiLian::getInstance() { return rt::instanceOf<LiLian>(); }

LiLian::LiLian() : PlaceholderPanel("LiLian", "历练") {}

void LiLian::show(rt::DisplayObjectContainer& parent, int nowPage) {
  open(parent);
  if (nowPage >= 1 && nowPage <= 5) nowPage_ = nowPage;
  GameGlobals::isString = false;
}

void LiLian::close() {
  PlaceholderPanel::close();
  GameGlobals::isString = true;
}
