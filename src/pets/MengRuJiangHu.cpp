/*
 * Runs the copy-map hang from the four tabs of maps to the guardian fight, the duration picker and
 * the hang view. A HangInit reply sets the shared UPID and ROOMID and fills the tabs; a tap on a
 * map then leads to its guardian, the picker or the running hang, depending on the row's open flag
 * and on UPID. Scene replies end in redraw(), which sets UPID, ROOMID and ROOMSTATE before
 * drawHang() uses them. Taps and replies are tied to open_, which show() clears first, so those of
 * an earlier opening cannot act on the current one.
 */
#include "pets/MengRuJiangHu.h"

#include <algorithm>
#include <vector>

#include "Item/ClickBox.h"
#include "Item/MapItem.h"
#include "Item/PlayerBox.h"
#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "core/ScreenKit.h"
#include "core/Screens.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "events/PiKi.h"
#include "gevent/GameEvent.h"
#include "inventory/HuoDeWuPing.h"
#include "pets/WenZiZhanDou.h"
#include "platform/Fields.h"
#include "utils/GameGlobals.h"
#include "utils/GameSound.h"
#include "utils/ReplyFields.h"


namespace {
const rt::Json& mapRow(const rt::Json& id) { return GameGlobals::getObjByConf("copy_map", "id", id); }

// The keys of an object sorted as numbers.
std::vector<long long> sortedIds(const rt::Json& keys) {
  // Compared as text, "10" would stand before "9"; converted first, the ids sort to 9, 10.
  std::vector<long long> ids;
  for (const auto& [k, v] : rt::jobj(keys).items()) ids.push_back(rt::jint(rt::Json(k)));
  std::sort(ids.begin(), ids.end());
  return ids;
}
}  // namespace

MengRuJiangHu& MengRuJiangHu::getInstance() { return rt::instanceOf<MengRuJiangHu>(); }

MengRuJiangHu::~MengRuJiangHu() = default;

MengRuJiangHu::MengRuJiangHu() : HangScreen("MengRuJiangHu", "MRJH_MC", 0) {
  rt::MovieClip* mc = mc_.get();
  map_mc_ = rt::child<rt::Sprite>(mc, "map_mc");
  // The clip names count from 1 and the array from 0: lv_1 is lv_bt_[0], lv_4 is lv_bt_[3].
  for (int i = 0; i < kTabs; ++i) lv_bt_[i] = rt::child<rt::Sprite>(map_mc_, "lv_" + std::to_string(i + 1));
  lv_mc_ = rt::child<rt::MovieClip>(map_mc_, "lv_mc");
  content_ = rt::child<rt::Sprite>(map_mc_, "content");
  showDiTu_ = rt::child<rt::Sprite>(map_mc_, "showDiTu");
  goOut_ = rt::child<rt::Sprite>(showDiTu_, "goOut");
  start_bt_ = rt::child<rt::Sprite>(start_mc_, "start_bt");
  type_mc_ = rt::child<rt::MovieClip>(mc, "type_mc");
  other_gua_mc_ = rt::child<rt::Sprite>(mc, "other_gua_mc");
  other_txt_ = rt::child<rt::TextField>(other_gua_mc_, "txt");
  help_bt_ = rt::child<rt::Sprite>(mc, "help_bt");
  other_gua_mc_->visible = false;
  map_mc_->visible = false;
  lv_mc_->gotoAndStop(1);
  type_mc_->gotoAndStop(1);
  // Each entry becomes an empty array, so mapRows() returns a list even before the first HangInit
  // reply.
  for (auto& rows : rows_) rows = rt::Json::array();
}

// ===================== opening and leaving =====================

