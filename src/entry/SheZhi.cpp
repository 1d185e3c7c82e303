/*
 * Wires a column of buttons to other panels and keeps the sound switch in step with the store and
 * the player. The handlers live in open_ for one opening of the panel: show refills the scope and
 * clickClose empties it. Log-out takes the longest path, through a confirmation box, then closing
 * the panel, returning to the server choice and reporting the player's data to the platform layer.
 */
#include "entry/SheZhi.h"

#include "core/AdInterface.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "entry/BangZhu.h"
#include "gdata/LocalData.h"
#include "social/ShangCheng.h"
#include "social/YaoQing.h"
#include "utils/GameGlobals.h"
#include "utils/GameSound.h"

namespace {

// The switch is on unless the store says otherwise (a fresh device has it on).
bool soundOn() {
  // Without a store there is nothing to read, so the running player's flag answers instead.
  if (!SignedIn::hasStore()) return GameSound::isMusic;
  const rt::Json& d = SignedIn::record();
  return !d.contains("isSound") || rt::jbool(d, "isSound");
}

}  // namespace

SheZhi& SheZhi::getInstance() { return rt::instanceOf<SheZhi>(); }

SheZhi::SheZhi() {
  name = "SheZhi";
  mc_ = LoadSwf::Instance().getSwfElement("SZCD_MC");
  sound_set_ = rt::child<rt::MovieClip>(mc_.get(), "sound_set");
  bt1_ = rt::child<rt::Sprite>(mc_.get(), "bt1");
  bt3_ = rt::child<rt::Sprite>(mc_.get(), "bt3");
  bt4_ = rt::child<rt::Sprite>(mc_.get(), "bt4");
  bt5_ = rt::child<rt::Sprite>(mc_.get(), "bt5");
  bt6_ = rt::child<rt::Sprite>(mc_.get(), "bt6");
  bt7_ = rt::child<rt::Sprite>(mc_.get(), "bt7");
  close_mc_ = rt::child<rt::Sprite>(mc_.get(), "close_mc");
  addChild(mc_);
}

double SheZhi::restY() { return GameGlobals::topY + 90; }

void SheZhi::show(rt::DisplayObjectContainer& parent) {
  open_.clear();
  parent.addChild(ptr());
  ScreenKit::slideIn(open_, *this, restY());
  // Frame 1 of the switch shows sound on, frame 2 sound off; clickSound uses the same two frames.
  sound_set_->gotoAndStop(soundOn() ? 1 : 2);
  ScreenKit::wireClick(open_, *bt1_, [this] { clickSound(); });
  ScreenKit::wireClick(open_, *bt3_, [this] { clickPingJia(); });
  ScreenKit::wireClick(open_, *bt4_, [this] { clickBangZhu(); });
  ScreenKit::wireClick(open_, *bt5_, [this] { clickYaoQing(); });
  ScreenKit::wireClick(open_, *bt6_, [this] { clickLogOut(); });
  ScreenKit::wireClick(open_, *bt7_, [this] { clickShop(); });
  ScreenKit::wireClick(open_, *close_mc_, [this] { clickClose(); });
}

void SheZhi::clickSound() {
  // The state is read again from soundOn rather than from the switch's frame, so the store decides
  // what a tap does. That is why both branches write the store as well as the player's flag: with
  // the flag alone, the next tap would repeat the same change.
  if (soundOn()) {
    sound_set_->gotoAndStop(2);
    SignedIn::store("SheZhi::clickSound").changeSound(false);
    GameSound::isMusic = false;
    GameSound::stopSound();
  } else {
    sound_set_->gotoAndStop(1);
    SignedIn::store("SheZhi::clickSound").changeSound(true);
    // Raised before the loop is started, so the player already counts sound as on when it is asked
    // to play.
    GameSound::isMusic = true;
    // The scene's loop starts over rather than resuming where it was stopped.
    GameSound::playLoopSound(GameSound::nowSoundStr);
  }
}

void SheZhi::clickPingJia() { AdInterface::pingJia(); }
void SheZhi::clickBangZhu() { BangZhu::getInstance().show(*GameGlobals::top); }
void SheZhi::clickYaoQing() { YaoQing::getInstance().show(*GameGlobals::top); }
void SheZhi::clickShop() { ShangCheng::getInstance().show(*GameGlobals::top, false, true); }

void SheZhi::clickLogOut() {
  // The confirmation is bound to open_, the scope of this opening of the panel, which clickClose
  // and a new show both clear.
  auto alive = open_.guard([this] { logOut(); });
  TiShi::getInstance().show("继续将退出到选择服务器界面，确定吗？", true, true, alive);
}

void SheZhi::logOut() {
  clickClose();
  SignedIn::shell("SheZhi::logOut").showXM();
  // The report describes child "1", whichever child is current; the level and nickname come from
  // that entry and the server's name from the list entry for sid.
  const rt::Json& first = rt::jget(rt::jget(rt::jget(SignedIn::record(), "info"), "babysInfo"), "1");
  AdInterface::upUserExtraData(HttpQQ::uid, rt::jstr(first, "lv"), rt::jstr(first, "nickname"), HttpQQ::sid,
                               rt::jstr(GameGlobals::getServerList(rt::Json(HttpQQ::sid)), "name"), 5);
}

void SheZhi::clickClose() {
  open_.clear();
  removeFromParent();
}
