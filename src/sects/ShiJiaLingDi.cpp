/*
 * Joins the server's replies with the family_manor table to draw a page of cities, and turns taps
 * on a city's panel into requests that name that city. loadList leads through FamilyManorList into
 * entries_ and drawPage; a tapped slot becomes city_, and loadCity leads through FamilyManorAddr
 * to the panel and its buttons. The player's own post lives in ShiJia::manorObj, which is also
 * written here after a resignation or a won challenge, before the redraw that reads it. Listeners
 * and most replies are tied to open_, which show clears before wiring and close clears again. The
 * bounty panel hands its countdown and story to ShiJiaLingDiGuaJi.
 */
#include "sects/ShiJiaLingDi.h"

#include <algorithm>
#include <functional>
#include <iterator>

#include "Item/ClickBox.h"
#include "Item/ManorApplyBox.h"
#include "Item/ManorHeadItem.h"
#include "Item/ManorRankItem.h"
#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "events/PiKi.h"
#include "gevent/GameEvent.h"
#include "inventory/HuoDeWuPing.h"
#include "sects/ShiJia.h"
#include "sects/ShiJiaLingDiGuaJi.h"
#include "utils/GameGlobals.h"
#include "utils/GameSound.h"
#include "utils/ReplyFields.h"

namespace {

using message_box::ask;
using message_box::say;

constexpr int kHelpPage = 30;
constexpr int kTasks = 3;
constexpr double kHeadAcross = 100, kHeadDown = 146, kRankPitch = 55;
// The two x places of the one getPost button: kApplyX on frame 1, where it applies for a post, and
// kApplicationsX on frame 2, where it opens the applications.
constexpr double kApplyX = 149.4, kApplicationsX = 496.25;
// The order is bound to the task type: row n sends type n, and the narrator's foeWord maps the
// same numbers, so the first name, 剿灭山匪, goes with type 1 and its foe 山匪.
const char* const kTaskNames[kTasks] = {"剿灭山匪", "击退响马", "扫平流寇"};

// The slot places by the number of cities on the page.
const std::pair<double, double> kPlaces[8][8] = {
    {{221, 302}},
    {{221, 138}, {221, 456}},
    {{221, 138}, {221, 302}, {221, 456}},
    {{75, 200}, {354, 200}, {75, 354}, {354, 354}},
    {{75, 36}, {354, 36}, {75, 280}, {354, 280}, {75, 524}},
    {{75, 36}, {354, 36}, {75, 280}, {354, 280}, {75, 524}, {354, 524}},
    {{75, 36}, {354, 36}, {75, 200}, {354, 200}, {75, 354}, {354, 354}, {75, 524}},
    {{75, 36}, {354, 36}, {75, 200}, {354, 200}, {75, 354}, {354, 354}, {75, 524}, {354, 524}},
};

// The city where the player holds a post; 0 or less is read as holding none.
long long ownCity() { return rt::jint(ShiJia::manorObj, "addr_id"); }
// The post's number in that city. 1 is the lord, the value playNext writes after a won challenge.
long long ownRole() { return rt::jint(ShiJia::manorObj, "rid"); }

}  // namespace

ShiJiaLingDi& ShiJiaLingDi::getInstance() { return rt::instanceOf<ShiJiaLingDi>(); }

// A linear search that hands out a reference, not a copy. Callers that keep the city past the
// call, such as clickSlot, copy it into city_.
const rt::Json& ShiJiaLingDi::cityRow(const rt::Json& id) {
  // Static, because the reference returned for an unknown id has to outlive the call.
  static const rt::Json none = rt::Json::object();
  const long long want = rt::jint(id);
  if (want <= 0) return none;
  for (const rt::Json& row : rt::jarr(GameGlobals::family_manor))
    if (rt::jint(row, "id") == want) return row;
  return none;
}

