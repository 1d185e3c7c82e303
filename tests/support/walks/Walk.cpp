/*
 * Moves a scripted walk through the client: it taps controls, waits for answers, clears message
 * boxes and reaches scenes. Apart from the event cards that home() closes, taps go through the
 * one-object step(), which settles for 700 ms even when handed no object, so a missing control
 * costs time and raises no error. Several helpers work on the client's singletons and globals, so
 * a client must be running before they are called.
 */
#include "support/walks/Walk.h"

#include "support/Assets.h"

#include "Item/ClickBox.h"
#include "core/QingLuo.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "entry/FangJian.h"
#include "entry/YuanZiChangJing.h"
#include "events/ShiJian.h"
#include "gdata/Bag.h"
#include "gdata/LocalData.h"
#include "inventory/CangKu.h"

namespace testing_support::walks {

void step(ScreenDriver& d, rt::DisplayObject* obj) {
  if (obj) d.tryTap(obj, true);
  d.settle(700);
}

void step(ScreenDriver& d, rt::DisplayObject* root, const std::string& path) {
  if (!root) return;
  rt::DisplayObject* obj = rt::findByPath(root, path);
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path serves as the
  // name; "YXTS_MC/mcc/yes_bt" gives "yes_bt".
  if (!obj) obj = findNamed(*root, path.substr(path.rfind('/') + 1));
  step(d, obj);
}

void confirm(ScreenDriver& d) {
  if (!TiShi::getInstance().isOpen()) return;
  d.settle(700);
  step(d, GameGlobals::top.get(), "YXTS_MC/mcc/yes_bt");
}

void boxes(ScreenDriver& d) {
  for (int i = 0; i < 3; ++i) confirm(d);
}

void stepRow(ScreenDriver& d, ClickBox& list, size_t i, const std::string& control) {
  if (i < list.shownCount()) step(d, list.row(i), control);
}

void pickRow(ScreenDriver& d, int row) {
  // With row0 to row4 present, -1 climbs to 3 while row1 to row4 are found, and the last increment
  // gives 4.
  if (row < 0) {
    while (findNamed(CangKu::getInstance(), "row" + std::to_string(row + 2))) ++row;
    ++row;
  }
  step(d, &CangKu::getInstance(), "row" + std::to_string(row));
}

QingLuo* home(ScreenDriver& d, const Json& stored) {
  startClient(d, stored);
  ShiJian& card = ShiJian::getInstance();
  for (int i = 0; i < 40 && card.parent(); ++i) {
    rt::DisplayObject* close = rt::findByPath(&card, "YXSJ_MC/close_mc");
    if (!close || !d.tryTap(close)) break;
    d.settle(300);
  }
  confirm(d);
  d.settle(2000);  // the scene's entry scroll ends: a tap during it would be a drag
  return QingLuo::_main;
}

YuanZiChangJing* yard(QingLuo* main) { return main ? main->forecourt.get() : nullptr; }

FangJian* room(ScreenDriver& d, QingLuo* main) {
  if (!main || !main->forecourt) return nullptr;
  if (GameGlobals::nowPage == "forecourt") stepIn(d, main->forecourt.get(), "room_bt");
  return main->room.get();  // made on the first visit
}

Json configTable(const std::string& name) {
  return repliesJson("config/" + name + ".json").value_or(Json::array());
}

Json commandFile(const std::string& command) {
  return repliesJson("commands/" + command + ".json").value_or(Json());
}

void bagFromSnapshot() {
  // Two keys, items and innerFragments, differ from their names in the snapshot, hence the pairs.
  Json& d = QingLuo::data->data;
  for (const auto& [key, from] : {std::pair{"items", "playerItems"}, {"playerBag", "playerBag"},
                                  {"TreasureList", "TreasureList"}, {"EquipList", "EquipList"},
                                  {"playerInnerBooks", "playerInnerBooks"}, {"innerFragments", "InnerFragments"},
                                  {"MeridiansFragments", "MeridiansFragments"}})
    d[key] = rt::jget(d["info"], from);
  SignedIn::bag("test").setData();
}

}  // namespace testing_support::walks
