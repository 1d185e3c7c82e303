/*
 * Works from one cached SectInfo reply. show() wires the buttons for one opening and asks for that
 * reply, setMySect() paints the page from it, and a won duel or a changed seat asks for it again.
 * A duty, duel or departure runs from a confirm box to a request to a reply handler, with the
 * hall's own callbacks tied to open_, which show() and close() clear. Fights pass through
 * replay(), which tells the outcome only when the replay closes; the spar puts a countdown before
 * it. Between reloads, setPoint() keeps the cached contribution and the one on the page equal.
 */
#include "sects/MenPaiXT.h"

#include <functional>

#include "Item/PeopleBox.h"
#include "Item/PeopleItem.h"
#include "Item/SectApplyBox.h"
#include "Item/SectApplyItem.h"
#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "events/PiKi.h"
#include "gdata/MartialArts.h"
#include "gdata/SectMembership.h"
#include "gevent/GameEvent.h"
#include "platform/Fields.h"
#include "platform/Timer.h"
#include "platform/Utf8.h"
#include "sects/MenPaiXZ.h"
#include "utils/GameGlobals.h"
#include "utils/ReplyFields.h"

namespace {

using message_box::say;

constexpr int kHelpPage = 29;
// Ranks 0 to 6 form the ladder. Ranks 0 to 3 climb by an ordinary duel, 4 climbs through a chief
// seat, 5 through the master's seat, and 6 has nothing above it.
constexpr long long kTopRank = 6;
constexpr long long kChiefRank = 4;
constexpr long long kSecondRank = 5;
// Must match the buttons select_bt1 to select_bt5 in the artwork, which are looked up by number.
constexpr int kBeliefs = 5;
constexpr int kSparSeconds = 3;


// The second value of entry n of a base key of "a_b" entries joined by commas.
long long entryValue(const char* key, long long n) {
  // Both indexes count from 0: in a text such as "1_20,2_50", entry 1 is "2_50" and its value is
  // 50.
  return rt::fieldInt(rt::fieldText(GameGlobals::getKeyByConf("base", key), ",", n), "_", 1);
}
// What a child of rank t needs to challenge for the next rank.
long long need(long long t) { return entryValue("sect_title", t); }
// 0: a chief-seat duel; 1: the master duel.
long long cost(long long n) { return entryValue("sect_title_sub", n); }
// The spar's contribution: lost first, then won.
long long sparPoint(bool won) { return rt::fieldInt(GameGlobals::getKeyByConf("base", "sect_pk_point"), "_", won ? 1 : 0); }

// A figure text "xxxxx<name>,xxxx<sex>": the name past five characters, the sex past four.
std::string figureName(const std::string& figure) { return rt::utf8::dropFirst(rt::fieldText(figure, ",", 0), 5); }
// The cut text is wrapped in a Json so that jint reads it like a reply value. Only 2 gives 2;
// whatever else the text holds gives 1, so the result always fits a two-frame figure.
int figureSex(const std::string& figure) {
  return rt::jint(rt::Json(rt::utf8::dropFirst(rt::fieldText(figure, ",", 1), 4))) == 2 ? 2 : 1;
}
// The same rule for a person from a reply: the result is a frame number, and a person without a
// sex stands on frame 1.
int sexFrame(const rt::Json& person) { return rt::jint(person, "sex") == 2 ? 2 : 1; }

// The field holds the winner's uid, not a flag, so it is compared with the player's own.
bool won(const rt::Json& pk) { return rt::jstr(pk, "win") == HttpQQ::uid; }

}  // namespace

MenPaiXT& MenPaiXT::getInstance() { return rt::instanceOf<MenPaiXT>(); }

