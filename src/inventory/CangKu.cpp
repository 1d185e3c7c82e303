// The bag's screen and picker: the five group tabs over their columns of category tabs,
// one row list per category, and what each opening lets a touch do.
#include "inventory/CangKu.h"

#include <string>

#include "Item/ThingBox.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "gdata/Bag.h"
#include "gevent/GameEvent.h"
#include "inventory/ZhuangBeiXinXi.h"
#include "utils/GameGlobals.h"

using rt::Json;
namespace BC = BagCategory;


CangKu& CangKu::getInstance() { return rt::instanceOf<CangKu>(); }

// The artwork is made on the first opening, so that the snapshot's refresh of a bag
// never opened needs no UI library.
CangKu::CangKu() { name = "CangKu"; }

namespace {
const std::vector<Json>& categoryRows(int n) { return SignedIn::bag("CangKu").category(n); }
}  // namespace

const std::vector<rt::Json>& CangKu::rows() const { return categoryRows(nowBoxInt); }

// Also nullptr for a number outside the categories, so callers may pass one unchecked.
ThingBox* CangKu::list(int n) const {
  return n >= 0 && n < BC::kCount && tBoxs[static_cast<size_t>(n)] ? tBoxs[static_cast<size_t>(n)].get() : nullptr;
}

// Runs its body once; `mc_` marks it done. Tabs, columns and lists must all exist before the
// refill and the two choosing calls at the end, which index into those arrays without a null
// check.
void CangKu::build() {
  if (mc_) return;
  mc_ = LoadSwf::Instance().getSwfElement("CK_MC");
  addChild(mc_);
  mcc_ = rt::child<rt::Sprite>(mc_.get(), "mcc");
  buy_bt_ = rt::child<rt::Sprite>(mc_.get(), "buy_bt");
  for (int g = 0; g < BC::kGroups; ++g) {
    auto tab = LoadSwf::Instance().getSwfElement("QH_bt3");
    tab->name = "b" + std::to_string(g);
    tab->buttonMode = true;
    // The touch is then reported for the tab itself and not for the text field inside it.
    tab->mouseChildren = false;
    tab->x = 40 + 112 * g;
    tab->y = 170;
    rt::child<rt::TextField>(tab.get(), "txt")->setText(BC::groupTexts()[static_cast<size_t>(g)]);
    tab->gotoAndStop(1);
    groupTabs_[static_cast<size_t>(g)] = tab;
    mc_->addChild(tab);
    auto column = std::make_shared<rt::Sprite>();
    column->name = "l" + std::to_string(g);
    column->x = 14;
    column->y = 236;
    // Every column starts hidden; chooseGroup shows the one of the chosen group.
    column->visible = false;
    const std::vector<int>& tabs = BC::groupTabs(g);
    for (size_t j = 0; j < tabs.size(); ++j) {
      auto x = LoadSwf::Instance().getSwfElement("QH_bt2");
      x->name = "x" + std::to_string(tabs[j]);
      x->buttonMode = true;
      x->mouseChildren = false;
      // Tabs stack by their position in the group, not by category number: the third one sits at
      // 132.
      x->y = 66 * static_cast<double>(j);
      rt::child<rt::TextField>(x.get(), "txt")->setText(BC::tabText(tabs[j]));
      x->gotoAndStop(1);
      // Stored by category number, so showBox and the wiring in `open` can reach a tab without
      // knowing its group.
      categoryTabs_[static_cast<size_t>(tabs[j])] = x;
      column->addChild(x);
    }
    columns_[static_cast<size_t>(g)] = column;
    mc_->addChild(column);
  }
  for (int n = 0; n < BC::kCount; ++n) {
    auto box = std::make_shared<ThingBox>(n);
    tBoxs[static_cast<size_t>(n)] = box;
    // clickThis and clickEquip test isOpen themselves; the four button handlers further down are
    // tested here, before the action is called.
    box->on<GameEvent>(GameEvent::CLICK_THIS, [this](GameEvent& e) { clickThis(e); });
    box->on<GameEvent>(GameEvent::CLICK_EQUIP, [this](GameEvent& e) { clickEquip(e); });
    // Passed on from the bag itself, so other screens listen to the bag and need not know its
    // lists. Only `data` is forwarded.
    box->on<GameEvent>(GameEvent::SELECT_BOOK, [this](GameEvent& e) { dispatchEvent(GameEvent(GameEvent::SELECT_BOOK, e.data)); });
    box->on<GameEvent>(GameEvent::CLICK_USE, [this](GameEvent& e) {
      if (isOpen()) clickUse(e);
    });
    box->on<GameEvent>(GameEvent::CLICK_STUDY, [this](GameEvent& e) {
      if (isOpen()) clickStudy(e);
    });
    box->on<GameEvent>(GameEvent::COMPOSE_THIS, [this](GameEvent& e) {
      if (isOpen()) clickCompose(e);
    });
    box->on<GameEvent>(GameEvent::COMPOSE_EQUIP_CRYSTAL, [this](GameEvent& e) {
      if (isOpen()) clickConvert(e);
    });
  }
  Bag& model = SignedIn::bag("CangKu::build");
  // Held by `life_`, which `close` does not clear, so the lists keep following the model while the
  // bag is off the stage. The event's `data` is the flag handed to each list.
  life_.on<GameEvent>(model, Bag::CHANGE, [this](GameEvent& e) { refill(rt::jbool(e.data)); });
  // The signal reports only later changes, so the first rows are filled by hand.
  refill(true);
  chooseGroup(nowBaseClick_int, false);
  showBox(nowBoxInt);
}

