/*
 * Shows the sects a child can join or apply to, and leads a founder from a card of requirements to
 * a form for name and camp. Both lists share one panel: a reply puts its own list in, and
 * openJoinGuild() then slides the panel in and sets whether joining is offered. The id clicked is
 * kept in join_id_ until the warning is answered and the reply is in. Joining an existing sect
 * ends in MenPaiXT, founding one in MenPaiZJ.
 */
#include "sects/MenPaiXZ.h"

#include "Item/SectBox.h"
#include "Item/SectItem.h"
#include "Item/SectMyItem.h"
#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "gdata/Bag.h"
#include "gdata/SectMembership.h"
#include "gevent/GameEvent.h"
#include "inventory/HuoDeWuPing.h"
#include "platform/Fields.h"
#include "platform/Utf8.h"
#include "sects/MenPaiXT.h"
#include "sects/MenPaiZJ.h"
#include "utils/GameGlobals.h"

namespace {

using message_box::say;

// The founding checks stand fixed whatever `sect_build_create` shows on the card.
constexpr long long kFoundLevel = 20;
// The category and item id under which clickCreateYes() looks for the founder's token in the bag.
constexpr int kPropsCategory = 5;
constexpr long long kFoundToken = 5023;
// The same sum as the 100万 of the refusal; a double because the coins are read with jnum.
constexpr double kFoundCoin = 1000000;
constexpr int kHelpSystem = 29;
constexpr int kHelpBuild = 28;
// Counted in characters, not bytes: two Chinese characters are enough, though they take six bytes
// in UTF-8.
constexpr size_t kNameMin = 2;

const char* const kCampWarning = "注意,家族只能选择同一个阵营,加入门派后你的阵营就随之而改变，确定吗？";
const char* const kJoined = "恭喜，加入门派成功，获得首次加入门派奖励，请记得去背包内使用并学习哦，获得心法：";


// Looked up anew at each call, so the founding checks see the present level and coins.
const rt::Json& playerInfo() { return rt::jget(SignedIn::record(), "playerInfo"); }

}  // namespace

MenPaiXZ& MenPaiXZ::getInstance() { return rt::instanceOf<MenPaiXZ>(); }

MenPaiXZ::MenPaiXZ() {
  name = "MenPaiXZ";
  mc_ = LoadSwf::Instance().getSwfElement("MPSZ_MC");
  auto* root = mc_.get();
  joinGuild_ = rt::child<rt::Sprite>(root, "joinGuild");
  content_ = rt::child<rt::Sprite>(joinGuild_, "content");
  txt_ = rt::child<rt::TextField>(joinGuild_, "txt");
  baby_txt1_ = rt::child<rt::TextField>(joinGuild_, "baby_txt1");
  baby_txt2_ = rt::child<rt::TextField>(joinGuild_, "baby_txt2");
  creat_sect_mc_ = rt::child<rt::Sprite>(root, "creat_sect_mc");
  lv_txt_ = rt::child<rt::TextField>(creat_sect_mc_, "lv_txt");
  coin_txt_ = rt::child<rt::TextField>(creat_sect_mc_, "coin_txt");
  creat_sect_start_mc_ = rt::child<rt::Sprite>(root, "creat_sect_start_mc");
  sect_name_ = rt::child<rt::TextField>(creat_sect_start_mc_, "sect_name");
  // Slots 1 to 3 carry the camp's own number, and 0 is left free to mean that no camp is chosen.
  for (int i = 1; i <= 3; ++i) xuan_[i] = rt::child<rt::DisplayObject>(creat_sect_start_mc_, "xuan_2_" + std::to_string(i));
  joinY_ = joinGuild_->y;
  createY_ = creat_sect_mc_->y;
  startY_ = creat_sect_start_mc_->y;
  joinGuild_->visible = false;
  creat_sect_mc_->visible = false;
  creat_sect_start_mc_->visible = false;

  sects_ = std::make_shared<SectBox>();
  // These rows come from the configuration and are built once; a SectList reply only fills in
  // their figures. The other list is rebuilt from each of its replies.
  sects_->ceartMapBox(rt::jarr(GameGlobals::config, "sect_list"));
  mySects_ = std::make_shared<SectMyBox>();
  addChild(mc_);
}

// ---------- opening and closing ----------