// The raw pointers taken here point into the artwork that mc_ owns, so they last as long as mc_
// does and must not be freed.
MenPaiXT::MenPaiXT() {
  name = "MenPaiXT";
  mc_ = LoadSwf::Instance().getSwfElement("MPXT_MC");
  auto* root = mc_.get();
  ScreenKit::stretchTall(*rt::child<rt::DisplayObject>(root, "bg"));
  tenMc_ = rt::child<rt::Sprite>(root, "tenMc");
  apply_mc_ = rt::child<rt::Sprite>(tenMc_, "apply_mc");
  sect_pk_mc_ = rt::child<rt::Sprite>(root, "sect_pk_mc");
  time_txt_ = rt::child<rt::TextField>(sect_pk_mc_, "time_txt");
  wuxue_ = rt::child<rt::Sprite>(root, "wuxue");
  wuxue_0_ = rt::child<rt::Sprite>(wuxue_, "wuxue_0");
  roleMc_ = rt::child<rt::Sprite>(root, "roleMc");
  // The resting heights are read before a slide can move a panel; every later slide ends at them.
  tenY_ = tenMc_->y;
  applyY_ = apply_mc_->y;
  pkY_ = sect_pk_mc_->y;
  roleY_ = roleMc_->y;
  // The visible flag is also the record of which panel is open: show(), setMySect() and
  // openPeople() read it.
  for (rt::Sprite* panel : {tenMc_, apply_mc_, wuxue_, sect_pk_mc_, roleMc_}) panel->visible = false;

  people_ = std::make_shared<PeopleBox>();
  rt::child<rt::Sprite>(tenMc_, "content")->addChild(people_);
  applies_ = std::make_shared<SectApplyBox>();
  rt::child<rt::Sprite>(apply_mc_, "mcc")->addChild(applies_);
  timer_ = rt::Timer::create(1000);
  // The price of the master duel comes from the configuration, so it is written once; setMySect()
  // only shows or hides it.
  rt::child<rt::TextField>(root, "boss_need_txt")->setText("消耗" + std::to_string(cost(1)) + "贡献");
  addChild(mc_);
}

// ---------- opening and closing ----------

void MenPaiXT::openPanel(rt::Sprite& panel, double restY) {
  // The flag outlives close(), which lets show() slide the same panel in again at the next
  // opening.
  panel.visible = true;
  ScreenKit::slideIn(open_, panel, restY);
}

// Starts from an empty scope, so that calling it twice does not leave two handlers on one button.
void MenPaiXT::show(rt::DisplayObjectContainer& parent) {
  open_.clear();
  open_.own(timer_);
  parent.addChild(ptr());
  ScreenKit::slideIn(open_, *this, 0);
  // Panels left open at the last close come back with the hall. The sect art panel is not in this
  // list because clickStudy() opens it without a slide.
  if (tenMc_->visible) ScreenKit::slideIn(open_, *tenMc_, tenY_);
  if (apply_mc_->visible) ScreenKit::slideIn(open_, *apply_mc_, applyY_);
  if (sect_pk_mc_->visible) ScreenKit::slideIn(open_, *sect_pk_mc_, pkY_);
  if (roleMc_->visible) ScreenKit::slideIn(open_, *roleMc_, roleY_);
  // Until the reply comes, the page and the rank and contribution checks still use the reply
  // cached before.
  loadSectInfo();

  auto* root = mc_.get();
  // The path runs down from the root with slashes, so a button inside a panel is wired like one on
  // the page.
  auto wire = [this, root](const char* path, std::function<void()> handler) {
    ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(root, path), std::move(handler));
  };
  wire("back_bt", [this] { close(); });
  wire("all_sect", [this] { clickAllSect(); });
  ScreenKit::wireClick(open_, *rt::child<rt::Sprite>(root, "help_bt"),
                       [] { DianJiBangZhu::getInstance().show(*GameGlobals::top, kHelpPage); });
  // The belief is read at the click, so one chosen since the last reload is already marked.
  ScreenKit::wireClick(open_, *rt::child<rt::Sprite>(root, "role_bt"),
                       [this] { showRoleMc(static_cast<int>(rt::jint(rt::jget(mySectData_, "self"), "role"))); });
  wire("si_bt", [this] { openPeople(1); });
  wire("shi_bt", [this] { openPeople(2); });
  wire("pk_bt", [this] { clickSpar(); });
  wire("jx_bt", [this] { clickGive(); });
  wire("award_bt", [this] { clickGreet(); });
  wire("study_bt", [this] { clickStudy(); });
  wire("pk_title_bt", [this] { clickPkTitle(); });
  wire("boss_pk_bt", [this] { clickBossPk(); });
  wire("boss_back_bt", [this] { clickBossBack(); });
  wire("out_sect_bt", [this] { clickOutSect(); });
  wire("del_bt", [this] { clickDel(); });
  wire("tenMc/close_mc", [this] { tenMc_->visible = false; });
  wire("tenMc/apply_mc/back", [this] { apply_mc_->visible = false; });
  wire("sect_pk_mc/close_mc", [this] { clickSparClose(); });
  wire("wuxue/close_mc", [this] { wuxue_->visible = false; });
  wire("wuxue/wuxue_0/study_bt", [this] { clickStudySkill(); });
  wire("roleMc/close_mc", [this] { roleMc_->visible = false; });
  // The number is captured by value: button i asks for belief i, and the same number goes to the
  // server.
  for (int i = 1; i <= kBeliefs; ++i) {
    ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(roleMc_, "select_bt" + std::to_string(i)),
                          [this, i] { clickRole(i); });
  }
  // The rows play their own click sound.
  open_.on<GameEvent>(*people_, GameEvent::CLICK_THIS,
                      [this](GameEvent& e) { clickSeat(e.data, static_cast<int>(rt::jint(e.dataI))); });
  // Here data is the applicant's key and dataI the answer, where 1 means agreed.
  open_.on<GameEvent>(*applies_, GameEvent::CLICK_THIS,
                      [this](GameEvent& e) { clickApplyAct(e.data, static_cast<int>(rt::jint(e.dataI))); });
  open_.listen(*timer_, rt::Event::TIMER, [this](rt::Event&) { onTick(); });
}

