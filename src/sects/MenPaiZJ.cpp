/*
 * Runs the headquarters screen of a child's sect: a header with level, figures and title, plus one
 * building page whose four frames are the members hall, merchant guild, practice room and
 * scripture pavilion. The last info reply is kept in info_; smaller replies patch it, and the page
 * is then redrawn from it through openPage. Handlers and callbacks hang on two scopes: open_ lasts
 * from show to close, page_ from one openPage to the next or to closePage. One timer drives the
 * guild and practice countdowns, and onTick sends its ticks to the page that is open.
 */
#include "sects/MenPaiZJ.h"

#include <cmath>
#include <functional>

#include "Item/ClickBox.h"
#include "Item/SectApplyBox.h"
#include "Item/SectMapAwardItem.h"
#include "Item/SectPeopBox.h"
#include "Item/SectPeopItem.h"
#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "gevent/GameEvent.h"
#include "martial/WuGongMc.h"
#include "platform/Fields.h"
#include "platform/Utf8.h"
#include "sects/MenPaiXZ.h"
#include "utils/GameGlobals.h"

namespace {

using message_box::ask;
using message_box::say;

constexpr int kHelpPage = 28;
// The role_id of the sect's leader. It lies just above the roles 0 to 5 that the appointment
// buttons send, so the leadership cannot be handed over from the member card.
constexpr long long kLeader = 6;
constexpr int kAppointButtons = 6;
constexpr int kRuns = 4;
constexpr int kSkillTypes = 5;
constexpr long long kSkillTier = 7;  // the sect skill counts as a tier-7 art
constexpr long long kLayers = 9;     // layers of one realm
// The practice result "num" that means the whole realm was broken through. Another value above
// zero is the layer at which the attempt failed, and 0 means there is no result to tell.
constexpr long long kBreakThrough = 100;
constexpr size_t kMaxSkillName = 8;

// Both tables are indexed by page frame, which starts at 1, so entry 0 is filler. The hall has no
// build type because it skips drawPageHeader, where the upgrade button is wired.
const char* const kPageCodes[] = {"", "JYT", "SH", "LGF", "CJG"};
const char* const kBuildTypes[] = {"", "", "sh", "lgf", "cjg"};
const char* const kRunNames[] = {"辽东买参", "漠北贩马", "江南购茶叶", "东海贩盐"};
// Sort button k uses entry k - 1. The second entry, the post, is the key showHall marks on
// opening.
const char* const kSortKeys[] = {"lv", "role_id", "exp", "calc_exp"};

const char* const kLeaveAgain = "叛逃，您的门派贡献清零\n技能遗忘，返回80%修为\n24小时内无法加入门派\n确认叛逃吗？";

std::string realm(const rt::Json& n) { return GameGlobals::returnDX(n); }
std::string numeral(long long n) { return GameGlobals::returnDX(static_cast<double>(n)); }
std::string n2s(long long n) { return std::to_string(n); }

// These three look up a child by a path such as "apply_mc/back" and dereference it at once, so the
// path must exist in the artwork, on the frame now shown, with the type asked for.
rt::TextField& text(rt::DisplayObject* root, const std::string& path) { return *rt::child<rt::TextField>(root, path); }
rt::MovieClip& clip(rt::DisplayObject* root, const std::string& path) { return *rt::child<rt::MovieClip>(root, path); }
rt::DisplayObject& obj(rt::DisplayObject* root, const std::string& path) { return *rt::child<rt::DisplayObject>(root, path); }

// Field 1 of this setting is the copper paid by a donation and field 2 the contribution gained;
// clickGive uses both.
std::string giveField(long long n) { return rt::fieldText(GameGlobals::getKeyByConf("base", "sect_build_give"), "_", n); }

// A level within the sect skill's realms: realm ⌈M / 9⌉, layer 1 to 9 within it.
std::string skillLevel(long long m) {
  // Adding 8 before dividing rounds the realm up, so the ninth layer stays in its own realm. Level
  // 9 gives 17 / 9 = 1, layer 9; level 10 gives 18 / 9 = 2, layer 10 - 9 = 1. A level below 1 has
  // no realm and gives empty text.
  if (m < 1) return "";
  const long long r = (m + kLayers - 1) / kLayers;
  return numeral(r) + "镜" + numeral(m - kLayers * (r - 1)) + "层";
}

}  // namespace

MenPaiZJ& MenPaiZJ::getInstance() { return rt::instanceOf<MenPaiZJ>(); }

