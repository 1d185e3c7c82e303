/*
 * Runs the pet-map hang: the player picks a trap and a bait, sees their joint price, and chooses a
 * duration in the picker. The map that is started depends on both the opened map and the trap,
 * through variantId(). show() is handed a HangInit reply and either requests the scene of a
 * running hang or resets the start view. Scene replies reach redraw(), which keeps the current
 * map's row in hangRow_ and writes the same shared statics as the copy-map screen.
 */
#include "pets/MengRuJiangHuCW.h"

#include <string>

#include "Item/PlayerBox.h"
#include "core/HttpQQ.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "platform/Fields.h"
#include "utils/GameGlobals.h"

namespace {
std::string n(long long v) { return std::to_string(v); }
const rt::Json& mapRow(long long id) { return GameGlobals::getObjByConf("copy_map", "id", id); }
}  // namespace

MengRuJiangHuCW& MengRuJiangHuCW::getInstance() { return rt::instanceOf<MengRuJiangHuCW>(); }

MengRuJiangHuCW::~MengRuJiangHuCW() = default;

MengRuJiangHuCW::MengRuJiangHuCW() : HangScreen("MengRuJiangHuCW", "MRJHCW_MC", 1) {
  rt::MovieClip* mc = mc_.get();
  bg_ = rt::child<rt::DisplayObject>(mc, "bg");
  title_mc_ = rt::child<rt::MovieClip>(mc, "title_mc");
  back_bt_ = rt::child<rt::Sprite>(mc, "back_bt");
  for (int i = 0; i < kTraps; ++i) {
    // Clip names count from 1, array slots from 0, and a choice of k marks slot k - 1.
    xj_bt_[i] = rt::child<rt::Sprite>(start_mc_, "xj_bt" + n(i + 1));
    xj_[i] = rt::child<rt::DisplayObject>(start_mc_, "xj_" + n(i + 1));
  }
  for (int i = 0; i < kBaits; ++i) {
    rl_bt_[i] = rt::child<rt::Sprite>(start_mc_, "rl_bt" + n(i + 1));
    rl_[i] = rt::child<rt::DisplayObject>(start_mc_, "rl_" + n(i + 1));
  }
  money_txt_ = rt::child<rt::TextField>(start_mc_, "money_txt");
  select_time_bt_ = rt::child<rt::Sprite>(start_mc_, "select_time_bt");
  ScreenKit::stretchTall(*bg_);

  // The prices, read once: trap entry k's third field, bait entry k's second (0 when missing).
  const std::string tools = GameGlobals::getKeyByConf("pet_conf", "select_tool");
  const std::string drugs = GameGlobals::getKeyByConf("pet_conf", "select_drug");
  // Entry 0 is read too, because trap_ 0 means no trap and drawPrice() indexes with it. For
  // "0_0_0,1_x_50", entry 1 is "1_x_50" and its field 2 gives toolPrice_[1] = 50.
  for (int k = 0; k <= kTraps; ++k) toolPrice_[k] = rt::fieldInt(rt::fieldText(tools, ",", k), "_", 2);
  for (int k = 0; k <= kBaits; ++k) drugPrice_[k] = rt::fieldInt(rt::fieldText(drugs, ",", k), "_", 1);
}

// ===================== opening and leaving =====================

void MengRuJiangHuCW::show(rt::DisplayObjectContainer& parent, int map, const rt::Json& hangInit) {
  open_.clear();
  // A map outside 1 to 5 falls back to 1, which also keeps title_mc_ on one of those five frames.
  map_ = map < 1 || map > 5 ? 1 : map;
  parent.addChild(ptr());
  ScreenKit::slideIn(open_, *this, 0);
  title_mc_->gotoAndStop(map_);
  award_mc_->visible = false;
  select_mc_->visible = false;
  const long long upID = rt::jint(hangInit, "upID");
  if (upID > 0) {
    gua_->visible = true;
    start_mc_->visible = false;
    // Set before the scene reply arrives, so redraw() has a row to read the state from even if
    // that reply carries no upID.
    hangRow_ = mapRow(upID);
    sendSceneInfo([this](const rt::Json& data) {
      if (!isScene(data)) return;
      const rt::Json& self = data["self"];
      if (self.contains("power")) POWER = rt::jint(self, "power");
      if (self.contains("hatred")) HATRED = rt::jint(self, "hatred");
      redraw(data);
    });
  } else {
    gua_->visible = false;
    resetStart();
  }
  // Just a number or a string is accepted; when the field is absent or null, the shared value
  // stays instead of turning into 0.
  if (rt::jget(hangInit, "hatred").is_number() || rt::jget(hangInit, "hatred").is_string())
    HATRED = rt::jint(hangInit, "hatred");
  if (rt::jget(hangInit, "power").is_number() || rt::jget(hangInit, "power").is_string())
    POWER = rt::jint(hangInit, "power");
  drawLabels();

  head_mc_->gotoAndStop(rt::jint(rt::jget(SignedIn::record(), "playerInfo"), "sex") == 1 ? 1 : 2);
  ScreenKit::wireSilent(open_, *back_bt_, [this] { clickBack(); });
  for (int i = 0; i < kTraps; ++i) ScreenKit::wireSilent(open_, *xj_bt_[i], [this, i] { clickTrap(i + 1); });
  for (int i = 0; i < kBaits; ++i) ScreenKit::wireSilent(open_, *rl_bt_[i], [this, i] { clickBait(i + 1); });
  ScreenKit::wireSilent(open_, *select_time_bt_, [this] { clickSelectTime(); });
  wireHang();
}

