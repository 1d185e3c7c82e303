/*
 * Runs the camp war screen, from the intro panel through the live war to the end panel. show()
 * resets the state and wires the buttons, and the connection starts when the player enters; from
 * then on onMessage passes each known command to its handler. initInfo sets the clock and tick()
 * advances it by one second at a time, driving the countdowns, the shields and the periodic rest
 * and hang messages. Two views share the screen, the draggable map and the own stronghold, and
 * uInfo tells which stronghold that is. Listeners, tweens and delays live in scopes such as open_,
 * link_ and clock_, so clearing a scope ends what was started in it. leave() takes it all down in
 * an order that matters, notices first and socket second.
 */
#include "arenas/ZhenYingZhan.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "events/PiKi.h"
#include "gevent/GameEvent.h"
#include "platform/Fields.h"
#include "platform/Tween.h"
#include "social/LiaoTian.h"
#include "utils/GameGlobals.h"
#include "utils/GameSound.h"

// The own camp's number as text, taken from the latest uInfo; code that compares camps turns it
// into a number first. Neither show nor leave resets it, so the last known camp stays until the
// next uInfo.
std::string ZhenYingZhan::my_camp;

namespace {

constexpr int kHelpPage = 33;
constexpr int kMaxCloses = 5;          // the sixth close in a row gives up
constexpr double kWaitStepMs = 3000;   // the n-th wait is n times this
constexpr double kBarHeight = 100;     // the two bottom bars
constexpr double kNewsHeight = 140;
constexpr double kTalkRise = 70;       // the chat button above the map bar
constexpr double kPanelsTop = 130;     // the stronghold panels below the top bar
constexpr double kHeadDrop = 90;       // the second head, out below the first
constexpr int kFaces = 8;

const char* const kLeaveAsk = "离开战场后您将停留在当前位置，确定退出吗？";
const char* const kJoining = "正在加入战场，请稍候！";
const char* const kJoined = "加入战场成功！";
const char* const kGaveUp = "由于网络问题，您已退出战场，请点击确定返回家园";
const char* const kClosedDown = "战场已临时关闭，请点击确定返回家园";
const char* const kServerDown = "服务器关闭";
const char* const kCanAct = "可行动";
const char* const kHanging = "挂机中...";
const char* const kFullLife = "生命值已满，无需调息";
const char* const kStartSignal = "战争的号角已吹响,勇士们冲吧！";

constexpr double kTickMs = 1000;
constexpr double kStartDrop = 38;     // the count-down slides down this far when it shows
constexpr double kStartSeconds = 1;
constexpr double kDragSlop = 10;      // a release this near the press is a tap
constexpr long long kBossWait = 5;    // seconds between two holy-beast fights
constexpr double kPkLockMs = 2000;
constexpr double kPkShowMs = 10000;
constexpr double kHitSpreadMs = 1000; // the hits of one message spread over a second
constexpr double kHitFloatFrom = 200, kHitFloatMid = 177, kHitFloatTo = 147;
constexpr long long kHangFloor = 10;  // later hang delays are at least this long
constexpr double kPeopleWidth = 290, kPeopleHeight = 383, kRoomPeopleHeight = 588;

// The foes a hanging player kills, in three groups of twelve.
const std::vector<std::string> kFoesA = {"衡山派弟子", "衡山派精英", "衡山派巡山弟子", "衡山派外室弟子", "龙门镖局镖师", "龙门镖局精英",
                                         "龙门镖局副镖头", "龙门镖局趟子手", "镇远镖局镖师", "镇远镖局精英", "镇远镖局副镖头", "镇远镖局趟子手"};
const std::vector<std::string> kFoesB = {"无量剑派弟子", "无量剑派混混", "无量剑派宵小", "无量剑派流氓", "海沙帮喽啰", "海沙帮混混",
                                         "海沙帮宵小", "海沙帮流氓", "神刀门徒", "神刀门混混", "神刀门宵小", "神刀门流氓"};
const std::vector<std::string> kFoesC = {"铁剑门徒", "铁剑门精英", "铁剑门高手", "铁剑门巡山弟子", "天龙门徒", "天龙门精英",
                                         "天龙门门高手", "天龙门巡山弟子", "陆家庄庄丁", "陆家庄庄客", "陆家庄精英", "陆家庄护院"};

// Element n of a comma-separated value of "camp_map_conf", as a whole number (0 when absent).
long long confField(const std::string& key, long long n) {
  return rt::fieldInt(GameGlobals::getKeyByConf("camp_map_conf", key), ",", n);
}

// The end panel's first places: 1 captures, 2 kills, 3 damage, 4 points, 5 holy-beast damage.
const char* const kFirstPlaces[] = {"captureNo1", "skillNo1", "hurtNo1", "pointNo1", "bossHurtNo1"};
// Entry k-1 is wired to open ranking k, so the order has to follow the numbering above, and there
// must be at least CampRankPanel::kKinds entries.
const char* const kRankButtons[] = {"capture_bt", "kill_bt", "hurt_bt", "point_bt", "boss_hurt_bt"};

// The camp's name, or "无" for none and for a number outside 1..3.
std::string campName(const rt::Json& camp) {
  const std::string& name = GameGlobals::word(GameGlobals::camps, camp);
  return name.empty() ? "无" : name;
}

// A head: frame by sex, costume frame of its figure and the one face numbered (none for 0).
void showHead(rt::MovieClip& head, long long sex, long long dress, long long face) {
  // Sex 2 picks frame 2 and any other value, also a missing one, frame 1.
  head.gotoAndStop(sex == 2 ? 2 : 1);
  auto* man = rt::child<rt::MovieClip>(&head, "mcc/man");
  // A dress number outside 1..totalFrames falls back to frame 1, so 0 for "no costume" and a
  // number newer than the artwork both show the first figure.
  man->gotoAndStop(static_cast<int>(dress >= 1 && dress <= man->totalFrames() ? dress : 1));
  // Comparing with the index both shows the wanted face and hides the one left from an earlier
  // call; a face above kFaces shows none, like 0.
  for (int i = 1; i <= kFaces; ++i) rt::child<rt::DisplayObject>(man, "face_" + std::to_string(i))->visible = i == face;
}

// One line more in a rich-text log, which then shows its last line.
void appendLine(rt::TextField& field, std::vector<std::string>& lines, const std::string& html) {
  // The list is the log and the field only its display, rebuilt in full with each line. The html
  // goes in as it is, so callers escape player names before they build a line.
  lines.push_back(html);
  std::string all;
  for (const auto& l : lines) all += (all.empty() ? "" : "<br>") + l;
  field.setHtmlText(all);
  // Read after the text is set, because the last scroll position depends on the new text.
  field.setScrollV(field.maxScrollV());
}

}  // namespace

// One instance serves every opening: the constructor runs once, and whatever a war leaves behind
// has to be reset in show or leave.
ZhenYingZhan& ZhenYingZhan::getInstance() { return rt::instanceOf<ZhenYingZhan>(); }

