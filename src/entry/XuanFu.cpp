/*
 * Sorts the flat server list into areas and wires two levels of lists to it. build() makes one
 * group with its own row box per area and gives the tab box the area numbers. The index in groups_
 * links the two: a tab click carries it to showArea(), which puts that group's box on display. A
 * click on a row is dispatched again from the chooser itself, so its users need not know the
 * boxes.
 */
#include "entry/XuanFu.h"

#include <set>

#include "Item/ServerFuBox.h"
#include "Item/ServerQuBox.h"
#include "core/LoadSwf.h"
#include "gevent/GameEvent.h"
#include "utils/GameGlobals.h"

XuanFu& XuanFu::getInstance() { return rt::instanceOf<XuanFu>(); }

XuanFu::XuanFu() {
  name = "XuanFu";
  mc_ = LoadSwf::Instance().getSwfElement("XZFWQ_MC");
  qu_mcc_ = rt::child<rt::Sprite>(mc_.get(), "qu_mcc");
  fu_mcc_ = rt::child<rt::Sprite>(mc_.get(), "fu_mcc");
  no_txt_ = rt::child<rt::TextField>(mc_.get(), "no_txt");
  addChild(mc_);
  quBox_ = std::make_shared<ServerQuBox>();
  qu_mcc_->addChild(quBox_);
  lists_.on<GameEvent>(*quBox_, GameEvent::CLICK_THIS, [this](GameEvent& e) { showArea(static_cast<int>(rt::jint(e.data))); });
  build();
}

void XuanFu::build() {
  groups_.clear();
  std::set<long long> seen;
  for (const rt::Json& row : rt::jarr(GameGlobals::serverList)) {
    if (!row.is_object()) continue;
    if (!seen.insert(rt::jint(row, "id")).second) continue;
    const long long area = rt::jint(row, "area");
    Group* g = nullptr;
    for (auto& each : groups_)
      if (each.area == area) g = &each;
    if (!g) {
      // Adding a group can move the others in memory, so `g` is looked up anew for each row. Rows
      // with areas 2, 1, 2 give group 2 with two rows, then group 1 with one.
      g = &groups_.emplace_back();
      g->area = area;
    }
    g->rows.push_back(row);
  }
  std::vector<long long> tabs;
  for (auto& g : groups_) {
    g.box = std::make_shared<ServerFuBox>();
    g.box->ceartServer(g.rows);
    lists_.on<GameEvent>(*g.box, GameEvent::CLICK_THIS, [this](GameEvent& e) { clickServer(e.data); });
    tabs.push_back(g.area);
  }
  quBox_->ceartServer(tabs);
  no_txt_->visible = groups_.empty();
  showArea(0);
}

void XuanFu::show(rt::DisplayObjectContainer& mc) {
  // A list that was still empty on first use (no tables yet) is read again.
  if (groups_.empty()) build();
  mc.addChild(ptr());
}

void XuanFu::showArea(int i) {
  fu_mcc_->removeChildren();
  // An index outside the groups leaves the panel empty and shown_ as it was; build() gets here
  // with 0 when the list is empty.
  if (i < 0 || static_cast<size_t>(i) >= groups_.size()) return;
  shown_ = i;
  fu_mcc_->addChild(groups_[static_cast<size_t>(i)].box);
}

void XuanFu::clickServer(const rt::Json& id) {
  GameEvent e(GameEvent::CLICK_THIS, id);
  dispatchEvent(e);
}

std::vector<long long> XuanFu::areas() const {
  std::vector<long long> out;
  for (auto& g : groups_) out.push_back(g.area);
  return out;
}

const rt::Json& XuanFu::servers(size_t i) const {
  static const rt::Json none = rt::Json::array();
  return i < groups_.size() ? groups_[i].rows : none;
}

ServerFuBox* XuanFu::fuBox(size_t i) const { return i < groups_.size() ? groups_[i].box.get() : nullptr; }