MenPaiZJ::MenPaiZJ() {
  name = "MenPaiZJ";
  mc_ = LoadSwf::Instance().getSwfElement("MPZJ_MC");
  auto* root = mc_.get();
  ScreenKit::stretchTall(obj(root, "bg"));
  apply_mc_ = rt::child<rt::Sprite>(root, "apply_mc");
  map_award_mc_ = rt::child<rt::Sprite>(root, "map_award_mc");
  page_mc_ = rt::child<rt::MovieClip>(root, "sect_bulder_mc");
  del_bt_ = rt::child<rt::MovieClip>(root, "del_bt");
  tip_mc_ = rt::child<rt::DisplayObject>(root, "tip_mc");
  // The resting heights are read from the artwork before a slide can move the panels. Reading them
  // later could catch a panel halfway and make that its new resting place.
  applyY_ = apply_mc_->y;
  awardY_ = map_award_mc_->y;
  pageY_ = page_mc_->y;
  // The children of each frame of the building page stay the same objects on every
  // visit to their frame: they are looked up once, on their frame.
  page_mc_->gotoAndStop(1);
  peop_info_mc_ = rt::child<rt::Sprite>(page_mc_, "peop_info_mc");
  infoY_ = peop_info_mc_->y;
  people_ = std::make_shared<SectPeopBox>();
  rt::child<rt::Sprite>(page_mc_, "mcc")->addChild(people_);
  page_mc_->gotoAndStop(2);
  time_txt_ = rt::child<rt::TextField>(page_mc_, "time_txt");
  sh_sg_bt_ = rt::child<rt::MovieClip>(page_mc_, "sg_bt");
  page_mc_->gotoAndStop(3);
  show_txt_ = rt::child<rt::TextField>(page_mc_, "show_txt");
  lgf_lv_txt_ = rt::child<rt::TextField>(page_mc_, "lv_txt");
  aimi_mc_ = rt::child<rt::DisplayObject>(page_mc_, "aimi_mc");
  lgf_sg_bt_ = rt::child<rt::MovieClip>(page_mc_, "sg_bt");
  page_mc_->gotoAndStop(1);
  for (rt::DisplayObject* panel : {static_cast<rt::DisplayObject*>(apply_mc_), static_cast<rt::DisplayObject*>(map_award_mc_),
                                   static_cast<rt::DisplayObject*>(page_mc_), static_cast<rt::DisplayObject*>(peop_info_mc_), tip_mc_})
    panel->visible = false;

  applies_ = std::make_shared<SectApplyBox>();
  rt::child<rt::Sprite>(apply_mc_, "mcc")->addChild(applies_);
  awards_ = std::make_shared<ClickBox>("SectMapAwardItem", 580, 560);
  rt::child<rt::Sprite>(map_award_mc_, "mcc")->addChild(awards_);
  // Ticks once a second. The guild and the practice room can share it, and left_ with it, because
  // one building page is open at a time.
  timer_ = rt::Timer::create(1000);
  addChild(mc_);
}

// ---------- opening and closing ----------

void MenPaiZJ::openPanel(rt::DisplayObject& panel, double restY, rt::Scope& scope) {
  // The scope decides how long the slide may run: panels of the headquarters pass open_, while the
  // building page and the member card on it pass page_.
  panel.visible = true;
  ScreenKit::slideIn(scope, panel, restY);
}

void MenPaiZJ::show(rt::DisplayObjectContainer& parent) {
  // Drops the wiring of an earlier show first; otherwise a second show without a close would leave
  // two handlers on each button and send requests twice.
  open_.clear();
  parent.addChild(ptr());
  ScreenKit::slideIn(open_, *this, 0);
  // close does not hide these panels, so one left open is still visible here and slides in again
  // with the screen.
  if (apply_mc_->visible) ScreenKit::slideIn(open_, *apply_mc_, applyY_);
  if (map_award_mc_->visible) ScreenKit::slideIn(open_, *map_award_mc_, awardY_);
  if (page_mc_->visible) ScreenKit::slideIn(open_, *page_mc_, pageY_);

  auto* root = mc_.get();
  auto wire = [this, root](const std::string& path, std::function<void()> handler) {
    ScreenKit::wireSilent(open_, obj(root, path), std::move(handler));
  };
  wire("back_bt", [this] { close(); });
  ScreenKit::wireClick(open_, obj(root, "help_bt"), [] { DianJiBangZhu::getInstance().show(*GameGlobals::top, kHelpPage); });
  wire("up_bt", [this] { clickUpLv(); });
  wire("jx_bt", [this] { clickGive(); });
  wire("del_bt", [this] { clickDel(); });
  wire("apply_list_bt", [this] { clickApplyList(); });
  wire("manor_bt", [this] { clickMapAward(); });
  wire("all_sect", [this] { clickAllSect(); });
  wire("apply_mc/back", [this] { apply_mc_->visible = false; });
  wire("map_award_mc/back", [this] { map_award_mc_->visible = false; });
  // The button number is also the page frame and the index into kPageCodes and kBuildTypes, so the
  // three must keep the same order.
  for (int f = 1; f <= 4; ++f) wire("build_" + n2s(f), [this, f] { openPage(f); });
  wire("build_5", [] { say("阵法功能暂未开放"); });
  wire("build_6", [] { say("任务功能暂未开放"); });
  // The event carries the applicant's key in data and the answer in dataI, which goes to the
  // server as "agree".
  open_.on<GameEvent>(*applies_, GameEvent::CLICK_THIS,
                      [this](GameEvent& e) { clickApplyAct(e.data, static_cast<int>(rt::jint(e.dataI))); });

  // Held false while the screen is open; close sets it back to true, so the two must stay paired.
  GameGlobals::isString = false;
  loadInfo(open_);
  DianJiBangZhu::getInstance().show(*GameGlobals::top, kHelpPage);
}

void MenPaiZJ::close() {
  // An open building page stays as it is, counting, until its own close.
  open_.clear();
  GameGlobals::isString = true;
  SignedIn::shell("MenPaiZJ::close").loadUserEvent(true);
  removeFromParent();
}

// ---------- the headquarters ----------

rt::Json& MenPaiZJ::sect() {
  // Repairs the shape before handing out a writable reference, so callers can assign fields even
  // before the first reply: a null info_ becomes an object with an empty "sect". The reference
  // points into info_ and must not be kept across an assignment to info_ or to its "sect".
  if (!info_.is_object()) info_ = rt::Json::object();
  if (!info_["sect"].is_object()) info_["sect"] = rt::Json::object();
  return info_["sect"];
}

// One table serves the sect's own level and the building levels alike; callers differ in the
// column they read, such as up_exp for the sect or up_exp_sh for the guild.
const rt::Json& MenPaiZJ::sectRow(const rt::Json& lv) const { return GameGlobals::getObjByConf("sect_build", "lv", lv); }