void MengRuJiangHu::show(rt::DisplayObjectContainer& parent) {
  // Drops the listeners of the previous opening; without this a second show() would wire every
  // button twice.
  open_.clear();
  parent.addChild(ptr());
  other_gua_mc_->visible = false;
  award_mc_->visible = false;
  map_mc_->visible = false;
  gua_->visible = false;
  select_mc_->visible = false;
  start_mc_->visible = true;
  guardianWon_ = false;
  // Frame 3 is the state before a hang view or list was chosen; redraw() moves to frame 2 and
  // clickType() to frame 1.
  type_mc_->gotoAndStop(3);
  HttpQQ::toRequest(HttpQQ::HangInit, open_.guard([this](const rt::Json& data) { HangInit(data); }));

  // A sex of 1 picks frame 1, and every other value frame 2.
  head_mc_->gotoAndStop(rt::jint(rt::jget(SignedIn::record(), "playerInfo"), "sex") == 1 ? 1 : 2);
  for (int i = 0; i < kTabs; ++i) ScreenKit::wireClick(open_, *lv_bt_[i], [this, i] { clickTab(i + 1); });
  ScreenKit::wireClick(open_, *help_bt_, [this] { clickHelp(); });
  ScreenKit::wireSilent(open_, *start_bt_, [this] { clickStart(); });
  ScreenKit::wireSilent(open_, *type_mc_, [this] { clickType(); });
  ScreenKit::wireSilent(open_, *goOut_, [this] { clickGoOut(); });
  wireHang();
  // The lists outlive an opening, but their tap listeners went with open_.clear(), so lists built
  // earlier are wired again here. On the first opening they are still null and buildMaps() wires
  // them as it creates them.
  for (auto& list : lists_)
    if (list) open_.on<GameEvent>(*list, GameEvent::CLICK_THIS, [this](GameEvent& e) { clickMap(e.data); });
}

void MengRuJiangHu::clickBack() {
  endHang();
  removeFromParent();
}

// ===================== HangInit and the map lists =====================

void MengRuJiangHu::HangInit(const rt::Json& data) {
  UPID = rt::jint(data, "upID");
  state_ = rt::jobj(data);
  ROOMID = rt::jint(data, "roomID");
  drawLabels();
  // A hang on an id above 30000 gets just a hint with the map's name. The return leaves the tabs
  // unbuilt and the start button hidden, so no copy map can be started from here meanwhile.
  if (UPID > 30000) {
    other_txt_->setText("提示：您当前正在[" + rt::jstr(mapRow(UPID), "name") + "]挂机，请移步至后山宠物地图查看详情");
    other_gua_mc_->visible = true;
    start_mc_->visible = false;
    return;
  }
  if (UPID > 0) sceneInfo();
  other_gua_mc_->visible = false;
  // After a won guardian fight the refreshed reply lands on the map list instead of the start
  // view. The flag holds until the next show().
  start_mc_->visible = !guardianWon_;
  map_mc_->visible = guardianWon_;
  buildMaps(rt::jget(data, "open"), rt::jget(data, "unopen"));
  selectTab(1);
}

// Sorts the maps into tabs, open ones first and each group by ascending id: with open ids 12 and 3
// and unopen id 7, all of one lv, the tab lists 3, 12, 7. The rows are emptied first, so a
// repeated build does not list a map twice.
void MengRuJiangHu::buildMaps(const rt::Json& open, const rt::Json& unopen) {
  for (auto& rows : rows_) rows = rt::Json::array();
  auto add = [this](const rt::Json& keys, bool isOpen) {
    for (long long id : sortedIds(keys)) {
      // A copy, because the open flag is written into it below and must not end up in the shared
      // configuration.
      rt::Json row = mapRow(id);
      if (!row.is_object()) continue;
      // lv counts from 0 and tabs from 1: a row with lv 2 goes to rows_[2], which selectTab(3)
      // shows. Rows outside 0 to 3 are left out, as they have no tab.
      const long long lv = rt::jint(row, "lv");
      if (lv < 0 || lv >= kTabs) continue;
      row["open"] = isOpen;
      rows_[static_cast<size_t>(lv)].push_back(std::move(row));
    }
  };
  add(open, true);
  add(unopen, false);
  for (int i = 0; i < kTabs; ++i) {
    // Each list is created once and refilled on later builds.
    if (!lists_[i]) {
      lists_[i] = std::make_shared<ClickBox>("MapItem", 525, 700);
      open_.on<GameEvent>(*lists_[i], GameEvent::CLICK_THIS, [this](GameEvent& e) { clickMap(e.data); });
    }
    lists_[i]->ceartBox(rows_[i], kMapRowSpace);
  }
}

void MengRuJiangHu::refillMaps() {
  for (int i = 0; i < kTabs; ++i)
    if (lists_[i]) lists_[i]->ceartBox(rows_[i], kMapRowSpace);
}

void MengRuJiangHu::clickTab(int n) { selectTab(n); }

// Takes n from 1 to 4 and shows list n - 1 as the sole child of content_. Before the first build
// the list is null and the hint appears instead.
void MengRuJiangHu::selectTab(int n) {
  tab_ = n;
  lv_mc_->gotoAndStop(n);
  content_->removeChildren();
  ClickBox* list = lists_[n - 1].get();
  if (list) content_->addChild(lists_[n - 1]);
  // The pools only grow: a tab that never listed a map shows the hint.
  showDiTu_->visible = !list || list->boxs.empty();
}