// Does nothing before the first opening; build then fills the lists from the model as it stands.
void CangKu::refill(bool isShuaXin) {
  if (!mc_) return;
  for (int n = 0; n < BC::kCount; ++n) list(n)->ceartThingBox(categoryRows(n), n, isShuaXin);
  // A refill lists every piece again.
  isShowDanEquip = false;
  // The buy button is offered only for an empty category among 0 to 4. showBox applies the same
  // rule, so the two must change together.
  if (mcc_) buy_bt_->visible = categoryRows(nowBoxInt).empty() && nowBoxInt < 5;
}

// ----- tabs -----

void CangKu::showBox(int n) {
  // An unknown category leaves the present one shown.
  if (n < 0 || n >= BC::kCount) return;
  // The old tab is reset before the new one is lit, so showing the same category again still ends
  // with its tab on frame 2.
  categoryTabs_[static_cast<size_t>(nowBoxInt)]->gotoAndStop(1);
  mcc_->removeChildren();
  // Any highlight left in the list from an earlier showing is dropped; a caller that wants a row
  // marked does so after showBox.
  list(n)->closeXuan();
  mcc_->addChild(tBoxs[static_cast<size_t>(n)]);
  buy_bt_->visible = categoryRows(n).empty() && n < 5;
  if (BC::groupOf(n) == nowBaseClick_int) categoryTabs_[static_cast<size_t>(n)]->gotoAndStop(2);
  nowBoxInt = n;
}

// Expects a group within range. The old column is hidden before the new one is shown, so choosing
// the current group again leaves it visible. Only a player's touch also moves to the group's first
// category; otherwise the caller shows the category it wants.
void CangKu::chooseGroup(int g, bool byPlayer) {
  columns_[static_cast<size_t>(nowBaseClick_int)]->visible = false;
  groupTabs_[static_cast<size_t>(nowBaseClick_int)]->gotoAndStop(1);
  columns_[static_cast<size_t>(g)]->visible = true;
  groupTabs_[static_cast<size_t>(g)]->gotoAndStop(2);
  nowBaseClick_int = g;
  if (byPlayer) showBox(BC::groupTabs(g).front());
}