void MenPaiXZ::show(rt::DisplayObjectContainer& parent) {
  open_.clear();
  parent.addChild(ptr());
  ScreenKit::slideIn(open_, *this, 0);
  // A panel left open at the last close is still marked visible and slides in with the page.
  if (joinGuild_->visible) ScreenKit::slideIn(open_, *joinGuild_, joinY_);
  if (creat_sect_mc_->visible) ScreenKit::slideIn(open_, *creat_sect_mc_, createY_);
  if (creat_sect_start_mc_->visible) ScreenKit::slideIn(open_, *creat_sect_start_mc_, startY_);

  auto* root = mc_.get();
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(root, "close_mc"), [this] { close(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(root, "close_bt"), [this] { close(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(root, "sect_bt1"), [this] { clickSystem(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(root, "sect_bt2"), [this] { clickBuild(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(root, "sect_bt3"), [this] { clickCreate(); });
  ScreenKit::wireClick(open_, *rt::child<rt::Sprite>(joinGuild_, "help_bt"), [this] { clickHelp(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(joinGuild_, "close_mc"), [this] { joinGuild_->visible = false; });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(creat_sect_mc_, "creat_no"),
                        [this] { creat_sect_mc_->visible = false; });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(creat_sect_mc_, "creat_yes"), [this] { clickCreateYes(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(creat_sect_start_mc_, "creat_no"), [this] { clickCreateNo(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(creat_sect_start_mc_, "creat_bt"),
                        [this] { clickCreateStart(); });
  for (int i = 1; i <= 3; ++i) ScreenKit::wireSilent(open_, *xuan_[i], [this, i] { clickCamp(i); });
  // The rows play their own click sound.
  open_.on<GameEvent>(*sects_, GameEvent::CLICK_THIS, [this](GameEvent& e) { clickJoin(e.data); });
  // These rows send the bare id, while the rows of the other list send an object that holds it.
  open_.on<GameEvent>(*mySects_, GameEvent::CLICK_THIS, [this](GameEvent& e) { clickApply(e.data); });
}

// Clears the scope but leaves the panels' visible flags alone, which is how the next show() knows
// what was open.
void MenPaiXZ::close() {
  open_.clear();
  removeFromParent();
}

void MenPaiXZ::slidePanel(rt::Sprite& panel, double restY) {
  panel.visible = true;
  ScreenKit::slideIn(open_, panel, restY);
}

// ---------- the lists ----------

void MenPaiXZ::clickSystem() {
  // Only asks; the panel stays as it is until the reply comes, so a request without one opens
  // nothing.
  HttpQQ::toRequest(HttpQQ::SectList, open_.guard([this](const rt::Json& d) { SectList(d); }));
}

void MenPaiXZ::SectList(const rt::Json& d) {
  showList(sects_);
  sects_->setInfo(rt::jarr(d, "list"));
  openJoinGuild("system");
}

void MenPaiXZ::clickBuild() {
  HttpQQ::toRequest(HttpQQ::SectBuildList, open_.guard([this](const rt::Json& d) { SectBuildList(d); }));
}

void MenPaiXZ::SectBuildList(const rt::Json& d) {
  // The list is put in and filled before openJoinGuild(), which works on the list it finds there.
  showList(mySects_);
  mySects_->ceartMapBox(rt::jarr(d));
  openJoinGuild("build");
}

void MenPaiXZ::showList(rt::DisplayObjectPtr list) {
  // Taking a list out does not destroy it, because sects_ and mySects_ hold their own references.
  content_->removeChildren();
  content_->addChild(std::move(list));
}

void MenPaiXZ::openJoinGuild(const std::string& mode) {
  join_type_ = mode;
  slidePanel(*joinGuild_, joinY_);
  // Joining is offered only to a child without a sect. For others the same panel serves as a
  // ranking, under another heading.
  const bool none = SectMembership::current() == SectMembership::State::None;
  txt_->setText(none ? "请选择门派" : "门派排行榜");
  if (mode == "system") {
    sects_->setNoJoin(none);
  } else {
    mySects_->setNoJoin(none);
  }
  const rt::Json& babys = rt::jget(rt::jget(SignedIn::record(), "info"), "babysInfo");
  const rt::Json& first = rt::jget(babys, "1");
  baby_txt1_->setText("大娃: " + rt::jstr(first, "nickname") + SectMembership::sectLine(first));
  // The children are keyed "1" and "2". Without a second one its line is not written and keeps the
  // text it had.
  if (rt::jobj(babys).contains("2")) {
    const rt::Json& second = rt::jget(babys, "2");
    baby_txt2_->setText("二娃: " + rt::jstr(second, "nickname") + SectMembership::sectLine(second));
  }
}

void MenPaiXZ::clickHelp() {
  // The page follows the list opened last, since both share one help button.
  DianJiBangZhu::getInstance().show(*GameGlobals::top, join_type_ == "system" ? kHelpSystem : kHelpBuild);
}

// ---------- joining and applying ----------

void MenPaiXZ::clickJoin(const rt::Json& row) {
  // Kept in a member because the box is answered after the click event is over, and because
  // SectJoin() may need the id again.
  join_id_ = rt::jget(row, "id");
  TiShi::getInstance().show(kCampWarning, true, true, open_.guard([this] {
    HttpQQ::toRequest(HttpQQ::SectJoin, open_.guard([this](const rt::Json& d) { SectJoin(d); }),
                      {{"id", rt::jstr(join_id_)}});
  }));
}

void MenPaiXZ::SectJoin(const rt::Json& d) {
  const rt::Json& award = rt::jget(d, "award");
  // Both notices get the same follow-up, so the hall opens when the notice is done with, whether
  // or not an award came.
  auto next = open_.guard([this] { goToHall(); });
  // An award is shown as one book of the given id; without an award object the plain message box
  // takes its place.
  if (award.is_object()) {
    HuoDeWuPing::getInstance().show(*GameGlobals::top, kJoined,
                                    AwardRecord{"book", rt::jstr(award, "inner_skill_id"), 1}, next);
  } else {
    TiShi::getInstance().show(kJoined, true, false, next);
  }
  // A reply without the sect joined writes the one asked for.
  const rt::Json& id = rt::jget(d, "id");
  // Written now and not in the follow-up: MenPaiXT asks for its data by the current child's sect
  // id, so the id must be in place before the hall opens.
  SectMembership::setSectId("MenPaiXZ::SectJoin", rt::isEmptyValue(id) ? join_id_ : id);
}

void MenPaiXZ::goToHall() {
  close();
  MenPaiXT::getInstance().show(*GameGlobals::top);
}

// An application only waits for the master's consent, so no membership is written here, unlike in
// SectJoin().
void MenPaiXZ::clickApply(const rt::Json& id) {
  join_id_ = id;
  TiShi::getInstance().show(kCampWarning, true, true, open_.guard([this] {
    HttpQQ::toRequest(HttpQQ::SectBuildApply,
                      open_.guard([](const rt::Json&) { say("申请门派成功，请等待掌门通过!"); }),
                      {{"id", rt::jstr(join_id_)}});
  }));
}

// ---------- founding ----------

void MenPaiXZ::clickCreate() {
  const std::string conf = GameGlobals::getKeyByConf("base", "sect_build_create");
  lv_txt_->setText("等级≥" + rt::fieldText(conf, "_", 0));
  // The third field is the sum in coins, shown in units of ten thousand: 1000000 gives "100w".
  coin_txt_->setText("铜钱x" + rt::numText(rt::fieldNum(conf, "_", 2) / 10000) + "w");
  slidePanel(*creat_sect_mc_, createY_);
}

// Level, token and coins are checked in that order, and the first one lacking is the only one
// told. Nothing is spent here.
void MenPaiXZ::clickCreateYes() {
  if (rt::jint(playerInfo(), "lv") < kFoundLevel) return say("开宗立派需要等级20级及以上哦");
  if (!SignedIn::bag("MenPaiXZ::clickCreateYes").has(kPropsCategory, kFoundToken))
    return say("开宗立派需要掌门人令一枚，可通过战场积分兑换，或购买帮派大礼包");
  if (rt::jnum(playerInfo(), "coin") < kFoundCoin) return say("开宗立派需要资金100万");
  creat_sect_mc_->visible = false;
  // Drops a choice left from an earlier visit, so the form opens with no camp marked.
  clearCamp();
  slidePanel(*creat_sect_start_mc_, startY_);
}

void MenPaiXZ::clickCamp(int camp) {
  // Remembered before clearCamp() sets it to 0. Clicking camp 2 while 2 is chosen therefore ends
  // with none, and clicking 3 moves the mark to 3.
  const int was = camp_;
  clearCamp();
  if (was == camp) return;
  camp_ = camp;
  xuan_[camp]->alpha = 1;
}

void MenPaiXZ::clearCamp() {
  camp_ = 0;
  // The marks are also the buttons wired in show(), so they are faded out through alpha while
  // their visible flag stays untouched.
  for (int i = 1; i <= 3; ++i) xuan_[i]->alpha = 0;
}

void MenPaiXZ::clickCreateStart() {
  const std::string typed = sect_name_->text();
  if (rt::utf8::length(typed) < kNameMin) return say("请输入正确的门派名称");
  if (camp_ == 0) return say("请选择门派所属阵营");
  // The form stays open until the reply, so a request that does not succeed leaves the name and
  // the camp as entered.
  HttpQQ::toRequest(HttpQQ::SectBuildCreate, open_.guard([this](const rt::Json&) { SectBuildCreate(); }),
                    {{"name", typed}, {"camp", std::to_string(camp_)}});
}

void MenPaiXZ::SectBuildCreate() {
  creat_sect_start_mc_->visible = false;
  clearCamp();
  close();
  // The callback uses nothing of this page and is not tied to open_, so it still runs although
  // close() has just cleared that scope.
  TiShi::getInstance().show("恭喜少侠，文成武德，千秋万载，一统江湖；", true, false,
                            [] { MenPaiZJ::getInstance().show(*GameGlobals::top); });
}

void MenPaiXZ::clickCreateNo() {
  // Only the camp is reset; the typed name stays in its field for the next time.
  creat_sect_start_mc_->visible = false;
  clearCamp();
}