void MengRuJiangHuCW::clickBack() {
  endHang();
  removeFromParent();
}

// ===================== traps and bait =====================

void MengRuJiangHuCW::resetStart() {
  start_mc_->visible = true;
  for (auto* m : xj_) m->alpha = 0;
  for (auto* m : rl_) m->alpha = 0;
  trap_ = 0;
  bait_ = 0;
  money_txt_->setText("0");
}

// At most one trap is chosen, with 0 for none. With trap 1 marked, a tap on 2 hides xj_[0] and
// shows xj_[1]; a second tap on 2 clears the choice.
void MengRuJiangHuCW::clickTrap(int k) {
  if (trap_ == k) {
    xj_[k - 1]->alpha = 0;
    trap_ = 0;
  } else {
    if (trap_ != 0) xj_[trap_ - 1]->alpha = 0;
    trap_ = k;
    xj_[k - 1]->alpha = 1;
  }
  drawPrice();
}

// Works like clickTrap(), and independently of it: changing the bait keeps the trap.
void MengRuJiangHuCW::clickBait(int k) {
  if (bait_ == k) {
    rl_[k - 1]->alpha = 0;
    bait_ = 0;
  } else {
    if (bait_ != 0) rl_[bait_ - 1]->alpha = 0;
    bait_ = k;
    rl_[k - 1]->alpha = 1;
  }
  drawPrice();
}

// Adds both prices, with index 0 standing for no choice: a trap of 50 and a bait of 20 show 70.
void MengRuJiangHuCW::drawPrice() { money_txt_->setText(n(toolPrice_[trap_] + drugPrice_[bait_])); }

// ===================== the hang =====================

void MengRuJiangHuCW::clickSelectTime() { openPicker(mapRow(variantId(map_, trap_))); }

rt::Json MengRuJiangHuCW::startFields(long long seconds) const {
  // The trap counts twice: it selects the map variant in mid and is also sent as p_tid. A choice
  // of none is sent as 0.
  return {{"mid", variantId(map_, trap_)}, {"t", seconds}, {"p_tid", trap_}, {"p_fid", bait_}};
}

// This redraw() does not call drawLabels() itself, so the labels are refreshed here.
void MengRuJiangHuCW::afterStart() { drawLabels(); }

// Refuses with a message and sends no request.
void MengRuJiangHuCW::clickPlayer(const rt::Json&) { TiShi::getInstance().show("宠物地图暂不能pk", true, false); }

void MengRuJiangHuCW::redraw(const rt::Json& data) {
  if (!isScene(data)) return;
  state_ = data["self"];
  // With upID 0 the previous row stays and still supplies ROOMSTATE, while UPID, ROOMID and the
  // hang view are left alone.
  if (rt::jint(state_, "upID") > 0) hangRow_ = mapRow(rt::jint(state_, "upID"));
  ROOMSTATE = rt::jint(hangRow_, "state");
  pk_time_->setText("PK记录" + rt::jstr(state_, "beRob"));
  if (rt::jint(state_, "upID") > 0) {
    UPID = rt::jint(state_, "upID");
    ROOMID = rt::jint(state_, "roomID");
    drawHang(hangRow_, rt::jget(data, "users"));
  }
}

void MengRuJiangHuCW::closeCollectPanel() {
  // The next hang starts with no trap, no bait and a price of 0.
  resetStart();
  SignedIn::shell("MengRuJiangHuCW::closeCollectPanel").loadUserInfo();
}
