#include "arenas/ZhenYingZhan.h"

#include <map>

#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "gevent/GameEvent.h"
#include "platform/Tween.h"
#include "social/LiaoTian.h"
#include "utils/GameGlobals.h"
#include "utils/GameSound.h"

std::string ZhenYingZhan::my_camp;

namespace {

const bool kResetRegistered = [] {
  rt::onEveryRuntimeReset([] { ZhenYingZhan::my_camp.clear(); });
  return true;
}();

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

// The end panel's first places: 1 captures, 2 kills, 3 damage, 4 points, 5 holy-beast damage.
const char* const kFirstPlaces[] = {"captureNo1", "skillNo1", "hurtNo1", "pointNo1", "bossHurtNo1"};
const char* const kRankButtons[] = {"capture_bt", "kill_bt", "hurt_bt", "point_bt", "boss_hurt_bt"};

// The camp's name, or "无" for none and for a number outside 1..3.
std::string campName(const rt::Json& camp) {
  const std::string& name = GameGlobals::word(GameGlobals::camps, camp);
  return name.empty() ? "无" : name;
}

// A head: frame by sex, costume frame of its figure and the one face numbered (none for 0).
void showHead(rt::MovieClip& head, long long sex, long long dress, long long face) {
  head.gotoAndStop(sex == 2 ? 2 : 1);
  auto* man = rt::child<rt::MovieClip>(&head, "mcc/man");
  man->gotoAndStop(static_cast<int>(dress >= 1 && dress <= man->totalFrames() ? dress : 1));
  for (int i = 1; i <= kFaces; ++i) rt::child<rt::DisplayObject>(man, "face_" + std::to_string(i))->visible = i == face;
}

// One line more in a rich-text log, which then shows its last line.
void appendLine(rt::TextField& field, std::vector<std::string>& lines, const std::string& html) {
  lines.push_back(html);
  std::string all;
  for (const auto& l : lines) all += (all.empty() ? "" : "<br>") + l;
  field.setHtmlText(all);
  field.setScrollV(field.maxScrollV());
}

}  // namespace

ZhenYingZhan& ZhenYingZhan::getInstance() { return rt::instanceOf<ZhenYingZhan>(); }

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
  head2Y_ = head_mc2_->y;
  ScreenKit::stretchTall(*rt::child<rt::DisplayObject>(shuoMing_mc_, "bg"));
  addChild(mc_);
  showJuDian();
}

// ---------- opening and leaving ----------