void MenPaiXT::close() {
  // A countdown cut short by the close ends there: its panel goes and no replay follows.
  if (timer_->running() || sparLocked_) {
    // The lock is tested beside the timer because the timer has already stopped while the replay
    // is on screen, yet the lock is still held then.
    timer_->stop();
    sparLocked_ = false;
    sect_pk_mc_->visible = false;
  }
  open_.clear();
  // The replay's listener lives in its own scope, so clearing open_ alone would leave it
  // registered on the replay.
  replay_.clear();
  removeFromParent();
}

// ---------- the hall ----------

long long MenPaiXT::rank() const { return rt::jint(rt::jget(mySectData_, "self"), "title"); }
// Reads the cache that setPoint() writes, so the checks before a duel use the figure the player
// sees.
long long MenPaiXT::point() const { return rt::jint(rt::jget(mySectData_, "self"), "point"); }

// The titles are a comma list indexed by rank, each with two leading characters to drop: at rank 3
// the fourth entry is taken, and "xxAbc" gives "Abc". A rank outside 0 to 6 has no entry and gives
// an empty name.
std::string MenPaiXT::titleName(long long t) const {
  if (t < 0 || t > kTopRank) return "";
  return rt::utf8::dropFirst(rt::fieldText(rt::jstr(mySect_, "title"), ",", t), 2);
}

void MenPaiXT::loadSectInfo() {
  // The sect id is read from the current child at each call, so a reload follows a membership
  // written in the meantime.
  HttpQQ::toRequest(HttpQQ::SectInfo, open_.guard([this](const rt::Json& d) { SectInfo(d); }),
                    {{"id", rt::jstr(SectMembership::currentBaby(), "sect_id")}});
}

// A reply that is no object leaves the cache and the page as they were. A good one replaces the
// whole cache, including what setPoint() and SectRole() wrote into it.
void MenPaiXT::SectInfo(const rt::Json& d) {
  if (!d.is_object()) return;
  mySectData_ = d;
  setMySect();
}

// Writes the cache and the text together. A missing "self" is created first, so a contribution can
// be stored even when no SectInfo reply has arrived.
void MenPaiXT::setPoint(long long p) {
  if (!mySectData_["self"].is_object()) mySectData_["self"] = rt::Json::object();
  mySectData_["self"]["point"] = p;
  rt::child<rt::TextField>(mc_.get(), "point_txt")->setText(std::to_string(p));
}

