/*
 * Puts up the entrance panel of a beast map and settles whether its hang screen may open. show()
 * drops the answer of the previous visit, wires the buttons and asks the server for the hang. The
 * reply is kept in reply_ and either opens the hang screen at once or waits for clickEnter(),
 * which does nothing until the reply is there. Listeners and the reply handler hang on open_,
 * which show() and close() both clear.
 */
#include "pets/MengRuJiangHuCWRK.h"

#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/TiShi.h"
#include "pets/MengRuJiangHuCW.h"
#include "utils/GameGlobals.h"

MengRuJiangHuCWRK& MengRuJiangHuCWRK::getInstance() { return rt::instanceOf<MengRuJiangHuCWRK>(); }

std::string MengRuJiangHuCWRK::beastName(int map) {
  static const char* const names[] = {"白虎林", "玄武潭", "朱雀巢", "青龙壁", "麒麟洞"};
  return map >= 1 && map <= 5 ? names[map - 1] : "";
}

MengRuJiangHuCWRK::MengRuJiangHuCWRK() {
  name = "MengRuJiangHuCWRK";
  mc_ = LoadSwf::Instance().getSwfElement("MRJHCWRK_MC");
  addChild(mc_);
  title_mc_ = rt::child<rt::MovieClip>(mc_.get(), "title_mc");
  show_mc_ = rt::child<rt::MovieClip>(mc_.get(), "show_mc");
  enter_bt_ = rt::child<rt::Sprite>(mc_.get(), "enter_bt");
  back_bt_ = rt::child<rt::Sprite>(mc_.get(), "back_bt");
  back_ = rt::child<rt::Sprite>(mc_.get(), "back");
}

void MengRuJiangHuCWRK::show(rt::DisplayObjectContainer& parent, int map) {
  open_.clear();
  map_ = map;
  answered_ = false;
  reply_ = rt::Json::object();
  hangName_.clear();
  parent.addChild(ptr());
  ScreenKit::slideIn(open_, *this, 0);
  // A number outside 1 to 5 shows the art of frame 1, while map_ keeps the number as it was given.
  const int frame = map < 1 || map > 5 ? 1 : map;
  title_mc_->gotoAndStop(frame);
  show_mc_->gotoAndStop(frame);
  ScreenKit::wireSilent(open_, *enter_bt_, [this] { clickEnter(); });
  ScreenKit::wireSilent(open_, *back_bt_, [this] { close(); });
  ScreenKit::wireSilent(open_, *back_, [this] { close(); });
  HttpQQ::toRequest(HttpQQ::HangInit, open_.guard([this](const rt::Json& data) { HangInit(data); }));
}

void MengRuJiangHuCWRK::close() {
  open_.clear();
  removeFromParent();
}

void MengRuJiangHuCWRK::HangInit(const rt::Json& data) {
  answered_ = true;
  reply_ = rt::jobj(data);
  const long long upID = rt::jint(data, "upID");
  if (upID > 0) hangName_ = rt::jstr(GameGlobals::getObjByConf("copy_map", "id", upID), "name");
  // Any variant passes whose copy_map row bears this beast map's name, so no trap number is worked
  // out here. Map 2 with trap 3, for example, is 30001 + 4 + 3 = 30008.
  if (upID > 30000 && hangName_ == beastName(map_)) openScreen();
}

void MengRuJiangHuCWRK::clickEnter() {
  if (!answered_) return;  // the hang is not known yet
  if (!hangName_.empty()) {
    TiShi::getInstance().show("您正在" + hangName_ + "挂机，暂时不能进入" + beastName(map_), true, false);
    return;
  }
  openScreen();
}

void MengRuJiangHuCWRK::openScreen() {
  if (GameGlobals::top) MengRuJiangHuCW::getInstance().show(*GameGlobals::top, map_, reply_);
  close();
}