void ZhenYingZhan::show(rt::DisplayObjectContainer& parent) {
  open_.clear();
  GameGlobals::isJoinCampFight = true;
  GameGlobals::isString = false;

  news_.clear();
  fights_.clear();
  news_txt_->setHtmlText("");
  fight_txt_->setHtmlText("");
  start_mc_->visible = false;
  over_mc_->visible = false;
  rt::child<rt::DisplayObject>(right_mc_, "people_content")->visible = true;
  isFrist = true;
  dragged_ = false;
  isEnd = false;
  showHeads();

  parent.addChild(ptr());
  ScreenKit::slideIn(open_, *this, 0);
  top_mc_->y = GameGlobals::topY;

  ScreenKit::wireClick(open_, *rt::child<rt::Sprite>(caozuo_mc1_, "back_bt"), [this] { clickBack(); });
  ScreenKit::wireClick(open_, *rt::child<rt::Sprite>(caozuo_mc1_, "go_jd_bt"), [this] { showJuDian(); },
                       [this] { return afterDrag(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(caozuo_mc1_, "help_bt"), [this] { clickHelp(); });
  ScreenKit::wireClick(open_, *rt::child<rt::Sprite>(caozuo_mc2_, "go_map_bt"), [this] { showMap(); },
                       [this] { return afterDrag(); });
  ScreenKit::wireClick(open_, *talk_bt_, [this] { clickTalk(); }, [this] { return afterDrag(); });
  ScreenKit::wireSilent(open_, *head_mc1_, [this] { clickHead1(); }, [this] { return afterDrag(); });
  ScreenKit::wireSilent(open_, *head_mc2_, [this] { clickHead2(); }, [this] { return afterDrag(); });
  rt::child<rt::MovieClip>(right_mc_, "recovery_bt")->gotoAndStop(1);

  shuoMing_mc_->visible = true;
  ScreenKit::wireClick(open_, *rt::child<rt::Sprite>(shuoMing_mc_, "back_bt"), [this] { leave(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(shuoMing_mc_, "help_bt"), [this] { clickHelp(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(shuoMing_mc_, "jinRu_mc"), [this] { clickEnter(); });
}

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

void ZhenYingZhan::clickBack() { TiShi::getInstance().show(kLeaveAsk, true, true, open_.guard([this] { leave(); })); }

void ZhenYingZhan::leave() {
  // A pending reconnection goes with the socket's notices, so nothing connects afterwards;
  // the socket is dropped, as each join makes a new one.
  link_.clear();
  if (socket_) socket_->close();
  socket_.reset();
  loading(false);
  open_.clear();
  over_.clear();
  baby_.clear();
  tip_.clear();
  tip_mc_->visible = false;
  hideBaby();
  GameGlobals::isJoinCampFight = false;
  GameGlobals::isString = true;
  removeFromParent();
}

// ---------- the connection ----------

void ZhenYingZhan::initSocket(int) {
  showTip(kJoining);
  loading(true);
  link_.clear();
  if (socket_) socket_->close();
  socket_ = SocketQQ::create();
  link_.on<GameEvent>(*socket_, GameEvent::SOCKETCONNECT, [this](GameEvent&) { onConnect(); });
  link_.on<GameEvent>(*socket_, GameEvent::SOCKETDATA, [this](GameEvent& e) { onMessage(e.data); });
  link_.on<GameEvent>(*socket_, GameEvent::SOCKETCLOSE, [this](GameEvent&) { onClose(); });
  link_.on<GameEvent>(*socket_, GameEvent::SOCKETERROR, [this](GameEvent&) { onError(); });
  socket_->start();
}

void ZhenYingZhan::onConnect() {
  reconnection_int = 0;
  loading(false);
  if (isFrist) showTip(kJoined);
  dragged_ = false;
}

void ZhenYingZhan::onClose() {
  loading(true);
  if (++reconnection_int > kMaxCloses) {
    loading(false);
    TiShi::getInstance().show(kGaveUp, true, false, open_.guard([this] { leave(); }));
    return;
  }
  link_.delay(kWaitStepMs * reconnection_int, [this] {
    if (socket_) socket_->start();
  });
}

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
  // What the map, the war clock, the holy beast, the fights and the lists do with their
  // messages comes with those parts of the screen; they are taken here and go no further.
  static const std::map<std::string, Handler> handlers = {
      {"CampMap_initInfo", [](ZhenYingZhan& z, const rt::Json&) { z.showHeads(); }},
      {"CampMap_uInfo", [](ZhenYingZhan& z, const rt::Json& d) { z.uInfo(d); }},
      {"CampMap_bInfo", [](ZhenYingZhan&, const rt::Json&) {}},
      {"CampMap_queue_world", [](ZhenYingZhan& z, const rt::Json& d) { z.eachQueueEntry(d, &ZhenYingZhan::worldEntry); }},
      {"CampMap_queue_room", [](ZhenYingZhan& z, const rt::Json& d) { z.eachQueueEntry(d, &ZhenYingZhan::roomEntry); }},
      {"CampMap_queue_pk", [](ZhenYingZhan&, const rt::Json&) {}},
      {"CampMap_restInfo", [](ZhenYingZhan&, const rt::Json&) {}},
      {"CampMap_lookRankInfo", [](ZhenYingZhan&, const rt::Json&) {}},
      {"CampMap_lookRoomInfo", [](ZhenYingZhan&, const rt::Json&) {}},
      {"CampMap_hangInfo", [](ZhenYingZhan&, const rt::Json&) {}},
      {"CampMap_alert", [](ZhenYingZhan&, const rt::Json&) {}},
      {"CampMap_gameEnd", [](ZhenYingZhan& z, const rt::Json& d) { z.showEnd(d); }},
  };
  const std::string cmd = rt::jstr(msg, "cmd");
  if (cmd == "Err") {
    const std::string text = rt::jstr(msg, "msg");
    if (!text.empty()) showTip(text);
    return;
  }
  auto it = handlers.find(cmd);
  if (it != handlers.end()) it->second(*this, rt::jget(msg, "data"));
}

void ZhenYingZhan::uInfo(const rt::Json& d) {
  my_camp = rt::jstr(d, "camp");
  if (isFrist) {
    isFrist = false;
    showMap();
  }
}

// The queue messages hold their entries as members of an array or an object, in order;
// a member named "_His" is no entry.
void ZhenYingZhan::eachQueueEntry(const rt::Json& data, void (ZhenYingZhan::*handler)(const rt::Json&)) {
  if (!data.is_structured()) return;
  for (auto it = data.begin(); it != data.end(); ++it) {
    if (data.is_object() && it.key() == "_His") continue;
    if (it->is_object()) (this->*handler)(*it);
  }
}

void ZhenYingZhan::worldEntry(const rt::Json&) {
  // "msg", "roomInfo", "capture" and "roomAward" belong to the map and the barrage.
}

void ZhenYingZhan::roomEntry(const rt::Json&) {
  // "pkBoss" and "rUsers" belong to the holy beast and the people list.
}

// ---------- tip strip and battle news ----------

void ZhenYingZhan::showTip(const std::string& msg) {
  const std::string text = msg.substr(0, msg.find('#'));
  if (text == kServerDown) {
    leave();
    return;
  }
  tip_.clear();
  tip_txt_->setText(text);
  tip_mc_->visible = true;
  tip_mc_->alpha = 0;
  auto tip = tip_mc_->ptr();
  rt::tween(tip).alpha(1).in(tip_).then([this, tip] {
    rt::tween(tip).alpha(0).delay(1).in(tip_).then([this] { tip_mc_->visible = false; }).over(0.6);
  }).over(0.6);
}

void ZhenYingZhan::addNews(const std::string& html) { appendLine(*news_txt_, news_, html); }

// ---------- views and heads ----------

void ZhenYingZhan::showMap() {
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
  caozuo_mc2_->y = GameGlobals::bottomY - kBarHeight;
  bottom_mc_->y = GameGlobals::bottomY - kBarHeight - kNewsHeight;
  caozuo_mc1_->y = GameGlobals::bottomY + 20;
  talk_bt_->y = GameGlobals::bottomY - kBarHeight - kTalkRise;
}

void ZhenYingZhan::showHeads() {
  const rt::Json& record = SignedIn::record();
  const rt::Json& info = rt::jget(record, "info");
  const rt::Json& babies = rt::jget(info, "babysInfo");
  const rt::Json& dress = rt::jget(record, "dressID");
  const rt::Json& faces = rt::jget(record, "emojiID");
  const bool two = rt::jint(info, "babysNum") == 2;
  const std::string cur = two && rt::jstr(info, "curBaby") == "2" ? "2" : "1";
  const std::string other = cur == "1" ? "2" : "1";
  auto fill = [&](rt::MovieClip& head, const std::string& key) {
    const long long i = key == "1" ? 0 : 1;
    showHead(head, rt::jint(rt::jget(babies, key), "sex"), rt::jint(rt::jat(dress, i)), rt::jint(rt::jat(faces, i)));
  };
  fill(*head_mc1_, cur);
  if (two) fill(*head_mc2_, other);
  hideBaby();
}

void ZhenYingZhan::hideBaby() {
  baby_.clear();
  isShowBaby = false;
  head_mc2_->visible = false;
  head_mc2_->y = head2Y_;
}

void ZhenYingZhan::clickHead1() {
  // The map's action bubble hides with the map.
  if (rt::jint(rt::jget(SignedIn::record(), "info"), "babysNum") != 2) return;
  if (isShowBaby) {
    hideBaby();
    return;
  }
  isShowBaby = true;
  head_mc2_->visible = true;
  rt::tween(head_mc2_->ptr()).y(head2Y_ + kHeadDrop).in(baby_).over(0.3);
}

void ZhenYingZhan::clickHead2() {
  if (!isShowBaby) return;
  link_.clear();
  if (socket_) socket_->close();
  isFrist = true;
  hideBaby();
  const std::string cur = rt::jstr(rt::jget(SignedIn::record(), "info"), "curBaby");
  HttpQQ::toRequest(HttpQQ::BabySet, open_.guard([this](const rt::Json& d) { BabySet(d); }),
                    {{"babyid", cur == "2" ? 1 : 2}, {"type", 0}});
}

void ZhenYingZhan::BabySet(const rt::Json&) {
  // The reload rejoins the war as the new current child (initSocket).
  SignedIn::shell("ZhenYingZhan::BabySet").loadUserInfo();
}

// ---------- the end of the war ----------

void ZhenYingZhan::showEnd(const rt::Json& d) {
  isEnd = true;
  over_.clear();
  auto txt = [this](const std::string& path) { return rt::child<rt::TextField>(over_mc_, path); };
  txt("time_txt")->setText("期数: " + rt::jstr(d, "ymd"));
  txt("win_camp_txt")->setText(rt::jint(d, "win_camp") > 0 ? campName(rt::jget(d, "win_camp")) : "无");
  const std::string beat = rt::jstr(d, "beat_name");
  txt("uk_name")->setText(beat.empty() ? "无人达成" : beat);

  const rt::Json& award = rt::jget(d, "award");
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
    const bool won = rt::jnum(extra, "cPoint") > 0;
    rt::child<rt::TextField>(win_mc_, "txt")->setText(won ? "已方获胜获得奖励:" : "参与获得奖励:");
    rt::child<rt::TextField>(win_mc_, "sroce_txt")->setText(won ? rt::jstr(extra, "cPoint") : "无");
    rt::child<rt::TextField>(win_mc_, "box_txt")->setText(rt::jstr(extra, "hang_bx"));
  }

  const long long rank = rt::jint(d, "serverPointRank");
  txt("server_point_rank_txt")
      ->setText(rank == 0 ? "本区总积分排名:未上榜" : "本区总积分排名:第" + rt::jstr(d, "serverPointRank") + "名");

  for (int i = 0; i < 5; ++i) {
    const std::string n = std::to_string(i + 1);
    const rt::Json& who = rt::jget(d, kFirstPlaces[i]);
    auto* head = rt::child<rt::MovieClip>(over_mc_, "head_mc" + n);
    head->visible = who.is_object() && !who.empty();
    if (head->visible) showHead(*head, rt::jint(who, "sex"), rt::jint(who, "dressId"), rt::jint(who, "emojiId"));
    txt("name_txt" + n)
        ->setText(head->visible ? rt::jstr(who, "nickname") + "[" + campName(rt::jget(who, "camp")) + "]" : "");
  }

  // The rank panel the five buttons open comes with the lists of the war.
  for (const char* b : kRankButtons) ScreenKit::wireClick(over_, *rt::child<rt::Sprite>(over_mc_, b), [] {});
  ScreenKit::wireClick(over_, *rt::child<rt::Sprite>(over_mc_, "back"), [this] { clickOverBack(); });
  over_mc_->visible = true;
}

void ZhenYingZhan::clickOverBack() {
  over_.clear();
  over_mc_->visible = false;
  leave();
}