// Exactly one argument is meant, the other being -1. A picker with locked tabs still gives the
// click sound but changes nothing.
void CangKu::clickTab(int group, int category) {
  if (isDispatchEvent) return;  // the forging choice keeps its category, silently
  ScreenKit::clickSound();
  if (!isClickBT) return;
  if (group >= 0) {
    // A touch on the group already chosen keeps the category shown.
    if (group != nowBaseClick_int) chooseGroup(group, true);
  } else {
    showBox(category);
  }
}

// ----- openings -----

void CangKu::open(rt::DisplayObjectContainer& parent, int n, bool slide) {
  // The artwork has to exist before anything below wires or moves it.
  build();
  // Drops the handlers of the previous opening, so that opening twice without a close does not
  // make one touch act twice.
  open_.clear();
  y = 0;
  parent.addChild(ptr());
  if (slide) ScreenKit::slideIn(open_, *this, 0);
  for (int g = 0; g < BC::kGroups; ++g)
    ScreenKit::wireSilent(open_, *groupTabs_[static_cast<size_t>(g)], [this, g] { clickTab(g, -1); });
  for (int c = 0; c < BC::kCount; ++c)
    ScreenKit::wireSilent(open_, *categoryTabs_[static_cast<size_t>(c)], [this, c] { clickTab(-1, c); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(mc_.get(), "back"), [this] { clickClose(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(mc_.get(), "close_mc"), [this] { clickClose(); });
  ScreenKit::wireSilent(open_, *buy_bt_, [this] { clickBuy(); });
  // The group comes before the category, because showBox lights the category's tab only when it
  // belongs to the group chosen.
  if (BC::groupOf(n) != nowBaseClick_int) chooseGroup(BC::groupOf(n), false);
  else chooseGroup(nowBaseClick_int, false);
  showBox(n);
}

// Resets the mode fields a picker may have left behind, since the bag is one shared instance.
void CangKu::show(rt::DisplayObjectContainer& parent) {
  isClickBT = true;
  isDispatchEvent = false;
  select_type = 0;
  isNoSelect = false;
  open(parent, nowBoxInt, true);
  // The last picker narrowed the equipment list to one body slot and no refill has undone it
  // since, so the full list is restored here.
  if (isShowDanEquip) {
    list(BC::kEquipment)->showAllType();
    isShowDanEquip = false;
  }
}

void CangKu::showAndNoSelect(rt::DisplayObjectContainer& parent, int n, int type, bool clickBT, bool dispatch,
                             int selectType) {
  // An unknown category opens the first one.
  if (n < 0 || n >= BC::kCount) n = 0;
  isClickBT = clickBT;
  isDispatchEvent = dispatch;
  select_type = selectType;
  isNoSelect = false;
  open(parent, n, true);
  // The filter applies only to equipment, and 0 means no filter. The flag is raised so that a
  // later browse knows to lift it.
  if (type != 0 && n == BC::kEquipment) {
    list(n)->showOnlyType(type);
    isShowDanEquip = true;
  }
  // Categories up to kCharms start with nothing marked; for later ones `xuan_id` keeps its value.
  if (n <= BC::kCharms) markChosen(0);
}

// `xuan_id` is also where the bag's actions keep the id they ask the player to confirm, so a mark
// and a pending action share one field.
void CangKu::markChosen(const Json& id) {
  xuan_id = id;
  if (ThingBox* rows = list(nowBoxInt)) rows->openXuan(id);
}

// With `isClickBT` off a touch reports the row, and `isNoSelect` makes clickThis stop before it
// touches the highlight.
void CangKu::showSuperSpeedSelectMc(rt::DisplayObjectContainer& parent, int n) {
  if (n < 0 || n >= BC::kCount) n = 0;
  isNoSelect = true;
  isClickBT = false;
  isDispatchEvent = false;
  open(parent, n, false);
}

// Closes first, so listeners find the bag already closed and one that opens it again is not
// undone.
void CangKu::clickClose() {
  close();
  dispatchEvent(GameEvent(GameEvent::CLOSE));
}

// Ends the touches of this opening only. The replies held by `actions_` and the model's signal in
// `life_` go on. The argument is not used.
void CangKu::close(int) {
  open_.clear();
  removeFromParent();
}

// ----- row touches -----

void CangKu::clickThis(GameEvent& e) {
  // While browsing, a touch on a row does nothing here; only a picker reports it.
  if (isClickBT || !isOpen()) return;
  std::string type = rt::jstr(e.dataI);
  if (type == "Thing") {
    const Json& id = rt::jget(e.data, "id");
    // The id marked before goes along, so the listener can tell a repeated pick from a new one.
    dispatchEvent(GameEvent(GameEvent::SELECK_THING, id, xuan_id, rt::jget(e.data, "num")));
    // The listener may have closed the bag during the dispatch, so its state is asked again.
    if (isNoSelect || !isOpen()) return;
    // Touching the marked row clears its highlight, any other row takes it. `xuan_id` itself is
    // not written here.
    if (rt::looseEquals(id, xuan_id)) list(nowBoxInt)->closeXuan();
    else list(nowBoxInt)->openXuan(id);
  } else if (type == "fruit" || type == "seed" || type == "ThingSoul") {
    dispatchEvent(GameEvent(GameEvent::SELECK_THING, e.data));
  }
}

// Three modes: a picker wears or takes off the piece, browsing shows its details, and the forging
// choice reports it to the listener or refuses it with a message.
void CangKu::clickEquip(GameEvent& e) {
  if (!isOpen()) return;
  const Json& tpl = e.data;
  const Json& record = e.dataI;
  std::string type = rt::jstr(e.dataII);
  if (!isDispatchEvent) {
    // The pickers put on and take off; browsing shows the piece.
    if (!isClickBT) wear(type, record);
    else ZhuangBeiXinXi::getInstance().show(*GameGlobals::top, type, tpl, record);
    return;
  }
  if (!isClickBT) return;
  auto refuse = [](const char* txt) { TiShi::getInstance().show(txt, true, false); };
  if (type == "ThingTreasure" && select_type == 2) {
    // A `pos` above 0 counts as worn; such a treasure is refused before its strengthening is
    // looked at.
    if (rt::jint(record, "pos") > 0) return refuse("已佩戴的宝物不能被熔炼!");
    // Level 0 or a missing level is refused; level 1 passes.
    if (rt::jint(record, "strengthen") < 1) return refuse("宝物强化等级为1级或以上的才能被熔炼!");
    // Smelting sends the template's `slv` first and its name third, whereas the awakening choice
    // below sends the template's id first and `slv` third. A listener must read the slots by the
    // mode it asked for.
    dispatchEvent(GameEvent(GameEvent::SELECK_THING, rt::jget(tpl, "slv"), rt::jget(record, "t_id"), rt::jget(tpl, "name"),
                            rt::jget(record, "strengthen")));
  } else if (type == "ThingTreasure" && select_type == 1) {
    if (rt::jint(record, "pos") > 0) return refuse("宝物使用中!");
    dispatchEvent(GameEvent(GameEvent::SELECK_THING, rt::jget(tpl, "id"), rt::jget(record, "t_id"), rt::jget(tpl, "slv"),
                            rt::jget(record, "strengthen")));
  } else if (type == "ThingEquip" && select_type == 1) {
    // Equipment marks use by `flag` and is identified by `eid`, where treasures have `pos` and
    // `t_id`.
    if (rt::jint(record, "flag") > 0) return refuse("装备使用中!");
    dispatchEvent(GameEvent(GameEvent::SELECK_THING, rt::jget(tpl, "id"), rt::jget(record, "eid"), rt::jget(tpl, "slv"),
                            rt::jget(record, "strengthen")));
  }
}