void MenPaiXT::setMySect() {
  auto* root = mc_.get();
  auto text = [root](const char* n, const std::string& t) { rt::child<rt::TextField>(root, n)->setText(t); };
  auto figure = [root](const char* n, int sex) { rt::child<rt::MovieClip>(root, n)->gotoAndStop(sex); };
  const rt::Json& self = rt::jget(mySectData_, "self");
  const rt::Json& sect = rt::jget(mySectData_, "sect");
  const rt::Json& limit = rt::jget(sect, "limit");
  // Role 0 means that no belief is chosen yet, so the choice opens by itself with no button
  // marked.
  if (rt::jint(self, "role") == 0) showRoleMc(0);
  // Must come before the titles are drawn: titleName() reads the list from mySect_. The sect art
  // and the spar panel use this entry later too.
  mySect_ = GameGlobals::getObjByConf("sect_list", "id", rt::jget(self, "id"));

  const std::string master = rt::jstr(mySect_, "master");
  text("name_txt1", figureName(master));
  figure("ren_1", figureSex(master));
  text("name_txt4", figureName(master));
  figure("ren_4", figureSex(master));
  // The holder of the master's seat is entry "1" of the list for rank 6; a seat held by the game
  // is marked as npc.
  const rt::Json& head = rt::jget(rt::jget(rt::jget(limit, "6"), "list"), "1");
  text("name_txt2", rt::jstr(head, "name") + (rt::jint(head, "is_npc") == 1 ? "(npc)" : ""));
  figure("ren_2", sexFrame(head));

  // A rank outside the ladder (a retired master) has no name and is offered what L6 is.
  const long long t = rank();
  // A rank of 7 gives ladder 6 while t stays 7: the title reads " [L7]" with no name, the next
  // title reads as none, the duel buttons go and the retirement button shows.
  const long long ladder = t < 0 || t > kTopRank ? kTopRank : t;
  text("title_txt", titleName(t) + " [L" + std::to_string(t) + "]");
  text("next_title_txt", ladder == kTopRank ? "无" : titleName(ladder + 1));
  if (ladder < kChiefRank) {
    // Below L4 the next opponent is a fixed figure of the sect's configuration, numbered by the
    // rank fought for: a child at L2 meets attr_3.
    const std::string guard = rt::jstr(mySect_, "attr_" + std::to_string(ladder + 1));
    text("name_txt3", figureName(guard));
    figure("ren_3", figureSex(guard));
  } else if (ladder == kChiefRank) {
    // Four holders stand for this step, so no single person is drawn and the figure rests on frame
    // 1.
    text("name_txt3", "四大首席");
    figure("ren_3", 1);
  } else if (ladder == kSecondRank) {
    text("name_txt3", "掌门");
    figure("ren_3", sexFrame(head));
  } else {
    text("name_txt3", "无");
    figure("ren_3", 1);
  }

  text("point_txt", rt::jstr(self, "point"));
  text("exp_txt", rt::jstr(sect, "exp"));
  text("rank_txt", rt::jstr(sect, "rank"));
  // Camps count from 1. A number outside the table leaves the brackets after the sect's name empty
  // instead of reading past the end.
  const long long camp = rt::jint(mySect_, "camp");
  const std::string campName =
      camp >= 1 && camp < static_cast<long long>(GameGlobals::camps.size()) ? GameGlobals::camps[static_cast<size_t>(camp)] : "";
  text("sect_name_txt", rt::jstr(mySect_, "name") + "(" + campName + ")");
  text("award_txt", GameGlobals::getAttrStr(rt::jget(mySectData_, "attr")));

  const bool top = ladder == kTopRank;
  for (const char* n : {"pk_title_bt", "boss_pk_bt", "boss_need_txt"}) rt::child<rt::DisplayObject>(root, n)->visible = !top;
  rt::child<rt::DisplayObject>(root, "boss_back_bt")->visible = top;
  if (tenMc_->visible) openPeople(2);
}

// ---------- the ladder ----------

void MenPaiXT::askDuel(const std::string& question, long long title, long long pos) {
  // The title is the rank fought for. The pos is 0 for an ordinary step, 1 for the master's seat
  // and the seat's number for a chief seat. Both are copied into the callback, which runs after
  // this call has returned.
  TiShi::getInstance().show(question, true, true, open_.guard([this, title, pos] { duel(title, pos); }));
}

// Sends the duel and hands its fight to replay(), so neither success nor failure is told before
// the player has watched it.
void MenPaiXT::duel(long long title, long long pos) {
  HttpQQ::toRequest(HttpQQ::SectPkTitler, open_.guard([this](const rt::Json& d) {
                      replay(rt::jget(d, "pk"), [this](bool win) {
                        if (!win) return say("很遗憾,挑战失败,晋升失败");
                        // This callback uses nothing of the hall, so it needs no guard and still
                        // works once the hall is closed.
                        TiShi::getInstance().show("恭喜,晋升成功", true, false,
                                                  [] { SignedIn::shell("MenPaiXT::duel").loadUserEvent(); });
                        // A promotion changes the rank, the opponent and the buttons together, so
                        // the hall is fetched again rather than patched.
                        loadSectInfo();
                        tenMc_->visible = false;
                      });
                    }),
                    {{"title", std::to_string(title)}, {"pos", std::to_string(pos)}});
}

void MenPaiXT::replay(const rt::Json& pk, std::function<void(bool won)> after) {
  // No fight, no outcome to tell: nothing took place.
  if (!replies::isFight(pk)) return;
  // Worked out now, because pk refers into the caller's data and the listener runs much later,
  // when that may be gone.
  const bool win = won(pk);
  PiKi& shown = PiKi::getInstance();
  shown.show(*GameGlobals::top, rt::Json{{"info", pk}});
  // Drops the listener of an earlier replay; otherwise one close would tell two outcomes.
  replay_.clear();
  replay_.listen(shown, GameEvent::CLOSE, open_.guard([this, win, after = std::move(after)](rt::Event&) {
    replay_.clear();
    after(win);
  }));
}

