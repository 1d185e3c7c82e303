/*
 * Sends a typed gift code and passes the reward on to the popup. show() empties the field and
 * wires the buttons, clickRedeem() sends the code, and GiftCode() handles the answer. The wiring
 * and the reply both belong to open_, so closing the dialog gives up a reply still on its way.
 */
#include "social/LiPingMa.h"

#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/TiShi.h"
#include "inventory/HuoDeWuPing.h"
#include "utils/GameGlobals.h"
#include "utils/GameSound.h"

LiPingMa& LiPingMa::getInstance() { return rt::instanceOf<LiPingMa>(); }

LiPingMa::LiPingMa() {
  name = "LiPingMa";
  mc_ = LoadSwf::Instance().getSwfElement("LPM_MC");
  num_txt_ = rt::child<rt::TextField>(mc_.get(), "num_txt");
  yaoqing_bt_ = rt::child<rt::Sprite>(mc_.get(), "yaoqing_bt");
  back_ = rt::child<rt::Sprite>(mc_.get(), "back");
  addChild(mc_);
}

void LiPingMa::show(rt::DisplayObjectContainer& parent) {
  open_.clear();
  num_txt_->setText("");
  parent.addChild(ptr());
  ScreenKit::slideIn(open_, *this, 0);
  ScreenKit::wireSilent(open_, *yaoqing_bt_, [this] { clickRedeem(); });
  ScreenKit::wireSilent(open_, *back_, [this] {
    GameSound::playOnceSound("sound_dj2", 0.5);
    close();
  });
}

void LiPingMa::close() {
  open_.clear();
  removeFromParent();
}

// Only emptiness is refused; the server judges the code itself.
void LiPingMa::clickRedeem() {
  const std::string code = num_txt_->text();
  if (code.empty()) {
    TiShi::getInstance().show("请填入正确的礼品码", true, false);
    return;
  }
  // The code is already copied. With the field emptied, a second tap meets the check above instead
  // of sending the same code again.
  num_txt_->setText("");
  HttpQQ::toRequest(HttpQQ::GiftCode, open_.guard([this](const rt::Json& d) { GiftCode(d); }), rt::Json{{"msg", code}});
}

void LiPingMa::GiftCode(const rt::Json& data) {
  const rt::Json& info = rt::jobj(data, "info");
  // Without reward data, or without a top container to hold the popup, nothing is shown.
  if (info.empty() || !GameGlobals::top) return;
  HuoDeWuPing::getInstance().show(*GameGlobals::top, "恭喜获得礼品：", AwardRecord::fromJson(info));
}