std::string MenPaiZJ::ownKey() const {
  return HttpQQ::usid + "-" + rt::jstr(rt::jget(SignedIn::record(), "info"), "curBaby");
}

// The caller names the scope because a building page can outlive open_: show loads under open_,
// while the end of a practice loads under page_.
void MenPaiZJ::loadInfo(rt::Scope& scope) {
  HttpQQ::toRequest(HttpQQ::SectBuildInfo, scope.guard([this](const rt::Json& d) { SectBuildInfo(d); }));
}

void MenPaiZJ::SectBuildInfo(const rt::Json& d) {
  // A reply that is no object leaves the old info and the drawn header as they were.
  if (!d.is_object()) return;
  info_ = d;
  // The run and the practice both come with "d_time", the seconds left when the reply was made.
  // Noting the arrival lets leftOf work out what remains whenever a page is opened later.
  coinAt_ = sitAt_ = rt::Runtime::get().now();
  // Kept for the header, the figures and the member limit. It belongs to the level of this reply
  // and is not looked up again until the next one.
  levelRow_ = sectRow(rt::jget(sect(), "sect_lv"));
  GameGlobals::sect_role_names = rt::splitText(rt::jstr(levelRow_, "role_name"), "_");
  drawHeader();
}

void MenPaiZJ::drawHeader() {
  auto* root = mc_.get();
  const rt::Json& s = sect();
  // Camp 0, or one beyond the table, gets an empty name, so the title ends in "[]" and the table
  // is not read out of range.
  const long long camp = rt::jint(s, "camp");
  const std::string campName =
      camp >= 1 && camp < static_cast<long long>(GameGlobals::camps.size()) ? GameGlobals::camps[static_cast<size_t>(camp)] : "";
  text(root, "sect_name_txt").setText(rt::jstr(s, "name") + "[" + campName + "]");
  text(root, "lv_txt").setText(rt::jstr(s, "sect_lv"));
  drawFigures();
  text(root, "title_txt").setText(rt::jstr(info_, "role_name"));
  const long long role = rt::jint(info_, "role_id");
  // The role picks its own field from the level row's bonus list; a negative role has none and
  // leaves the figure blank.
  text(root, "title_add_txt").setText("全属性+" + (role < 0 ? "" : rt::fieldText(rt::jstr(levelRow_, "add_attr"), "_", role)));
  drawBuildLabels();
  tip_mc_->visible = rt::jnum(info_, "apply_num") > 0;
  // Frame 2 is the disband button, shown when the leader is the last member. clickDel reads this
  // frame back to choose its warning, so the frame is state as well as looks.
  del_bt_->gotoAndStop(rt::jint(info_, "member_num") == 1 && role == kLeader ? 2 : 1);
}

void MenPaiZJ::drawFigures() {
  auto* root = mc_.get();
  const rt::Json& s = sect();
  text(root, "exp_txt").setText(rt::jstr(s, "sect_exp") + "/" + rt::jstr(levelRow_, "up_exp"));
  text(root, "coin_txt").setText(rt::jstr(s, "sect_coin") + "/" + rt::jstr(levelRow_, "up_coin"));
}

void MenPaiZJ::drawBuildLabels() {
  auto* root = mc_.get();
  const rt::Json& lvs = rt::jget(sect(), "build_lvs");
  text(root, "build_name2").setText("商会(" + rt::jstr(lvs, "sh") + ")级");
  text(root, "build_name3").setText("练功房(" + rt::jstr(lvs, "lgf") + ")级");
  text(root, "build_name4").setText("藏经阁(" + rt::jstr(lvs, "cjg") + ")级");
}

void MenPaiZJ::clickUpLv() {
  // The question and the request are each guarded by open_, so closing the screen at either point
  // drops the rest of the chain. The other confirmed actions follow the same pattern, with page_
  // on the building page.
  ask("升级门派需要扣除门派贡献和资金，确定吗？", open_.guard([this] {
        HttpQQ::toRequest(HttpQQ::SectBuildUpLv, open_.guard([this](const rt::Json&) {
                            say("恭喜，门派升级成功，可以让更多的成员加入了哦");
                            // Only the level moves here; the figures and their row wait for the next info.
                            sect()["sect_lv"] = rt::jint(sect(), "sect_lv") + 1;
                            text(mc_.get(), "lv_txt").setText(rt::jstr(sect(), "sect_lv"));
                          }));
      }));
}

void MenPaiZJ::clickGive() {
  ask("每天只能捐献三次,每次捐献" + giveField(1) + "铜钱,确定要捐献吗？", open_.guard([this] {
        HttpQQ::toRequest(HttpQQ::SectBuildGive, open_.guard([this](const rt::Json&) {
                            // The reply's content is not read: the gains come from the same
                            // setting the question quoted, and are added to the local figures so
                            // the header moves without a new info request.
                            const long long gained = rt::fieldInt(GameGlobals::getKeyByConf("base", "sect_build_give"), "_", 2);
                            const long long coin = rt::fieldInt(GameGlobals::getKeyByConf("base", "sect_build_give"), "_", 1);
                            say("捐献成功，获得奖励\n贡献+" + n2s(gained));
                            rt::Json& s = sect();
                            s["sect_exp"] = rt::jint(s, "sect_exp") + gained;
                            s["sect_coin"] = rt::jint(s, "sect_coin") + coin;
                            drawFigures();
                          }));
      }));
}