// A child at L2 needs need(2) contribution and fights for title 3. L4 is sent to the chief seats
// and L5 to the master's button, since those steps have their own prices. Ranks outside 0 to 5 do
// nothing.
void MenPaiXT::clickPkTitle() {
  const long long t = rank();
  if (t == kChiefRank) return openPeople(1);
  if (t == kSecondRank) return say("您已经是一人之下,万人之上了,请点击挑战掌门");
  if (t < 0 || t > kSecondRank) return;
  const long long n = need(t);
  if (point() < n) return say("贡献不足" + std::to_string(n));
  askDuel("挑战成功即可晋升,确定开始挑战吗？", t + 1, 0);
}

// The threshold need(5) and the price cost(1) are separate figures from two configuration keys:
// the first is checked here, the second is only shown in the question.
void MenPaiXT::clickBossPk() {
  if (rank() < kSecondRank) return say("请您先晋升至L5");
  const long long n = need(kSecondRank);
  if (point() < n) return say("贡献不足" + std::to_string(n));
  askDuel("挑战需消耗" + std::to_string(cost(1)) + "贡献,确定开始挑战吗？", kTopRank, 1);
}

// ---------- the seats ----------

void MenPaiXT::openPeople(int form) {
  seatForm_ = form;
  const rt::Json& limit = rt::jget(rt::jget(mySectData_, "sect"), "limit");
  auto* show_txt = rt::child<rt::TextField>(tenMc_, "show_txt");
  auto* title_mc = rt::child<rt::MovieClip>(tenMc_, "title_mc");
  // Form 1 draws the chief seats with the price of a duel for one. The other form draws the ten
  // appointed masters, for which the viewer's rank is passed along.
  if (form == 1) {
    show_txt->setText("挑战人物成功，即可占领该位置");
    title_mc->gotoAndStop(1);
    const rt::Json& chiefs = rt::jget(limit, "5");
    people_->ceartBox5(rt::jstr(chiefs, "name"), rt::jget(chiefs, "list"), cost(0));
  } else {
    show_txt->setText("由掌门指定的十大高手");
    title_mc->gotoAndStop(2);
    people_->ceartBox10(rank(), rt::jget(rt::jget(limit, "10"), "list"));
  }
  // A redraw of a panel already open must not slide it in again.
  if (!tenMc_->visible) openPanel(*tenMc_, tenY_);
}

// The frame tells which state the row's button was in, and so what the click means.
void MenPaiXT::clickSeat(const rt::Json& holder, int frame) {
  switch (frame) {
    case PeopleItem::kChallenge: {
      if (rank() < kChiefRank) return say("请您先晋升至L4");
      const long long n = need(kChiefRank);
      if (point() < n) return say("贡献不足" + std::to_string(n));
      // In a seat's data "point" is the number of the seat, not a contribution; the server gets it
      // as pos.
      return askDuel("挑战需消耗" + std::to_string(cost(0)) + "贡献,确定开始挑战吗？", kSecondRank,
                     rt::jint(holder, "point"));
    }
    case PeopleItem::kAppoint: return openApplyList();
    case PeopleItem::kDismiss: {
      // The seat and the key are copied out, because the holder belongs to the click event and the
      // answer to the box comes later.
      const long long seat = rt::jint(holder, "point");
      const std::string key = rt::jstr(holder, "uidkBaby");
      TiShi::getInstance().show("解除职位后，这个位置将被置空，确定吗？", true, true, open_.guard([this, seat, key] {
        // The row is emptied at once, before the server has answered; the reload after the reply
        // then draws the seats as the server holds them.
        people_->delPeople(seat);
        HttpQQ::toRequest(HttpQQ::SectTout, open_.guard([this](const rt::Json&) {
                            say("解除职务成功");
                            loadSectInfo();
                          }),
                          {{"f_uidkBaby", key}});
      }));
      return;
    }
    case PeopleItem::kApply:
      // Exactly L4 may apply: higher ranks are refused as well as lower ones.
      if (rank() != kChiefRank) return say("需要L4才能申请该职位哦");
      HttpQQ::toRequest(HttpQQ::SectApplyRole,
                        open_.guard([](const rt::Json&) { say("您已申请，请等待掌门通过"); }));
      return;
    default: return;
  }
}

