/*
 * Draws a server-driven campaign inside one clip, with the chapter map on frame 1 and a ten-card
 * room on frame 2. Opening asks for StoryChoice, which picks the mode, then StoryInit, which
 * brings the progress and draws the page; tapping a chapter sends StoryNow, whose reply opens the
 * room. Scouting, fighting, calming and sweeping take a new state_ from the reply and redraw the
 * room from it. Callbacks are tied to scopes that are cleared on leaving the part they serve.
 * Notices due after a fight wait as flags until the award window is confirmed.
 */
#include "adventures/ChengZhangZhiLu.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Item/SweepBox.h"
#include "Item/SweepItem.h"
#include "adventures/LiLian.h"
#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "entry/YinDao2.h"
#include "events/PiKi.h"
#include "utils/ReplyFields.h"
#include "gevent/GameEvent.h"
#include "inventory/HuoDeWuPing.h"
#include "platform/Tween.h"
#include "utils/GameGlobals.h"

namespace {
using rt::Json;

// Where the hero marker stands: spot 0 is the start below a page's four chapters.
constexpr double kSpotX[5] = {-72, 176, 440, 145, 488};
constexpr double kSpotY[5] = {686, 645, 518, 363, 305};
constexpr double kPortrait = 100;
constexpr double kSayAbove = 70;
constexpr double kRise = 20;
constexpr double kPi = 3.14159265358979323846;

// Returns one piece more than there are separators, so an empty string still gives one empty
// piece. drawPreview relies on this when it calls pop_back and reads idCount[0] unchecked.
std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> out;
  size_t from = 0;
  for (size_t at = s.find(sep); at != std::string::npos; at = s.find(sep, from)) {
    out.push_back(s.substr(from, at - from));
    from = at + 1;
  }
  out.push_back(s.substr(from));
  return out;
}

// A frame the clip has; otherwise nothing is drawn of it.
bool showFrame(rt::MovieClip& mc, long long frame) {
  const bool ok = frame >= 1 && frame <= mc.totalFrames();
  mc.visible = ok;
  if (ok) mc.gotoAndStop(static_cast<int>(frame));
  return ok;
}

// Chapters count from 1 and the table from 0: chapter 5 is row 4.
const Json& chapterRow(long long c) { return rt::jat(GameGlobals::battle_list, c - 1); }

bool boy() { return rt::jint(rt::jget(SignedIn::record(), "playerInfo"), "sex") == 1; }
}  // namespace

ChengZhangZhiLu& ChengZhangZhiLu::getInstance() { return rt::instanceOf<ChengZhangZhiLu>(); }

ChengZhangZhiLu::~ChengZhangZhiLu() = default;

// Four chapters share a page, rounding up: chapter 4 gives 7 / 4 = 1 and chapter 5 gives 8 / 4 =
// 2. The clamp keeps a finished campaign, story id 29, on page 7, and id 0 on page 1.
int ChengZhangZhiLu::progressPage(long long storyId) {
  const long long c = std::clamp<long long>(storyId, 1, kChapters);
  return static_cast<int>((c + 3) / 4);
}

// The remainder by 4 is the spot, with 0 standing for the fourth: chapter 6 gives 2, chapter 8
// gives 4. Ids past the last chapter return early, because 29 % 4 would send the marker back to
// spot 1 of the last page.
int ChengZhangZhiLu::progressSpot(long long storyId) {
  if (storyId > kChapters) return 4;
  const long long r = std::max<long long>(storyId, 1) % 4;
  return r == 0 ? 4 : static_cast<int>(r);
}

// Half the stamina, rounded down and capped at 5: 7 gives 3, 10 gives 5, 30 still gives 5. Stamina
// 1 gives 0, which clickSweep refuses.
int ChengZhangZhiLu::multiSweep(long long vim) {
  if (vim > 10) return 5;
  return vim <= 0 ? 0 : static_cast<int>(vim / 2);
}