void MenPaiZJ::clickDel() {
  // Three cases differ in their warnings: disbanding as the last member, leaving as leader, and
  // leaving as a member. All of them end in leave and send the same request, which does not say
  // which case it was.
  if (del_bt_->currentFrame() == 2) {
    return ask("门派解散后将不复存在，确定吗？", open_.guard([this] {
                 leave("解散门派您的门派贡献清零\n技能遗忘，返回80%修为\n24小时内无法加入门派\n确认解散吗？");
               }));
  }
  if (rt::jint(info_, "role_id") == kLeader) {
    return ask("继续操作您将会退出该门派，并把掌门之位传给副掌门，确定吗？", open_.guard([this] { leave(kLeaveAgain); }));
  }
  ask("继续操作您将会退出该门派，确定吗？", open_.guard([this] { leave(kLeaveAgain); }));
}

void MenPaiZJ::leave(const std::string& second) {
  // The second confirmation, naming what is lost. Nothing is sent until both questions have been
  // accepted.
  ask(second, open_.guard([this] {
        HttpQQ::toRequest(HttpQQ::SectBuildOut, open_.guard([this](const rt::Json&) {
                            say("退出门派成功，你可以选择加入其他门派或创建门派了");
                            close();
                            SignedIn::shell("MenPaiZJ::SectBuildOut").loadUserInfo();
                          }));
      }));
}

void MenPaiZJ::clickApplyList() {
  HttpQQ::toRequest(HttpQQ::SectBuildApplyList, open_.guard([this](const rt::Json& d) { SectBuildApplyList(d); }));
}

void MenPaiZJ::SectBuildApplyList(const rt::Json& d) {
  // The mark for waiting applications goes out once a real list has arrived; another kind of reply
  // leaves it lit.
  if (d.is_array()) tip_mc_->visible = false;
  applies_->ceartApplyBox(d);
  // An answered application reloads the list and comes through here again. The test keeps the open
  // panel in place instead of sliding it in anew.
  if (!apply_mc_->visible) openPanel(*apply_mc_, applyY_, open_);
}

void MenPaiZJ::clickApplyAct(const rt::Json& key, int agree) {
  // The row is not removed locally. The whole list is fetched again after the answer, so the box
  // shows what the server now holds.
  HttpQQ::toRequest(HttpQQ::SectBuildApplyAct, open_.guard([this](const rt::Json&) { clickApplyList(); }),
                    {{"f_uidkBaby", rt::jstr(key)}, {"agree", n2s(agree)}});
}

void MenPaiZJ::clickMapAward() {
  openPanel(*map_award_mc_, awardY_, open_);
  HttpQQ::toRequest(HttpQQ::MapListSect, open_.guard([](const rt::Json&) {}));
}

void MenPaiZJ::clickAllSect() {
  MenPaiXZ::getInstance().show(*GameGlobals::top);
  close();
}

// ---------- the building page ----------

void MenPaiZJ::openPage(int frame) {
  // Clearing comes first, since this is also how an open page is redrawn after a reply: the old
  // handlers must be gone before the frame wires its own. The timer is then tied to the new page.
  // The frame must be 1 to 4, as it indexes the page codes.
  page_.clear();
  page_.own(timer_);
  pageFrame_ = frame;
  pageCode_ = kPageCodes[frame];
  page_mc_->gotoAndStop(frame);
  openPanel(*page_mc_, pageY_, page_);
  rt::child<rt::MovieClip>(page_mc_, "title_mc")->gotoAndStop(frame);
  ScreenKit::wireSilent(page_, obj(page_mc_, "close_mc"), [this] { closePage(); });
  page_.listen(*timer_, rt::Event::TIMER, [this](rt::Event&) { onTick(); });
  switch (frame) {
    case 1: return showHall();
    case 2: return showGuild();
    case 3: return showPractice();
    default: return showPavilion();
  }
}

void MenPaiZJ::closePage() {
  // show slides in any page still visible, so hiding it here is what makes the close last. The
  // empty page code leaves onTick nothing to do.
  page_mc_->visible = false;
  page_.clear();
  pageCode_.clear();
  pageFrame_ = 0;
}

// Shared by the three buildings that have levels. lvKey finds the building's level in build_lvs,
// and expKey names the column holding the contribution its next level needs, which is shown
// against what the sect has.
void MenPaiZJ::drawPageHeader(const char* title, const char* lvKey, const char* expKey) {
  const rt::Json& lv = rt::jget(rt::jget(sect(), "build_lvs"), lvKey);
  text(page_mc_, "title_name_txt").setText(std::string(title) + "[等级" + rt::jstr(lv) + "]");
  text(page_mc_, "need_exp_txt").setText("需要贡献:" + rt::jstr(sect(), "sect_exp") + "/" + rt::jstr(sectRow(lv), expKey));
  obj(page_mc_, "up_bt").visible = true;
  ScreenKit::wireSilent(page_, obj(page_mc_, "up_bt"), [this] { clickUpBuild(); });
}

void MenPaiZJ::clickUpBuild() {
  // Copied at the press, so the type sent and the page redrawn belong to the building that was
  // asked about.
  const int frame = pageFrame_;
  ask("升级建筑需要消耗对应的贡献，确定吗？", page_.guard([this, frame] {
        HttpQQ::toRequest(HttpQQ::SectBuildUpBuild, page_.guard([this, frame](const rt::Json& d) {
                            say("建筑升级成功");
                            // The reply's levels replace the whole set; without them the old
                            // levels stay. They must be stored before openPage and
                            // drawBuildLabels, which both read them from the sect.
                            const rt::Json& lvs = rt::jget(d, "build_lvs");
                            if (lvs.is_object()) sect()["build_lvs"] = lvs;
                            openPage(frame);
                            drawBuildLabels();
                          }),
                          {{"type", kBuildTypes[frame]}});
      }));
}

