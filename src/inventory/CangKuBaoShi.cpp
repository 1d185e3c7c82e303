/*
 * Turns the account's gem map into five sorted lists and shows one of them at a time under its
 * tab. `setData` builds the lists and `refill` hands them to the boxes; `addGem` changes the store
 * first and then goes through `setData`, so the lists follow the store. The display is built on
 * the first `show`, which may come after the data. An opening's wires sit in `open_`, which `show`
 * and `clickClose` both clear.
 */
#include "inventory/CangKuBaoShi.h"

#include <algorithm>
#include <cmath>

#include "Item/GemBox.h"
#include "core/DianJiBangZhu.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/Screens.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "gdata/LocalData.h"
#include "gevent/GameEvent.h"
#include "inventory/ShiYongDaoJu.h"
#include "inventory/ZhuangBeiXinXi.h"
#include "utils/GameGlobals.h"

using rt::Json;


CangKuBaoShi& CangKuBaoShi::getInstance() { return rt::instanceOf<CangKuBaoShi>(); }

// An n outside 1-5 gets a shared empty list, so the returned reference is valid either way. The
// contents change at the next `setData`.
const std::vector<Json>& CangKuBaoShi::entries(int n) const {
  static const std::vector<Json> none;
  return n >= 1 && n <= kKinds ? lists_[static_cast<size_t>(n - 1)] : none;
}

// Null for an n outside 1-5, and for a valid one too until `build` has made the boxes.
GemBox* CangKuBaoShi::list(int n) const { return n >= 1 && n <= kKinds ? boxes_[static_cast<size_t>(n - 1)].get() : nullptr; }

void CangKuBaoShi::setData(int) {
  for (auto& l : lists_) l.clear();
  // The server's empty map arrives as []; jobj reads anything but an object as empty.
  const Json& gems = rt::jobj(rt::jget(rt::jget(SignedIn::record(), "info"), "gem_list"));
  for (int t = 1; t <= kKinds; ++t) {
    auto& l = lists_[static_cast<size_t>(t - 1)];
    // {"1": {"3": 4}} becomes the row {lv 3, id 1, num 4} in the first list; a level or count of 0
    // or below is left out.
    for (const auto& [lv, num] : rt::jobj(rt::jget(gems, std::to_string(t))).items()) {
      long long level = rt::jint(Json(lv));
      if (level > 0 && rt::jint(num) > 0) l.push_back({{"lv", level}, {"id", t}, {"num", rt::jint(num)}});
    }
    // Compared as numbers, since as text "10" would come before "2".
    std::stable_sort(l.begin(), l.end(), [](const Json& a, const Json& b) { return rt::jint(a, "lv") < rt::jint(b, "lv"); });
  }
  refill();
}

// Accepts exactly three characters: "5#9" passes, "6#1" and "1#10" change nothing. A negative
// `num` takes gems away: 3 held and -3 booked gives 0, which erases the level.
void CangKuBaoShi::addGem(const std::string& gem, long long num) {
  if (gem.size() != 3 || gem[1] != '#' || gem[0] < '1' || gem[0] > '5' || gem[2] < '1' || gem[2] > '9') return;
  Json& info = SignedIn::store("CangKuBaoShi::addGem").data["info"];
  if (!info.is_object()) info = Json::object();
  Json& gems = info["gem_list"];
  std::string type(1, gem[0]), lv(1, gem[2]);
  if (!gems.is_object()) gems = Json::object();  // the server's empty map
  Json& levels = gems[type];
  if (!levels.is_object()) levels = Json::object();
  // A count never stays at 0 or below, and a loss of a gem not held books nothing.
  long long now = rt::jint(levels, lv) + num;
  if (now <= 0) levels.erase(lv);
  else levels[lv] = now;
  if (levels.empty()) gems.erase(type);
  setData();
}

// ----- the screen -----

void CangKuBaoShi::build() {
  if (mc_) return;
  mc_ = LoadSwf::Instance().getSwfElement("BSCK_MC");
  addChild(mc_);
  mcc_ = rt::child<rt::Sprite>(mc_.get(), "mcc");
  showGetGem_ = rt::child<rt::DisplayObject>(mc_.get(), "showGetGem");
  for (int t = 1; t <= kKinds; ++t) {
    auto* tab = rt::child<rt::MovieClip>(mc_.get(), "x_" + std::to_string(t));
    tab->mouseChildren = false;
    rt::child<rt::TextField>(tab, "txt")->setText(GameGlobals::word(GameGlobals::gemTxts, t));
    tab->gotoAndStop(1);
    tabs_[static_cast<size_t>(t - 1)] = tab;
    boxes_[static_cast<size_t>(t - 1)] = std::make_shared<GemBox>();
    boxes_[static_cast<size_t>(t - 1)]->name = "gems" + std::to_string(t);
  }
  // Data read by `setData` before the display existed reaches the boxes here.
  refill();
}

