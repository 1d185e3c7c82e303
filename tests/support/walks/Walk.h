#pragma once
// What the files of the sweep's walks share: the steps a walk is written with. Each
// subsystem's walks are listed in its own file (walks/<Subsystem>.cpp, including only
// the headers its walks use); sweepWalks() joins the lists in the order declared here.
#include <algorithm>
#include <string>
#include <vector>

#include "support/SweepWalks.h"
#include "support/screens/Table.h"

class ClickBox;
class FangJian;
class QingLuo;
class YuanZiChangJing;

namespace testing_support::walks {

std::vector<SweepWalk> coreWalks();
std::vector<SweepWalk> entryWalks();
std::vector<SweepWalk> eventsWalks();
std::vector<SweepWalk> inventoryWalks();
std::vector<SweepWalk> martialWalks();
std::vector<SweepWalk> petsWalks();
std::vector<SweepWalk> adventuresWalks();
std::vector<SweepWalk> sectsWalks();
std::vector<SweepWalk> arenasWalks();
std::vector<SweepWalk> socialWalks();

using rt::Json;
using screens::top;

// The screen shown on the top layer, then its answers let in for `ms`.
template <class Screen>
Screen& opened(ScreenDriver& d, double ms = 700) {
  Screen& s = Screen::getInstance();
  s.show(top());
  d.settle(ms);
  return s;
}

// Taps the control (a hit area drawn transparent too), then lets the answers come in.
void step(ScreenDriver& d, rt::DisplayObject* obj);
// Taps what lies at `path` under `root` (or else the first descendant named as its last
// part), then lets the answers come in.
void step(ScreenDriver& d, rt::DisplayObject* root, const std::string& path);
// The message box's confirmation, when it is up.
void confirm(ScreenDriver& d);
// Answers the boxes an action leaves: its question, a resend, its outcome.
void boxes(ScreenDriver& d);
// Taps the named control of row i of a list.
void stepRow(ScreenDriver& d, ClickBox& list, size_t i, const std::string& control);
// A row of the bag opened as a picker; -1 for the last.
void pickRow(ScreenDriver& d, int row);

// Drags the panorama (as far as it goes) so that the control is in the middle of the
// screen, then taps it.
template <class Scene>
void stepIn(ScreenDriver& d, Scene* scene, const std::string& path) {
  if (!scene) return;
  rt::DisplayObject* obj = rt::findByPath(scene->background(), path);
  if (!obj) return;
  scene->drag.stop();
  rt::Rect b = obj->getBounds(scene);
  scene->x = std::clamp(320 - (b.x + b.width / 2), -scene->drag.width, 0.0);
  step(d, obj);
}

// The whole client at home, the event cards of the first poll passed by.
QingLuo* home(ScreenDriver& d, const Json& stored = Json::object());
// The whole client at home with the screen opened on the top layer (made once the
// client has loaded its symbols).
template <class Screen>
QingLuo* homeWith(ScreenDriver& d) {
  QingLuo* main = home(d);
  if (GameGlobals::top) Screen::getInstance().show(*GameGlobals::top);
  return main;
}
YuanZiChangJing* yard(QingLuo* main);
// The room, reached from the forecourt (made on the first visit).
FangJian* room(ScreenDriver& d, QingLuo* main);

// A configuration table of the stand-in server (an empty list when it has none).
Json configTable(const std::string& name);
// The stand-in server's file for the command, read (null when it has none).
Json commandFile(const std::string& command);
// The snapshot's bag and packed travel bag in the store, as an account load leaves them.
void bagFromSnapshot();

}  // namespace testing_support::walks