// ---------- members hall ----------

void MenPaiZJ::showHall() {
  // The hall has no level, so it sets its own title and empties the contribution line instead of
  // calling drawPageHeader.
  text(page_mc_, "title_name_txt").setText("聚义厅");
  text(page_mc_, "need_exp_txt").setText("");
  for (int k = 1; k <= 4; ++k) {
    clip(page_mc_, "sort_mc" + n2s(k)).gotoAndStop(1);
    ScreenKit::wireSilent(page_, obj(page_mc_, "sort_bt" + n2s(k)), [this, k] { clickSort(k); });
  }
  // The post key stands marked: its first press sorts ascending.
  marker_ = 2;
  clip(page_mc_, "sort_mc2").gotoAndStop(2);
  page_.on<GameEvent>(*people_, GameEvent::CLICK_THIS, [this](GameEvent& e) {
    openMember(e.data);
  });
  // Button n appoints to role n - 1, so the six buttons send roles 0 to 5.
  for (int n = 1; n <= kAppointButtons; ++n)
    ScreenKit::wireSilent(page_, obj(peop_info_mc_, "apply_bt" + n2s(n)), [this, n] { clickAppoint(n - 1); });
  ScreenKit::wireSilent(page_, obj(peop_info_mc_, "apply_out"), [this] { clickOut(); });
  ScreenKit::wireSilent(page_, obj(peop_info_mc_, "close_mc"), [this] { peop_info_mc_->visible = false; });
  loadMembers();
}

void MenPaiZJ::loadMembers() {
  HttpQQ::toRequest(HttpQQ::SectBuildMembers, page_.guard([this](const rt::Json& d) { SectBuildMembers(d); }));
}

void MenPaiZJ::SectBuildMembers(const rt::Json& d) {
  // The list is built first because the head count on the next line is taken from it. The own key
  // goes along with the rows.
  people_->ceartPeop(d, ownKey());
  text(page_mc_, "num_txt").setText("人数:" + n2s(static_cast<long long>(people_->list().size())) + "/" +
                                    rt::jstr(levelRow_, "max_num"));
}

void MenPaiZJ::clickSort(int key) {
  // Without a list the press is ignored and the markers stay, so they keep matching the order on
  // show.
  if (!people_->hasList()) return;
  if (key != marker_) {
    clip(page_mc_, "sort_mc" + n2s(marker_)).gotoAndStop(1);
    marker_ = key;
  }
  rt::MovieClip& m = clip(page_mc_, "sort_mc" + n2s(key));
  // Marker frame 1 means unsorted, 2 descending and 3 ascending. On a fresh hall key 2 stands at
  // frame 2, so pressing it goes to 3, ascending, and again to 2, descending. Pressing key 1
  // instead puts key 2 back to frame 1, and key 1, leaving frame 1, starts descending.
  const bool descending = m.currentFrame() != 2;
  m.gotoAndStop(descending ? 2 : 3);
  people_->sortByType(kSortKeys[key - 1], descending);
}

void MenPaiZJ::openMember(const rt::Json& member) {
  // Kept for the buttons of the card: appointing and expelling take their target from here.
  member_ = member;
  clip(peop_info_mc_, "head_mc").gotoAndStop(rt::jint(member, "sex") == 2 ? 2 : 1);
  text(peop_info_mc_, "name_txt").setText(rt::jstr(member, "nickname"));
  text(peop_info_mc_, "zw_txt").setText(SectPeopItem::roleName(rt::jget(member, "role_id")));
  openPanel(*peop_info_mc_, infoY_, page_);
}

void MenPaiZJ::clickAppoint(int role) {
  // Sent without a question. On success the card is hidden and the members are loaded again, so
  // the changed post comes from the server.
  HttpQQ::toRequest(HttpQQ::SectBuildAppoint, page_.guard([this](const rt::Json&) {
                      say("任免成功");
                      peop_info_mc_->visible = false;
                      loadMembers();
                    }),
                    {{"f_uidkBaby", rt::jstr(member_, "uidkBaby")}, {"role_id", n2s(role)}});
}

void MenPaiZJ::clickOut() {
  // Taken before the question is asked: another member's card could replace member_ while the
  // dialog waits, and the confirmed expulsion must still hit the member it was asked for.
  const std::string key = rt::jstr(member_, "uidkBaby");
  ask("踢出门派后，该成员24小时内不能加入门派，确定吗？", page_.guard([this, key] {
        HttpQQ::toRequest(HttpQQ::SectBuildTout, page_.guard([this](const rt::Json&) {
                            say("已踢出");
                            peop_info_mc_->visible = false;
                            loadMembers();
                          }),
                          {{"f_uidkBaby", key}});
      }));
}

// ---------- the countdown ----------

long long MenPaiZJ::leftOf(const rt::Json& record, double arrivedAt) const {
  // Milliseconds since arrival become whole seconds. A "d_time" of 600 that arrived 95.5 seconds
  // ago leaves 600 - 95 = 505; after 700 seconds the result is held at 0 rather than going
  // negative.
  const long long passed = static_cast<long long>((rt::Runtime::get().now() - arrivedAt) / 1000);
  const long long left = rt::jint(record, "d_time") - passed;
  return left > 0 ? left : 0;
}

void MenPaiZJ::onTick() {
  // The hall and the pavilion do not start the timer, so they have no branch here.
  if (pageCode_ == "SH") return tickGuild();
  if (pageCode_ == "LGF") return tickPractice();
}

