// The screen table's entries of the pets and the hang.
#include "support/screens/Table.h"

#include "core/SignedIn.h"
#include "pets/ChongWu.h"
#include "pets/ChongWuXinXi.h"
#include "pets/MengRuJiangHu.h"
#include "pets/MengRuJiangHuCW.h"
#include "pets/MengRuJiangHuCWRK.h"
#include "utils/GameGlobals.h"

namespace testing_support::screens {

namespace {

// The stand-in server's hang tables, which a hang screen's walk needs to list maps.
void hangTables() {
  // Must run before the hang screen's show(), and the openers below that use it keep that order.
  loadStandInTables({"copy_map", "pet_conf", "pet_item", "pet_inner_skill"});
  GameGlobals::config["base"] = Json::parse(R"([{"key": "hang_power", "value": "1_60_10"}])");
}

}  // namespace

// Five of these entries open the same MengRuJiangHu singleton; their names differ so that the
// sweep can tell its states apart. What sets a state is the tables loaded and the canned replies
// put in replyOf, and both have to be in place before show(), or the screen could ask for its data
// too early and get the default answer.
std::vector<ScreenEntry> petsScreens() {
  return {
      {"ChongWu",
       [](ScreenDriver&) {
         loadStandInTables({"pet_conf", "pet_list", "pet_inner_skill", "pet_item", "pet_up", "character", "base"});
         ChongWu::getInstance().show(top());
         return &ChongWu::getInstance();
       },
       tapping("back")},
      {"ChongWuXinXi",
       [](ScreenDriver&) {
         // Repeats the previous entry's list so that this one does not depend on that entry having
         // run first.
         loadStandInTables({"pet_conf", "pet_list", "pet_inner_skill", "pet_item", "pet_up", "character", "base"});
         const Json& pets = rt::jget(rt::jget(rt::jget(SignedIn::record(), "info"), "pet_list"), "data");
         // Passes the first pet's record, since dereferencing an object's iterator gives the value
         // and not the key: with pets under "7" and "9" it is the one under "7". When the list is
         // missing, empty or not an object, show() gets an empty object instead.
         ChongWuXinXi::getInstance().show(top(), pets.is_object() && !pets.empty() ? *pets.begin() : Json::object());
         return &ChongWuXinXi::getInstance();
       },
       tapping("back")},
      {"MengRuJiangHu",
       [](ScreenDriver&) {
         // Unlike the entries that follow, this one does not load the hang tables.
         MengRuJiangHu::getInstance().show(top());
         return &MengRuJiangHu::getInstance();
       },
       // Tab 1 of the training hub, which takes it out.
       [](ScreenDriver&, rt::DisplayObject&) { MengRuJiangHu::getInstance().clickBack(); }},
      {"MengRuJiangHu_Maps",  // the map lists with the stand-in's tables: the picker and the guardians
       [](ScreenDriver&) {
         hangTables();
         MengRuJiangHu::getInstance().show(top());
         return &MengRuJiangHu::getInstance();
       },
       [](ScreenDriver&, rt::DisplayObject&) { MengRuJiangHu::getInstance().clickBack(); }, false, 120, 2},
      {"MengRuJiangHu_Hanging",  // a hang running on a free map with other children: sparring and robbing
       [](ScreenDriver& d) {
         hangTables();
         // The hang is on map 20002, which is also listed under open, while 20004 is listed under
         // unopen. HangSceneInfo gets no reply of its own here, so the other children come from
         // the driver's usual answer.
         d.replyOf["HangInit"] =
             R"({"code": 0, "msg": "", "data": {"upID": 20002, "roomID": 1, "open": {"20001": 1, "20002": 1},
                 "unopen": {"20004": 1}}})";
         MengRuJiangHu::getInstance().show(top());
         return &MengRuJiangHu::getInstance();
       },
       [](ScreenDriver&, rt::DisplayObject&) { MengRuJiangHu::getInstance().clickBack(); }, false, 120, 2},
      {"MengRuJiangHu_Alone",  // a hang running with nobody else on the map: stop, room change, enemies, log
       [](ScreenDriver& d) {
         hangTables();
         d.replyOf["HangInit"] = R"({"code": 0, "msg": "", "data": {"upID": 20002, "roomID": 1}})";
         // The self record repeats the upID and roomID of the HangInit reply, and the two should
         // be changed together. A downTime of 3600 keeps the hang running, and the empty uids
         // leaves the map without anyone else.
         d.replyOf["HangSceneInfo"] =
             R"({"code": 0, "msg": "", "data": {"self": {"upID": 20002, "roomID": 1, "downTime": 3600,
                 "getItem": {"item:1101": 1}, "getCoin": 5, "beRob": 0, "power": 40, "hatred": 0},
                 "users": {"uids": {}}}})";
         MengRuJiangHu::getInstance().show(top());
         return &MengRuJiangHu::getInstance();
       },
       [](ScreenDriver&, rt::DisplayObject&) { MengRuJiangHu::getInstance().clickBack(); }, false, 120, 2},
      {"MengRuJiangHu_Over",  // a hang whose time ran out: the collect
       [](ScreenDriver& d) {
         hangTables();
         d.replyOf["HangInit"] = R"({"code": 0, "msg": "", "data": {"upID": 20001, "roomID": 1}})";
         // A downTime of 0 is what makes this hang finished, against 3600 in the entry above. The
         // haul has two kinds of key, "item:1101" with a count of 3 and "gem:3#2" with a count of
         // 1, plus 50 coins, so the collect has both to deal with.
         d.replyOf["HangSceneInfo"] =
             R"({"code": 0, "msg": "", "data": {"self": {"upID": 20001, "roomID": 1, "downTime": 0,
                 "getItem": {"item:1101": 3, "gem:3#2": 1}, "getCoin": 50, "beRob": 0, "power": 40, "hatred": 0},
                 "users": {"uids": {}}}})";
         // The log and the enemy list are answered as successes with no rows, so neither depends
         // on the driver's usual answers.
         d.replyOf["HangRobLog"] = R"({"code": 0, "msg": "", "data": []})";
         d.replyOf["HangEnemyList"] = R"({"code": 0, "msg": "", "data": []})";
         MengRuJiangHu::getInstance().show(top());
         return &MengRuJiangHu::getInstance();
       },
       [](ScreenDriver&, rt::DisplayObject&) { MengRuJiangHu::getInstance().clickBack(); }},
      {"MengRuJiangHuCWRK",
       [](ScreenDriver&) {
         MengRuJiangHuCWRK::getInstance().show(top(), 1);
         return &MengRuJiangHuCWRK::getInstance();
       },
       tapping("back_bt")},
      {"MengRuJiangHuCW",
       [](ScreenDriver&) {
         hangTables();
         // Opened directly and not from the hub, so the hang's state is handed over as an
         // argument, using the same upID, power and hatred keys as the self record in the replies
         // above.
         MengRuJiangHuCW::getInstance().show(top(), 5, rt::Json{{"upID", 0}, {"power", 60}, {"hatred", 0}});
         return &MengRuJiangHuCW::getInstance();
       },
       tapping("back_bt"), false, 120, 2},
  };
}

}  // namespace testing_support::screens
