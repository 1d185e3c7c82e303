/*
 * Files the record's combos by size and draws one tab and one list for each tier, with an overlay
 * showing one panel at a time: the choice for a combo, the look at its arts, or the making of a
 * new one. setData fills lvAry and lianZhaoDatas together and rebuild draws from both, so an index
 * means the same tier in those two, in WX_Levels and in boxs. A click on a combo stores it in
 * nowLianZhao, which looking and forgetting then read. Forgetting replaces double_skill in the
 * store and rebuilds, while making a combo reloads the account's data.
 */
#include "martial/LianZhao.h"

#include <algorithm>

#include "Item/ClickBox.h"
#include "Item/LianZhaoItem.h"
#include "Item/QH_bt1.h"
#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "gdata/LocalData.h"
#include "gdata/MartialArts.h"
#include "gevent/GameEvent.h"
#include "martial/CangJingGe.h"
#include "martial/WuGongMc.h"
#include "platform/Tween.h"
#include "utils/GameGlobals.h"
#include "utils/ReplyFields.h"

namespace {

using rt::Json;

// Index 0 of the tier vectors stands for this tier, so a combo's index is its length less this.
constexpr int kFirstTier = 2;
constexpr double kListX = 215, kListFromY = 280, kListY = 250;
constexpr double kPicW = 100, kPicH = 83.3;

rt::TextField* text(rt::DisplayObject* root, const std::string& path) { return rt::child<rt::TextField>(root, path); }

std::string numeral(long long n) { return GameGlobals::returnDX(static_cast<double>(n)); }

// The comma list the forget request takes: ids 3 and 7 give "3,7", and an empty list gives empty
// text.
std::string joined(const Json& ids) {
  std::string out;
  for (const Json& id : rt::jarr(ids)) out += (out.empty() ? "" : ",") + rt::jstr(id);
  return out;
}

}  // namespace

LianZhao& LianZhao::getInstance() { return rt::instanceOf<LianZhao>(); }

QH_bt1* LianZhao::tab(size_t i) const { return i < WX_Levels.size() ? WX_Levels[i].get() : nullptr; }
ClickBox* LianZhao::box(size_t i) const { return i < boxs.size() ? boxs[i].get() : nullptr; }

// With lv 0 the top is 1 and no tier opens; lv 2 gives 2 and 3; lv 7 is held at kMaxArts and gives
// 2 to 5. The cap matters because the artwork is addressed by slot numbers up to kMaxArts.
std::vector<int> LianZhao::tiersOf(const Json& doubleSkill) {
  std::vector<int> out;
  if (!doubleSkill.is_object()) return out;
  const long long top = std::min<long long>(rt::jint(doubleSkill, "lv") + 1, kMaxArts);
  for (long long k = kFirstTier; k <= top; ++k) out.push_back(static_cast<int>(k));
  return out;
}

// The groups are sized by the open tiers, not by the combos found, so a tier without combos still
// has its empty entry. With lv 2 there are two groups: a combo of three arts goes to index 1, and
// one of four is dropped because 4 - 2 is not below 2.
std::vector<std::vector<Json>> LianZhao::filed(const Json& doubleSkill) {
  std::vector<std::vector<Json>> groups(tiersOf(doubleSkill).size());
  for (const Json& combo : rt::jarr(doubleSkill, "data")) {
    if (!combo.is_array()) continue;
    const size_t k = combo.size();
    // The lower bound is tested first because k is unsigned: for a length of 1 the subtraction
    // would wrap to a huge number.
    if (k < static_cast<size_t>(kFirstTier) || k - kFirstTier >= groups.size()) continue;
    groups[k - kFirstTier].push_back(combo);
  }
  return groups;
}

// ----- the tiers and lists -----

void LianZhao::setData() {
  const Json& doubleSkill = rt::jget(rt::jget(SignedIn::record(), "info"), "double_skill");
  lvAry = tiersOf(doubleSkill);
  lianZhaoDatas = filed(doubleSkill);
  rebuild();
}

void LianZhao::build() {
  // Later openings keep the artwork, the tabs and the lists as they stand.
  if (mc_) return;
  mc_ = LoadSwf::Instance().getSwfElement("LZJM_MC");
  addChild(mc_);
  rt::MovieClip* root = mc_.get();
  ScreenKit::stretchTall(*rt::child<rt::DisplayObject>(root, "bg"));
  lvSprite_ = rt::child<rt::Sprite>(root, "lvSprite");
  content_ = rt::child<rt::Sprite>(root, "content");
  title_mc_ = rt::child<rt::Sprite>(root, "title_mc");
  study_bt_ = rt::child<rt::DisplayObject>(root, "study_bt");
  overlay_ = rt::child<rt::Sprite>(root, "look_study_mc");
  selectMc_ = rt::child<rt::Sprite>(overlay_, "selectMc");
  look_mc_ = rt::child<rt::Sprite>(overlay_, "look_mc");
  study_mc_ = rt::child<rt::Sprite>(overlay_, "study_mc");
  overlay_->visible = false;
  // Comes last because rebuild returns at once while mc_ is empty and uses the pointers taken
  // above.
  setData();
}

