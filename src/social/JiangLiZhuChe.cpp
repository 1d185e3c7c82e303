/*
 * Shows the two awards of one band and sends the claim for them. Each show() fetches a new clip,
 * finds the band by its key, keeps the award texts in texts_ and wires the buttons. clickReceive()
 * sends the claim, and AwardReg() builds its message from texts_ rather than from the reply.
 */
#include "social/JiangLiZhuChe.h"

#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "utils/GameGlobals.h"
#include "utils/GameSound.h"

namespace {
constexpr double kIconW = 166, kIconH = 138;

// The first band whose days joined give the key; null when none does.
const rt::Json* bandOf(const std::string& key) {
  // The key is matched as text: a row from 1 to 3 answers to "1_3" and not to "01_3".
  for (const rt::Json& row : rt::jarr(GameGlobals::new_regist_award))
    if (rt::jstr(row, "sever_day_start") + "_" + rt::jstr(row, "sever_day_end") == key) return &row;
  return nullptr;
}
}  // namespace

JiangLiZhuChe& JiangLiZhuChe::getInstance() { return rt::instanceOf<JiangLiZhuChe>(); }

void JiangLiZhuChe::show(rt::DisplayObjectContainer& parent, const std::string& key) {
  // The listeners sit on the old clip's buttons, so they are dropped before that clip is replaced.
  open_.clear();
  if (mc_) removeChild(mc_.get());
  mc_ = LoadSwf::Instance().getSwfElement("JLZC_MC");
  addChild(mc_);
  receive_bt_ = rt::child<rt::Sprite>(mc_.get(), "receive_bt");
  receive_bt_->visible = rt::jint(rt::jget(rt::jget(SignedIn::record(), "info"), "playerReg"), "type") == 1;
  // Emptied first, so a key without a band does not leave the previous band's texts for the claim
  // message.
  texts_[0].clear();
  texts_[1].clear();
  if (const rt::Json* band = bandOf(key)) {
    const std::string list = rt::jstr(*band, "award");
    const size_t comma = list.find(',');
    const AwardRecord first = GameGlobals::getAwardObj(list.substr(0, comma));
    const AwardRecord second = GameGlobals::getAwardObj(comma == std::string::npos ? "" : list.substr(comma + 1));
    texts_[0] = GameGlobals::getAwardStr(first);
    texts_[1] = GameGlobals::getAwardStr(second);
    GameGlobals::creatBitMapByType(*rt::child<rt::Sprite>(mc_.get(), "award_mc1/mcc"), first, kIconW, kIconH);
    GameGlobals::creatBitMapByType(*rt::child<rt::Sprite>(mc_.get(), "award_mc2/mcc"), second, kIconW, kIconH);
    // The suffix goes into the field alone; texts_[0] stays without it for the message in
    // AwardReg().
    rt::child<rt::TextField>(mc_.get(), "award_mc1/txt")->setText(texts_[0] + "[7日]");
    rt::child<rt::TextField>(mc_.get(), "award_mc2/txt")->setText(texts_[1]);
  }
  parent.addChild(ptr());
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(mc_.get(), "close_mc"), [this] { close(); });
  ScreenKit::wireSilent(open_, *receive_bt_, [this] { clickReceive(); });
}

void JiangLiZhuChe::close() {
  open_.clear();
  removeFromParent();
}

// The button is null until the first show(), hence the check before it is read.
bool JiangLiZhuChe::claimShown() const { return receive_bt_ && receive_bt_->visible; }

std::string JiangLiZhuChe::awardText(int box) const {
  return mc_ ? rt::child<rt::TextField>(mc_.get(), "award_mc" + std::to_string(box) + "/txt")->text() : "";
}

void JiangLiZhuChe::clickReceive() {
  receive_bt_->visible = false;
  // The reply belongs to claims_, which close() does not clear, so the message and the account
  // reload still follow when the dialog is closed early.
  HttpQQ::toRequest(HttpQQ::AwardReg, claims_.guard([this](const rt::Json& d) { AwardReg(d); }));
}

void JiangLiZhuChe::AwardReg(const rt::Json&) {
  TiShi::getInstance().show("奖励领取成功，获得\n" + texts_[0] + "\n" + texts_[1], true, false);
  SignedIn::shell("JiangLiZhuChe::AwardReg").loadUserInfo();
  GameSound::playOnceSound("sound_ddwp", 0.5);
}
