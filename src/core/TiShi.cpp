#include "core/TiShi.h"

#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "utils/GameGlobals.h"

namespace {
// The message sits centred in a band of the panel: 184 px tall from y 96.
constexpr double kBandTop = 96;
constexpr double kBandHeight = 184;
constexpr double kYesAlone = 200;
constexpr double kYesBesideNo = 319.6;
constexpr double kOneExtra = 184;
constexpr double kTwoExtra1 = 61;
constexpr double kTwoExtra2 = 288;
}  // namespace

TiShi& TiShi::getInstance() { return rt::instanceOf<TiShi>(); }

TiShi::TiShi() {
  root_ = LoadSwf::Instance().getSwfElement("YXTS_MC");
  mcc_ = rt::child<rt::Sprite>(root_.get(), "mcc");
  show_txt_ = rt::child<rt::TextField>(root_.get(), "mcc/show_txt");
  yes_bt_ = rt::child<rt::Sprite>(root_.get(), "mcc/yes_bt");
  no_bt_ = rt::child<rt::Sprite>(root_.get(), "mcc/no_bt");
  zl_1_ = rt::child<rt::Sprite>(root_.get(), "mcc/zl_1");
  zl_2_ = rt::child<rt::Sprite>(root_.get(), "mcc/zl_2");
  zl_1_txt_ = rt::child<rt::TextField>(root_.get(), "mcc/zl_1/txt");
  zl_2_txt_ = rt::child<rt::TextField>(root_.get(), "mcc/zl_2/txt");
  show_txt_->setWordWrap(true);
  show_txt_->multiline = true;
  show_txt_->setAutoSize("center");
}

void TiShi::show(const std::string& txt, bool isShowTure, bool isShowFalse, std::function<void()> fun,
                 std::function<void()> cfun, const std::string& zlTxt1, std::function<void()> zlFun1,
                 const std::string& zlTxt2, std::function<void()> zlFun2) {
  txt_ = txt;
  show_txt_->setText(txt);
  show_txt_->y = kBandTop + (kBandHeight - show_txt_->height()) / 2;

  // Before the layers exist (early start-up) the box goes straight onto the stage.
  rt::DisplayObjectContainer* layer = GameGlobals::top ? static_cast<rt::DisplayObjectContainer*>(GameGlobals::top.get())
                                                       : &rt::Runtime::get().stage();
  if (root_->parent()) root_->removeFromParent();
  layer->addChild(root_);

  yes_bt_->visible = isShowTure;
  no_bt_->visible = isShowFalse;
  yes_bt_->x = isShowFalse ? kYesBesideNo : kYesAlone;
  fun_ = std::move(fun);
  cfun_ = std::move(cfun);

  if (zlTxt1.empty()) {
    zl_1_->visible = false;
  } else {
    zl_1_txt_->setText(zlTxt1);
    zl_1_->visible = true;
    zl_1_->x = kOneExtra;
  }
  if (zlTxt2.empty()) {
    zl_2_->visible = false;
  } else {
    zl_2_txt_->setText(zlTxt2);
    zl_2_->visible = true;
    zl_1_->x = kTwoExtra1;
    zl_2_->x = kTwoExtra2;
  }
  zl1_ = std::move(zlFun1);
  zl2_ = std::move(zlFun2);

  arm(yes_bt_, yesId_, &TiShi::clickYes);
  arm(no_bt_, noId_, &TiShi::clickNo);
  arm(zl_1_, zl1Id_, &TiShi::clickZl1);
  arm(zl_2_, zl2Id_, &TiShi::clickZl2);

  rt::Tween::kill(slide_);
  mcc_->y = 200;
  mcc_->alpha = 0;
  slide_ = rt::tween(mcc_->ptr()).y(240).alpha(1).ease(rt::Ease::StrongOut).over(0.5);
}

bool TiShi::isOpen() const { return root_->parent() != nullptr; }
std::string TiShi::text() const { return txt_; }

void TiShi::arm(rt::Sprite* bt, rt::ListenerId& id, void (TiShi::*handler)()) {
  if (id) return;
  // The buttons belong to the box, which lives as long as this instance.
  id = bt->addEventListener(rt::MouseEvent::CLICK, [this, handler](rt::Event&) { (this->*handler)(); });
}

void TiShi::disarm(rt::Sprite* bt, rt::ListenerId& id) {
  if (!id) return;
  bt->removeEventListener(id);
  id = 0;
}

// A closed box holds no listeners at all: the extra buttons are disarmed with OK and
// Cancel too (nothing can press them once the box is gone, and show arms all four).
void TiShi::close() {
  ScreenKit::clickSound();
  root_->removeFromParent();
  disarm(yes_bt_, yesId_);
  disarm(no_bt_, noId_);
  disarm(zl_1_, zl1Id_);
  disarm(zl_2_, zl2Id_);
}

// Each handler takes its callback before closing: the callback may show the box again,
// which replaces the stored ones.
void TiShi::clickYes() {
  auto f = fun_;
  close();
  if (f) f();
}

void TiShi::clickNo() {
  auto f = cfun_;
  close();
  if (f) f();
}

void TiShi::clickZl1() {
  auto f = zl1_;
  close();
  if (f) f();
}

void TiShi::clickZl2() {
  auto f = zl2_;
  close();
  if (f) f();
}

namespace message_box {
void say(const std::string& txt, std::function<void()> ok) { TiShi::getInstance().show(txt, true, false, std::move(ok)); }
void ask(const std::string& txt, std::function<void()> yes) { TiShi::getInstance().show(txt, true, true, std::move(yes)); }
}  // namespace message_box