// Looks up the parts of the clip once and keeps plain pointers to them, which rely on mc_ holding
// the clip. Also reads the war's configuration and builds the map, people, ranking and barrage
// helpers; nothing connects yet.
ZhenYingZhan::ZhenYingZhan() {
  name = "ZhenYingZhan";
  mc_ = LoadSwf::Instance().getSwfElement("ZYZ_MC");
  shuoMing_mc_ = rt::child<rt::Sprite>(mc_.get(), "shuoMing_mc");
  top_mc_ = rt::child<rt::Sprite>(mc_.get(), "top_mc");
  head_mc1_ = rt::child<rt::MovieClip>(top_mc_, "head_mc1");
  head_mc2_ = rt::child<rt::MovieClip>(top_mc_, "head_mc2");
  content_ = rt::child<rt::Sprite>(mc_.get(), "content");
  caozuo_mc1_ = rt::child<rt::Sprite>(mc_.get(), "caozuo_mc1");
  caozuo_mc2_ = rt::child<rt::Sprite>(mc_.get(), "caozuo_mc2");
  left_mc_ = rt::child<rt::Sprite>(mc_.get(), "left_mc");
  right_mc_ = rt::child<rt::Sprite>(mc_.get(), "right_mc");
  bottom_mc_ = rt::child<rt::Sprite>(mc_.get(), "bottom_mc");
  news_txt_ = rt::child<rt::TextField>(bottom_mc_, "txt");
  fight_txt_ = rt::child<rt::TextField>(left_mc_, "txt");
  tip_mc_ = rt::child<rt::Sprite>(mc_.get(), "tip_mc");
  tip_txt_ = rt::child<rt::TextField>(tip_mc_, "txt");
  start_mc_ = rt::child<rt::Sprite>(mc_.get(), "start_mc");
  over_mc_ = rt::child<rt::Sprite>(mc_.get(), "over_mc");
  win_mc_ = rt::child<rt::Sprite>(over_mc_, "win_mc");
  talk_bt_ = rt::child<rt::Sprite>(mc_.get(), "talk_bt");
  tip_mc_->mouseEnabled = false;
  tip_mc_->mouseChildren = false;
  tip_mc_->visible = false;
  start_mc_->mouseEnabled = false;
  start_mc_->mouseChildren = false;
  // Resting positions are read here, before anything has slid. hideBaby, initInfo and the panels
  // go back to them, so reading them later could store a position from the middle of a slide.
  head2Y_ = head_mc2_->y;
  startY_ = start_mc_->y;
  ScreenKit::stretchTall(*rt::child<rt::DisplayObject>(shuoMing_mc_, "bg"));

  type_txt_ = rt::child<rt::TextField>(caozuo_mc1_, "type_txt");
  recovery_bt_ = rt::child<rt::MovieClip>(right_mc_, "recovery_bt");
  guoJi_bt_ = rt::child<rt::MovieClip>(right_mc_, "guoJi_bt");
  boss_info_mc_ = rt::child<rt::Sprite>(right_mc_, "boss_info_mc");
  chest_info_mc_ = rt::child<rt::Sprite>(right_mc_, "chest_info_mc");
  chen_1_ = rt::child<rt::DisplayObject>(right_mc_, "chen_1");
  chen_1_->visible = false;
  buff_ = rt::child<rt::DisplayObject>(top_mc_, "buff");
  buff_->visible = false;
  boss_mc_ = rt::child<rt::Sprite>(mc_.get(), "boss_mc");
  boss_txt_ = rt::child<rt::TextField>(boss_mc_, "txt");
  cut_life_txt_ = rt::child<rt::TextField>(boss_mc_, "cut_life_txt");
  cut_life_txt_->visible = false;
  boss_mc_->visible = false;
  bossY_ = boss_mc_->y;
  room_info_mc_ = rt::child<rt::Sprite>(mc_.get(), "room_info_mc");
  room_info_mc_->visible = false;
  roomInfoY_ = room_info_mc_->y;
  rt::child<rt::TextField>(top_mc_, "name_txt")->setText(nickname());
  rt::child<rt::TextField>(top_mc_, "hp_txt")->setText("hp:0");

  map_ = std::make_unique<CampMap>(*content_);
  // The finger that drags the map also taps strongholds, so a tap that merely ends a drag is
  // dropped.
  map_->onTap = [this](const std::string& n) {
    if (!afterDrag()) clickRoom(n);
  };
  people_ = std::make_shared<CampPeopleBox>(kPeopleWidth, kPeopleHeight);
  rt::child<rt::Sprite>(right_mc_, "people_content")->addChild(people_);
  // The event's data is the id of the chosen player; attack sends it as "uk".
  people_->on<GameEvent>(GameEvent::CLICK_THIS, [this](GameEvent& e) { attack(rt::jstr(e.data)); });
  // The stronghold panel only shows people: its attack buttons send nothing.
  roomPeople_ = std::make_shared<CampPeopleBox>(kPeopleWidth, kRoomPeopleHeight);
  rt::child<rt::Sprite>(room_info_mc_, "people_content")->addChild(roomPeople_);
  // The panel asks for its rankings through send, so its requests use the war's socket and go
  // nowhere while there is none.
  rank_ = std::make_unique<CampRankPanel>(*rt::child<rt::Sprite>(mc_.get(), "rank_mc"),
                                          [this](const std::string& cmd, const rt::Json& d) { send(cmd, d); });

  // The map gets the same shield length as this screen, since it is the map that answers covered()
  // and lifts shields as the clock moves.
  shieldLength_ = confField("cd_time", 3);
  map_->setShieldLength(shieldLength_);
  // "rest" holds the period in seconds, then the life gained. With "30,50" a CampRestEvent goes
  // out on every 30th tick of a rest, and the battle log speaks of 50 life; that second number is
  // used for the text alone.
  rest_time = confField("rest", 0);
  restLife_ = confField("rest", 1);
  // Of "hang", element 0 is the upper bound of the random delay between two hang events and
  // element 2 the interval of the log lines in between. A value of 0 turns the respective action
  // off in tick.
  hangMax_ = confField("hang", 0);
  guaJi_show_txt_time = confField("hang", 2);
  // The first delay, drawn once for the instance: with a maximum of 60 and a random value of 0.5
  // it is 30. It may be as low as 0, in which case the first tick of a hang sends its event; the
  // floor of kHangFloor applies to later delays.
  guaJi_time = hangMax_ > 0 ? static_cast<long long>(std::floor(rt::Runtime::get().random() * static_cast<double>(hangMax_))) : 0;

  timer_ = rt::Timer::create(kTickMs);
  addChild(mc_);
  // Barrages cross above the whole screen.
  auto flights = std::make_shared<rt::Sprite>();
  flights->name = "barrage";
  // The layer lies over the whole screen, so without these two settings it could take the taps
  // meant for the buttons below.
  flights->mouseEnabled = false;
  flights->mouseChildren = false;
  addChild(flights);
  barrage_ = std::make_unique<CampBarrage>(*flights);
  showJuDian();
}

// ---------- opening and leaving ----------