void MengRuJiangHu::clickGoOut() {
  // The go-out leaves through the training hub around the screen.
  SignedIn::screens("MengRuJiangHu::clickGoOut").close(ScreenId::TrainingHub);
  SignedIn::shell("MengRuJiangHu::clickGoOut").goOut();
}

// ===================== tapping a map =====================

void MengRuJiangHu::clickMap(const rt::Json& row) {
  // Remembered for redraw(), which takes ROOMSTATE from the tapped map while no hang is running.
  tapped_ = true;
  tappedState_ = rt::jint(row, "state");
  const long long id = rt::jint(row, "id");
  // Tested before UPID, so a locked map offers its guardian even during a hang.
  if (!rt::jbool(row, "open")) {
    const std::string ask = "你需要挑战" + rt::jstr(row, "name") + "的" + rt::jstr(row, "pk_name") +
                            "才能进入该地图！挑战需消耗两点挂机体力哦!";
    // The id is captured by value, since the row need not live until the player answers. Both
    // guards tie the answer and the reply to this opening.
    TiShi::getInstance().show(ask, true, true, open_.guard([this, id] {
      HttpQQ::toRequest(HttpQQ::HangBoss, open_.guard([this](const rt::Json& data) { HangBoss(data); }), {{"mid", id}});
    }));
  } else if (UPID == 0) {
    openPicker(row);
  } else if (id == UPID) {
    clearHangLists();
    sceneInfo();
  } else {
    TiShi::getInstance().show("正在其他地图挂机，无法进入", true, false);
  }
}

double MengRuJiangHu::staminaRate() const {
  // Fields count from 0, so this is the third one: "a_b_5" would give 5.
  return rt::fieldNum(GameGlobals::getKeyByConf("base", "hang_power"), "_", 2);
}

rt::Json MengRuJiangHu::startFields(long long seconds) const {
  return {{"mid", rt::jget(pickRow_, "id")}, {"t", seconds}};
}

void MengRuJiangHu::afterStart() {
  // redraw() has just replaced state_ with the reply's self, so the open and unopen lists come
  // from the start reply.
  buildMaps(rt::jget(state_, "open"), rt::jget(state_, "unopen"));
  selectTab(1);
}

// ===================== the guardian fight =====================

void MengRuJiangHu::HangBoss(const rt::Json& data) {
  const rt::Json& self = rt::jget(data, "self");
  // A reply without power leaves the shared value as it was.
  if (self.contains("power")) POWER = rt::jint(self, "power");
  drawLabels();
  if (!GameGlobals::top) return;
  // Copied, because the outcome is told when the replay closes, after this call has returned.
  rt::Json reply = data;
  fight_.clear();
  auto ended = [this, reply] {
    fight_.clear();
    const rt::Json& info = rt::jget(reply, "info");
    if (rt::jint(info, "win") == 1) {
      if (GameGlobals::top)
        HuoDeWuPing::getInstance().show(*GameGlobals::top, "挑战成功，获得物品",
                                        AwardRecord::fromJson(rt::jget(info, "award")));
      // Set before the request, so that its HangInit reply opens the map list with the refreshed
      // open flags.
      guardianWon_ = true;
      HttpQQ::toRequest(HttpQQ::HangInit, open_.guard([this](const rt::Json& d) { HangInit(d); }));
    } else {
      TiShi::getInstance().show("挑战失败，你需要继续强大自我哦!", true, false);
    }
  };
  // A reply without a fight to watch is told at once.
  const rt::Json& pk = rt::jget(data, "pk");
  if (!replies::isFight(pk)) return ended();
  // Listening starts before the replay is shown, so its close cannot be missed.
  fight_.listen(PiKi::getInstance(), GameEvent::CLOSE, [ended](rt::Event&) { ended(); });
  // The replay expects the fight under info, while this reply carries it under pk; HangRob() can
  // pass its reply on unchanged.
  PiKi::getInstance().show(*GameGlobals::top, rt::Json{{"info", pk}});
}

// ===================== players: sparring and robbing =====================

void MengRuJiangHu::clickPlayer(const rt::Json& entry) {
  const std::string fuid = rt::jstr(entry, "uid");
  auto rob = open_.guard([this, fuid] {
    HttpQQ::toRequest(HttpQQ::HangRob, open_.guard([this](const rt::Json& data) { HangRob(data); }), {{"fuid", fuid}});
  });
  // ROOMSTATE 0 means sparring, anything else robbing. Both send the same HangRob request; the
  // choice here changes the dialog alone.
  if (ROOMSTATE == 0) {
    TiShi::getInstance().show("切蹉玩家不是真实pk，不会抢夺他人物品，不会增加仇恨", true, false, rob);
  } else {
    TiShi::getInstance().show("pk会抢夺他人物品，增加仇恨，需要消耗1点挂机体力", true, true, rob);
  }
}