// A page of 3 cities puts slot 1 at kPlaces[2][1], which is (221, 302). The check on count comes
// first because count - 1 on an unsigned 0 would wrap round to a huge index; a bad count or slot
// gives (0, 0).
std::pair<double, double> ShiJiaLingDi::slotPlace(size_t count, size_t i) {
  if (count < 1 || count > kSlots || i >= count) return {0, 0};
  return kPlaces[count - 1][i];
}

ShiJiaLingDi::ShiJiaLingDi() {
  name = "ShiJiaLingDi";
  mc_ = LoadSwf::Instance().getSwfElement("SJLD_MC");
  auto* root = mc_.get();
  ScreenKit::stretchTall(*rt::child<rt::DisplayObject>(root, "bg"));
  manor_mc_ = rt::child<rt::Sprite>(root, "manor_mc");
  city_mc_ = rt::child<rt::Sprite>(root, "city_mc");
  role_mc_ = rt::child<rt::Sprite>(city_mc_, "role_mc");
  apply_mc_ = rt::child<rt::Sprite>(root, "apply_mc");
  guaJi_mc_ = rt::child<rt::Sprite>(root, "guaJi_mc");
  getPost_ = rt::child<rt::MovieClip>(city_mc_, "getPost");
  sg_bt_ = rt::child<rt::MovieClip>(guaJi_mc_, "sg_bt");
  // The resting heights are read here, before openPanel has slid any panel, so that each slide has
  // a fixed place to end at.
  cityY_ = city_mc_->y;
  roleY_ = role_mc_->y;
  applyY_ = apply_mc_->y;
  guaJiY_ = guaJi_mc_->y;

  heads_ = std::make_shared<ClickBox>("ManorHeadItem", 560, 300);
  rt::child<rt::Sprite>(city_mc_, "head_mc")->addChild(heads_);
  ranks_ = std::make_shared<ClickBox>("ManorRankItem", 560, 240);
  rt::child<rt::Sprite>(city_mc_, "rank_mc")->addChild(ranks_);
  applies_ = std::make_shared<ManorApplyBox>();
  rt::child<rt::Sprite>(apply_mc_, "mcc")->addChild(applies_);
  // The city, applications, bounty and officer panels start hidden and are shown by openPanel; the
  // level page, manor_mc_, stays out of this list.
  for (rt::DisplayObject* o : {city_mc_, apply_mc_, guaJi_mc_, role_mc_}) o->visible = false;
  rt::child<rt::DisplayObject>(city_mc_, "get_award_mc")->visible = false;

  // The configured minutes stay text, since they are only put into the three rows and the note
  // below them.
  const std::string minutes = GameGlobals::getKeyByConf("base", "manor_hang_etime");
  for (int n = 1; n <= kTasks; ++n) {
    rt::Sprite* row = rt::child<rt::Sprite>(guaJi_mc_, "x" + std::to_string(n));
    rt::child<rt::TextField>(row, "name_txt")->setText(kTaskNames[n - 1]);
    rt::child<rt::TextField>(row, "time_txt")->setText("时间：" + minutes + "分钟");
  }
  rt::child<rt::TextField>(guaJi_mc_, "show_txt")->setText("注:任务每日一次，每次" + minutes + "分钟完成哦");
  guaJi_ = std::make_shared<ShiJiaLingDiGuaJi>(*rt::child<rt::TextField>(guaJi_mc_, "txt"),
                                               *rt::child<rt::TextField>(guaJi_mc_, "now_award_txt"),
                                               *rt::child<rt::TextField>(guaJi_mc_, "time_txt"));
  addChild(mc_);
}

// ---------- opening and closing ----------

void ShiJiaLingDi::openPanel(rt::Sprite& panel, double restY) {
  panel.visible = true;
  ScreenKit::slideIn(open_, panel, restY);
}

