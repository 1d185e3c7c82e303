#include "core/TiShi.h"

TiShi& TiShi::getInstance() { return rt::instanceOf<TiShi>(); }

TiShi::TiShi() {}

void TiShi::show(const std::string& txt, bool isShowTure, bool isShowFalse, std::function<void()> fun,
                 std::function<void()> cfun, const std::string& zlTxt1, std::function<void()> zlFun1,
                 const std::string& zlTxt2, std::function<void()> zlFun2) {
  txt_ = txt;
  fun_ = std::move(fun);
  cfun_ = std::move(cfun);
  zl1_ = std::move(zlFun1);
  zl2_ = std::move(zlFun2);
}

bool TiShi::isOpen() const { return root_ && root_->parent(); }
std::string TiShi::text() const { return txt_; }
void TiShi::clickYes() {}
void TiShi::clickNo() {}
void TiShi::clickZl1() {}
void TiShi::clickZl2() {}
void TiShi::closeBox(bool) {}
void TiShi::arm(rt::Sprite*, rt::ListenerId&, void (TiShi::*)()) {}
void TiShi::disarm(rt::Sprite*, rt::ListenerId&) {}