// ---------- merchant guild ----------

void MenPaiZJ::showGuild() {
  drawPageHeader("商会", "sh", "up_exp_sh");
  const rt::Json& lv = rt::jget(rt::jget(sect(), "build_lvs"), "sh");
  // Terms "cost_low:high"; terms of any other shape show nothing.
  const std::vector<std::string> terms = rt::splitText(rt::jstr(sectRow(lv), "sh_money"), "_");
  // Terms of "500_800:1200", for example, split into the cost 500 and the pay 800 and 1200, shown
  // as "800-1200".
  const std::vector<std::string> pay = terms.size() == 2 ? rt::splitText(terms[1], ":") : std::vector<std::string>{};
  const bool sound = pay.size() == 2;
  auto* task = rt::child<rt::Sprite>(page_mc_, "task_mc");
  for (int n = 1; n <= kRuns; ++n) {
    text(task, "rw_txt_" + n2s(n)).setText(kRunNames[n - 1]);
    text(task, "coin_txt_" + n2s(n)).setText(sound ? terms[0] : "");
    text(task, "get_coin_txt_" + n2s(n)).setText(sound ? pay[0] + "-" + pay[1] : "");
    obj(task, "chen_" + n2s(n)).visible = false;
    ScreenKit::wireSilent(page_, obj(task, "task_bt" + n2s(n)), [this, n] { clickTask(n); });
  }
  // Each opening starts with no run chosen, matching the marks hidden above.
  run_ = 0;
  ScreenKit::wireSilent(page_, *sh_sg_bt_, [this] { clickInvest(); });
  auto* now = rt::child<rt::Sprite>(page_mc_, "now_task_mc");
  const rt::Json& coin = rt::jget(info_, "coin_data");
  // An object means a run is under way. tickGuild stores an empty array to end one, which lands in
  // this branch.
  if (!coin.is_object()) {
    sh_sg_bt_->gotoAndStop(1);
    time_txt_->setText("00:00:00");
    task->visible = true;
    now->visible = false;
    return;
  }
  sh_sg_bt_->gotoAndStop(2);
  // Worked out afresh from the arrival time, so a page closed and reopened during a run shows the
  // right remainder although no ticks were counted in between.
  left_ = leftOf(coin, coinAt_);
  time_txt_->setText(GameGlobals::returnTime(left_));
  task->visible = false;
  now->visible = true;
  const long long type = rt::jint(coin, "type");
  text(now, "task_name_txt").setText(type >= 1 && type <= kRuns ? kRunNames[type - 1] : "");
  timer_->reset();
  timer_->start();
}

void MenPaiZJ::clickTask(int run) {
  auto* task = rt::child<rt::Sprite>(page_mc_, "task_mc");
  if (run_ != 0) obj(task, "chen_" + n2s(run_)).visible = false;
  // Pressing the chosen run again clears the choice. With 2 chosen, pressing 3 hides mark 2 and
  // shows mark 3; pressing 3 once more returns run_ to 0.
  run_ = run_ == run ? 0 : run;
  if (run_ != 0) obj(task, "chen_" + n2s(run_)).visible = true;
}

void MenPaiZJ::clickInvest() {
  // A run under way starts nothing.
  if (sh_sg_bt_->currentFrame() != 1) return;
  HttpQQ::toRequest(HttpQQ::SectBuildInvest, page_.guard([this](const rt::Json& d) {
                      say("商会任务接受成功，铜钱已上交，完成任务后才会得到铜钱");
                      // The record and its arrival time go in together and before openPage,
                      // because showGuild reads both to start the countdown.
                      info_["coin_data"] = d;
                      coinAt_ = rt::Runtime::get().now();
                      openPage(2);
                    }),
                    {{"type", n2s(run_)}});
}

void MenPaiZJ::tickGuild() {
  // The tick that brings left_ to 0 still shows the zero time; the run is settled on the tick
  // after it.
  if (left_ > 0) {
    --left_;
    time_txt_->setText(GameGlobals::returnTime(left_));
    return;
  }
  timer_->stop();
  info_["coin_data"] = rt::Json::array();
  openPage(2);
  // The run's pay is the server's: the account is asked afresh.
  SignedIn::shell("MenPaiZJ::tickGuild").loadUserEvent2();
  // Set after openPage, which clears page_ and would take an earlier delay with it.
  page_.delay(1000, [] { SignedIn::shell("MenPaiZJ::tickGuild").loadUserEvent(); });
}

// ---------- practice room ----------

void MenPaiZJ::appendLog(const std::string& line) { show_txt_->appendText(line); }
void MenPaiZJ::scrollLog() { show_txt_->setScrollV(show_txt_->maxScrollV()); }