// Draws lvAry and lianZhaoDatas and returns to the first tier. Tabs and lists are reused and their
// vectors only grow: when fewer tiers are left, the surplus ones stay in the vectors but are no
// longer on the display. With no tier open, the title and the study button are hidden too.
void LianZhao::rebuild() {
  if (!mc_) return;
  lvSprite_->removeChildren();
  content_->removeChildren();
  if (lvAry.empty()) {
    title_mc_->visible = false;
    study_bt_->visible = false;
    return;
  }
  for (size_t i = 0; i < lvAry.size(); ++i) {
    if (i >= WX_Levels.size()) {
      WX_Levels.push_back(std::make_shared<QH_bt1>());
      WX_Levels[i]->name = "tab" + std::to_string(i);
    }
    if (i >= boxs.size()) {
      boxs.push_back(std::make_shared<ClickBox>("LianZhaoItem", kListW, kListH));
      boxs[i]->name = "list" + std::to_string(i);
      // show wires the lists that exist when it runs, so a list made while the screen is already
      // open must be wired here. On the first opening the screen has no parent yet, which leaves
      // the wiring to show and avoids doing it twice.
      if (isOpen()) wireBox(*boxs[i]);
    }
    QH_bt1& bt = *WX_Levels[i];
    bt.y = kTabPitch * static_cast<double>(i);
    bt.setLabel(numeral(lvAry[i]) + "连招");
    bt.select(false);
    // clickTab reads this index back to find the tier.
    bt.n = static_cast<int>(i);
    lvSprite_->addChild(WX_Levels[i]);
    Json group = Json::array();
    for (const Json& combo : lianZhaoDatas[i]) group.push_back(combo);
    boxs[i]->ceartBox(group, kRowPitch);
  }
  title_mc_->visible = true;
  study_bt_->visible = true;
  nowBoxInt = 0;
  WX_Levels[0]->select(true);
  showTier(0);
}

// The listener belongs to open_, which close clears, so show has to wire each list again.
void LianZhao::wireBox(ClickBox& box) {
  open_.on<GameEvent>(box, GameEvent::CLICK_THIS, [this](GameEvent& e) { clickCombo(e); });
}

// Puts list i on the display and makes it the current tier; i must be below lvAry.size(), as
// nothing here checks it. The lists are reused, so position and alpha are set back before each
// slide from 280 up to 250.
void LianZhao::showTier(size_t i) {
  nowBoxInt = i;
  content_->removeChildren();
  ClickBox& list = *boxs[i];
  content_->addChild(boxs[i]);
  list.x = kListX;
  list.y = kListFromY;
  list.alpha = 0;
  rt::tween(boxs[i]).y(kListY).alpha(1).ease(rt::Ease::StrongOut).in(open_).over(ScreenKit::kSlideSeconds);
  text(title_mc_, "txt")->setText(numeral(lvAry[i]) + "连招");
}

void LianZhao::clickTab(rt::MouseEvent& e) {
  QH_bt1* bt = nullptr;
  // The click may land on a part inside a tab, so the search climbs the parents until it meets the
  // tab itself. A click beside the tabs finds none and changes nothing.
  for (auto* o = dynamic_cast<rt::DisplayObject*>(e.target); o && !bt; o = o->parent()) bt = dynamic_cast<QH_bt1*>(o);
  if (!bt) return;
  ScreenKit::clickSound();
  // nowBoxInt still names the old tab here; showTier overwrites it, so the old tab must be
  // deselected first.
  if (nowBoxInt < WX_Levels.size()) WX_Levels[nowBoxInt]->select(false);
  bt->select(true);
  showTier(static_cast<size_t>(bt->n));
}

// The number of arts a combo of the shown tier binds, which is also the number of slots in use on
// the look and study panels; 0 when no tier is open.
int LianZhao::tier() const { return nowBoxInt < lvAry.size() ? lvAry[nowBoxInt] : 0; }

// ----- the screen -----