ChengZhangZhiLu::ChengZhangZhiLu() {
  name = "ChengZhangZhiLu";
  mc_ = LoadSwf::Instance().getSwfElement("CZZL_MC");
  addChild(mc_);
  rt::MovieClip* mc = mc_.get();
  // The room's children live on frame 2, the map's on frame 1; each is looked up on its own.
  mc->gotoAndStop(2);
  back_ = rt::child<rt::Sprite>(mc, "back");
  room_help_bt_ = rt::child<rt::Sprite>(mc, "help_bt");
  room_vim_txt_ = rt::child<rt::TextField>(mc, "vim_txt");
  box_ = rt::child<rt::MovieClip>(mc, "box");
  juQing_bt_ = rt::child<rt::Sprite>(mc, "juQing_bt");
  zhang_txt_ = rt::child<rt::TextField>(mc, "zhang_txt");
  tip_txt_ = rt::child<rt::TextField>(mc, "tip_txt");
  lv_txt_ = rt::child<rt::TextField>(mc, "lv_txt");
  for (int i = 0; i < kCards; ++i) rw_mc_[i] = rt::child<rt::MovieClip>(mc, "rw_mc" + std::to_string(i));
  say_mc_ = rt::child<rt::Sprite>(mc, "say_mc");
  mc->gotoAndStop(1);
  map_mc_ = rt::child<rt::Sprite>(mc, "map_mc");
  for (int k = 0; k < 4; ++k) zhang_mc_[k] = rt::child<rt::MovieClip>(map_mc_, "zhang_mc" + std::to_string(k + 1));
  next_bt_ = rt::child<rt::Sprite>(map_mc_, "next_bt");
  perv_bt_ = rt::child<rt::Sprite>(map_mc_, "perv_bt");
  renWu_mc_ = rt::child<rt::MovieClip>(mc, "renWu_mc");
  for (int m = 0; m < 2; ++m) select_bt_[m] = rt::child<rt::Sprite>(mc, "select_bt_" + std::to_string(m + 1));
  lv_mc_ = rt::child<rt::MovieClip>(mc, "lv_mc");
  map_help_bt_ = rt::child<rt::Sprite>(mc, "help_bt");
  map_vim_txt_ = rt::child<rt::TextField>(mc, "vim_txt");

  rewu_mc_ = rt::child<rt::Sprite>(mc, "rewu_mc");
  zc_animi_ = rt::child<rt::MovieClip>(rewu_mc_, "zc_animi");
  panel_revers_ = rt::child<rt::Sprite>(rewu_mc_, "revers_mc");
  award_mc_ = rt::child<rt::MovieClip>(mc, "award_mc");
  juQing_mc_ = rt::child<rt::MovieClip>(mc, "juQing_mc");
  // The designed heights are kept because slideIn is given them as the resting place each time
  // these panels open.
  rewuY_ = rewu_mc_->y;
  juQingY_ = juQing_mc_->y;

  list_ = std::make_shared<SweepBox>(460, 355);
  // The list's holder is looked up on frame 2 of the award window, the frame openAward shows for
  // sweeps; the window then goes back to frame 1.
  award_mc_->gotoAndStop(2);
  rt::child<rt::Sprite>(award_mc_, "mcc")->addChild(list_);
  award_mc_->gotoAndStop(1);
  watch_ = rt::Timer::create(kWatchMs);
  probe_ = std::make_shared<rt::Sprite>();
}

// ===================== opening and leaving =====================