void MenPaiZJ::showPractice() {
  drawPageHeader("练功房", "lgf", "up_exp_lgf");
  ScreenKit::wireSilent(page_, *lgf_sg_bt_, [this] { clickPractice(); });
  const rt::Json& rec = rt::jget(info_, "skill_sit_data");
  // Tests the time as received, not what is left now. A practice that ran out since the reply
  // therefore takes the running branch with left_ at 0, and its first tick writes the result.
  if (rt::jint(rec, "d_time") <= 0) {
    // Frame 3 marks today's practice as done, frame 1 offers a new one; frame 2, set further down,
    // is a practice in progress.
    lgf_sg_bt_->gotoAndStop(rt::jint(rec, "now_day_end") == 1 ? 3 : 1);
    aimi_mc_->visible = false;
    const long long num = rt::jint(rec, "num");
    if (num == 0) {
      lgf_lv_txt_->setText("一境");
      show_txt_->setText("外练筋骨皮 内练一口气\n一张一弛 文武之道");
      return;
    }
    // With num 100 the text tells of the new realm, sit_lv. With num 37 it tells of a failure at
    // layer 37 of the realm the practice began in, pre_sit_lv.
    const std::string result = num == kBreakThrough
                                   ? "\n调息吐纳，运功突破小周天" + realm(rt::jget(rec, "sit_lv")) + "境"
                                   : "\n调息吐纳，运功突破小周天" + realm(rt::jget(rec, "pre_sit_lv")) + "境" + n2s(num) +
                                         "层失败，功亏一篑，将重头开始";
    show_txt_->setText(result + "\n获得修为" + rt::jstr(rec, "addWexp") + "，内力" + rt::jstr(rec, "addInner"));
    lgf_lv_txt_->setText(realm(rt::jget(rec, "sit_lv")) + "境");
    return;
  }
  aimi_mc_->visible = true;
  lgf_sg_bt_->gotoAndStop(2);
  left_ = leftOf(rec, sitAt_);
  startLv_ = rt::jget(rec, "pre_sit_lv");
  endLv_ = rt::jget(rec, "sit_lv");
  // Full length minus time left gives the time already practised, at one layer a minute. A
  // practice of 6000 seconds with 5750 left has run 250, so 250 / 60 = 4 layers are counted; a
  // negative result counts as none.
  const long long passed = rt::jint(rec, "etime") - rt::jint(rec, "stime") - left_;
  layers_ = passed > 0 ? passed / 60 : 0;
  show_txt_->setText("");
  newBreath_ = true;
  lgf_lv_txt_->setText(realm(startLv_) + "境");
  timer_->reset();
  timer_->start();
}

void MenPaiZJ::clickPractice() {
  HttpQQ::toRequest(HttpQQ::SectBuildPractice, page_.guard([this](const rt::Json& d) {
                      // showPractice reads this record and the time noted beside it, so both must
                      // be in place before the page is reopened.
                      info_["skill_sit_data"] = d;
                      sitAt_ = rt::Runtime::get().now();
                      say("开始练功，结束后您将收到飞鸽传书哦");
                      openPage(3);
                    }));
}

void MenPaiZJ::tickPractice() {
  if (left_ > 0) {
    --left_;
    // The log moves every second tick. The first move after a layer opens a new line, and later
    // ones add a dot to it.
    if (left_ % 2 == 0) {
      if (newBreath_) {
        newBreath_ = false;
        appendLog("\n调息吐纳中");
        scrollLog();
      } else {
        appendLog("·");
      }
    }
    // A full minute left completes a layer. At 60 left the dot is added first, then the layer
    // line, and newBreath_ makes the move at 58 open a new line. Zero also divides evenly, so the
    // last layer is counted before the closing tick.
    if (left_ % 60 == 0) {
      ++layers_;
      appendLog("\n调息吐纳，运功突破小周天" + realm(startLv_) + "境" + n2s(layers_) + "层");
      lgf_lv_txt_->setText(realm(startLv_) + "境");
      scrollLog();
      newBreath_ = true;
    }
    return;
  }
  timer_->stop();
  const rt::Json& rec = rt::jget(info_, "skill_sit_data");
  // Success reports the realm reached. Otherwise the failure line uses the layers counted during
  // the ticks.
  if (rt::jint(rec, "num") == kBreakThrough) {
    appendLog("\n调息吐纳，运功突破小周天" + realm(endLv_) + "境");
    lgf_lv_txt_->setText(realm(endLv_) + "境");
  } else {
    appendLog("\n调息吐纳，运功突破小周天" + realm(startLv_) + "境" + n2s(layers_) + "层失败，功亏一篑，将重头开始");
    lgf_lv_txt_->setText("一境");
  }
  appendLog("\n今日练功完成，获得 修为" + rt::jstr(rec, "addWexp") + "，内力" + rt::jstr(rec, "addInner") + "，请明日再来");
  scrollLog();
  aimi_mc_->visible = false;
  lgf_sg_bt_->gotoAndStop(3);
  // The reply redraws the header but not this page, so the finished log stays readable. It runs
  // under page_ because the headquarters may have been closed while the page went on counting.
  loadInfo(page_);
  SignedIn::shell("MenPaiZJ::tickPractice").loadUserEvent2();
  page_.delay(1000, [] { SignedIn::shell("MenPaiZJ::tickPractice").loadUserEvent(); });
}

// ---------- scripture pavilion ----------

