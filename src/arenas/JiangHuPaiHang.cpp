#include "arenas/JiangHuPaiHang.h"

#include "core/HttpQQ.h"
#include "core/ScreenKit.h"

JiangHuPaiHang& JiangHuPaiHang::getInstance() { return rt::instanceOf<JiangHuPaiHang>(); }

JiangHuPaiHang::JiangHuPaiHang() : PlaceholderPanel("JiangHuPaiHang", "江湖排行") {}

void JiangHuPaiHang::show(rt::DisplayObjectContainer& parent) {
  open(parent);
  ScreenKit::slideInFromLeft(open_, *this, 0);
  HttpQQ::toRequest(HttpQQ::EquipRank, open_.guard([](const rt::Json&) {}), {{"pos", 4}});
}