// Sorts copies of the table's rows by level, so lv 3 goes to levels_[2]. The lists are emptied
// first, or each reopening would add every city again; a row whose lv lies outside 1 to 6 is left
// out.
void ShiJiaLingDi::buildLevels() {
  for (auto& level : levels_) level.clear();
  for (const rt::Json& row : rt::jarr(GameGlobals::family_manor)) {
    const long long lv = rt::jint(row, "lv");
    if (lv >= 1 && lv <= kLevels) levels_[lv - 1].push_back(row);
  }
}

void ShiJiaLingDi::show(rt::DisplayObjectContainer& parent) {
  // From the table as it is now: the screen may have been made before it arrived.
  buildLevels();
  // Cleared before anything is wired, so showing the screen a second time does not leave two
  // handlers on one button.
  open_.clear();
  parent.addChild(ptr());
  ScreenKit::slideIn(open_, *this, 0);
  auto* root = mc_.get();
  auto wire = [this](rt::DisplayObject* from, const std::string& path, std::function<void()> handler) {
    ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(from, path), std::move(handler));
  };
  wire(root, "back_bt", [this] { close(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(root, "help_bt"), [] {
    GameSound::playOnceSound("sound_dj1", 0.5);
    DianJiBangZhu::getInstance().show(*GameGlobals::top, kHelpPage);
  });
  wire(root, "left_bt", [this] { clickArrow(-1); });
  wire(root, "right_bt", [this] { clickArrow(1); });
  wire(root, "joinMyCity", [this] { clickMyCity(); });
  for (size_t i = 0; i < kSlots; ++i) wire(manor_mc_, "x" + std::to_string(i), [this, i] { clickSlot(i); });

  // The panels left open keep their state; their controls answer while they show.
  wire(city_mc_, "back_bt", [this] { city_mc_->visible = false; });
  wire(city_mc_, "getPost", [this] { clickGetPost(); });
  wire(city_mc_, "backPost", [this] { clickBackPost(); });
  wire(city_mc_, "cityTask", [this] { clickCityTask(); });
  wire(city_mc_, "pkBoss", [this] { clickPkBoss(); });
  wire(city_mc_, "getDayAward", [this] {
    HttpQQ::toRequest(HttpQQ::FamilyManorAward, open_.guard([](const rt::Json& d) {
      // The server's empty list is no award: there is nothing to show.
      if (d.is_object() && !d.empty())
        HuoDeWuPing::getInstance().show(*GameGlobals::top, "恭喜获得每日俸禄奖励", AwardRecord::fromJson(d));
    }));
  });
  open_.on<GameEvent>(*heads_, GameEvent::CLICK_THIS, [this](GameEvent& e) { clickOfficer(e.data); });
  wire(role_mc_, "back_bt", [this] { role_mc_->visible = false; });
  wire(role_mc_, "pk_bt", [this] {
    HttpQQ::toRequest(HttpQQ::FamilyCompare, open_.guard([](const rt::Json& d) {
                        if (replies::isTeamFight(d)) PiKi::getInstance().showTeamPK(*GameGlobals::top, rt::Json{{"info", d}});
                      }),
                      {{"f_uidk", roleUidk_}});
  });
  wire(role_mc_, "cancel_bt", [this] { clickCancelRole(); });
  wire(apply_mc_, "back", [this] {
    apply_mc_->visible = false;
    applying_.clear();
  });
  for (int n = 1; n <= kTasks; ++n) wire(guaJi_mc_, "x" + std::to_string(n), [this, n] { clickTaskRow(n); });
  wire(guaJi_mc_, "sg_bt", [this] { clickStartTask(); });
  wire(guaJi_mc_, "back_bt", [this] { closeTask(); });
  // The countdown's end shows the finished task.
  open_.on<GameEvent>(*guaJi_, GameEvent::GAME_OVER, [this](GameEvent&) {
    HttpQQ::toRequest(HttpQQ::FamilyManorHang, open_.guard([this](const rt::Json& d) { FamilyManorHang(d); }));
  });
  // close drops the applications listener but leaves the panel's visible flag alone. If the panel
  // was open then, it comes back with its list, and the listener has to be set again here, because
  // clickGetPost would not run.
  applying_.clear();
  if (apply_mc_->visible)
    applying_.on<GameEvent>(*applies_, GameEvent::CLICK_THIS, [this](GameEvent& e) { clickAgree(e.data, e.dataI); });
  // No level is sent on opening; cur_lv in the reply decides which page is drawn.
  loadList(false);
}

void ShiJiaLingDi::close() {
  // A challenge chain still playing paused the poll: the close gives it back.
  if (replay_.handleCount() > 0) GameGlobals::isString = true;
  // The waiting fights go before the listener does. The test for a running chain has to stand
  // above these lines, because after replay_.clear() there is no handle left to count.
  fights_.clear();
  replay_.clear();
  applying_.clear();
  open_.clear();
  removeFromParent();
}

void ShiJiaLingDi::startLoadFamilyManorList(int) {
  // Counted before the test for being shown, so a request made while the screen is closed counts
  // too.
  ++refreshAsked;
  if (!isShow()) return;
  loadList(true);
  if (city_mc_->visible) loadCity();
}

// ---------- the level page ----------

void ShiJiaLingDi::loadList(bool withLevel) {
  // lv_ counts from 0 and the server's lv from 1, so page 2 is asked for as lv 3.
  rt::Json fields = rt::Json::object();
  if (withLevel) fields["lv"] = lv_ + 1;
  HttpQQ::toRequest(HttpQQ::FamilyManorList, open_.guard([this](const rt::Json& d) { FamilyManorList(d); }),
                    std::move(fields));
}

// The reply, not the request, has the last word on the level: cur_lv is clamped to 1 to 6 before
// it becomes an index, so 0 gives page 0 and 9 gives page 5, and levels_[lv_] stays in range. A
// list that is not an object leaves entries_ empty, and drawPage then hides every slot.
void ShiJiaLingDi::FamilyManorList(const rt::Json& d) {
  hangCity_ = rt::jint(d, "hang_addr_id");
  lv_ = static_cast<int>(std::clamp(rt::jint(d, "cur_lv"), 1LL, static_cast<long long>(kLevels))) - 1;
  entries_.clear();
  const rt::Json& list = rt::jget(d, "list");
  if (list.is_object())
    for (auto it = list.begin(); it != list.end(); ++it) entries_.emplace_back(rt::jint(rt::Json(it.key())), it.value());
  // The ids were text keys, and as text "10" comes before "9". Sorting by number fixes which city
  // stands in which slot, and clickSlot relies on that same order.
  std::stable_sort(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  drawPage();
}

// Slot i shows entries_[i], with the name and the needed number taken from the level's table and
// the count from the server. Entries past the eighth are not drawn.
void ShiJiaLingDi::drawPage() {
  const std::vector<rt::Json>& rows = levels_[lv_];
  const size_t count = std::min(entries_.size(), static_cast<size_t>(kSlots));
  for (size_t i = 0; i < kSlots; ++i) {
    rt::Sprite* slot = rt::child<rt::Sprite>(manor_mc_, "x" + std::to_string(i));
    const rt::Json* row = nullptr;
    if (i < count)
      for (const rt::Json& r : rows)
        if (rt::jint(r, "id") == entries_[i].first) row = &r;
    // An entry the level's table does not hold shows nothing.
    if (!row) {
      slot->visible = false;
      continue;
    }
    slot->visible = true;
    rt::child<rt::TextField>(slot, "name_txt")->setText(rt::jstr(*row, "name"));
    rt::child<rt::TextField>(slot, "num_txt")->setText(rt::jstr(entries_[i].second) + "/" + rt::jstr(*row, "need_num"));
    // count includes entries without a table row. With four entries and one of them unknown, the
    // other three keep their places in the four-city layout and a gap remains.
    const auto [x, y] = slotPlace(count, i);
    slot->x = x;
    slot->y = y;
    rt::MovieClip* mark = rt::child<rt::MovieClip>(slot, "guan_mc");
    // The mark plays only on the player's own city; elsewhere it is stopped as well as hidden,
    // since slots are reused from page to page.
    if (rt::jint(*row, "id") == ownCity()) {
      mark->visible = true;
      mark->gotoAndPlay(1);
    } else {
      mark->gotoAndStop(1);
      mark->visible = false;
    }
  }
  rt::child<rt::TextField>(manor_mc_, "wz_txt")->setText(rows.empty() ? "" : rt::jstr(rows.front(), "title_name"));
  rt::child<rt::DisplayObject>(mc_.get(), "left_bt")->visible = lv_ > 0;
  // The right arrow stays visible on the last level too, because a tap there is answered by a
  // message in clickArrow.
  rt::child<rt::DisplayObject>(mc_.get(), "right_bt")->visible = true;
}

// lv_ moves before the request, because loadList(true) builds the asked level from it. The page
// itself changes when the reply comes.
void ShiJiaLingDi::clickArrow(int step) {
  if (step < 0) {
    if (lv_ <= 0) return;
    --lv_;
  } else {
    if (lv_ >= kLevels - 1) return say("更多城池敬请期待");
    ++lv_;
  }
  loadList(true);
}

// ---------- a city ----------

void ShiJiaLingDi::clickSlot(size_t i) {
  // i is the same index drawPage used, so the tapped slot and the entry agree; a slot beyond the
  // list is ignored.
  if (i >= entries_.size()) return;
  city_ = cityRow(entries_[i].first);
  loadCity();
}

void ShiJiaLingDi::clickMyCity() {
  if (ownCity() <= 0) return say("您当前在任何城池中没有职位");
  city_ = cityRow(ownCity());
  loadCity();
}

void ShiJiaLingDi::loadCity() {
  // Every city command names the city by the clicked row's id.
  HttpQQ::toRequest(HttpQQ::FamilyManorAddr, open_.guard([this](const rt::Json& d) { FamilyManorAddr(d); }),
                    {{"addr_id", rt::jget(city_, "id")}});
}

// Runs for a first tap and for every later refresh of the city, so the panel opens when the data
// is there, not at the tap. The officers come as groups under appoint and are flattened into one
// list for the head box; if appoint is not an object, that list is empty.
void ShiJiaLingDi::FamilyManorAddr(const rt::Json& d) {
  openPanel(*city_mc_, cityY_);
  const rt::Json& boss = rt::jget(d, "boss");
  auto text = [this](const char* n, const std::string& t) { rt::child<rt::TextField>(city_mc_, n)->setText(t); };
  text("city_name_txt", rt::jstr(city_, "name"));
  text("boss_name_txt", rt::jstr(boss, "name") + (rt::jint(boss, "is_npc") == 1 ? "·世家[npc]" : "·世家"));
  text("exp_txt", rt::jstr(d, "self_num") + "/" + rt::jstr(city_, "need_num"));
  rt::Json officers = rt::Json::array();
  const rt::Json& appoint = rt::jget(d, "appoint");
  if (appoint.is_object())
    for (const rt::Json& group : appoint)
      for (const rt::Json& officer : rt::jarr(group)) officers.push_back(officer);
  heads_->ceartBox(officers, kHeadDown, kHeadAcross, 2, 2);
  ranks_->ceartBox(rt::jarr(d, "rank_num"), kRankPitch);
  initButton(boss, rt::jint(d, "apply_num"));
}

// Decides the buttons from the player's own post, the lord and award_status. For a lord (rid 1) in
// his own city with award_status 1, the applications and the daily award show, while the challenge
// and the resignation are hidden. With rid 2 in the same city the resignation shows as well.
void ShiJiaLingDi::initButton(const rt::Json& boss, long long applyNum) {
  const long long here = rt::jint(city_, "id");
  // The test above 0 keeps a missing post, read as 0, from matching a city row that has no id.
  const bool thisCity = ownCity() > 0 && ownCity() == here;
  const bool none = ownCity() <= 0;
  const bool npcLord = rt::jint(boss, "is_npc") == 1;
  const bool awarded = rt::jint(boss, "award_status") != 0;
  auto show = [this](const char* n, bool on) { rt::child<rt::DisplayObject>(city_mc_, n)->visible = on; };
  show("cityTask", true);
  show("get_award_mc", awarded);
  show("pkBoss", !(awarded && thisCity));
  show("getDayAward", thisCity);
  show("backPost", thisCity && (!awarded || ownRole() > 1));
  rt::DisplayObject* tip = rt::child<rt::DisplayObject>(getPost_, "tip_mc");
  // The frame set here is more than a picture: clickGetPost reads it to choose between applying
  // and listing the applications. Frame 1 needs a player who holds no post and a lord who is not
  // an npc; in the remaining cases the button is hidden.
  if (awarded && thisCity) {
    getPost_->visible = true;
    getPost_->gotoAndStop(2);
    getPost_->x = kApplicationsX;
    tip->visible = applyNum > 0;
  } else if (none && !npcLord) {
    getPost_->visible = true;
    getPost_->gotoAndStop(1);
    getPost_->x = kApplyX;
    tip->visible = false;
  } else {
    getPost_->visible = false;
  }
}

// ---------- posts ----------

void ShiJiaLingDi::clickGetPost() {
  // Copied at the tap, because city_ may name another city by the time the question is answered.
  const rt::Json addr = rt::jget(city_, "id");
  if (getPost_->currentFrame() == 1) {
    ask("您每日可选择一个城池申请护法，24小时没有通过审核自动清除记录哦", open_.guard([addr] {
          HttpQQ::toRequest(HttpQQ::FamilyManorApply, [](const rt::Json&) { say("申请成功，请等待城主通过哦"); },
                            {{"addr_id", addr}});
        }));
    return;
  }
  // The panel slides in at once and its list is filled when the reply arrives.
  openPanel(*apply_mc_, applyY_);
  HttpQQ::toRequest(HttpQQ::FamilyManorApplyList, open_.guard([this](const rt::Json& d) {
                      applies_->ceartApplyBox(d);
                      // Opening the panel again reaches this point again; without the clear, one
                      // tap on an applicant would send two agreements.
                      applying_.clear();
                      applying_.on<GameEvent>(*applies_, GameEvent::CLICK_THIS,
                                              [this](GameEvent& e) { clickAgree(e.data, e.dataI); });
                    }),
                    {{"addr_id", addr}});
}

// An agreement changes both the list and the city's officers, so both are asked for again. The
// list's request uses the city captured at the tap.
void ShiJiaLingDi::clickAgree(const rt::Json& uidk, const rt::Json& rid) {
  const rt::Json addr = rt::jget(city_, "id");
  HttpQQ::toRequest(HttpQQ::FamilyManorApplyAgree, open_.guard([this, addr](const rt::Json&) {
                      say("任命成功");
                      HttpQQ::toRequest(HttpQQ::FamilyManorApplyList,
                                        open_.guard([this](const rt::Json& d) { applies_->ceartApplyBox(d); }),
                                        {{"addr_id", addr}});
                      loadCity();
                    }),
                    {{"addr_id", addr}, {"f_uidk", uidk}, {"rid", rid}});
}

void ShiJiaLingDi::clickBackPost() {
  ask("退出后您将不再拥有该职位，确定吗？", open_.guard([this] {
        HttpQQ::toRequest(HttpQQ::FamilyManorRoleCancel, open_.guard([this](const rt::Json&) {
          say("您已辞去当前职务，可以挑战城主或者申请其他职位哦");
          // Set before the two calls below, which read it through ownCity(): drawPage takes the
          // mark off the city, and the reply to loadCity redraws the buttons for a player without
          // a post.
          ShiJia::manorObj["addr_id"] = 0;
          drawPage();
          loadCity();
        }));
      }));
}

void ShiJiaLingDi::clickOfficer(const rt::Json& officer) {
  // Only a city's player lord deals with its players' officers.
  if (rt::jint(officer, "is_npc") != 0 || ownCity() != rt::jint(city_, "id") || ownRole() != 1) return;
  // Kept for the officer panel's two buttons: pk_bt sends it for the comparison, and
  // clickCancelRole sends it for the dismissal.
  roleUidk_ = rt::jstr(officer, "uidk");
  openPanel(*role_mc_, roleY_);
  rt::child<rt::TextField>(role_mc_, "head_mc/type_txt")->setText(rt::jstr(officer, "role_name"));
  rt::child<rt::TextField>(role_mc_, "head_mc/name_txt")->setText(rt::jstr(officer, "name") + "·世家");
  rt::child<rt::MovieClip>(role_mc_, "head_mc/ren_1")->gotoAndStop(rt::jint(officer, "sex") == 2 ? 2 : 1);
}

void ShiJiaLingDi::clickCancelRole() {
  // The city and the officer are both copied before the question, so the answer applies to the
  // officer shown when it was asked.
  const rt::Json addr = rt::jget(city_, "id");
  const std::string uidk = roleUidk_;
  ask("免去职务后将由npc代替玩家，确定吗？", open_.guard([this, addr, uidk] {
        HttpQQ::toRequest(HttpQQ::FamilyManorDelRole, open_.guard([this](const rt::Json&) {
                            say("免去职务成功!");
                            role_mc_->visible = false;
                            loadCity();
                          }),
                          {{"addr_id", addr}, {"f_uidk", uidk}});
      }));
}

// ---------- the lord challenge ----------

void ShiJiaLingDi::clickPkBoss() {
  const rt::Json addr = rt::jget(city_, "id");
  ask("每日可挑战一次城主之位，挑战成功即放弃之前的职务，本城所有玩家的英雄令将转换成奖励，确定开始挑战吗？",
      open_.guard([this, addr] {
        HttpQQ::toRequest(HttpQQ::FamilyManorPk, open_.guard([this](const rt::Json& d) { FamilyManorPk(d); }),
                          {{"addr_id", addr}});
      }));
}

// The result is known here but kept in win_ until the last replay closes. An empty pk list goes
// straight through playNext to the result.
void ShiJiaLingDi::FamilyManorPk(const rt::Json& d) {
  win_ = rt::jint(d, "win");
  fights_.clear();
  for (const rt::Json& fight : rt::jarr(d, "pk")) fights_.push_back(fight);
  // The poll waits for the last replay of the chain.
  GameGlobals::isString = false;
  playNext();
}

// Called once to start the chain and again by each replay's close. With three records of which the
// second is no team fight, the first call plays the first, its close skips to the third, and that
// one's close falls out of the loop to the result. The listener is cleared on entry, so there is
// one for the replay on show.
void ShiJiaLingDi::playNext() {
  replay_.clear();
  while (!fights_.empty()) {
    // Taken out of the queue before it is shown, so the next call begins with the following fight.
    rt::Json fight = std::move(fights_.front());
    fights_.pop_front();
    // A fight that is no team-fight record is not played.
    if (!replies::isTeamFight(fight)) continue;
    PiKi& shown = PiKi::getInstance();
    shown.showTeamPK(*GameGlobals::top, rt::Json{{"info", fight}});
    replay_.listen(shown, GameEvent::CLOSE, [this](rt::Event&) { playNext(); });
    return;
  }
  // Reached when no fight is left, whether won or lost, so the poll paused in FamilyManorPk
  // resumes on both outcomes.
  GameGlobals::isString = true;
  if (win_ != 1) return say("很遗憾，挑战失败，请明日再来挑战哦");
  say("恭喜挑战成功，您当前的职位是[" + rt::jstr(city_, "name") + "]城主");
  // The record may not be an object yet, and the two keys below need one. They are written before
  // drawPage and loadCity, which take the player for this city's lord from them.
  if (!ShiJia::manorObj.is_object()) ShiJia::manorObj = rt::Json::object();
  ShiJia::manorObj["addr_id"] = rt::jint(city_, "id");
  ShiJia::manorObj["rid"] = 1;
  drawPage();
  loadCity();
  SignedIn::shell("ShiJiaLingDi::FamilyManorPk").loadUserEvent();
}

// ---------- the bounty task ----------

void ShiJiaLingDi::clickCityTask() {
  // A task running elsewhere bars this panel. hangCity_ of 0, or equal to the open city, lets the
  // player in.
  if (hangCity_ > 0 && hangCity_ != rt::jint(city_, "id"))
    return say("您当前正在" + rt::jstr(cityRow(hangCity_), "name") + "进行任务，不能进入");
  openPanel(*guaJi_mc_, guaJiY_);
  // Frame 1 leaves the rows free to choose until the reply tells whether a task is running. The
  // old choice is wiped with it, so task_ and the marks agree.
  sg_bt_->gotoAndStop(1);
  task_ = 0;
  for (int n = 1; n <= kTasks; ++n) rt::child<rt::DisplayObject>(guaJi_mc_, "x" + std::to_string(n) + "/xuan")->visible = false;
  // Without fields the request asks for the task's state; clickStartTask sends the same command
  // with hang 1 to begin one.
  HttpQQ::toRequest(HttpQQ::FamilyManorHang, open_.guard([this](const rt::Json& d) { FamilyManorHang(d); }));
}

// Rows are locked while the button is on frame 2, the running task. Otherwise one row at most is
// marked: tapping 2 and then 3 moves the mark to 3, and tapping 3 again sets task_ back to 0.
void ShiJiaLingDi::clickTaskRow(int n) {
  if (sg_bt_->currentFrame() == 2) return;
  auto mark = [this](int k) { return rt::child<rt::DisplayObject>(guaJi_mc_, "x" + std::to_string(k) + "/xuan"); };
  if (task_ == n) {
    mark(n)->visible = false;
    task_ = 0;
    return;
  }
  if (task_ > 0) mark(task_)->visible = false;
  mark(n)->visible = true;
  task_ = n;
}

void ShiJiaLingDi::clickStartTask() {
  if (task_ == 0) return say("请先选择一个任务再开始进行悬赏任务哦");
  HttpQQ::toRequest(HttpQQ::FamilyManorHang, open_.guard([this](const rt::Json& d) { FamilyManorHang(d); }),
                    {{"addr_id", rt::jget(city_, "id")}, {"type", task_}, {"hang", 1}});
}

// Takes the state on opening, after a start and at the countdown's end. The test for a running
// task is the same one startGuaJi makes, so the button's frame and the story agree.
void ShiJiaLingDi::FamilyManorHang(const rt::Json& d) {
  const rt::Json& hang = rt::jget(d, "hang");
  if (rt::jint(hang, "is_end") == 0 && rt::jint(hang, "d_time") > 0) {
    hangCity_ = rt::jint(hang, "addr_id");
    guaJi_->startGuaJi(d, rt::jstr(cityRow(hangCity_), "name"));
    sg_bt_->gotoAndStop(2);
  } else {
    guaJi_->startGuaJi(d, "");
    sg_bt_->gotoAndStop(1);
  }
}

// Stopping the narrator also lets the next opening begin a new story, since startGuaJi starts one
// only while its timer is not running.
void ShiJiaLingDi::closeTask() {
  guaJi_->stopGuaJi();
  guaJi_mc_->visible = false;
}