void MenPaiZJ::showPavilion() {
  drawPageHeader("藏经阁", "cjg", "up_exp_cjg");
  auto* creat = rt::child<rt::Sprite>(page_mc_, "creat_mc");
  auto* study = rt::child<rt::Sprite>(page_mc_, "study_mc");
  for (int t = 1; t <= kSkillTypes; ++t) {
    rt::DisplayObject& b = obj(creat, "xuan_1_" + n2s(t));
    // The mark is itself the button, so it is made transparent instead of invisible: an invisible
    // object would not take the press that chooses it.
    b.alpha = 0;
    ScreenKit::wireSilent(page_, b, [this, t] { clickType(t); });
  }
  type_ = 0;
  ScreenKit::wireSilent(page_, obj(creat, "sg_bt"), [this] { clickCreate(); });
  ScreenKit::wireSilent(page_, obj(study, "sg_bt"), [this] { clickSkillUp(); });
  ScreenKit::wireSilent(page_, obj(study, "hua_bt"), [this] { clickRefine(); });
  const rt::Json& s = sect();
  // Type 0 means the sect has no skill of its own yet and shows the founding form; another type
  // shows the study panel.
  const long long type = rt::jint(s, "skill_type");
  creat->visible = type == 0;
  study->visible = type != 0;
  if (type == 0) return;
  clip(study, "type_mc").gotoAndStop(type >= 1 && type <= kSkillTypes ? static_cast<int>(type) : 1);
  text(study, "name_txt").setText(rt::jstr(s, "skill_name"));
  // The highest level that can be learnt depends on the pavilion's level, not on the sect's.
  const rt::Json& limit = rt::jget(sectRow(rt::jget(rt::jget(s, "build_lvs"), "cjg")), "skill_lv");
  // A limit that is no whole number of levels shows nothing.
  const double m = rt::jnum(limit);
  text(study, "max_lv_txt").setText(m == std::floor(m) ? skillLevel(static_cast<long long>(m)) : "");
  const rt::Json& skill = rt::jget(info_, "skill");
  auto* sg = rt::child<rt::MovieClip>(study, "sg_bt");
  // Without a record the skill is not learnt: the button stands on its learning frame and refining
  // is hidden, as there is nothing to turn back.
  if (!skill.is_object()) {
    text(study, "now_lv_txt").setText("暂未学习");
    text(study, "hurt_txt").setText("无");
    text(study, "next_hurt_txt").setText("无");
    sg->gotoAndStop(1);
    obj(study, "hua_bt").visible = false;
    return;
  }
  // skill_state is the realm and skill_lv the layer within it, while real_lv counts layers across
  // realms. Damage follows real_lv and the effect follows the realm.
  const long long state = rt::jint(skill, "skill_state"), real = rt::jint(skill, "real_lv");
  text(study, "now_lv_txt").setText(realm(rt::jget(skill, "skill_state")) + "镜" + numeral(rt::jint(skill, "skill_lv")) + "层");
  text(study, "hurt_txt").setText("伤害:" + n2s(WuGongMc::getShangHai(kSkillTier, real)) + "% " +
                                  WuGongMc::getEffect(type, kSkillTier, state));
  // The realm of the next level, rounded up as in skillLevel. From real level 9 the next is 10,
  // and 18 / 9 = 2, so the preview already shows the effect of the second realm.
  const long long nextRealm = (real + 1 + kLayers - 1) / kLayers;
  text(study, "next_hurt_txt").setText("伤害:" + n2s(WuGongMc::getShangHai(kSkillTier, real + 1)) + "% " +
                                       WuGongMc::getEffect(type, kSkillTier, nextRealm));
  sg->gotoAndStop(2);
  obj(study, "hua_bt").visible = true;
}

void MenPaiZJ::clickType(int type) {
  auto* creat = rt::child<rt::Sprite>(page_mc_, "creat_mc");
  if (type_ != 0) obj(creat, "xuan_1_" + n2s(type_)).alpha = 0;
  // The same toggle as for the guild's runs: pressing the chosen type again leaves none chosen,
  // which clickCreate refuses.
  type_ = type_ == type ? 0 : type;
  if (type_ != 0) obj(creat, "xuan_1_" + n2s(type_)).alpha = 1;
}

void MenPaiZJ::clickCreate() {
  // The name is cut to its limit before the length test, so a long name is shortened without a
  // message while one under two characters is refused. The type is checked after the name.
  const std::string name = rt::utf8::prefix(text(page_mc_, "creat_mc/skill_name").text(), kMaxSkillName);
  if (rt::utf8::length(name) < 2) return say("请输入正确的门派技能名称");
  if (type_ == 0) return say("请选择技能类型");
  HttpQQ::toRequest(HttpQQ::SectBuildSkillCreate, page_.guard([this](const rt::Json& d) {
                      say("创建绝学成功,您现在可以学习提升该绝学了");
                      // The reply is the whole sect record. Its skill type is what makes the
                      // reopened page show the study panel in place of the form.
                      if (d.is_object()) info_["sect"] = d;
                      openPage(4);
                    }),
                    {{"name", name}, {"type", n2s(type_)}});
}

void MenPaiZJ::clickSkillUp() {
  const rt::Json& skill = rt::jget(info_, "skill");
  const bool learnt = skill.is_object();
  // A skill not yet learnt is priced from layer 0 of realm 0. The cost serves the question alone
  // and is not sent with the request.
  const std::string cost = WuGongMc::getUpNum(kSkillTier, learnt ? rt::jint(skill, "skill_lv") : 0,
                                              learnt ? rt::jint(skill, "skill_state") : 0);
  ask("提升等级需要消耗修为" + cost + ",确定吗?", page_.guard([this] {
        HttpQQ::toRequest(HttpQQ::SectBuildSkillUp, page_.guard([this](const rt::Json& d) {
                            say("恭喜，提升成功");
                            // Only a skill record replaces the one learnt.
                            if (d.is_object()) info_["skill"] = d;
                            openPage(4);
                          }));
      }));
}

void MenPaiZJ::clickRefine() {
  ask("炼化门派绝学至一层，确定吗？", page_.guard([this] {
        HttpQQ::toRequest(HttpQQ::SectBuildSkillDown, page_.guard([this](const rt::Json& d) {
                            say("炼化成功，获得修为" + rt::jstr(d, "down_exp"));
                            // The record is rebuilt here, as the reply is read just for the
                            // cultivation returned. All three fields go to 1 together, since
                            // layer, realm and running level must describe the same point.
                            info_["skill"] = {{"skill_lv", 1}, {"skill_state", 1}, {"real_lv", 1}};
                            openPage(4);
                          }));
      }));
}