void MengRuJiangHu::HangRob(const rt::Json& data) {
  if (!GameGlobals::top) return;
  rt::Json reply = data;
  fight_.clear();
  if (!replies::isFight(rt::jget(data, "info"))) {
    // No fight to watch: the hang view is redrawn and the outcome told at once.
    sceneInfo();
    return robEnded(reply);
  }
  fight_.listen(PiKi::getInstance(), GameEvent::CLOSE, [this, reply](rt::Event&) {
    fight_.clear();
    robEnded(reply);
  });
  PiKi::getInstance().show(*GameGlobals::top, data);
  sceneInfo();
}

void MengRuJiangHu::robEnded(const rt::Json& reply) {
  // Sparring takes nothing, so its end is not reported.
  if (ROOMSTATE == 0) return;
  // Here win holds the winner's uid, compared as text, unlike the guardian reply, where it is 1
  // for a victory.
  const bool won = rt::jstr(rt::jget(reply, "info"), "win") == HttpQQ::uid;
  const rt::Json& award = rt::jget(reply, "award");
  // An empty list and an empty object both count as no loot; the panel is opened just for a filled
  // tally.
  const bool nothing = !award.is_object() || award.empty();
  if (nothing) {
    TiShi::getInstance().show(won ? "打赢了对方，但对方背包空无一物！" : "被对方揍得满地找牙，拼死捡回来一条小命！", true,
                              false);
    return;
  }
  showRobResult(award, won);
}

// ===================== the hang view =====================

void MengRuJiangHu::sceneInfo() {
  sendSceneInfo([this](const rt::Json& data) {
    if (!isScene(data)) return;
    state_ = data["self"];
    const rt::Json& self = state_;
    // Both values are stored before redraw(), whose drawLabels() call puts them on the screen.
    if (self.contains("power")) POWER = rt::jint(self, "power");
    if (self.contains("hatred")) HATRED = rt::jint(self, "hatred");
    redraw(data);
  });
}

void MengRuJiangHu::redraw(const rt::Json& data) {
  if (!isScene(data)) return;
  state_ = data["self"];
  UPID = rt::jint(state_, "upID");
  ROOMID = rt::jint(state_, "roomID");
  drawLabels();
  if (UPID > 0) {
    // The running map decides the room's rules. Without a hang the last tapped map does, and with
    // neither ROOMSTATE keeps its value.
    ROOMSTATE = rt::jint(mapRow(UPID), "state");
  } else if (tapped_) {
    ROOMSTATE = tappedState_;
  }
  map_mc_->visible = false;
  type_mc_->gotoAndStop(2);
  pk_time_->setText("PK记录" + rt::jstr(state_, "beRob"));
  if (UPID > 0) {
    drawHang(mapRow(UPID), rt::jget(data, "users"));
  } else {
    start_mc_->visible = true;
    gua_->visible = false;
  }
}

void MengRuJiangHu::clickType() {
  GameSound::playOnceSound("sound_dj2", 0.5);
  // Frame 2 means the hang view is up, so the tap goes back to the list. From another frame it
  // requests the scene, whose redraw() returns to frame 2.
  if (type_mc_->currentFrame() == 2) {
    map_mc_->visible = true;
    gua_->visible = false;
    start_mc_->visible = false;
    type_mc_->gotoAndStop(1);
    // The countdown rests while the list is shown; the narration keeps its own timer.
    HangScreen::stopCountdown();
  } else if (UPID != 0) {
    clearHangLists();
    sceneInfo();
  } else {
    TiShi::getInstance().show("请您选择一个地图进行挂机", true, false);
  }
}

void MengRuJiangHu::clickStart() {
  map_mc_->visible = true;
  start_mc_->visible = false;
}

void MengRuJiangHu::clickHelp() {
  if (GameGlobals::top) DianJiBangZhu::getInstance().show(*GameGlobals::top, kHelpPage);
}

// ===================== collect =====================

void MengRuJiangHu::afterCollect() { refillMaps(); }

void MengRuJiangHu::closeCollectPanel() {
  // Returns to the same start view and type frame that show() sets.
  start_mc_->visible = true;
  type_mc_->gotoAndStop(3);
  SignedIn::shell("MengRuJiangHu::closeCollectPanel").loadUserInfo();
}