void ChengZhangZhiLu::show(rt::DisplayObjectContainer& parent) {
  // Clearing the scopes first keeps a second show from wiring the same buttons twice.
  open_.clear();
  map_.clear();
  room_.clear();
  replay_.clear();
  guide_.clear();
  watch_->reset();
  parent.addChild(ptr());
  ScreenKit::slideIn(open_, *this, 0);
  mc_->gotoAndStop(1);
  inRoom_ = false;
  placeMarker(0);
  rewu_mc_->visible = false;
  award_mc_->visible = false;
  juQing_mc_->visible = false;
  map_mc_->visible = false;
  // walkDue_ and lastMode_ are left out of this reset on purpose of effect: a marker walk earned
  // before closing still plays after reopening, and the last mode is offered again.
  angerDue_ = clearedDue_ = storyDue_ = false;
  state_ = Json();

  open_.listen(*watch_, rt::Event::TIMER, [this](rt::Event&) { watchTick(); });
  for (int m = 0; m < 2; ++m) ScreenKit::wireClick(open_, *select_bt_[m], [this, m] { clickMode(m); });
  // The map's and the room's help may be one button: it is wired once, one click a tap.
  ScreenKit::wireClick(open_, *map_help_bt_, [] { DianJiBangZhu::getInstance().show(*GameGlobals::top, kHelp); });
  if (room_help_bt_ != map_help_bt_)
    ScreenKit::wireClick(open_, *room_help_bt_, [] { DianJiBangZhu::getInstance().show(*GameGlobals::top, kHelp); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(rewu_mc_, "zc_bt"), [this] { clickScout(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(rewu_mc_, "tz_bt"), [this] { clickChallenge(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(rewu_mc_, "sd_mc1"), [this] { clickSweep(false); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(rewu_mc_, "sd_mc2"), [this] { clickSweep(true); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(rewu_mc_, "delHuo_bt"), [this] { clickCalm(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(rewu_mc_, "back"), [this] { rewu_mc_->visible = false; });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(award_mc_, "ok_bt"), [this] { clickAwardOk(); });
  for (const char* c : {"close_mc", "back"})
    ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(juQing_mc_, c), [this] { closeStory(); });
  HttpQQ::toRequest(HttpQQ::StoryChoice, open_.guard([this](const Json& d) { StoryChoice(d); }));
}

// Compares with the stamina StoryChoice reported at opening, so the player's record is reloaded
// only when the campaign has changed that figure.
void ChengZhangZhiLu::checkStamina() {
  if (vim_ != vimAtOpen_) SignedIn::shell("ChengZhangZhiLu::clickBack").loadUserInfo();
}

void ChengZhangZhiLu::clickBack() {
  if (!isOpen()) return;
  watch_->stop();
  checkStamina();
  if (!inRoom_) {
    leave();
    return;
  }
  // From a room the screen stays open: only the room's wiring goes, the three windows are hidden,
  // and drawMap wires the map again and asks for fresh progress. The bottom bar that drawRoom hid
  // comes back last.
  room_.clear();
  inRoom_ = false;
  rewu_mc_->visible = false;
  award_mc_->visible = false;
  juQing_mc_->visible = false;
  mc_->gotoAndStop(1);
  lv_mc_->gotoAndStop(mode_ + 1);
  drawMap();
  LiLian::getInstance().showBottom();
}

void ChengZhangZhiLu::close() {
  if (!isOpen()) return;
  watch_->stop();
  checkStamina();
  // The bottom bar is hidden only while a room is open, so it is restored only from there. This
  // test has to come before leave, which resets inRoom_.
  if (inRoom_) LiLian::getInstance().showBottom();
  leave();
}

// Shared end of clickBack and close. Once the screen is off its parent, isOpen is false and a
// further call to either returns at once.
void ChengZhangZhiLu::leave() {
  watch_->stop();
  map_.clear();
  room_.clear();
  replay_.clear();
  guide_.clear();
  open_.clear();
  inRoom_ = false;
  removeFromParent();
}

// ===================== the chapter map =====================

void ChengZhangZhiLu::StoryChoice(const Json& data) {
  vim_ = vimAtOpen_ = rt::jint(data, "vim");
  map_vim_txt_->setText(std::to_string(vim_));
  const Json& list = rt::jget(data, "list");
  // The list may arrive as an array or as an object keyed by number strings; both forms are read
  // at index 1, the elite mode's entry.
  const Json& elite = list.is_array() ? rt::jat(list, 1) : rt::jget(list, "1");
  eliteOpen_ = rt::jint(elite, "status") == 1;
  // Elite is resumed only if it was the last mode used and the server still reports it open;
  // otherwise the map starts in normal mode.
  mode_ = lastMode_ == 1 && eliteOpen_ ? 1 : 0;
  lv_mc_->gotoAndStop(mode_ + 1);
  lastMode_ = mode_;
  map_mc_->visible = true;
  drawMap();
}

// Rewires the map from nothing and asks for the progress of the current mode. It runs on opening,
// on a mode change and on coming back from a room, so progress won in the room shows on the map.
void ChengZhangZhiLu::drawMap() {
  map_.clear();
  for (int k = 0; k < 4; ++k) {
    zhang_mc_[k]->gotoAndStop(1);
    // The chapter is worked out when tapped, from the page then in view, so turning pages needs no
    // new wiring. On page 3 the third button, k = 2, opens 4 * 2 + 2 + 1 = 11.
    ScreenKit::wireSilent(map_, *zhang_mc_[k], [this, k] { openChapter(4 * (page_ - 1) + k + 1); });
  }
  ScreenKit::wireSilent(map_, *next_bt_, [this] { drawPage(std::min(page_ + 1, kPages)); });
  ScreenKit::wireSilent(map_, *perv_bt_, [this] { drawPage(std::max(page_ - 1, 1)); });
  renWu_mc_->gotoAndStop(boy() ? 1 : 2);
  HttpQQ::toRequest(HttpQQ::StoryInit, map_.guard([this](const Json& d) { StoryInit(d); }), {{"mlv", mode_}});
}

void ChengZhangZhiLu::StoryInit(const Json& data) {
  vim_ = rt::jint(data, "vim");
  map_vim_txt_->setText(std::to_string(vim_));
  progress_ = rt::jint(data, "story_id");
  progressPage_ = progressPage(progress_);
  drawPage(progressPage_);
}

// Draws the four chapters of page p, then places the marker. It works from progress_ and
// progressPage_, so StoryInit sets both before calling it.
void ChengZhangZhiLu::drawPage(int p) {
  page_ = p;
  for (int k = 1; k <= 4; ++k) {
    const long long c = 4 * (p - 1) + k;
    const Json& row = chapterRow(c);
    rt::MovieClip& bt = *zhang_mc_[k - 1];
    bt.visible = true;
    rt::child<rt::TextField>(&bt, "name_txt")->setText(row.is_object() ? "第" + std::to_string(c) + "章 " + rt::jstr(row, "name") : "");
    // A reached chapter uses the frame after its row's pic: pic 5 shows frame 5 while ahead of the
    // progress and frame 6 once reached. A number the clip lacks falls back to frame 1.
    const long long pic = rt::jint(row, "pic") + (c <= progress_ ? 1 : 0);
    bt.gotoAndStop(static_cast<int>(pic >= 1 && pic <= bt.totalFrames() ? pic : 1));
  }
  // The marker belongs to the progress page alone; on the others it waits at the start spot. A due
  // walk is left pending here until the progress page is drawn.
  if (p != progressPage_) {
    placeMarker(0);
    return;
  }
  const int s = progressSpot(progress_);
  if (!walkDue_) {
    placeMarker(s);
    return;
  }
  walkDue_ = false;
  // The walk begins one spot back. With progress 6 the marker starts at spot 1 and moves to 2;
  // with progress 5 it comes in from the start spot 0.
  placeMarker(s - 1);
  rt::tween(renWu_mc_->ptr()).x(kSpotX[s]).y(kSpotY[s]).ease(rt::Ease::RegularIn).in(map_).over(1);
}

void ChengZhangZhiLu::placeMarker(int spot) {
  // A walk still running would go on moving the marker away from the spot set here.
  rt::Tween::killTweensOf(renWu_mc_);
  renWu_mc_->x = kSpotX[spot];
  renWu_mc_->y = kSpotY[spot];
}

void ChengZhangZhiLu::clickMode(int m) {
  if (m == mode_) return;
  if (m == 1 && !eliteOpen_) {
    message_box::say("精英副本难度比较大，请先通关普通副本的第十个章节");
    return;
  }
  mode_ = m;
  lv_mc_->gotoAndStop(m + 1);
  lastMode_ = m;
  map_mc_->visible = true;
  drawMap();
}

// ===================== a chapter room =====================

Json ChengZhangZhiLu::sent(Json fields) const {
  fields["story_id"] = chapter_;
  fields["mlv"] = mode_;
  return fields;
}

void ChengZhangZhiLu::openChapter(int c) {
  chapter_ = c;
  sendNow();
  // The hour is noted on opening, so the first tick compares with the hour in which these cards
  // were asked for and not with an earlier room's.
  hour_ = rt::Runtime::get().localNow().hours;
  watch_->reset();
  watch_->start();
  storyDue_ = true;
}

void ChengZhangZhiLu::sendNow() {
  // Tied to open_ and not room_, because it is this reply that opens the room, and drawRoom clears
  // room_ as it draws.
  HttpQQ::toRequest(HttpQQ::StoryNow, open_.guard([this](const Json& d) { StoryNow(d); }), sent(Json::object()));
}

void ChengZhangZhiLu::StoryNow(const Json& data) {
  state_ = rt::jobj(data, "self");
  attr_ = rt::jarr(data, "attr");
  chest_ = static_cast<int>(rt::jint(data, "status"));
  drawRoom(chapter_ < progress_);
}

// Gives the card's entry, or a shared null value when there is none, so callers test is_object.
// The reference points into state_ and must not be kept across an assignment to it.
const Json& ChengZhangZhiLu::entry(int slot) const {
  const Json& list = rt::jget(state_, "story_now");
  const Json& e = list.is_array() ? rt::jat(list, slot) : rt::jget(list, std::to_string(slot));
  static const Json none;
  return e.is_object() ? e : none;
}

int ChengZhangZhiLu::entryStatus(int slot) const { return static_cast<int>(rt::jint(entry(slot), "status")); }

// Draws the room from state_, attr_ and chest_, entering it first if the map is still in view. A
// past room takes its cards from the battle table, the current one from the server's entries. Each
// reply that changes the state comes through here.
void ChengZhangZhiLu::drawRoom(bool past) {
  if (!inRoom_) {
    map_.clear();
    mc_->gotoAndStop(2);
    LiLian::getInstance().hadeBottom();
    inRoom_ = true;
  }
  room_.clear();
  // The timer that would hide the speech bubble lives in room_ and goes with the clear above, so
  // the bubble is hidden by hand.
  say_mc_->visible = false;
  // Chest states 0, 1 and 2 (locked, claimable, claimed) are frames 1, 2 and 3.
  showFrame(*box_, chest_ + 1);
  const Json& row = chapterRow(chapter_);
  zhang_txt_->setText(row.is_object() ? "第" + std::to_string(chapter_) + "章:" + rt::jstr(row, "name") : "");
  tip_txt_->setText(rt::jstr(row, "tip"));
  lv_txt_->setText(mode_ == 1 ? "[精英副本]" : "[普通副本]");
  vim_ = rt::jint(state_, "vim");
  room_vim_txt_->setText(std::to_string(vim_));
  ScreenKit::wireSilent(room_, *back_, [this] { clickBack(); });
  ScreenKit::wireSilent(room_, *box_, [this] { clickChest(); });
  ScreenKit::wireSilent(room_, *juQing_bt_, [this] { showStory(); });
  for (int i = 0; i < kCards; ++i) drawCard(i, past);
  // openChapter raises this flag once, so the story appears on the first drawing of an unfinished
  // chapter and not on the redraws after each action.
  if (!past && storyDue_) {
    storyDue_ = false;
    showStory();
  }
}

// Draws card i and wires its tap. Cards are reused between rooms, so whatever an earlier drawing
// may have changed, such as the fire or the hidden face, is set again first.
void ChengZhangZhiLu::drawCard(int i, bool past) {
  rt::MovieClip& card = *rw_mc_[i];
  auto* ok = rt::child<rt::DisplayObject>(&card, "ok_mc");
  auto* fire = rt::child<rt::MovieClip>(&card, "fire_mc");
  auto* attr = rt::child<rt::MovieClip>(&card, "attr_mc");
  auto* revers = rt::child<rt::Sprite>(&card, "revers_mc");
  auto* name_txt = rt::child<rt::TextField>(&card, "rw_name_txt");
  revers->scaleX = 1;
  revers->visible = true;
  showFrame(*attr, rt::jint(rt::jat(attr_, i)));
  fire->gotoAndStop(1);
  fire->visible = false;
  if (past) {
    // The battle table holds ten rows to a chapter: card 4 of chapter 3 is row 2 * 10 + 4 = 24. A
    // card without a row is hidden and gets no tap.
    const Json& row = rt::jat(GameGlobals::battle, (chapter_ - 1) * 10 + i);
    card.visible = row.is_object();
    if (!card.visible) return;
    card.gotoAndStop(2);
    name_txt->setText(rt::jstr(row, "name"));
    setPortrait(*revers, row);
    setFace(*revers, true);
    ok->visible = true;
    // Status 2, beaten, is passed for a past card, so its panel offers the sweeps.
    ScreenKit::wireSilent(room_, card, [this, i, row] { openPanel(i, 2, row); });
    return;
  }
  card.visible = true;
  const Json& e = entry(i);
  if (!e.is_object()) {
    card.gotoAndStop(3);
    name_txt->setText("");
    ok->visible = false;
    attr->visible = false;
    revers->visible = false;
    return;
  }
  const int status = entryStatus(i);
  // Status 0 is not scouted, 1 is scouted and 2 is beaten. An unscouted card carries no row, and
  // its panel shows question marks instead.
  const Json row = status == 0 ? Json() : GameGlobals::getBattle(rt::jget(e, "npc_id"), progress_ - 1);
  if (status == 0) {
    card.gotoAndStop(1);
    name_txt->setText("未知");
    setFace(*revers, false);
    ok->visible = false;
  } else {
    card.gotoAndStop(2);
    name_txt->setText(rt::jstr(row, "name"));
    setPortrait(*revers, row);
    setFace(*revers, true);
    ok->visible = status == 2;
  }
  if (rt::jint(e, "anger") == 1) {
    fire->gotoAndPlay(1);
    fire->visible = true;
  }
  ScreenKit::wireSilent(room_, card, [this, i, status, row] { openPanel(i, status, row); });
}

void ChengZhangZhiLu::setFace(rt::DisplayObject& holder, bool front) {
  rt::child<rt::DisplayObject>(&holder, "_frontSprite")->visible = front;
  rt::child<rt::DisplayObject>(&holder, "_backSprite")->visible = !front;
}

void ChengZhangZhiLu::setPortrait(rt::DisplayObject& holder, const Json& row) {
  auto* front = rt::child<rt::Sprite>(&holder, "_frontSprite");
  // Without this, redraws would pile portraits on top of each other.
  front->removeChildren();
  auto pic = GameGlobals::creatBitMap("T_RW_" + rt::jstr(row, "head"), kPortrait, kPortrait);
  // Centres the picture on the holder's origin, so the flip's horizontal scaling turns it about
  // its middle.
  pic->x = -kPortrait / 2;
  front->addChild(pic);
}

// ===================== the card panel =====================

void ChengZhangZhiLu::openPanel(int slot, int status, const Json& row) {
  // The slot finds the live entry in state_, while row_ keeps a copy of the battle row; later
  // requests and redraws read these two.
  slot_ = slot;
  row_ = row;
  rewu_mc_->visible = true;
  ScreenKit::slideIn(open_, *rewu_mc_, rewuY_);
  zc_animi_->gotoAndStop(1);
  // A flip still running from the last card would go on scaling and turning this one.
  rt::Tween::killTweensOf(probe_.get());
  panel_revers_->scaleX = 1;
  drawPanel(status, true);
}

// Draws the panel for the open slot. With face false the side showing is left as it is: after a
// scout the back stays up until flip turns it.
void ChengZhangZhiLu::drawPanel(int status, bool face) {
  auto* sweepLabel = rt::child<rt::TextField>(rewu_mc_, "sd_mc2/txt");
  // Shows the count multiSweep will send: stamina 7 reads x3, and 11 or more reads x5.
  sweepLabel->setText(vim_ > 10 ? "扫荡x5" : "扫荡x" + std::to_string(static_cast<long long>(std::floor(vim_ / 2.0))));
  auto show = [this](const char* bt, bool on) { rt::child<rt::DisplayObject>(rewu_mc_, bt)->visible = on; };
  show("zc_bt", status == 0);
  show("tz_bt", status == 0 || status == 1);
  show("sd_mc1", status >= 2);
  show("sd_mc2", status >= 2);
  show("delHuo_bt", status == 1 && rt::jint(entry(slot_), "anger") == 1);
  auto* name_txt = rt::child<rt::TextField>(rewu_mc_, "name_txt");
  if (status == 0) {
    name_txt->setText("未知");
    for (int k = 0; k < 2; ++k) SweepItem::drawAward(*rt::child<rt::Sprite>(rewu_mc_, "item_mc" + std::to_string(k)), "?", "", "");
    if (face) setFace(*panel_revers_, false);
    return;
  }
  name_txt->setText(rt::jstr(row_, "name"));
  drawPreview();
  setPortrait(*panel_revers_, row_);
  if (face) setFace(*panel_revers_, true);
}

// Reads a list such as "1:20_3,2:7,". It splits into three pieces and the empty last one is
// dropped; the first slot then gets kind 1, id 20, count 3, and the second kind 2, id 7 and no
// count. A missing or malformed piece shows a question mark.
void ChengZhangZhiLu::drawPreview() {
  std::vector<std::string> pieces = split(rt::jstr(row_, mode_ == 1 ? "award_item_list_m1" : "award_item_list"), ',');
  pieces.pop_back();  // the last piece is never shown
  for (size_t k = 0; k < 2; ++k) {
    auto& slot = *rt::child<rt::Sprite>(rewu_mc_, "item_mc" + std::to_string(k));
    const std::vector<std::string> kind = k < pieces.size() ? split(pieces[k], ':') : std::vector<std::string>{};
    if (kind.size() < 2) {
      SweepItem::drawAward(slot, "?", "", "");
      continue;
    }
    const std::vector<std::string> idCount = split(kind[1], '_');
    SweepItem::drawAward(slot, kind[0], idCount[0], idCount.size() > 1 ? idCount[1] : "");
  }
}

void ChengZhangZhiLu::clickScout() {
  // Plays while the request is out; StoryLook puts it back on frame 1.
  zc_animi_->play();
  HttpQQ::toRequest(HttpQQ::StoryLook, open_.guard([this](const Json& d) { StoryLook(d); }),
                    sent({{"npc_id", rt::jget(entry(slot_), "npc_id")}}));
}

void ChengZhangZhiLu::StoryLook(const Json& data) {
  state_ = rt::jobj(data, "self");
  drawRoom(false);
  const int status = entryStatus(slot_);
  // row_ was empty while the card was unknown, so it is filled before drawPanel reads the name,
  // awards and portrait from it.
  if (status != 0) row_ = GameGlobals::getBattle(rt::jget(entry(slot_), "npc_id"), progress_ - 1);
  drawPanel(status, false);
  zc_animi_->gotoAndStop(1);
  flip();
}

// The face turns about its vertical axis, drawn as a horizontal scale of |cos θ|; the
// portrait side faces the player from 90 degrees on.
void ChengZhangZhiLu::flip() {
  probe_->x = 0;
  rt::tween(probe_)
      .x(180)
      .ease(rt::Ease::BackInOut)
      .onUpdate([this] {
        const double deg = probe_->x;
        panel_revers_->scaleX = std::fabs(std::cos(deg * kPi / 180));
        if (deg >= 90 && deg < 270) setFace(*panel_revers_, true);
      })
      .in(open_)
      .over(1);
}

void ChengZhangZhiLu::clickChallenge() {
  HttpQQ::toRequest(HttpQQ::StoryPk, open_.guard([this](const Json& d) { StoryPk(d); }),
                    sent({{"npc_id", rt::jget(entry(slot_), "npc_id")}}));
}

// Keeps the result for replayClosed, starts the replay and redraws the room beneath it. A reply
// whose pk is no fight skips the replay and the award but still updates the room.
void ChengZhangZhiLu::StoryPk(const Json& data) {
  const Json& pk = rt::jget(data, "pk");
  if (replies::isFight(pk)) {
    win_ = rt::jbool(data, "win");
    award_ = rt::jget(data, "award");
    replay_.clear();
    replay_.listen(PiKi::getInstance(), GameEvent::CLOSE, [this](rt::Event&) {
      replay_.clear();
      replayClosed();
    });
    PiKi::getInstance().show(*GameGlobals::top, Json{{"info", pk}});
  }
  // A reply without its state leaves the room as it stands.
  if (rt::jget(data, "self").is_object()) state_ = rt::jget(data, "self");
  // An unchanged story id means the chapter goes on. If progress_ is 6 and the state now says 7,
  // this win cleared chapter 6: its chest becomes claimable and the room is drawn as a past one.
  if (rt::jint(state_, "story_id") == progress_) {
    if (!rt::jstr(row_, "anger_say").empty() && rt::jbool(data, "win")) angerDue_ = true;
    drawRoom(false);
    drawPanel(entryStatus(slot_), true);
  } else {
    clearedDue_ = true;
    chest_ = 1;
    drawRoom(true);
  }
}

void ChengZhangZhiLu::replayClosed() {
  if (!win_) {
    message_box::say("挑战失败，请再接再励哦");
    return;
  }
  rewu_mc_->visible = false;
  openAward(1, award_);
}

void ChengZhangZhiLu::clickCalm() {
  const std::string price = GameGlobals::getKeyByConf("base", "battle_clear_anger_coin");
  // Nothing is sent until the player accepts the price, and the card's id is read at that moment.
  message_box::ask("消耗" + price + "铜板，请黑心程序猿为其降火", open_.guard([this] {
    HttpQQ::toRequest(HttpQQ::StoryClearAnger, open_.guard([this](const Json& d) {
      message_box::say("该人物恢复了正常状态...");
      state_ = rt::jobj(d, "self");
      drawRoom(false);
      drawPanel(entryStatus(slot_), false);
    }), sent({{"npc_id", rt::jget(entry(slot_), "npc_id")}}));
  }));
}

void ChengZhangZhiLu::clickSweep(bool multi) {
  const int num = multi ? multiSweep(vim_) : 1;
  // A single sweep needs stamina 1, a multiple one at least 2, since 1 / 2 rounds down to 0.
  if (vim_ <= 0 || num == 0) {
    message_box::say("历练体力不足");
    return;
  }
  HttpQQ::toRequest(HttpQQ::StoryPlunder, open_.guard([this](const Json& d) { StoryPlunder(d); }),
                    sent({{"npc_id", rt::jget(row_, "npc_id")}, {"num", num}}));
}

void ChengZhangZhiLu::StoryPlunder(const Json& data) {
  openAward(2, rt::jarr(data, "award"));
  state_ = rt::jobj(data, "self");
  // After a clearing win the state already holds the next chapter, so the room in view
  // is a past one as soon as the state's chapter is beyond it.
  drawRoom(chapter_ < rt::jint(state_, "story_id"));
}

// ===================== awards, the anger line and the chest =====================

void ChengZhangZhiLu::openAward(int frame, const Json& award) {
  award_mc_->gotoAndStop(frame);
  if (frame == 1) {
    SweepItem::drawAward(*rt::child<rt::Sprite>(award_mc_, "award_mc"), award.is_array() ? rt::jat(award, 0) : award);
  } else {
    list_->ceartSweepList(award);
  }
  award_mc_->visible = true;
  // The start values are set afresh so that each opening grows and fades in from the same point.
  award_mc_->alpha = 0;
  award_mc_->scaleX = 0.5;
  award_mc_->scaleY = 0.5;
  rt::tween(award_mc_->ptr()).alpha(1).scale(1).ease(rt::Ease::BackOut).in(open_).over(0.3);
}

// The fight's follow-ups wait for this tap, so they do not appear under the award window. Each
// flag is lowered as it is used and fires once.
void ChengZhangZhiLu::clickAwardOk() {
  if (angerDue_) {
    angerDue_ = false;
    speakAnger();
  }
  if (clearedDue_) {
    clearedDue_ = false;
    message_box::say("恭喜通过本章，记得领取通关宝箱哦!");
  }
  award_mc_->visible = false;
}

// The beaten card's anger_say has the form "id:line" and names the card that answers. That card
// speaks only if it is in the room and not yet beaten.
void ChengZhangZhiLu::speakAnger() {
  const std::vector<std::string> say = split(rt::jstr(row_, "anger_say"), ':');
  if (say.size() < 2) return;
  for (int i = 0; i < kCards; ++i) {
    const Json& e = entry(i);
    if (!e.is_object() || rt::jstr(e, "npc_id") != say[0]) continue;
    if (rt::jint(e, "status") == 2) return;
    rt::child<rt::TextField>(say_mc_, "txt")->setText(say[1]);
    // The bubble rests 70 above the card and rises into place from 20 below that.
    const double restY = rw_mc_[i]->y - kSayAbove;
    say_mc_->x = rw_mc_[i]->x;
    say_mc_->y = restY + kRise;
    say_mc_->visible = true;
    rt::tween(say_mc_->ptr()).y(restY).ease(rt::Ease::BackOut).in(room_).over(0.5);
    room_.delay(kSayMs, [this] { say_mc_->visible = false; });
    return;
  }
}

void ChengZhangZhiLu::clickChest() {
  if (chest_ == 0) {
    message_box::say("挑战完关卡所有人物才能领取奖励");
    return;
  }
  if (chest_ != 1) {
    message_box::say("奖励已领取");
    return;
  }
  HttpQQ::toRequest(HttpQQ::StoryMapAward, open_.guard([this](const Json& d) {
    const Json& a = rt::jget(d, "award");
    const Json& first = a.is_array() ? rt::jat(a, 0) : a;
    // The server's empty list is no award: nothing to show, the chest is claimed all the same.
    if (first.is_object()) HuoDeWuPing::getInstance().show(*GameGlobals::top, "获得通关奖励", AwardRecord::fromJson(first));
    chest_ = 2;
    box_->gotoAndStop(3);
    // The walk is only noted here; it plays when the map next draws the progress page.
    walkDue_ = true;
  }), sent(Json::object()));
}

// ===================== the story text and the tutorial =====================

void ChengZhangZhiLu::showStory() {
  auto* txt = rt::child<rt::MovieClip>(juQing_mc_, "txt_mc");
  showFrame(*txt, chapter_);
  // Chapter 1's text has a version for each sex in an inner clip.
  if (chapter_ == 1) rt::child<rt::MovieClip>(txt, "mcc")->gotoAndStop(boy() ? 1 : 2);
  juQing_mc_->visible = true;
  ScreenKit::slideIn(open_, *juQing_mc_, juQingY_);
}

void ChengZhangZhiLu::closeStory() {
  juQing_mc_->visible = false;
  const Json& first = entry(0);
  // The tutorial runs only in normal mode, at chapter 1, with the first card not yet scouted, so
  // it is offered again on closing the story until that card is scouted.
  if (mode_ != 0 || progress_ != 1 || !first.is_object() || rt::jint(first, "status") != 0) return;
  message_box::say("挑战成长之路非常有难度，请点击确定让我来教您基本的操作吧！", open_.guard([this] {
    guideStep(11, [this] {
      guideStep(12, [this] {
        // An unscouted card needs no battle row, so an empty one is passed.
        openPanel(0, entryStatus(0), Json());
        guideStep(13, [this] {
          clickScout();
          guideStep(14, [this] { clickChallenge(); });
        });
      });
    });
  }));
}

// Shows one overlay step and runs then when it closes. Listening starts before the overlay is
// shown, and guide_ holds one step at a time.
void ChengZhangZhiLu::guideStep(int step, std::function<void()> then) {
  guide_.clear();
  YinDao2& overlay = YinDao2::getInstance();
  guide_.listen(overlay, GameEvent::CLOSE, [this, then](rt::Event&) {
    // Clearing guide_ releases this handler together with its captured then, so a copy is taken
    // first and run after.
    const std::function<void()> next = then;
    guide_.clear();
    next();
  });
  overlay.show(*GameGlobals::top, step);
}

// ===================== the element watch =====================

void ChengZhangZhiLu::watchTick() {
  const int hour = rt::Runtime::get().localNow().hours;
  // Testing for a different hour, not a later one, also catches midnight, 23 to 0. With a tick
  // every 20 seconds the change is noticed soon after it happens.
  if (hour == hour_) return;
  hour_ = hour;
  // New elements are fetched only for the chapter the state is at; a past room just gets the
  // message.
  if (state_.is_object() && chapter_ == rt::jint(state_, "story_id")) sendNow();
  message_box::say("五行已变化，请注意!");
}
