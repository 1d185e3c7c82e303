/*
 * Draws the family home from one FamilyInit reply and sends each change the player makes as a
 * command whose reply redraws the part it concerns. Names, sexes and the master child come from
 * the signed-in record, while the reply brings the family's name, level, standing and fighting
 * order. Handlers and replies hang on `open_`, which is cleared on every opening and on closing,
 * so nothing is wired twice. The naming dialog's events have their own scope, because the dialog
 * can end while the home stays open.
 */
#include "sects/ShiJia.h"

#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/Screens.h"
#include "core/SignedIn.h"
#include "core/XiuGaiMingZi.h"
#include "gdata/LocalData.h"
#include "gdata/Purse.h"
#include "gevent/GameEvent.h"
#include "platform/Fields.h"
#include "sects/DongTianFuDi.h"
#include "sects/ShiJiaKuangShan.h"
#include "sects/ShiJiaLingDi.h"
#include "utils/GameGlobals.h"

namespace {

constexpr int kHelpPage = 17;
constexpr double kPlaceX[2] = {54, 245};  // where the first and the second fighter stand
constexpr double kMoveSeconds = 0.5;

// Gives a reference into the signed-in store, so a write through it changes the stored data
// itself.
rt::Json& storeData(const char* who) { return SignedIn::store(who).data; }

// The children are keyed "1" and "2" as text, while the figures in `baby_` count from 0; callers
// pass the child number, not the index.
const rt::Json& baby(int n) { return rt::jget(rt::jget(rt::jget(SignedIn::record(), "info"), "babysInfo"), std::to_string(n)); }

// Anything but 2 reads as child 1, so `3 - masterBaby()` is always the other child.
int masterBaby() { return rt::jint(rt::jget(SignedIn::record(), "info"), "masterBaby") == 2 ? 2 : 1; }

// The first value of a post's attribute text "key:value,key:value".
std::string firstValue(const std::string& attrs) { return rt::fieldText(rt::fieldText(attrs, ",", 0), ":", 1); }

}  // namespace

rt::Json ShiJia::manorObj = rt::Json::object();

ShiJia& ShiJia::getInstance() { return rt::instanceOf<ShiJia>(); }

ShiJia::ShiJia() {
  name = "ShiJia";
  mc_ = LoadSwf::Instance().getSwfElement("SJJM_MC");
  auto* root = mc_.get();
  ScreenKit::stretchTall(*rt::child<rt::DisplayObject>(root, "bg"));
  // The figures stay hidden until drawBabies has a record to fill them with.
  for (int i = 0; i < 2; ++i) {
    baby_[i] = rt::child<rt::Sprite>(root, "baby_" + std::to_string(i + 1));
    baby_[i]->visible = false;
  }
  select_mc_ = rt::child<rt::Sprite>(root, "select_mc");
  sj_name_txt_ = rt::child<rt::TextField>(root, "sj_name_txt");
  addChild(mc_);
}

void ShiJia::show(rt::DisplayObjectContainer& parent) {
  open_.clear();
  parent.addChild(ptr());
  select_mc_->visible = false;
  auto* root = mc_.get();
  auto wire = [this, root](const char* path, std::function<void()> handler) {
    ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(root, path), std::move(handler));
  };
  wire("switch_bt1", [this] { clickSwitch(); });
  wire("modify_bt", [this] { openNaming(false); });
  // The master's plate only folds the other child's plate in and out; the change itself is a click
  // on `select_mc`.
  wire("sz_mc", [this] { select_mc_->visible = !select_mc_->visible; });
  wire("select_mc", [this] { clickSelect(); });
  wire("jjc", [] { SignedIn::screens("ShiJia::jjc").open(ScreenId::FamilyArena); });
  wire("blessed", [] { DongTianFuDi::getInstance().show(*GameGlobals::top); });
  wire("kuang_bt", [] { ShiJiaKuangShan::getInstance().show(*GameGlobals::top); });
  wire("zl_rank_bt", [] { ShiJiaLingDi::getInstance().show(*GameGlobals::top); });
  ScreenKit::wireClick(open_, *rt::child<rt::Sprite>(root, "help_bt"),
                       [] { DianJiBangZhu::getInstance().show(*GameGlobals::top, kHelpPage); });
  wire("back_bt", [this] { close(); });
  HttpQQ::toRequest(HttpQQ::FamilyInit, open_.guard([this](const rt::Json& d) { FamilyInit(d); }));
}