// The panel opens before the list arrives, so it shows its former rows until the reply fills it.
void MenPaiXT::openApplyList() {
  openPanel(*apply_mc_, applyY_);
  HttpQQ::toRequest(HttpQQ::SectApplyList, open_.guard([this](const rt::Json& d) { SectApplyList(d); }));
}

void MenPaiXT::SectApplyList(const rt::Json& d) { applies_->ceartApplyBox(d); }

void MenPaiXT::clickApplyAct(const rt::Json& key, int agree) {
  HttpQQ::toRequest(HttpQQ::SectApplyAct, open_.guard([this, agree](const rt::Json&) {
                      if (agree == 1) {
                        say("指派成功");
                        // Only an agreement changes a seat, so only then is the hall reloaded. The
                        // list of applicants is fetched again after either answer.
                        loadSectInfo();
                      }
                      HttpQQ::toRequest(HttpQQ::SectApplyList,
                                        open_.guard([this](const rt::Json& d) { SectApplyList(d); }));
                    }),
                    {{"f_uidkBaby", rt::jstr(key)}, {"agree", std::to_string(agree)}});
}

// ---------- the daily duties ----------

void MenPaiXT::clickSpar() {
  // The configured text holds the loss first: "3_8" promises 8 for a win and 3 for a defeat.
  const long long win = sparPoint(true), loss = sparPoint(false);
  TiShi::getInstance().show("与他派切蹉武艺,每日一次\n胜利可获得" + std::to_string(win) + "点贡献\n失败可获得" +
                                std::to_string(loss) + "点贡献,确定开始匹配对手吗？",
                            true, true, open_.guard([this] {
                              const rt::Json& player = rt::jget(SignedIn::record(), "playerInfo");
                              auto* p = sect_pk_mc_;
                              rt::child<rt::MovieClip>(p, "my_ren")->gotoAndStop(sexFrame(player));
                              rt::child<rt::TextField>(p, "my_name_txt")->setText(rt::jstr(player, "nickname"));
                              rt::child<rt::TextField>(p, "my_sect_txt")->setText(rt::jstr(mySect_, "name"));
                              // The opponent's side is cleared before the request, so the last
                              // spar's opponent does not stand there while a new one is sought.
                              rt::child<rt::MovieClip>(p, "enemy_ren")->gotoAndStop(1);
                              rt::child<rt::TextField>(p, "enemy_name_txt")->setText("");
                              rt::child<rt::TextField>(p, "enemy_sect_txt")->setText("");
                              time_txt_->visible = false;
                              // Unlocked until a fight is known: if the reply brings none, the
                              // player can still close the panel.
                              sparLocked_ = false;
                              openPanel(*p, pkY_);
                              HttpQQ::toRequest(HttpQQ::SectPk, open_.guard([this](const rt::Json& d) { SectPk(d); }));
                            }));
}

// The contribution is taken first, so it is kept even when the reply holds no fight and the rest
// is skipped.
void MenPaiXT::SectPk(const rt::Json& d) {
  // A reply without the new contribution keeps the one shown.
  if (replies::carriesNumber(rt::jget(d, "self"), "point")) setPoint(rt::jint(rt::jget(d, "self"), "point"));
  // Kept as a copy in a member, because the countdown ends long after the reply is gone.
  pk_ = rt::jget(d, "pk");
  if (!replies::isFight(pk_)) return;
  const rt::Json& enemy = rt::jget(pk_, "user2");
  auto* p = sect_pk_mc_;
  rt::child<rt::TextField>(p, "enemy_name_txt")->setText(rt::jstr(enemy, "name"));
  // The opponent's sect comes as an id beside the fight, so its name is looked up in the
  // configuration.
  rt::child<rt::TextField>(p, "enemy_sect_txt")
      ->setText(rt::jstr(GameGlobals::getObjByConf("sect_list", "id", rt::jget(d, "sect_id")), "name"));
  rt::child<rt::MovieClip>(p, "enemy_ren")->gotoAndStop(sexFrame(enemy));
  // From here until the replay closes, the panel's close button does nothing.
  sparLocked_ = true;
  count_ = kSparSeconds;
  time_txt_->visible = true;
  time_txt_->setText(std::to_string(count_) + "秒后开始战斗");
  // Reset before the start, so each spar counts from a fresh timer.
  timer_->reset();
  timer_->start();
}