void ZhenYingZhan::show(rt::DisplayObjectContainer& parent) {
  // Drops the wiring of an earlier opening first; otherwise a second show would leave the buttons
  // wired twice.
  open_.clear();
  GameGlobals::isJoinCampFight = true;
  GameGlobals::isString = false;

  // Lists and fields are emptied together: appendLine rebuilds a field from its list, so old lines
  // would come back with the first new one.
  news_.clear();
  fights_.clear();
  news_txt_->setHtmlText("");
  fight_txt_->setHtmlText("");
  // Clearing the scope also cancels the delay that would have lifted the attack lock, so the flag
  // has to be reset by hand. Otherwise leaving within two seconds of an attack would block attacks
  // in the next war.
  lock_.clear();
  is_pk_cd = false;
  now_rest_time = 0;
  barrage_->clear();
  // Same pairing as for the attack lock: the delay that ends the fight display goes, so isPKShow
  // is reset directly, or barrages would stay held back.
  pk_.clear();
  isPKShow = false;
  start_mc_->visible = false;
  over_mc_->visible = false;
  rt::child<rt::DisplayObject>(right_mc_, "people_content")->visible = true;
  // Stays true until the first uInfo after joining. That message may resume a hang, centres the
  // map and switches to the map view; later ones do not.
  isFrist = true;
  dragged_ = false;
  isEnd = false;
  showHeads();

  // The tween's handle is kept so that pressStage can stop the slide when a drag begins.
  slide_ = ScreenKit::slideIn(open_, *this, 0);
  parent.addChild(ptr());
  top_mc_->y = GameGlobals::topY;
  open_.listen(*this, rt::Event::ADDED_TO_STAGE, [this](rt::Event&) { wireStage(); });
  // The press listener sits on the stage and not on this screen, so it is removed by hand when the
  // screen leaves the stage.
  open_.listen(*this, rt::Event::REMOVED_FROM_STAGE, [this](rt::Event&) { endDrag(); stage_.clear(); });
  // Called directly as well, since the screen may already be on the stage by the time the listener
  // above is attached. wireStage clears its scope first, so a repeated call leaves one listener.
  wireStage();

  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(caozuo_mc1_, "back_bt"), [this] { clickBack(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(caozuo_mc1_, "go_jd_bt"), [this] { showJuDian(); },
                        [this] { return afterDrag(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(caozuo_mc1_, "help_bt"), [this] { clickHelp(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(caozuo_mc2_, "go_map_bt"), [this] { showMap(); },
                        [this] { return afterDrag(); });
  ScreenKit::wireSilent(open_, *talk_bt_, [this] { clickTalk(); }, [this] { return afterDrag(); });
  ScreenKit::wireSilent(open_, *head_mc1_, [this] { clickHead1(); }, [this] { return afterDrag(); });
  ScreenKit::wireSilent(open_, *head_mc2_, [this] { clickHead2(); }, [this] { return afterDrag(); });
  ScreenKit::wireSilent(open_, *recovery_bt_, [this] { clickRecovery(); });
  recovery_bt_->gotoAndStop(1);
  ScreenKit::wireSilent(open_, *guoJi_bt_, [this] { clickGuaJi(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(right_mc_, "no_see_bt"), [this] { clickNoSee(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(boss_info_mc_, "pk_bt"), [this] { clickBossInfo(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(chest_info_mc_, "pk_bt"), [this] { clickChest(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(caozuo_mc2_, "rank_bt"), [this] { rank_->open(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(&map_->bubble(), "see_bt"), [this] { clickSee(); },
                        [this] { return afterDrag(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(&map_->bubble(), "move_bt"), [this] { clickMove(); },
                        [this] { return afterDrag(); });

  // The war waits behind this panel: its enter button leads to initSocket, its back button leaves
  // without having connected.
  shuoMing_mc_->visible = true;
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(shuoMing_mc_, "back_bt"), [this] { leave(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(shuoMing_mc_, "help_bt"), [this] { clickHelp(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(shuoMing_mc_, "jinRu_mc"), [this] { clickEnter(); });
}

// The panel goes at once, without waiting for the connection; the joining tip and the loading
// overlay from initSocket cover the wait.
void ZhenYingZhan::clickEnter() {
  GameSound::playOnceSound("sound_dj1", 0.5);
  initSocket();
  shuoMing_mc_->visible = false;
}

void ZhenYingZhan::clickHelp() {
  GameSound::playOnceSound("sound_dj1", 0.5);
  DianJiBangZhu::getInstance().show(*GameGlobals::top, kHelpPage);
}

void ZhenYingZhan::clickTalk() { LiaoTian::getInstance().show(*GameGlobals::top); }

// The confirmation is wrapped in open_'s guard, which ties it to the present opening: both show
// and leave clear open_.
void ZhenYingZhan::clickBack() { TiShi::getInstance().show(kLeaveAsk, true, true, open_.guard([this] { leave(); })); }

void ZhenYingZhan::leave() {
  // A pending reconnection goes with the socket's notices, so nothing connects afterwards;
  // the socket is dropped, as each join makes a new one.
  move_cd_time = 0;
  // Like the move countdown above, this must be zeroed here: uInfo overwrites the two only with
  // positive values, so an old countdown would otherwise run on in the next war.
  die_time = 0;
  stopClock();
  clearPeople();
  // Before the socket is closed, so that our own closing does not reach onClose and count as a
  // lost connection.
  link_.clear();
  if (socket_) socket_->close();
  socket_.reset();
  loading(false);
  // Done by hand because open_, which holds the REMOVED_FROM_STAGE listener that would do it, is
  // cleared before removeFromParent runs.
  endDrag();
  stage_.clear();
  open_.clear();
  over_.clear();
  baby_.clear();
  tip_.clear();
  tip_mc_->visible = false;
  hideBaby();
  // What the open started goes with it; the holy beast's pending hits stay (see hits_).
  clickBossBack();
  room_.clear();
  room_info_mc_->visible = false;
  rank_->close();
  barrage_->clear();
  pk_.clear();
  lock_.clear();
  map_->hideBubble();
  // The counterpart of the two flags set in show; every way out has to come through here for other
  // screens to see the war as left.
  GameGlobals::isJoinCampFight = false;
  GameGlobals::isString = true;
  removeFromParent();
}

// ---------- the connection ----------

void ZhenYingZhan::initSocket(int) {
  // Makes a new socket for each join and drops the one before. The parameter is ignored.
  showTip(kJoining);
  loading(true);
  link_.clear();
  if (socket_) socket_->close();
  socket_ = SocketQQ::create();
  // The notices are attached before start(), so that none of them can arrive unheard.
  link_.on<GameEvent>(*socket_, GameEvent::SOCKETCONNECT, [this](GameEvent&) { onConnect(); });
  link_.on<GameEvent>(*socket_, GameEvent::SOCKETDATA, [this](GameEvent& e) { onMessage(e.data); });
  link_.on<GameEvent>(*socket_, GameEvent::SOCKETCLOSE, [this](GameEvent&) { onClose(); });
  link_.on<GameEvent>(*socket_, GameEvent::SOCKETERROR, [this](GameEvent&) { onError(); });
  // Shields belong to the connection just dropped; initInfo hands the map its owners again,
  // measured against a fresh clock.
  map_->clearShields();
  socket_->start();
}

// A successful connection sets the count back, which makes kMaxCloses a limit on closes in a row
// and not on the whole war.
void ZhenYingZhan::onConnect() {
  reconnection_int = 0;
  loading(false);
  if (isFrist) showTip(kJoined);
  dragged_ = false;
}

// Retries with growing pauses. Closes one to five wait 3, 6, 9, 12 and 15 seconds, 45 in all; the
// sixth makes the count 6, above kMaxCloses, and the player is told to go home.
void ZhenYingZhan::onClose() {
  loading(true);
  if (++reconnection_int > kMaxCloses) {
    loading(false);
    TiShi::getInstance().show(kGaveUp, true, false, open_.guard([this] { leave(); }));
    return;
  }
  // The wait lives in link_, so leaving, switching the child or joining anew cancels it.
  link_.delay(kWaitStepMs * reconnection_int, [this] {
    // Restarts the same socket, whose notices in link_ are still attached. isFrist is untouched,
    // so after the first uInfo a reconnection neither moves the view nor resumes a hang.
    if (socket_) socket_->start();
  });
}

// An error is not answered with a retry as a close is: the dialog's button leads straight to
// leave.
void ZhenYingZhan::onError() {
  loading(false);
  TiShi::getInstance().show(kClosedDown, true, false, open_.guard([this] { leave(); }));
}

// The request overlay while joining and waiting; leaving takes down what it put up.
void ZhenYingZhan::loading(bool on) {
  if (on) HttpQQ::showLoading();
  else if (loading_) HttpQQ::hideLoading();
  loading_ = on;
}

// ---------- messages ----------

void ZhenYingZhan::onMessage(const rt::Json& msg) {
  using Handler = void (*)(ZhenYingZhan&, const rt::Json&);
  // Built once and shared, so the handlers capture nothing and take the instance as an argument. A
  // new command needs a new row here.
  static const std::map<std::string, Handler> handlers = {
      {"CampMap_initInfo", [](ZhenYingZhan& z, const rt::Json& d) { z.initInfo(d); }},
      {"CampMap_uInfo", [](ZhenYingZhan& z, const rt::Json& d) { z.uInfo(d); }},
      {"CampMap_bInfo", [](ZhenYingZhan& z, const rt::Json& d) { z.bInfo(d); }},
      {"CampMap_queue_world", [](ZhenYingZhan& z, const rt::Json& d) { z.eachQueueEntry(d, &ZhenYingZhan::worldEntry); }},
      {"CampMap_queue_room",
       [](ZhenYingZhan& z, const rt::Json& d) {
         // The beast's hits of one message spread over a second, in order.
         std::vector<rt::Json> hits;
         // Hits are collected first because their spacing depends on how many the message holds.
         if (d.is_structured())
           for (auto it = d.begin(); it != d.end(); ++it)
             if (!(d.is_object() && it.key() == "_His") && rt::jstr(*it, "type") == "pkBoss") hits.push_back(rt::jget(*it, "pk"));
         // The first hit is applied now and hit i after i/n of a second: four hits land at 0, 250,
         // 500 and 750 ms.
         for (size_t i = 0; i < hits.size(); ++i) {
           if (i == 0) {
             z.pkBoss(hits[i]);
           } else {
             // The hit is copied into the closure, as the list is gone by the time the delay ends.
             // hits_ is not cleared by leave, so hits already received still play out.
             z.hits_.delay(static_cast<double>(i) * kHitSpreadMs / static_cast<double>(hits.size()),
                           [&z, pk = hits[i]] { z.pkBoss(pk); });
           }
         }
         // Runs over the same entries again, but roomEntry picks out just the "rUsers" ones, so a
         // hit is not applied twice.
         z.eachQueueEntry(d, &ZhenYingZhan::roomEntry);
       }},
      {"CampMap_queue_pk", [](ZhenYingZhan& z, const rt::Json& d) { z.queuePk(d); }},
      {"CampMap_restInfo", [](ZhenYingZhan& z, const rt::Json& d) { z.restInfo(d); }},
      {"CampMap_lookRankInfo", [](ZhenYingZhan& z, const rt::Json& d) { z.rank_->lookRankInfo(d); }},
      {"CampMap_lookRoomInfo", [](ZhenYingZhan& z, const rt::Json& d) { z.lookRoomInfo(d); }},
      {"CampMap_hangInfo", [](ZhenYingZhan& z, const rt::Json& d) { z.hangInfo(d); }},
      {"CampMap_alert", [](ZhenYingZhan& z, const rt::Json& d) { z.alert(d); }},
      {"CampMap_gameEnd",
       [](ZhenYingZhan& z, const rt::Json& d) {
         // Rest, hang and clock stop before the panel opens, so tick sends no further events for a
         // war that is over.
         z.setHangButton(false);
         z.setRestButton(false);
         z.stopClock();
         z.showEnd(d);
       }},
  };
  const std::string cmd = rt::jstr(msg, "cmd");
  // Errors carry their text in "msg" and not in "data", hence the separate path; one without text
  // shows nothing.
  if (cmd == "Err") {
    const std::string text = rt::jstr(msg, "msg");
    if (!text.empty()) showTip(text);
    return;
  }
  auto it = handlers.find(cmd);
  // Commands without a row in the table are ignored.
  if (it != handlers.end()) it->second(*this, rt::jget(msg, "data"));
}

// The queue messages hold their entries as members of an array or an object, in order;
// a member named "_His" is no entry.
void ZhenYingZhan::eachQueueEntry(const rt::Json& data, void (ZhenYingZhan::*handler)(const rt::Json&)) {
  if (!data.is_structured()) return;
  for (auto it = data.begin(); it != data.end(); ++it) {
    // The object test has to come first, because key() is valid only for an object's iterator, not
    // for an array's.
    if (data.is_object() && it.key() == "_His") continue;
    if (it->is_object()) (this->*handler)(*it);
  }
}

// ---------- tip strip and battle news ----------

void ZhenYingZhan::showTip(const std::string& msg) {
  // Text from the first '#' on is cut off: "abc#12" shows "abc". Without a '#' find gives npos and
  // the whole text stays. The server's shutdown message also comes this way and ends the visit
  // instead of showing a tip.
  const std::string text = msg.substr(0, msg.find('#'));
  if (text == kServerDown) {
    leave();
    return;
  }
  // Stops the fades of the tip before; its closing step would otherwise hide the new one too
  // early.
  tip_.clear();
  tip_txt_->setText(text);
  tip_mc_->visible = true;
  tip_mc_->alpha = 0;
  auto tip = tip_mc_->ptr();
  // In over 0.6 s, held for 1 s, out over 0.6 s, so a tip lasts about 2.2 s unless another
  // replaces it.
  rt::tween(tip).alpha(1).in(tip_).then([this, tip] {
    rt::tween(tip).alpha(0).delay(1).in(tip_).then([this] { tip_mc_->visible = false; }).over(0.6);
  }).over(0.6);
}

void ZhenYingZhan::addNews(const std::string& html) { appendLine(*news_txt_, news_, html); }

// ---------- views and heads ----------

void ZhenYingZhan::showMap() {
  // Switches views by moving panels past the screen's edges, not by hiding them; just the map
  // itself is shown or hidden. isMap_ also decides whether a press may start a drag.
  isMap_ = true;
  content_->visible = true;
  caozuo_mc1_->y = GameGlobals::bottomY - kBarHeight;
  left_mc_->x = -left_mc_->width() - 20;
  right_mc_->x = 640 + 20;
  caozuo_mc2_->y = GameGlobals::bottomY + 20;
  bottom_mc_->y = GameGlobals::bottomY + kBarHeight + 40;
  talk_bt_->y = GameGlobals::bottomY - kBarHeight - kTalkRise;
}

void ZhenYingZhan::showJuDian() {
  isMap_ = false;
  content_->visible = false;
  left_mc_->x = 0;
  left_mc_->y = GameGlobals::topY + kPanelsTop;
  right_mc_->x = 320;
  right_mc_->y = GameGlobals::topY + kPanelsTop;
  // With bottomY at 960 this bar sits at 860, the battle news at 720 and the chat button at 790,
  // while the map's bar waits below the edge at 980.
  caozuo_mc2_->y = GameGlobals::bottomY - kBarHeight;
  bottom_mc_->y = GameGlobals::bottomY - kBarHeight - kNewsHeight;
  caozuo_mc1_->y = GameGlobals::bottomY + 20;
  talk_bt_->y = GameGlobals::bottomY - kBarHeight - kTalkRise;
}

void ZhenYingZhan::showHeads() {
  // Puts the current child in the first head and the other in the second. With two children and
  // curBaby "2" the first head takes child 2; with any number of children but two it takes child
  // 1.
  const rt::Json& record = SignedIn::record();
  const rt::Json& info = rt::jget(record, "info");
  const rt::Json& babies = rt::jget(info, "babysInfo");
  const rt::Json& dress = rt::jget(record, "dressID");
  const rt::Json& faces = rt::jget(record, "emojiID");
  const bool two = rt::jint(info, "babysNum") == 2;
  const std::string cur = two && rt::jstr(info, "curBaby") == "2" ? "2" : "1";
  const std::string other = cur == "1" ? "2" : "1";
  auto fill = [&](rt::MovieClip& head, const std::string& key) {
    // Children are keyed "1" and "2", while costumes and faces are arrays counted from 0.
    const long long i = key == "1" ? 0 : 1;
    showHead(head, rt::jint(rt::jget(babies, key), "sex"), rt::jint(rt::jat(dress, i)), rt::jint(rt::jat(faces, i)));
  };
  fill(*head_mc1_, cur);
  // Filled although still hidden, so clickHead1 has nothing left to do but slide it out.
  if (two) fill(*head_mc2_, other);
  hideBaby();
}

void ZhenYingZhan::hideBaby() {
  // The slide is stopped before the position is restored, or it would carry the head down again.
  baby_.clear();
  isShowBaby = false;
  head_mc2_->visible = false;
  head_mc2_->y = head2Y_;
}

// Opens and closes the second head, and does so just for players with exactly two children.
void ZhenYingZhan::clickHead1() {
  map_->hideBubble();
  if (rt::jint(rt::jget(SignedIn::record(), "info"), "babysNum") != 2) return;
  if (isShowBaby) {
    hideBaby();
    return;
  }
  isShowBaby = true;
  head_mc2_->visible = true;
  rt::tween(head_mc2_->ptr()).y(head2Y_ + kHeadDrop).in(baby_).over(0.3);
}

// Switches to the other child: the connection is dropped without counting as lost, and the
// countdowns, rest and hang of the present child end here, as they do not apply to the next one.
// isFrist makes the first uInfo after rejoining count as a new arrival.
void ZhenYingZhan::clickHead2() {
  if (!isShowBaby) return;
  link_.clear();
  if (socket_) socket_->close();
  isFrist = true;
  die_time = 0;
  move_cd_time = 0;
  setRestButton(false);
  setHangButton(false);
  hideBaby();
  const std::string cur = rt::jstr(rt::jget(SignedIn::record(), "info"), "curBaby");
  // The id sent is the child that is not current: "2" gives 1, anything else gives 2.
  HttpQQ::toRequest(HttpQQ::BabySet, open_.guard([this](const rt::Json& d) { BabySet(d); }),
                    {{"babyid", cur == "2" ? 1 : 2}, {"type", 0}});
}

void ZhenYingZhan::BabySet(const rt::Json&) {
  // The reload rejoins the war as the new current child (initSocket).
  SignedIn::shell("ZhenYingZhan::BabySet").loadUserInfo();
}

// ---------- the end of the war ----------

void ZhenYingZhan::showEnd(const rt::Json& d) {
  // Until the next show this keeps tick from writing the remaining time over the top bar again.
  isEnd = true;
  // A second end message would otherwise wire the panel's buttons a second time.
  over_.clear();
  auto txt = [this](const std::string& path) { return rt::child<rt::TextField>(over_mc_, path); };
  txt("time_txt")->setText("期数: " + rt::jstr(d, "ymd"));
  txt("win_camp_txt")->setText(rt::jint(d, "win_camp") > 0 ? campName(rt::jget(d, "win_camp")) : "无");
  const std::string beat = rt::jstr(d, "beat_name");
  txt("uk_name")->setText(beat.empty() ? "无人达成" : beat);

  const rt::Json& award = rt::jget(d, "award");
  // An absent award and an empty one are treated alike: the three own amounts read "无" and the
  // extra panel is hidden.
  if (!award.is_object() || award.empty()) {
    for (const char* n : {"box_txt", "sroce_txt", "sectp_txt"}) txt(n)->setText("无");
    win_mc_->visible = false;
  } else {
    const rt::Json& self = rt::jget(award, "self");
    const rt::Json& extra = rt::jget(award, "extra");
    txt("box_txt")->setText(rt::jstr(self, "hang_bx"));
    txt("sroce_txt")->setText(rt::jstr(self, "cPoint"));
    txt("sectp_txt")->setText(rt::jstr(self, "sectp"));
    win_mc_->visible = true;
    // Victory is read from the extra points, not by comparing camps: above 0 means the own camp
    // won, while 0 or a missing value shows the reward for taking part.
    const bool won = rt::jnum(extra, "cPoint") > 0;
    rt::child<rt::TextField>(win_mc_, "txt")->setText(won ? "已方获胜获得奖励:" : "参与获得奖励:");
    rt::child<rt::TextField>(win_mc_, "sroce_txt")->setText(won ? rt::jstr(extra, "cPoint") : "无");
    rt::child<rt::TextField>(win_mc_, "box_txt")->setText(rt::jstr(extra, "hang_bx"));
  }

  // A missing rank also reads as 0 and so counts as unranked.
  const long long rank = rt::jint(d, "serverPointRank");
  txt("server_point_rank_txt")
      ->setText(rank == 0 ? "本区总积分排名:未上榜" : "本区总积分排名:第" + rt::jstr(d, "serverPointRank") + "名");

  // Place i feeds head and name i+1: "captureNo1" goes to head_mc1 and name_txt1. Without a winner
  // the head is hidden and the name emptied, which also removes what an earlier end panel left.
  for (int i = 0; i < 5; ++i) {
    const std::string n = std::to_string(i + 1);
    const rt::Json& who = rt::jget(d, kFirstPlaces[i]);
    auto* head = rt::child<rt::MovieClip>(over_mc_, "head_mc" + n);
    head->visible = who.is_object() && !who.empty();
    if (head->visible) showHead(*head, rt::jint(who, "sex"), rt::jint(who, "dressId"), rt::jint(who, "emojiId"));
    txt("name_txt" + n)
        ->setText(head->visible ? rt::jstr(who, "nickname") + "[" + campName(rt::jget(who, "camp")) + "]" : "");
  }

  for (int k = 1; k <= CampRankPanel::kKinds; ++k)
    ScreenKit::wireSilent(over_, *rt::child<rt::Sprite>(over_mc_, kRankButtons[k - 1]), [this, k] { rank_->open(k); });
  ScreenKit::wireSilent(over_, *rt::child<rt::Sprite>(over_mc_, "back"), [this] { clickOverBack(); });
  over_mc_->visible = true;
}

void ZhenYingZhan::clickOverBack() {
  over_.clear();
  over_mc_->visible = false;
  leave();
}

// Messages are dropped without notice while there is no socket, that is before joining and after
// leaving, so callers need not check.
void ZhenYingZhan::send(const std::string& cmd, const rt::Json& data) {
  if (socket_) socket_->send(cmd, data);
}

// Returned unescaped: plain text fields take it as it is, while lines for the rich-text logs pass
// it through escapeHtml.
std::string ZhenYingZhan::nickname() const {
  return rt::jstr(rt::jget(SignedIn::record(), "playerInfo"), "nickname");
}

// ---------- the map ----------

void ZhenYingZhan::initInfo(const rt::Json& d) {
  // The clock first: the strongholds' shields are measured against it.
  stopClock();
  s_time = rt::jint(d, "s_time");
  end_time = rt::jint(d, "end_time");
  center_start_time = rt::jint(d, "center_start_time");
  const long long act = rt::jint(d, "act_time");
  // With s_time 1000 and act_time 1090 the war is still to come and the banner counts down from 90
  // seconds. act_time is stored in that case alone, as tick reads it only until isStart is set.
  isStart = s_time >= act;
  if (!isStart) {
    act_time = act;
    start_mc_->visible = true;
    rt::child<rt::TextField>(start_mc_, "time_txt")->setText(GameGlobals::returnTime(act_time - s_time));
    start_mc_->y = startY_ - kStartDrop;
    // The banner starts kStartDrop above its place and slides down to it. The tween belongs to
    // clock_, which stopClock emptied at the top of this method.
    rt::tween(start_mc_->ptr()).y(startY_).in(clock_).over(kStartSeconds);
  }

  const rt::Json& roomInfo = rt::jget(d, "roomInfo");
  const rt::Json& rooms = rt::jobj(roomInfo, "room");
  for (auto it = rooms.begin(); it != rooms.end(); ++it) map_->setOwner(it.key(), *it, s_time);
  map_->setStarts(rt::jget(d, "camp_start_room"));
  // The centre stays closed until the clock reaches center_start_time. Until then the top bar
  // counts towards the opening, afterwards towards the end, where it stops at 0.
  const bool closed = center_start_time > s_time;
  map_->showCentre(closed);
  auto* bossTime = rt::child<rt::TextField>(top_mc_, "boss_time_txt");
  bossTime->setText(closed ? GameGlobals::returnTime(center_start_time - s_time) + "后开启"
                           : GameGlobals::returnTime(std::max(0LL, end_time - s_time)) + "后结束");
  showCapture(rt::jget(roomInfo, "capture"));
  showHeads();
  // The chests must be set before showBoxes, which asks the map whether the own stronghold has
  // one.
  map_->setChests(rt::jget(d, "roomAward"));
  showBoxes();
  startClock();
}

void ZhenYingZhan::worldEntry(const rt::Json& entry) {
  const std::string type = rt::jstr(entry, "type");
  if (type == "msg") {
    barrage_->queue(rt::jstr(entry, "text"));
  } else if (type == "roomInfo") {
    map_->setOwner(rt::jstr(entry, "room"), rt::jget(entry, "rInfo"), s_time);
  } else if (type == "capture") {
    showCapture(rt::jget(entry, "info"));
  } else if (type == "roomAward") {
    map_->setChests(rt::jget(entry, "data"));
    showBoxes();
  }
}

void ZhenYingZhan::roomEntry(const rt::Json& entry) {
  if (rt::jstr(entry, "type") == "rUsers") rUsers(rt::jget(entry, "members"));
}

// The strongholds each camp holds, by camp number.
void ZhenYingZhan::showCapture(const rt::Json& counts) {
  for (int i = 1; i <= 3; ++i)
    rt::child<rt::TextField>(top_mc_, "num_txt" + std::to_string(i))->setText(rt::jstr(counts, std::to_string(i)) + "座");
}

// Which of the stronghold view's holy-beast and chest buttons the player's stronghold offers.
void ZhenYingZhan::showBoxes() {
  // Depends on myRoom_ and on the map's chests, so it has to be called again after either changes.
  // Before the first uInfo myRoom_ is empty and neither button shows.
  boss_info_mc_->visible = myRoom_ == CampMap::kCentre;
  chest_info_mc_->visible = !myRoom_.empty() && map_->hasChest(myRoom_);
}

// A tap on the own stronghold opens its view. Elsewhere the bubble depends on owner and distance:
// own camp next door gives 3, own camp further off 1, another camp next door 2, and another camp
// further off no bubble.
void ZhenYingZhan::clickRoom(const std::string& name) {
  if (name == myRoom_) {
    map_->hideBubble();
    showJuDian();
    return;
  }
  // Stronghold and step are remembered for the bubble's buttons, clickSee and clickMove.
  clicked_ = name;
  // 0 stands for "no single step leads there". It remains when either name is not on the grid, for
  // instance before the own position is known.
  moveCode_ = 0;
  auto own = CampMap::room(myRoom_);
  auto target = CampMap::room(name);
  if (own && target) moveCode_ = CampMap::moveCode(*own, *target);
  const bool adjacent = moveCode_ != 0;
  if (map_->isOwnCamp(name, rt::jint(rt::Json(my_camp)))) {
    map_->showBubble(name, adjacent ? 3 : 1);
  } else if (adjacent) {
    map_->showBubble(name, 2);
  } else {
    map_->hideBubble();
  }
}

// The panel opens without waiting for the answer; lookRoomInfo fills in the people when it comes.
void ZhenYingZhan::clickSee() {
  send("CampLookRoom", {{"room", clicked_}});
  map_->hideBubble();
  room_.clear();
  rt::child<rt::TextField>(room_info_mc_, "point_txt")->setText(clicked_);
  room_info_mc_->visible = true;
  ScreenKit::slideIn(room_, *room_info_mc_, roomInfoY_);
  ScreenKit::wireSilent(room_, *rt::child<rt::Sprite>(room_info_mc_, "back"), [this] {
    room_.clear();
    room_info_mc_->visible = false;
  });
}

void ZhenYingZhan::lookRoomInfo(const rt::Json& d) {
  roomData_ = std::make_shared<rt::Json>(rt::jarr(d, "members"));
  // Passes a fixed false, so the choice made with no_see_bt affects the own stronghold's list and
  // not this one.
  roomPeople_->ceartPeopleBox(roomData_, false, my_camp);
}

void ZhenYingZhan::clickMove() {
  // The first obstacle that applies is the one reported: move wait, revival wait, then shield. A
  // shield does not bar strongholds of the own camp. The request moves nothing by itself; myRoom_
  // and the figure change when uInfo arrives.
  if (move_cd_time > 0) {
    showTip("移动冷却中");
  } else if (die_time > 0) {
    showTip("复活冷却中");
  } else if (map_->covered(clicked_) && !map_->isOwnCamp(clicked_, rt::jint(rt::Json(my_camp)))) {
    showTip("处于免战时期，不能进入");
  } else if (moveCode_ != 0) {
    send("CampMove", {{"t", moveCode_}});
    map_->hideBubble();
  }
}

// The map follows a finger pressed anywhere on the stage while the map view shows; every
// release decides whether it ended a drag, before the tap it ends is taken.
void ZhenYingZhan::wireStage() {
  stage_.clear();
  // Off the stage there is nothing to listen to; ADDED_TO_STAGE calls this method again.
  if (!onStage()) return;
  stage_.on<rt::MouseEvent>(rt::Runtime::get().stage(), rt::MouseEvent::MOUSE_DOWN, [this](rt::MouseEvent&) { pressStage(); });
}

void ZhenYingZhan::pressStage() {
  // Ends a drag whose release never arrived, so two cannot run at once.
  endDrag();
  // Only the map view is dragged: a press in the stronghold view is a plain tap.
  if (!isMap_) return;
  rt::Stage& st = rt::Runtime::get().stage();
  const rt::Point p = rt::Runtime::get().mousePosition();
  pressX_ = p.x;
  pressY_ = p.y;
  drag_.on<rt::MouseEvent>(st, rt::MouseEvent::MOUSE_UP, [this](rt::MouseEvent&) { releaseStage(); });
  const rt::Point local = mc_->globalToLocal(p);
  // Keeps the distance between finger and map, so the map does not jump to the finger. Pressed at
  // x 300 with the map at 100 the distance is 200; a finger moved to 340 puts the map at 140.
  dragDx_ = local.x - content_->x;
  dragDy_ = local.y - content_->y;
  if (slide_) rt::Tween::kill(slide_);
  slide_ = 0;
  following_ = true;
  drag_.listen(*this, rt::Event::ENTER_FRAME, [this](rt::Event&) { followPointer(); });
}

void ZhenYingZhan::followPointer() {
  if (!following_) return;
  const rt::Point local = mc_->globalToLocal(rt::Runtime::get().mousePosition());
  map_->moveTo(local.x - dragDx_, local.y - dragDy_);
}

void ZhenYingZhan::releaseStage() {
  // One last step, so the map ends where the finger was lifted and not where the last frame saw
  // it.
  if (following_) followPointer();
  const rt::Point p = rt::Runtime::get().mousePosition();
  endDrag();
  // The axes are judged separately: a release 8 across and 9 down is still a tap, though about 12
  // away in a straight line, while 11 along one axis is a drag.
  dragged_ = std::fabs(p.x - pressX_) > kDragSlop || std::fabs(p.y - pressY_) > kDragSlop;
}

void ZhenYingZhan::endDrag() {
  drag_.clear();
  following_ = false;
}

// ---------- the war clock ----------

void ZhenYingZhan::startClock() {
  // Expects an emptied clock_: the listener is added without removing an earlier one, so without
  // the stopClock in initInfo a second initInfo would make the clock run double.
  endReached_ = false;
  clock_.own(timer_);
  clock_.listen(*timer_, rt::Event::TIMER, [this](rt::Event&) { tick(); });
  timer_->start();
}

void ZhenYingZhan::stopClock() {
  // Also ends the start banner's slides, which live in the same scope.
  clock_.clear();
  timer_->stop();
}

void ZhenYingZhan::tick() {
  // Advances first, so everything below works with the new second.
  ++s_time;
  // The clock may have been set past the end by a stronghold's record: reaching or
  // passing the end counts, once per run of the clock.
  if (end_time > 0 && s_time >= end_time && !endReached_) {
    endReached_ = true;
    // At the end the player is sent to rest once. Clearing both flags keeps the rest and hang
    // branches below from running; the timer stops, but this last tick still runs to its end.
    send("CampRest");
    setRestButton(false);
    setHangButton(false);
    move_cd_time = 0;
    timer_->stop();
  }
  map_->liftShields(s_time);
  people_->updatePeople();
  if (isTiaoXi) {
    // Rest and hang share this counter, which is why clickRecovery and clickGuaJi zero it when
    // they switch from one to the other.
    ++now_rest_time;
    // Hanging may step the same counter, so reaching or passing the period counts.
    if (rest_time > 0 && now_rest_time >= rest_time) {
      send("CampRestEvent");
      now_rest_time = 0;
    }
  }
  if (isGuaJi) {
    ++now_rest_time;
    if (hangMax_ > 0 && now_rest_time >= guaJi_time) {
      send("CampHangEvent");
      now_rest_time = 0;
      // Draws the next delay between the floor and the maximum: with 60 and a random value of 0.5
      // it is 10 + floor(0.5 * 50) = 35. A maximum of 10 or less gives exactly 10.
      guaJi_time = kHangFloor + static_cast<long long>(std::floor(rt::Runtime::get().random() *
                                                                 static_cast<double>(std::max(0LL, hangMax_ - kHangFloor))));
    } else if (guaJi_show_txt_time > 0 && now_rest_time % guaJi_show_txt_time == 0) {
      // Just a line in the log between two events; nothing is sent. With an interval of 5 it
      // appears at 5, 10, 15 and so on, until the event resets the counter.
      showKill(false);
    }
  }
  const bool closed = center_start_time > s_time;
  map_->showCentre(closed);
  if (move_cd_time > 0) {
    --move_cd_time;
    setStatus(move_cd_time == 0 ? kCanAct : "移动冷却中(" + std::to_string(move_cd_time) + "秒)");
  }
  // Comes after the move countdown on purpose or not, the order counts: both write the same status
  // line, so the revival text is the one seen while both run.
  if (die_time > 0) {
    --die_time;
    setStatus(die_time == 0 ? kCanAct : "复活冷却中(" + std::to_string(die_time) + "秒)");
  }
  auto* bossTime = rt::child<rt::TextField>(top_mc_, "boss_time_txt");
  if (closed) bossTime->setText(GameGlobals::returnTime(center_start_time - s_time) + "后开启");
  else if (!isEnd) bossTime->setText(GameGlobals::returnTime(std::max(0LL, end_time - s_time)) + "后结束");
  if (cd_boss_time > 0) --cd_boss_time;
  if (!isStart) {
    rt::child<rt::TextField>(start_mc_, "time_txt")->setText(GameGlobals::returnTime(std::max(0LL, act_time - s_time)));
    if (s_time >= act_time) {
      // Set at once so the signal sounds a single time. The banner then slides out above the top
      // edge and is hidden when it gets there.
      isStart = true;
      rt::tween(start_mc_->ptr()).y(-start_mc_->height()).in(clock_).then([this] { start_mc_->visible = false; }).over(kStartSeconds);
      showTip(kStartSignal);
      addNews(kStartSignal);
    }
  }
  // At most one barrage starts per tick, and none while a fight is being shown; the waiting ones
  // stay queued.
  if (!isPKShow && !barrage_->empty()) barrage_->startNext();
  if (buff_time > 0 && s_time > buff_time) {
    buff_time = 0;
    buff_->visible = false;
  }
}

// ---------- the own state ----------

void ZhenYingZhan::uInfo(const rt::Json& d) {
  const std::string nick = nickname();
  const std::string room = rt::jstr(d, "room");
  // A stronghold that is not on the grid moves nothing.
  if (CampMap::room(room)) {
    // Compared before myRoom_ is overwritten, so the news reports an arrival and not every refresh
    // of the own state.
    if (room != myRoom_) addNews(rt::escapeHtml(nick) + "到达了据点[" + rt::escapeHtml(room) + "]");
    myRoom_ = room;
    map_->placeFigure(room, rt::jint(rt::jget(SignedIn::record(), "playerInfo"), "sex"));
    rt::child<rt::TextField>(left_mc_, "room_txt")->setText(room);
  }
  my_camp = rt::jstr(d, "camp");
  // Replaces the local wait begun in clickBossPk, even with 0, whereas the revival and move
  // countdowns below are taken over only when positive.
  cd_boss_time = rt::jint(d, "cd_boss_time");

  rt::child<rt::TextField>(top_mc_, "name_txt")->setText(nick + "(" + GameGlobals::word(GameGlobals::camps, rt::jget(d, "camp")) + ")");
  rt::child<rt::TextField>(top_mc_, "hp_txt")->setText("hp:" + rt::jstr(d, "life") + "/" + rt::jstr(d, "max_life"));
  for (const char* n : {"capture", "boss_hurt", "kill", "hurt", "point"})
    rt::child<rt::TextField>(caozuo_mc2_, std::string(n) + "_txt")->setText(rt::jstr(d, n));
  // Resting is offered while life differs from its maximum; clickRecovery refuses otherwise.
  isHaveTiaoXi = rt::jnum(d, "life") != rt::jnum(d, "max_life");
  if (rt::jint(d, "cd_die_time") > 0) die_time = rt::jint(d, "cd_die_time");
  // Only the first own state after joining resumes a hang; any later one ends it.
  setHangButton(rt::jint(d, "hang_calc_time") > 0 && isFrist);
  // Must come before the move countdown is handled: it may set the status to "可行动", which would
  // wipe out the cooling text.
  restInfo(d);
  if (rt::jint(d, "cd_move_time") > 0) {
    move_cd_time = rt::jint(d, "cd_move_time");
    setStatus("移动冷却中(" + std::to_string(move_cd_time) + "秒)");
  } else {
    setStatus(kCanAct);
  }
  // Remembered so that hangInfo can tell a newly won chest from an unchanged count.
  hang_box = rt::jint(d, "hang_box");
  rt::child<rt::TextField>(left_mc_, "num_txt")->setText("x" + std::to_string(hang_box));
  showBoxes();
  if (map_->isStart(myRoom_)) clearPeople();

  const rt::Json& extra = rt::jget(d, "extraAward");
  // An empty array means no award and an object without a buff no buff, and both hide the icon.
  // Any other kind of value, or a buff already past its time, leaves the icon as it is; tick hides
  // it when the time has passed.
  if (extra.is_array() && extra.empty()) {
    buff_->visible = false;
  } else if (extra.is_object()) {
    const rt::Json& buff = rt::jget(extra, "buff");
    if (buff.is_null()) {
      buff_->visible = false;
    } else if (rt::jint(buff, "time") > s_time) {
      buff_time = rt::jint(buff, "time");
      buff_->visible = true;
    }
  }
  if (isFrist) {
    // Cleared only now, because the hang decision above still needs it.
    isFrist = false;
    map_->centre();
    showMap();
  }
}

void ZhenYingZhan::restInfo(const rt::Json& d) {
  rt::child<rt::TextField>(top_mc_, "hp_txt")->setText("hp:" + rt::jstr(d, "life") + "/" + rt::jstr(d, "max_life"));
  // Serves both its own message and uInfo, which passes its data on. A missing rest_calc_time
  // reads as 0 and so ends the rest.
  if (rt::jint(d, "rest_calc_time") == 0) {
    setRestButton(false);
    setStatus(kCanAct);
  } else {
    setRestButton(true);
    addFight(rt::escapeHtml(nickname()) + "调息成功,增加生命值" + std::to_string(restLife_) + "点");
  }
}

void ZhenYingZhan::setStatus(const std::string& text) { type_txt_->setText(text); }

void ZhenYingZhan::setRestButton(bool on) {
  // Changes the state and the picture but sends nothing; callers that want the server to know send
  // the request themselves.
  isTiaoXi = on;
  recovery_bt_->gotoAndStop(on ? 2 : 1);
  if (on) rt::child<rt::MovieClip>(recovery_bt_, "mcc")->gotoAndPlay(1);
  else rt::child<rt::MovieClip>(recovery_bt_, "mcc")->gotoAndStop(1);
}

void ZhenYingZhan::setHangButton(bool on) {
  isGuaJi = on;
  guoJi_bt_->gotoAndStop(on ? 2 : 1);
}

// Switches to resting at once, before any answer. Hanging is turned off first, as both would step
// the same counter.
void ZhenYingZhan::clickRecovery() {
  if (!isHaveTiaoXi) {
    showTip(kFullLife);
    return;
  }
  if (isGuaJi) setHangButton(false);
  setRestButton(true);
  now_rest_time = 0;
  send("CampRest");
}

void ZhenYingZhan::clickGuaJi() {
  // Sent on every press. If a hang is already on, the button is left alone and a later uInfo turns
  // it off; otherwise the hang starts here without waiting for an answer.
  send("CampHang");
  if (isGuaJi) return;
  setHangButton(true);
  now_rest_time = 0;
  setStatus(kHanging);
  if (isTiaoXi) setRestButton(false);
}

void ZhenYingZhan::hangInfo(const rt::Json& d) {
  const long long box = rt::jint(d, "hang_box");
  if (box != hang_box) {
    // A changed chest count is reported as a kill that won a chest; with the same count just the
    // points are refreshed.
    showKill(true);
    rt::child<rt::TextField>(left_mc_, "num_txt")->setText("x" + std::to_string(box));
    hang_box = box;
  }
  rt::child<rt::TextField>(caozuo_mc2_, "point_txt")->setText(rt::jstr(d, "point"));
}

void ZhenYingZhan::showKill(bool withBox) {
  const long long camp = rt::jint(rt::Json(my_camp));
  if (camp < 1 || camp > 3) return;  // no camp yet, no foes
  // The foes come from two groups: A and B for camp 1, C and B for camp 2, C and A for camp 3. A
  // random value of 0.6 over 24 names gives index 14, the third name of the second group.
  const std::vector<std::string>& first = camp == 1 ? kFoesA : kFoesC;
  const std::vector<std::string>& second = camp == 3 ? kFoesA : kFoesB;
  const size_t n = first.size() + second.size();
  // The cap at n - 1 keeps the index inside the lists even if the product reaches n.
  const size_t i = std::min(n - 1, static_cast<size_t>(std::floor(rt::Runtime::get().random() * static_cast<double>(n))));
  const std::string& foe = i < first.size() ? first[i] : second[i - first.size()];
  const std::string who = rt::escapeHtml(nickname()) + "击杀了" + foe;
  addFight(withBox ? who + "，获得了战场积分1点，获得了<font color=\"#FF0000\">战场宝箱x1</font>!" : who + "，获得了战场积分1点。");
}

void ZhenYingZhan::addFight(const std::string& html) { appendLine(*fight_txt_, fights_, html); }

void ZhenYingZhan::clickChest() { send("CampRoomAward"); }

void ZhenYingZhan::alert(const rt::Json& d) {
  if (rt::jstr(d, "type") != "roomAward") return;
  const rt::Json& data = rt::jget(d, "data");
  const std::string award = rt::jstr(data, "award");
  if (award == "point") {
    TiShi::getInstance().show("恭喜，打开了神秘宝箱，您获得了积分" + rt::jstr(data, "num"), true, false);
    auto* point = rt::child<rt::TextField>(caozuo_mc2_, "point_txt");
    // Adds to the number on display, so "120" and 30 give "150"; the next uInfo or hangInfo writes
    // the server's own total over it. The other awards change nothing here beyond the dialog.
    point->setText(rt::numText(rt::jnum(rt::Json(point->text())) + rt::jnum(data, "num")));
  } else if (award == "coin") {
    TiShi::getInstance().show("恭喜，打开了神秘宝箱，您获得了铜钱" + rt::jstr(data, "num"), true, false);
  } else if (award == "buff") {
    TiShi::getInstance().show("恭喜，打开了神秘宝箱，您获得了攻防加成", true, false);
  }
}

// ---------- the holy beast ----------

void ZhenYingZhan::bInfo(const rt::Json& d) {
  const std::string life = "hp:" + rt::jstr(d, "life");
  auto* infoHp = rt::child<rt::TextField>(boss_info_mc_, "boss_hp_txt");
  auto* topHp = rt::child<rt::TextField>(top_mc_, "boss_hp_txt");
  // In the centre a message without a name leaves the lives to pkBoss, which writes them hit by
  // hit.
  if (myRoom_ != CampMap::kCentre) {
    infoHp->setText(life);
    topHp->setText(life);
  }
  if (rt::jstr(d, "name").empty()) return;
  // A named beast sets all three lives; an element outside 1-5 names nothing.
  rt::child<rt::TextField>(boss_mc_, "life_txt")->setText(life);
  infoHp->setText(life);
  topHp->setText(life);
  const std::string& element = GameGlobals::word(GameGlobals::typeTxts, rt::jget(d, "attr"));
  if (element.empty()) return;
  const std::string name = rt::jstr(d, "name") + "(" + element + ")";
  for (rt::DisplayObject* owner : {static_cast<rt::DisplayObject*>(boss_mc_), static_cast<rt::DisplayObject*>(boss_info_mc_),
                                   static_cast<rt::DisplayObject*>(top_mc_)})
    rt::child<rt::TextField>(owner, "boss_name_txt")->setText(name);
}

void ZhenYingZhan::clickBossInfo() {
  // Removes the wiring of an earlier opening, so a second press does not make the fight button
  // send twice.
  boss_.clear();
  boss_mc_->visible = true;
  ScreenKit::slideIn(boss_, *boss_mc_, bossY_);
  ScreenKit::wireSilent(boss_, *rt::child<rt::Sprite>(boss_mc_, "pk_bt"), [this] { clickBossPk(); });
  ScreenKit::wireSilent(boss_, *rt::child<rt::Sprite>(boss_mc_, "back"), [this] { clickBossBack(); });
}

void ZhenYingZhan::clickBossBack() {
  boss_.clear();
  boss_mc_->visible = false;
  boss_mc_->y = bossY_;
}

void ZhenYingZhan::clickBossPk() {
  if (cd_boss_time > 0) {
    showTip("挑战boss冷却中，冷却时间" + std::to_string(cd_boss_time) + "秒");
    return;
  }
  send("CampPkBoss");
  // Blocks further requests from here until tick has counted it down or uInfo brings another
  // value.
  cd_boss_time = kBossWait;
}

void ZhenYingZhan::pkBoss(const rt::Json& pk) {
  const rt::Json& info = rt::jget(pk, "info");
  if (!info.is_object()) return;  // a hit without its hitter
  appendLine(*boss_txt_, hitLog_, rt::escapeHtml(rt::jstr(info, "nickname")) + "[" +
                                    GameGlobals::word(GameGlobals::camps, rt::jget(info, "camp")) + "]攻击了圣兽，造成了" +
                                    rt::jstr(pk, "hurt") + "点伤害");
  const std::string life = "hp:" + rt::jstr(pk, "life");
  rt::child<rt::TextField>(boss_mc_, "life_txt")->setText(life);
  rt::child<rt::TextField>(boss_info_mc_, "boss_hp_txt")->setText(life);
  rt::child<rt::TextField>(top_mc_, "boss_hp_txt")->setText(life);

  // A number floats for about 2.1 s (0.5 up, 1 held, 0.6 up), while hits may follow within a
  // fraction of a second. Each one therefore ends the float before it and starts again from 200.
  float_.clear();
  cut_life_txt_->setText("-" + rt::jstr(pk, "hurt"));
  cut_life_txt_->visible = true;
  cut_life_txt_->y = kHitFloatFrom;
  auto cut = cut_life_txt_->ptr();
  rt::tween(cut).y(kHitFloatMid).in(float_).then([this, cut] {
    rt::tween(cut).y(kHitFloatTo).delay(1).in(float_).then([this] { cut_life_txt_->visible = false; }).over(0.6);
  }).over(0.5);
}

// ---------- fights and people ----------

void ZhenYingZhan::queuePk(const rt::Json& d) {
  const rt::Json& pk = rt::jget(d, "pk");
  const rt::Json& user1 = rt::jget(pk, "user1");
  const rt::Json& user2 = rt::jget(pk, "user2");
  if (!user1.is_object() || !user2.is_object()) return;
  const std::string nick = rt::escapeHtml(nickname());
  const rt::Json uid(HttpQQ::uid);
  // If the first user is not the player, the player is taken to be the one attacked. The ids are
  // compared loosely, so a number and its text form match.
  std::string line = rt::looseEquals(rt::jget(user1, "id"), uid)
                         ? nick + "攻击了" + rt::escapeHtml(rt::jstr(user2, "name")) + "，"
                         : rt::escapeHtml(rt::jstr(user1, "name")) + "攻击了" + nick + "，";
  if (rt::looseEquals(rt::jget(pk, "win"), uid)) {
    line += nick + "战斗胜利了，剩余hp:" + rt::escapeHtml(rt::jstr(pk, "winAbleLife"));
  } else {
    line += nick + "战斗失败了，回到了复活点调息!";
    // The loser is back at the revival point, so the map is brought into view.
    map_->centre();
    showMap();
  }
  addNews(line);
  PiKi::getInstance().show(*GameGlobals::top, rt::Json{{"info", pk}}, true);
  isPKShow = true;
  // Drops the delay of a fight just before, so this one holds the barrages back for its full ten
  // seconds.
  pk_.clear();
  pk_.delay(kPkShowMs, [this] { isPKShow = false; });
}

void ZhenYingZhan::rUsers(const rt::Json& members) {
  // Kept as a member so that clickNoSee can rebuild the list with the other setting without asking
  // the server.
  peopleData = std::make_shared<rt::Json>(rt::jarr(members));
  people_->ceartPeopleBox(peopleData, isHadeMyCampPeople, my_camp);
}

void ZhenYingZhan::clickNoSee() {
  isHadeMyCampPeople = !isHadeMyCampPeople;
  chen_1_->visible = isHadeMyCampPeople;
  people_->ceartPeopleBox(peopleData, isHadeMyCampPeople, my_camp);
}

void ZhenYingZhan::attack(const std::string& uk) {
  // Presses within two seconds of the last attack are dropped, not queued.
  if (is_pk_cd) return;
  send("CampPk", {{"uk", uk}});
  is_pk_cd = true;
  lock_.delay(kPkLockMs, [this] { is_pk_cd = false; });
}

void ZhenYingZhan::clearPeople() { people_->clear(); }