void ShiJia::close() {
  // The family arena opens over the home: the first back closes it alone.
  Screens& screens = SignedIn::screens("ShiJia::close");
  if (screens.isOpen(ScreenId::FamilyArena)) {
    screens.close(ScreenId::FamilyArena);
    return;
  }
  // A naming left open goes with the home that asked for it.
  if (naming_.handleCount() > 0) XiuGaiMingZi::getInstance().clickClose();
  // Clears the scope whether or not the dialog has already done so through its CLOSE event.
  stopNaming();
  open_.clear();
  removeFromParent();
}

// ---------- the family ----------

void ShiJia::FamilyInit(const rt::Json& d) {
  // A reply that is no object leaves the screen as it was.
  if (!d.is_object()) return;
  const std::string family = rt::jstr(d, "familyName");
  // A family without a name is asked for one at once; the drawing below goes on meanwhile, and
  // BabyFamilyName sets the title later.
  if (family.empty()) openNaming(true);
  const rt::Json& manor = rt::jget(d, "manor");
  // A reply without a manor empties the standing, so that an earlier post does not linger;
  // drawStanding then shows the family as wandering.
  manorObj = manor.is_object() ? manor : rt::Json::object();
  drawStanding();
  sj_name_txt_->setText(family + "·世家");
  rt::child<rt::TextField>(mc_.get(), "sj_lv_txt")->setText(rt::jstr(d, "family_lv"));
  rt::child<rt::TextField>(mc_.get(), "sj_exp_txt")->setText(rt::jstr(d, "family_exp"));
  drawBabies();
  drawMaster();
  setOrder(rt::jstr(d, "pksort"));
}

void ShiJia::drawStanding() {
  auto text = [this](const char* n, const std::string& t) { rt::child<rt::TextField>(mc_.get(), n)->setText(t); };
  const std::string role = rt::jstr(manorObj, "role_name");
  if (role.empty()) {
    text("sj_power_txt", "暂无");
    text("sj_manor_txt", "流浪");
    text("sj_add_txt", "暂无");
  } else {
    const rt::Json& city = ShiJiaLingDi::cityRow(rt::jget(manorObj, "addr_id"));
    const long long rid = rt::jint(manorObj, "rid");
    // Post 1 and post 2 have their own attribute columns; any other `rid` reads the third.
    const char* field = rid == 1 ? "boss_add_attr" : rid == 2 ? "appoint_add_attr2" : "appoint_add_attr3";
    text("sj_power_txt", role);
    text("sj_manor_txt", rt::jstr(city, "name"));
    // Only the first pair of the attribute text is shown: "3:20,4:15" gives "全属性+20".
    text("sj_add_txt", "全属性+" + firstValue(rt::jstr(city, field)));
  }
  const std::string title = rt::jstr(manorObj, "title_name");
  text("sj_title_txt", title.empty() ? "暂无" : title);
}

void ShiJia::drawBabies() {
  for (int i = 0; i < 2; ++i) {
    const rt::Json& b = baby(i + 1);
    rt::Sprite* fig = baby_[i];
    fig->visible = true;
    rt::child<rt::TextField>(fig, "name_txt")->setText(rt::jstr(b, "nickname"));
    rt::child<rt::TextField>(fig, "lv_txt")->setText(rt::jstr(b, "lv"));
    rt::child<rt::MovieClip>(fig, "baby")->gotoAndStop(rt::jint(b, "sex") == 2 ? 2 : 1);
    const long long attr = rt::jint(rt::jget(b, "attr"), "main_attr");
    // An attribute outside 1 to 5, such as a missing one read as 0, falls back to frame 1.
    rt::child<rt::MovieClip>(fig, "attr_mc")->gotoAndStop(static_cast<int>(attr >= 1 && attr <= 5 ? attr : 1));
  }
}

// ---------- the master child ----------

void ShiJia::drawMaster() {
  const int master = masterBaby();
  rt::child<rt::TextField>(mc_.get(), "sz_mc/txt")->setText(rt::jstr(baby(master), "nickname"));
  rt::child<rt::TextField>(select_mc_, "txt")->setText(rt::jstr(baby(3 - master), "nickname"));
}