// With a count of 3 the text starts at 3, the ticks show 2, 1 and 0, and the third tick starts the
// replay.
void MenPaiXT::onTick() {
  --count_;
  time_txt_->setText(std::to_string(count_) + "秒后开始战斗");
  if (count_ > 0) return;
  // Stopped before the replay, or the count would run below zero and each further tick would start
  // the replay again.
  timer_->stop();
  replay(pk_, [this](bool win) {
    sect_pk_mc_->visible = false;
    sparLocked_ = false;
    // Only tells the gain. SectPk() has already stored the new contribution, so adding it here
    // would count it twice.
    if (win) return say("恭喜,挑战成功,获得" + std::to_string(sparPoint(true)) + "点贡献");
    say("很遗憾,挑战失败,获得" + std::to_string(sparPoint(false)) + "点贡献");
  });
}

void MenPaiXT::clickSparClose() {
  if (sparLocked_) return;
  sect_pk_mc_->visible = false;
}

void MenPaiXT::clickGive() {
  TiShi::getInstance().show("每天只能捐献三次,每次捐献5000铜钱,确定要捐献吗？", true, true, open_.guard([this] {
    HttpQQ::toRequest(HttpQQ::SectGive, open_.guard([this](const rt::Json& d) { SectGive(d); }));
  }));
}

void MenPaiXT::SectGive(const rt::Json& d) {
  // A reply without the new total keeps the contribution shown and tells no gain it cannot know.
  if (!replies::carriesNumber(d, "point")) return say("捐献成功，获得奖励");
  const long long total = rt::jint(d, "point");
  // The reply carries a total, so the gain is the difference: 120 shown and 150 received give 30.
  // It must be worked out before setPoint(), after which the difference would be 0.
  say("捐献成功，获得奖励\n贡献+" + std::to_string(total - point()));
  setPoint(total);
}

void MenPaiXT::clickGreet() {
  TiShi::getInstance().show("每天只能请安一次，确定吗？", true, true, open_.guard([this] {
    HttpQQ::toRequest(HttpQQ::SectGreet, open_.guard([this](const rt::Json& d) { SectGreet(d); }));
  }));
}

void MenPaiXT::SectGreet(const rt::Json& d) {
  std::string lines = "请安成功，获得奖励";
  // This reply lists single awards and no total, so the contribution entries are summed and added
  // to the cached figure.
  long long gained = 0;
  // Each known kind adds one line to the message; an unknown kind is passed over without one.
  for (const rt::Json& a : rt::jarr(d)) {
    const std::string kind = rt::jstr(a, "award");
    const std::string num = rt::jstr(a, "num");
    if (kind == "sect_point") {
      lines += "\n贡献+" + num;
      gained += rt::jint(a, "num");
    } else if (kind == "wexp") {
      lines += "\n修为+" + num;
    } else if (kind == "inner") {
      lines += "\n内力+" + num;
    } else if (kind == "coin") {
      lines += "\n铜钱+" + num;
    }
  }
  say(lines);
  setPoint(point() + gained);
  SignedIn::shell("MenPaiXT::SectGreet").loadUserEvent(true);
}

// ---------- the sect art and the belief ----------

void MenPaiXT::clickStudy() {
  const rt::Json& skill = rt::jget(mySect_, "skill_id");
  wuxue_->visible = true;
  const bool have = SignedIn::martialArts("MenPaiXT::clickStudy").isHave(rt::jint(skill), 2);
  // Exactly one of the two shows: the button to learn the art, or the note that it is already
  // learnt.
  rt::child<rt::DisplayObject>(wuxue_0_, "study_bt")->visible = !have;
  rt::child<rt::DisplayObject>(wuxue_0_, "yes_txt")->visible = have;
  const rt::Json& art = GameGlobals::getWuGongInfo(skill);
  rt::child<rt::TextField>(wuxue_0_, "name_txt")->setText(rt::jstr(art, "name"));
  rt::child<rt::TextField>(wuxue_0_, "lv_txt")->setText(GameGlobals::returnDX(rt::jget(art, "lv")) + "阶");
  rt::child<rt::TextField>(wuxue_0_, "intr_txt")->setText(rt::jstr(art, "desc"));
  auto* type = rt::child<rt::MovieClip>(wuxue_0_, "type_mc");
  const long long frame = rt::jint(art, "type");
  // Frames count from 1. A type without a frame hides the icon, so a wrong one is never shown.
  type->visible = frame >= 1 && frame <= type->totalFrames();
  if (type->visible) type->gotoAndStop(static_cast<int>(frame));
}

void MenPaiXT::clickStudySkill() {
  // Fixed before the request, so the art recorded on success is the one asked for even if the hall
  // is reloaded in between.
  const long long skill = rt::jint(mySect_, "skill_id");
  HttpQQ::toRequest(HttpQQ::SectStudySkill, open_.guard([this, skill](const rt::Json&) {
                      say("恭喜,已领悟门派武功,提升门派武学请至密室找无名老人");
                      wuxue_->visible = false;
                      SignedIn::martialArts("MenPaiXT::clickStudySkill").changeItem(skill);
                    }),
                    {{"skill_id", std::to_string(skill)}});
}

