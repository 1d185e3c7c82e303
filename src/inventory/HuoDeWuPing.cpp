#include "inventory/HuoDeWuPing.h"

#include "core/LoadSwf.h"
#include "core/QingLuo.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "inventory/CangKu.h"
#include "inventory/WuPingShuoMing.h"
#include "martial/WuGongMc.h"
#include "platform/Tween.h"
#include "utils/GameSound.h"

HuoDeWuPing& HuoDeWuPing::getInstance() { return rt::instanceOf<HuoDeWuPing>(); }

HuoDeWuPing::HuoDeWuPing() {
  name = "HuoDeWuPing";
  mc_ = LoadSwf::Instance().getSwfElement("HDWP_MC");
  mcc_ = rt::child<rt::Sprite>(mc_.get(), "mcc");
  txt_ = rt::child<rt::TextField>(mc_.get(), "mcc/txt");
  award_txt_ = rt::child<rt::TextField>(mc_.get(), "mcc/award_txt");
  icon_ = rt::child<rt::Sprite>(mc_.get(), "mcc/icon");
  close_bt_ = rt::child<rt::Sprite>(mc_.get(), "mcc/close_bt");
  icon_->buttonMode = true;
  home_ = {mcc_->x, mcc_->y};
  size_ = mcc_->localBounds();
  addChild(mc_);
}

void HuoDeWuPing::show(rt::DisplayObjectContainer& parent, const std::string& text, const AwardRecord& award,
                       std::function<void()> fun) {
  open_.clear();
  award_ = award;
  fun_ = std::move(fun);
  parent.addChild(ptr());
  txt_->setText(text);
  award_txt_->setText(GameGlobals::getAwardStr(award));
  // The icon slot keeps its own backdrop (child 0); the picture goes above it.
  while (icon_->numChildren() > 0) icon_->removeChildAt(icon_->numChildren() - 1);
  GameGlobals::creatBitMapByType(*icon_, award, 80, 80);
  // Pops in from a little smaller, about the card's centre.
  double cx = size_.x + size_.width / 2, cy = size_.y + size_.height / 2;
  mcc_->scaleX = mcc_->scaleY = 0.8;
  mcc_->x = home_.x + cx * 0.2;
  mcc_->y = home_.y + cy * 0.2;
  rt::tween(mcc_->ptr()).x(home_.x).y(home_.y).scaleX(1).scaleY(1).ease(rt::Ease::BackOut).in(open_).over(0.3);
  GameSound::playOnceSound("sound_ddwp", 0.5);
  ScreenKit::wireClick(open_, *close_bt_, [this] { clickClose(); });
  ScreenKit::wireClick(open_, *icon_, [this] { clickIcon(); });
  book(award);
}

void HuoDeWuPing::book(const AwardRecord& a) {
  rt::Json& d = SignedIn::store("HuoDeWuPing::book").data;
  long long id = rt::jint(rt::Json(a.id));
  auto add = [&](rt::Json& parent, const char* key) {
    if (!parent.is_object()) parent = rt::Json::object();
    parent[key] = rt::jnum(parent, key) + static_cast<double>(a.num);
  };
  if (a.award == "coin") {
    add(d["playerInfo"], "coin");
    if (QingLuo::_main) QingLuo::_main->setCoin();
  } else if (a.award == "item" || a.award == "equipFragment") {
    CangKu::getInstance().changeItem(id, a.num);
  } else if (a.award == "fruit") {
    CangKu::getInstance().changeFruit(id, a.num);
  } else if (a.award == "skill") {
    WuGongMc::getInstance().changeItem(id);
  } else if (a.award == "wexp") {
    add(d["Study"], "w_exp");
  } else if (a.award == "speed") {
    add(d["info"], "leftCleanCDTimes");
  } else if (a.award == "fid") {
    if (QingLuo::_main) QingLuo::_main->loadUserEvent();
  }
}

void HuoDeWuPing::clickIcon() {
  if (!GameGlobals::top) return;
  WuPingShuoMing::getInstance().show(*GameGlobals::top, rt::Json{{"type", award_.award}, {"id", award_.id}});
}

void HuoDeWuPing::clickClose() {
  open_.clear();
  auto fun = std::move(fun_);
  fun_ = nullptr;
  if (fun) fun();
  removeFromParent();
}

std::string HuoDeWuPing::text() const { return txt_->text(); }