void LianZhao::show(rt::DisplayObjectContainer& parent) {
  build();
  // Dropping the old listeners before wiring keeps a second show from making each click act twice.
  open_.clear();
  parent.addChild(ptr());
  rt::MovieClip* root = mc_.get();
  ScreenKit::wireClick(open_, *rt::child<rt::Sprite>(root, "help_bt"), [] {
    if (GameGlobals::top) DianJiBangZhu::getInstance().show(*GameGlobals::top, kHelpPage);
  });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(root, "back"), [this] { close(); });
  ScreenKit::wireSilent(open_, *study_bt_, [this] { clickStudy(); });
  open_.on<rt::MouseEvent>(*lvSprite_, rt::MouseEvent::CLICK, [this](rt::MouseEvent& e) { clickTab(e); });
  for (auto& b : boxs) wireBox(*b);
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(overlay_, "close_mc"), [this] { closeOverlay(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(selectMc_, "look_bt"), [this] { clickLook(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(selectMc_, "forget_bt"), [this] { clickForget(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(look_mc_, "back"), [this] { closeOverlay(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(look_mc_, "send_bt"), [this] { closeOverlay(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(study_mc_, "back"), [this] { closeOverlay(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(study_mc_, "send_bt"), [this] { clickSend(); });
  for (int s = 1; s <= kMaxArts; ++s)
    ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(study_mc_, "lz_mc" + std::to_string(s)), [this, s] { clickSlot(s); });
}

void LianZhao::close() {
  // show does not touch the overlay's visibility, so it is hidden here for the next opening.
  closeOverlay();
  open_.clear();
  removeFromParent();
}

// ----- the overlay -----

void LianZhao::openOverlay(rt::DisplayObject& panel) {
  overlayOpen_.clear();
  pickWait_.clear();
  overlay_->visible = true;
  selectMc_->visible = &panel == selectMc_;
  look_mc_->visible = &panel == look_mc_;
  study_mc_->visible = &panel == study_mc_;
  ScreenKit::slideIn(overlayOpen_, panel, 0);
}

void LianZhao::closeOverlay() {
  overlayOpen_.clear();
  pickWait_.clear();
  // close may run before build, while overlay_ is still null.
  if (overlay_) overlay_->visible = false;
}

void LianZhao::clickCombo(const GameEvent& e) {
  nowLianZhao = rt::jarr(e.data);
  openOverlay(*selectMc_);
}

void LianZhao::clickLook() {
  openOverlay(*look_mc_);
  const Json& arts = rt::jarr(nowLianZhao);
  for (int i = 1; i <= kMaxArts; ++i) {
    auto* slot = rt::child<rt::DisplayObject>(look_mc_, "x_" + std::to_string(i));
    // A slot needs both an open place in the tier and an art in the combo; slots count from 1 and
    // arts from 0.
    slot->visible = i <= tier() && static_cast<size_t>(i) <= arts.size();
    if (!slot->visible) continue;
    const Json& id = arts[static_cast<size_t>(i - 1)];
    const Json& art = GameGlobals::getWuGongInfo(id);
    const long long artTier = rt::jint(art, "lv");
    text(slot, "name_txt")->setText(rt::jstr(art, "name") + "[" + numeral(artTier) + "阶]");
    rt::child<rt::MovieClip>(slot, "type_mc")->gotoAndStop(static_cast<int>(std::clamp<long long>(rt::jint(art, "type"), 1, 5)));
    // A null entry means the child has not learnt this art, and the line says so instead of giving
    // realm, layer and damage.
    const Json* learnt = SignedIn::martialArts("LianZhao::clickLook").getItem(rt::jint(id));
    text(slot, "lv_txt")->setText(
        learnt ? "[" + numeral(rt::jint(*learnt, "state")) + "境][" + numeral(rt::jint(*learnt, "lv")) + "层]   伤害:" +
                     std::to_string(WuGongMc::getShangHai(artTier, rt::jint(*learnt, "real_lv"))) + "%"
               : "暂未学习");
  }
}

void LianZhao::clickForget() {
  // The copy fixes which combo the question is about, because clickCombo may replace nowLianZhao
  // before the answer.
  const Json ids = nowLianZhao;
  TiShi::getInstance().show("确定要遗忘该连招吗？此操作不可逆转，请谨慎操作，继续请选择确定按钮！", true, true,
                            open_.guard([this, ids] {
                              HttpQQ::toRequest(HttpQQ::DoubleSkillForget,
                                                open_.guard([this](const Json& d) { DoubleSkillForget(d); }),
                                                {{"ids", joined(ids)}});
                            }));
}

void LianZhao::DoubleSkillForget(const Json& d) {
  TiShi::getInstance().show("遗忘连招成功", true, false);
  closeOverlay();
  // A reply without a map leaves the stored combos alone, and setData then only redraws them.
  if (replies::carriesMap(d, "data")) {
    Json& info = SignedIn::store("LianZhao::DoubleSkillForget").data["info"];
    if (!info.is_object()) info = Json::object();
    info["double_skill"] = rt::jget(d, "data");
  }
  setData();
}

// ----- making a combo -----

void LianZhao::clickStudy() {
  openOverlay(*study_mc_);
  // 0 marks a slot with nothing chosen, which clickSend tests for.
  nowCanJuans.assign(kMaxArts, 0);
  for (int s = 1; s <= kMaxArts; ++s) {
    auto* slot = rt::child<rt::Sprite>(study_mc_, "lz_mc" + std::to_string(s));
    const bool open = s <= tier();
    slot->visible = open;
    rt::child<rt::Sprite>(slot, "mcc")->removeChildren();
    text(slot, "show_txt1")->setText("请选择残卷");
    text(slot, "show_txt2")->setText("");
    text(slot, "num")->setText("");
    // The mark is the opposite of the slot: at tier 3, slots 1 to 3 show and the marks x_4 and x_5
    // stand in for the rest.
    rt::child<rt::DisplayObject>(study_mc_, "x_" + std::to_string(s))->visible = !open;
  }
}

void LianZhao::clickSlot(int slot) {
  nowSelectCanJuan = slot;
  if (!GameGlobals::top) return;
  CangJingGe& pavilion = CangJingGe::getInstance();
  // Without this, choosing for a second slot would leave two waits and run pick twice.
  pickWait_.clear();
  pavilion.show(*GameGlobals::top, true);
  pickWait_.on<GameEvent>(pavilion, GameEvent::CLICK_USE, [this](GameEvent& e) { pick(e); });
}

void LianZhao::pick(const GameEvent& e) {
  const long long g = rt::jint(e.data);
  // The slot number becomes an index below, so 0, its value before a slot is clicked, must not
  // pass.
  if (nowSelectCanJuan < 1 || nowSelectCanJuan > kMaxArts) return;
  auto* slot = rt::child<rt::Sprite>(study_mc_, "lz_mc" + std::to_string(nowSelectCanJuan));
  auto* pic = rt::child<rt::Sprite>(slot, "mcc");
  pic->removeChildren();
  pic->addChild(GameGlobals::creatBitMap("T_J00" + std::to_string(g), kPicW, kPicH));
  text(slot, "num")->setText("X" + std::to_string(rt::jint(e.dataI)));
  // The scrolls asked for are ten times the grade, so grade 3 shows 30. This is text only; the
  // request carries just the grades.
  text(slot, "show_txt1")->setText("需要" + numeral(g) + "阶残卷" + std::to_string(10 * g) + "张");
  text(slot, "show_txt2")->setText("需要连城谱一张");
  nowCanJuans[static_cast<size_t>(nowSelectCanJuan - 1)] = g;
}

// Sends the grades in slot order, such as "2,3,1" at tier 3, so the tier is told by their number
// alone. The first empty slot stops it with a message and nothing is sent. Two slots may hold the
// same grade.
void LianZhao::clickSend() {
  const int k = tier();
  std::string ids;
  for (int s = 1; s <= k; ++s) {
    const long long g = static_cast<size_t>(s) <= nowCanJuans.size() ? nowCanJuans[static_cast<size_t>(s - 1)] : 0;
    if (g == 0) {
      TiShi::getInstance().show("请选择" + std::to_string(k) + "种残卷", true, false);
      return;
    }
    ids += (ids.empty() ? "" : ",") + std::to_string(g);
  }
  HttpQQ::toRequest(HttpQQ::DoubleSkillCreate, open_.guard([this](const Json& d) { DoubleSkillCreate(d); }),
                    {{"ids", ids}});
}

void LianZhao::DoubleSkillCreate(const Json& d) {
  std::string names;
  for (const Json& id : rt::jarr(d, "data")) names += "\n<" + rt::jstr(GameGlobals::getWuGongInfo(id), "name") + ">";
  TiShi::getInstance().show(rt::jint(d, "succ") == 1 ? "恭喜，以下武功成功学习为连招:" + names
                                                       : "很遗憾，领悟失败，以下武功与其他连招或有重复!" + names,
                            true, false);
  // Nothing is booked locally here; the combos and the scrolls spent come with the reload.
  SignedIn::shell("LianZhao::DoubleSkillCreate").loadUserInfo();
  closeOverlay();
}