void ShiJia::clickSelect() {
  // Asks for the child who is not master now; the plates change only when BabySet has the answer.
  HttpQQ::toRequest(HttpQQ::BabySet, open_.guard([this](const rt::Json& d) { BabySet(d); }),
                    {{"type", 1}, {"babyid", 3 - masterBaby()}});
}

void ShiJia::BabySet(const rt::Json& d) {
  select_mc_->visible = false;
  rt::Json& info = storeData("ShiJia::BabySet")["info"];
  if (!info.is_object()) info = rt::Json::object();
  const rt::Json& master = rt::jget(d, "masterBaby");
  // A reply without `masterBaby` keeps the stored master, and drawMaster repeats the same names.
  if (!master.is_null()) info["masterBaby"] = master;
  drawMaster();
}

// ---------- the fighting order ----------

void ShiJia::setOrder(const std::string& pksort) {
  // Anything but the two known orders is read as the children's own order.
  pkSort_ = pksort == "2_1" ? std::vector<std::string>{"2", "1"} : std::vector<std::string>{"1", "2"};
  placeBabies(true);
}

void ShiJia::placeBabies(bool animate) {
  for (int i = 0; i < 2; ++i) {
    // Here `i` is the child, though `pkSort_` is indexed by place. That works because an order of
    // two is its own inverse: for "2","1" child 1 finds "2" and goes to 245, child 2 finds "1" and
    // goes to 54. It would not hold for three children.
    const double x = kPlaceX[pkSort_[static_cast<size_t>(i)] == "2" ? 1 : 0];
    if (animate) rt::tween(baby_[i]->ptr()).x(x).in(open_).over(kMoveSeconds);
    else baby_[i]->x = x;
  }
}

void ShiJia::clickSwitch() {
  // The held order is swapped before the reply, so a second quick click asks for the opposite of
  // the first: "2_1", then "1_2". The figures move only in PkSort, which takes the order the reply
  // names.
  const std::string reversed = pkSort_[1] + "_" + pkSort_[0];
  std::swap(pkSort_[0], pkSort_[1]);
  HttpQQ::toRequest(HttpQQ::PkSort, open_.guard([this](const rt::Json& d) { PkSort(d); }), {{"pksort", reversed}});
}

void ShiJia::PkSort(const rt::Json& d) { setOrder(rt::jstr(d, "pksort")); }

// ---------- the family name ----------

void ShiJia::openNaming(bool first) {
  XiuGaiMingZi& dialog = XiuGaiMingZi::getInstance();
  // Drops the handlers of an earlier naming, so that one new name is not sent twice.
  naming_.clear();
  dialog.show(*GameGlobals::top, 2, first);
  naming_.on<GameEvent>(dialog, GameEvent::MODIFY_NAME, [this](GameEvent& e) {
    // The reply is guarded by `open_`, not `naming_`: the dialog may close before the answer
    // comes, and the name must still be taken over.
    HttpQQ::toRequest(HttpQQ::BabyFamilyName, open_.guard([this](const rt::Json& d) { BabyFamilyName(d); }),
                      {{"name", rt::jstr(e.data)}});
  });
  // Once the dialog is closed the scope is empty, and close() sees from its handle count that
  // there is no dialog to shut.
  naming_.on<GameEvent>(dialog, GameEvent::CLOSE, [this](GameEvent&) { naming_.clear(); });
}

void ShiJia::stopNaming() { naming_.clear(); }

void ShiJia::BabyFamilyName(const rt::Json& d) {
  // The handlers go first, so the CLOSE raised by shutting the dialog does not come back here.
  stopNaming();
  XiuGaiMingZi::getInstance().clickClose();
  const std::string family = rt::jstr(d, "familyName");
  sj_name_txt_->setText(family + "·世家");
  rt::Json& store = storeData("ShiJia::BabyFamilyName");
  store["familyName"] = family;
  // The price is not known here, so the change is 0 and the reply's `coin` is handed on with it.
  SignedIn::purse("ShiJia::BabyFamilyName").book(Purse::Currency::Coin, 0, rt::jget(d, "coin"));
  // Saved last, after the new name and the coin have been taken over.
  SignedIn::store("ShiJia::BabyFamilyName").saveData();
}