// Frame 2 marks the chosen belief. A number outside 1 to 5, such as the 0 of a child without one,
// leaves all five unmarked.
void MenPaiXT::showRoleMc(int marked) {
  for (int i = 1; i <= kBeliefs; ++i)
    rt::child<rt::MovieClip>(roleMc_, "select_bt" + std::to_string(i))->gotoAndStop(i == marked ? 2 : 1);
  if (!roleMc_->visible) openPanel(*roleMc_, roleY_);
}

void MenPaiXT::clickRole(int role) {
  TiShi::getInstance().show("一经选择，只有在门派职位晋级后才能更换哦，确定吗？", true, true, open_.guard([this, role] {
    HttpQQ::toRequest(HttpQQ::SectRole, open_.guard([this](const rt::Json& d) { SectRole(d); }),
                      {{"role", std::to_string(role)}});
  }));
}

void MenPaiXT::SectRole(const rt::Json& d) {
  if (!mySectData_["self"].is_object()) mySectData_["self"] = rt::Json::object();
  // Takes the belief the server confirmed, not the one clicked, and patches the cache so that the
  // next opening of the panel marks it without a reload.
  mySectData_["self"]["role"] = rt::jint(d, "role");
  say("您成功选择了您的信念!");
  roleMc_->visible = false;
}

// ---------- leaving the ladder ----------

void MenPaiXT::clickBossBack() {
  TiShi::getInstance().show("隐退后您将成为本门太上，如闲云野鹤，不再参于门派争斗，您确定要隐退吗", true, true,
                            open_.guard([this] {
                              HttpQQ::toRequest(HttpQQ::SectBossBack, open_.guard([this](const rt::Json&) {
                                                  say("您已成功隐退,成为太上");
                                                  // The reply itself is not read; the reload brings
                                                  // the new rank, and the buttons follow from that.
                                                  loadSectInfo();
                                                }));
                            }));
}

void MenPaiXT::clickOutSect() {
  if (rank() < kChiefRank) return say("L4及以上职位才能挑战出师哦");
  TiShi::getInstance().show("挑战出师后，您将离开当前门派，门派技能予以保留，确定吗？", true, true, open_.guard([this] {
    HttpQQ::toRequest(HttpQQ::SectPkMaster, open_.guard([this](const rt::Json& d) {
      // Copied by value, because the awards are read only after the replay, when the reply no
      // longer exists.
      const rt::Json awards = rt::jget(d, "award");
      replay(rt::jget(d, "pk"), [this, awards](bool win) {
        // A defeat leaves the hall open and unchanged; only a win goes on to the awards and the
        // close.
        if (!win) return say("很遗憾,出师失败");
        std::string txt = "恭喜,出师成功！您得到了以下奖励";
        for (const rt::Json& a : rt::jarr(awards)) txt += "\n" + GameGlobals::getAwardStr(a);
        TiShi::getInstance().show(txt, true, false, [] { SignedIn::shell("MenPaiXT::SectPkMaster").loadUserEvent(); });
        close();
        SignedIn::shell("MenPaiXT::SectPkMaster").loadUserEvent();
      });
    }));
  }));
}

void MenPaiXT::clickDel() {
  TiShi::getInstance().show("继续操作您将会退出该门派，确定吗？", true, true, open_.guard([this] {
    // The second box opens only from the first one's yes, so leaving takes two confirmations
    // before a request is sent.
    TiShi::getInstance().show("叛逃，您的门派贡献清零\n技能遗忘，返回80%修为\n24小时内无法加入门派\n确认叛逃吗？", true, true,
                              open_.guard([this] {
                                HttpQQ::toRequest(HttpQQ::SectOut, open_.guard([this](const rt::Json&) {
                                                    say("退出门派成功，你可以选择加入其他门派了");
                                                    // The membership is set to none before the user data
                                                    // is loaded again, so other screens do not go on
                                                    // with the old sect meanwhile.
                                                    SectMembership::setSectId("MenPaiXT::SectOut", 0);
                                                    close();
                                                    SignedIn::shell("MenPaiXT::SectOut").loadUserInfo();
                                                  }));
                              }));
  }));
}

void MenPaiXT::clickAllSect() {
  MenPaiXZ::getInstance().show(*GameGlobals::top);
  close();
}