void CangKuBaoShi::refill() {
  if (!mc_) return;
  for (int t = 1; t <= kKinds; ++t) list(t)->ceartGemList(entries(t), t);
}

void CangKuBaoShi::show(rt::DisplayObjectContainer& mc, bool bo) {
  build();
  open_.clear();
  isZhuangBei = bo;
  y = 0;
  mc.addChild(ptr());
  ScreenKit::slideIn(open_, *this, 0);
  for (int t = 1; t <= kKinds; ++t) {
    ScreenKit::wireSilent(open_, *tabs_[static_cast<size_t>(t - 1)], [this, t] { clickTab(t); });
    open_.on<GameEvent>(*list(t), GameEvent::CLICK_USE, [this](GameEvent& e) { clickCompose(e); });
    open_.on<GameEvent>(*list(t), GameEvent::CLICK_THIS, [this](GameEvent& e) { clickGem(e); });
  }
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(mc_.get(), "close_mc"), [this] { clickClose(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(mc_.get(), "help_bt"), [this] { clickHelp(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(mc_.get(), "showGetGem/goGuaJi"), [this] { clickGuaJi(); });
  showKind(nowBoxInt);
}

// Needs n in 1-5. The old tab is reset before the new one is lit, so the call `show` makes with n
// equal to `nowBoxInt` still ends on frame 2.
void CangKuBaoShi::showKind(int n) {
  tabs_[static_cast<size_t>(nowBoxInt - 1)]->gotoAndStop(1);
  mcc_->removeChildren();
  tabs_[static_cast<size_t>(n - 1)]->gotoAndStop(2);
  mcc_->addChild(boxes_[static_cast<size_t>(n - 1)]);
  showGetGem_->visible = list(n)->rowCount() == 0;
  nowBoxInt = n;
}

void CangKuBaoShi::clickTab(int n) {
  ScreenKit::clickSound();
  if (n != nowBoxInt) showKind(n);
}

void CangKuBaoShi::clickCompose(GameEvent& e) {
  if (ZhuangBeiXinXi::getInstance().isShow) return;
  long long upNum = rt::jint(e.data, "up_num");
  // 7 gems at 3 per step allow 2 compositions; an `up_num` of 0 gives 0 instead of a division by
  // zero.
  long long most = upNum > 0 ? rt::jint(e.data, "num") / upNum : 0;
  ShiYongDaoJu::getInstance().show(*GameGlobals::top, 8, e.dataI, std::max<long long>(most, 0), e.data);
}

void CangKuBaoShi::clickGem(GameEvent& e) {
  if (!isZhuangBei) return;
  // The pick is kept in members because the confirmation callback runs after `e` has been handled.
  selectGem = rt::jint(e.dataI);
  selectGemLv = rt::jint(e.data, "lv");
  TiShi::getInstance().show("确定在此位置镶嵌该宝石吗？", true, true, open_.guard([this] {
    dispatchEvent(GameEvent(GameEvent::SELECK_THING, selectGem, selectGemLv));
  }));
}

void CangKuBaoShi::clickHelp() {
  ScreenKit::clickSound();
  DianJiBangZhu::getInstance().show(*GameGlobals::top, 38);
}

void CangKuBaoShi::clickGuaJi() {
  if (rt::jint(rt::jget(SignedIn::record(), "playerInfo"), "lv") < 3) {
    TiShi::getInstance().show("江湖凶险，风雨难测\n请少侠先提升至3级!", true, false);
    return;
  }
  SignedIn::screens("CangKuBaoShi::clickGuaJi").open(ScreenId::TrainingHub, ScreenArgs::onPage(1));
  clickClose();
}

// Wires go first, then CLOSE is dispatched while the bag still has its parent, so a listener that
// asks `isOpen` gets true.
void CangKuBaoShi::clickClose() {
  open_.clear();
  dispatchEvent(GameEvent(GameEvent::CLOSE));
  removeFromParent();
}
