// The sweep's walks of the character, the costumes, the bag and the equipment.
#include "support/walks/Walk.h"

#include "Item/DressItem.h"
#include "Item/ThingBox.h"
#include "core/QingLuo.h"
#include "core/SignedIn.h"
#include "core/XiuGaiMingZi.h"
#include "gdata/Bag.h"
#include "gevent/GameEvent.h"
#include "inventory/CangKu.h"
#include "inventory/CangKuBaoShi.h"
#include "inventory/RenWuXinXi.h"
#include "inventory/ShiYongDaoJu.h"
#include "inventory/ZhuangBan.h"
#include "inventory/ZhuangBei.h"
#include "inventory/ZhuangBeiXinXi.h"
#include "utils/GameGlobals.h"

namespace testing_support::walks {

namespace {

// The equipment detail on a piece of the sample snapshot (`list` row `i`), the panel
// built for the current child, coin enough for every question.
ZhuangBeiXinXi* detailOn(ScreenDriver& d, const char* kind, const char* list, const char* tplKey, size_t i) {
  // The sample pieces have to be in the player data first: init builds the panel and the row is
  // read from the list further down, both after this call.
  wearSamplePieces();
  QingLuo::data->data["playerInfo"]["coin"] = 1000000;
  ZhuangBei::getInstance().init();
  // This is a copy, so whatever the taps change in the list later does not alter the piece handed
  // to the detail. The row must exist, and tplKey must fit the list: tpl_eid for EquipList,
  // tpl_tid for TreasureList, tpl_id for AmuletList.
  const Json piece = QingLuo::data->data[list][i];
  ZhuangBeiXinXi::getInstance().show(top(), kind, GameGlobals::getThingInfo(piece[tplKey]), piece);
  d.settle(600);
  return &ZhuangBeiXinXi::getInstance();
}

// The detail on that piece with one of its buttons tapped (its question confirmed when
// `ask`); the detail's root while it stays open, else the top layer.
rt::DisplayObject* detailTap(ScreenDriver& d, const char* kind, const char* list, const char* tplKey, size_t i,
                             const char* button, bool ask = false) {
  ZhuangBeiXinXi* x = detailOn(d, kind, list, tplKey, i);
  // The button is a child of the detail's root clip, so "tiHuan" becomes the path
  // "ZBSX_MC/tiHuan". That same button serves for putting on, taking off and replacing, depending
  // on the piece the detail was opened on.
  step(d, x, std::string("ZBSX_MC/") + button);
  if (ask) confirm(d);
  // A tap such as a take-off can close the detail, so the open state is read after the tap and the
  // confirmation. The cast gives both branches of the conditional one pointer type.
  return x->isOpen() ? static_cast<rt::DisplayObject*>(x) : GameGlobals::top.get();
}

// The quantity dialog in a mode with a count typed and confirmed.
rt::DisplayObject* dialogWalk(ScreenDriver& d, int mode, const Json& id, long long max, const Json& para = {},
                              const char* count = "1") {
  bagFromSnapshot();
  ShiYongDaoJu& q = ShiYongDaoJu::getInstance();
  // The mode decides what the id and the maximum refer to, so the arguments go together.
  // Quantity_TombSweep, for example, calls show with mode 3, id 5001 and maximum 5, and its count
  // "3" is typed afterwards; Quantity_Fragments asks for 40 out of 45.
  q.show(top(), mode, id, max, para);
  d.settle(600);
  // The count goes in after the dialog has settled and before yes_bt reads it. If the path finds
  // nothing, or something that is not a text field, the cast gives null and the dialog is
  // confirmed with the count it already shows.
  if (auto* field = dynamic_cast<rt::TextField*>(rt::findByPath(&q, "SYDJ_MC/use_num_txt"))) field->setText(count);
  step(d, &q, "SYDJ_MC/yes_bt");
  return &q;
}

// A row event of the bag's category n, as its list sends it, with its question confirmed.
rt::DisplayObject* bagWalk(ScreenDriver& d, int n, const char* type, const Json& a, const Json& b = {},
                           const Json& c = {}, bool picker = false) {
  bagFromSnapshot();
  CangKu& bag = CangKu::getInstance();
  // As a picker the bag is opened on category n; otherwise it opens in its ordinary way, and the
  // event still goes to list n without a tab being tapped.
  if (picker) bag.showAndNoSelect(top(), n);
  else bag.show(top());
  d.settle(600);
  // Sending the event from the list itself spares finding and tapping a row. The payload must
  // therefore look like the list's own: Bag_Soul sends CLICK_USE from list 19 with a = {"id": 30},
  // b = "ThingSoul" and c left null.
  bag.list(n)->dispatchEvent(GameEvent(type, a, b, c));
  d.settle(300);
  confirm(d);
  return GameGlobals::top.get();
}

}  // namespace

// The walks fall into groups by the helper they lean on: registry screens opened with
// findScreenEntry, then dialogWalk for the quantity dialog, bagWalk for row events and detailTap
// or detailOn for the equipment detail. Each helper loads its own sample data, so a walk does not
// depend on the one before it.
std::vector<SweepWalk> inventoryWalks() {
  return {
      {{"Character_Sheet",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          // A reference into the live data, so the two writes below reach the child's record. They
          // are made before the sheet is opened, because the special skill's buttons are tapped on
          // what it shows.
          Json& baby = QingLuo::data->data["info"]["babysInfo"]["1"];
          baby["sp_skill"] = 2;
          baby["sp_skill_status"] = 0;
          rt::DisplayObject* card = findScreenEntry("RenWuXinXi")->open(d);
          d.settle(700);
          step(d, card, "RWXX_MC/mcc/show_bt");
          confirm(d);
          step(d, card, "RWXX_MC/info_mc/l_teJi_bt");
          // Boxes can follow one another here, so confirm runs three times to clear them before
          // the label button is tapped.
          for (int i = 0; i < 3; ++i) confirm(d);
          step(d, card, "RWXX_MC/info_mc/label_bt");
          // The label panel has to be open before its text is set, and yes_bt sends what the field
          // holds at that moment. If no text field is found, the panel's present text is
          // confirmed.
          if (auto* label = dynamic_cast<rt::TextField*>(rt::findByPath(card, "RWXX_MC/info_mc/labelMc/label_txt")))
            label->setText("侠肝义胆");
          step(d, card, "RWXX_MC/info_mc/labelMc/yes_bt");
          for (int i = 0; i < 2; ++i) confirm(d);
          step(d, card, "RWXX_MC/info_mc/teJi_bt");
          confirm(d);
          return card;
        },
        nullptr, false, 12},
       {"AttrDetail", "UseSundries", "BabyLable", "BabySpskill"}},
      {{"Character_Card",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          rt::DisplayObject* card = findScreenEntry("RenWuXinXi")->open(d);
          d.settle(700);
          // Answers a box that the opening may leave up, before the card's own buttons are used.
          confirm(d);
          step(d, card, "RWXX_MC/mcc/add_bt1");
          step(d, card, "RWXX_MC/exchangeMc/yes_bt");
          for (int i = 0; i < 2; ++i) confirm(d);
          step(d, card, "RWXX_MC/mcc/modify_bt");
          XiuGaiMingZi& dialog = XiuGaiMingZi::getInstance();
          // The new name is delivered as the dialog's own event instead of being typed. The data
          // must be filled in before dispatchEvent, since the listeners run during that call.
          GameEvent named(GameEvent::MODIFY_NAME);
          named.data = "林小月";
          dialog.dispatchEvent(named);
          d.settle(700);
          confirm(d);
          return card;
        },
        nullptr, false, 12},
       {"UserFiveAttr", "DayActExchange", "BabyName"}},
      {{"Costumes_Make",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          rt::DisplayObject* screen = findScreenEntry("ZhuangBan")->open(d);
          // Both ends are included, so five items, 9001 to 9005, change by 10 each. They are added
          // before the cells are tapped, so that the makings are in the bag when a costume is
          // bought or refined.
          for (long long id = 9001; id <= 9005; ++id) SignedIn::bag("test").changeItem(id, 10);
          d.settle(700);
          ZhuangBan& z = ZhuangBan::getInstance();
          step(d, &z.dressCell(0).stateButton());
          for (int i = 0; i < 3; ++i) confirm(d);
          step(d, &z.dressCell(2).refineButton());
          for (int i = 0; i < 3; ++i) confirm(d);
          // The boxes answered above may have closed the screen, so cell 4 is looked up only while
          // it is still open.
          step(d, z.isOpen() ? &z.dressCell(4).stateButton() : nullptr);
          confirm(d);
          return screen;
        },
        nullptr, false, 12},
       {"DressBuy", "DressAttr", "DressTakeOn"}},
      {{"Costumes_Faces",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          rt::DisplayObject* screen = findScreenEntry("ZhuangBan")->open(d);
          d.settle(700);
          ZhuangBan& z = ZhuangBan::getInstance();
          // The faces have their own view, so this button comes before any faceCell is tapped.
          step(d, screen, "FZJM_MC/sj_bt");
          step(d, &z.faceCell(0).stateButton());
          for (int i = 0; i < 3; ++i) confirm(d);
          // The state button does what its face's state calls for. That is why cells 0 and 1 are
          // both tapped here, for a purchase and a removal, and cell 3 in the next walk for
          // putting one on.
          step(d, &z.faceCell(1).stateButton());
          for (int i = 0; i < 2; ++i) confirm(d);
          return screen;
        },
        nullptr, false, 12},
       {"EmojiBuy", "EmojiTakeOff"}},
      {{"Costumes_WearFace",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          rt::DisplayObject* screen = findScreenEntry("ZhuangBan")->open(d);
          d.settle(700);
          ZhuangBan& z = ZhuangBan::getInstance();
          step(d, screen, "FZJM_MC/sj_bt");
          step(d, &z.faceCell(3).stateButton());
          confirm(d);
          return screen;
        },
        nullptr, false, 12},
       {"EmojiTakeOn"}},
      // ----- the quantity dialog in each of its modes -----
      {{"Quantity_Use", [](ScreenDriver& d) { return dialogWalk(d, 1, 5004, 1); }, nullptr}, {"UseSundries"}},
      {{"Quantity_Crystals", [](ScreenDriver& d) { return dialogWalk(d, 2, 7001, 2); }, nullptr}, {"EquipCrystaltCombine"}},
      {{"Quantity_TombSweep", [](ScreenDriver& d) { return dialogWalk(d, 3, 5001, 5, {}, "3"); }, nullptr},
       {"ExplorePlunder"}},
      {{"Quantity_Sell", [](ScreenDriver& d) { return dialogWalk(d, 4, 1001, 5); }, nullptr}, {"ItemSell"}},
      {{"Quantity_Fragments", [](ScreenDriver& d) { return dialogWalk(d, 5, 6011, 45, {}, "40"); }, nullptr},
       {"EquipFragmentSeparate"}},
      {{"Quantity_Fruit", [](ScreenDriver& d) { return dialogWalk(d, 6, 1, 320); }, nullptr}, {"GardenSale"}},
      {{"Quantity_Points", [](ScreenDriver& d) { return dialogWalk(d, 7, 2, 1, 0); }, nullptr}, {"PointExchange"}},
      {{"Quantity_Gems", [](ScreenDriver& d) { return dialogWalk(d, 8, 1, 2, {{"lv", 1}, {"up_coin", 100}}); }, nullptr},
       {"GemUp"}},
      {{"Quantity_PetBox",
        [](ScreenDriver& d) {
          // The boxes are keyed by the type as a string, with the number held as the value. The
          // entry {"2": 3} matches the call below, which passes type 2 and maximum 3.
          QingLuo::data->data["info"]["pet_item"] = {{"2", 3}};
          return dialogWalk(d, 9, 2, 3);  // one box at a time
        }, nullptr},
       {"PetSkillBox"}},
      // ----- the bag's actions -----
      {{"Bag_Blueprint", [](ScreenDriver& d) { return bagWalk(d, 11, GameEvent::CLICK_USE, {{"id", 8004}, {"num", 1}}, "Thing"); },
        nullptr},
       {"UseSundries"}},
      {{"Bag_Soul", [](ScreenDriver& d) { return bagWalk(d, 19, GameEvent::CLICK_USE, {{"id", 30}}, "ThingSoul"); }, nullptr},
       {"SoulUse"}},
      {{"Bag_Study", [](ScreenDriver& d) { return bagWalk(d, 9, GameEvent::CLICK_STUDY, 101); }, nullptr},
       {"InnerSkillStudy"}},
      {{"Bag_EquipFragments",
        [](ScreenDriver& d) { return bagWalk(d, 6, GameEvent::COMPOSE_THIS, {{"id", 6011}, {"num", 45}}, "ThingEquipFragment"); },
        nullptr},
       {"EquipCombine"}},
      {{"Bag_InnerPages",
        [](ScreenDriver& d) { return bagWalk(d, 13, GameEvent::COMPOSE_THIS, {{"id", 102}, {"num", 3}}, "InnerFragment"); },
        nullptr},
       {"InnerFragmentCombine"}},
      {{"Bag_MeridianPages",
        [](ScreenDriver& d) { return bagWalk(d, 15, GameEvent::COMPOSE_THIS, {{"id", 2}, {"num", 5}}, "MeridiansFragment"); },
        nullptr},
       {"MeridiansFragmentCombine"}},
      {{"Bag_TreasurePicked",
        [](ScreenDriver& d) {
          wearSamplePieces();
          ZhuangBei::getInstance().init();
          // The position is set after init and before the bag opens, so the picked treasure is
          // meant for position 4 when the event arrives.
          ZhuangBei::getInstance().now_pos = 4;
          const Json treasure = rt::jat(rt::jget(QingLuo::data->data["info"], "TreasureList"), 0);
          // Unlike the other bag walks, this one sends an empty object first and the treasure's
          // own record second, and opens the bag as a picker on category 10.
          return bagWalk(d, 10, GameEvent::CLICK_EQUIP, Json::object(), treasure, "ThingTreasure", true);
        }, nullptr},
       {"TreasureTakeOn"}},
      // ----- the equipment detail on the other kinds of piece -----
      {{"Detail_RobeInTheBag",
        [](ScreenDriver& d) { return detailTap(d, "ThingEquip", "EquipList", "tpl_eid", 2, "tiHuan"); }, nullptr},
       {"EquipTakeOn"}},
      {{"Detail_WornTreasure",
        [](ScreenDriver& d) -> rt::DisplayObject* { return detailOn(d, "ThingTreasure", "TreasureList", "tpl_tid", 0); }, nullptr},
       {"TreasureStrengthen"}},
      {{"Detail_TreasureTakeOff",
        [](ScreenDriver& d) { return detailTap(d, "ThingTreasure", "TreasureList", "tpl_tid", 0, "tiHuan"); }, nullptr},
       {"TreasureTakeOff"}},
      // The jade and the plain robe are at level 0: one question before the separation.
      {{"Detail_TreasureSeparate",
        [](ScreenDriver& d) { return detailTap(d, "ThingTreasure", "TreasureList", "tpl_tid", 1, "fengJie", true); }, nullptr},
       {"TreasureSeparate"}},
      {{"Detail_SwordTakeOff",
        [](ScreenDriver& d) { return detailTap(d, "ThingEquip", "EquipList", "tpl_eid", 0, "tiHuan"); }, nullptr},
       {"EquipTakeOff"}},
      {{"Detail_Lock",
        [](ScreenDriver& d) { return detailTap(d, "ThingEquip", "EquipList", "tpl_eid", 0, "suo_mc"); }, nullptr},
       {"EquipLock"}},
      {{"Detail_RobeSeparate",
        [](ScreenDriver& d) { return detailTap(d, "ThingEquip", "EquipList", "tpl_eid", 2, "fengJie", true); }, nullptr},
       {"EquipSeparate"}},
      // An amulet of the bag while another is worn: taken off, then the new one on.
      {{"Detail_AmuletReplaced",
        [](ScreenDriver& d) { return detailTap(d, "Amulet", "AmuletList", "tpl_id", 1, "tiHuan"); }, nullptr},
       {"AmuletTakeOff", "AmuletTakeOn"}},
      {{"Detail_AmuletUpgrade",
        [](ScreenDriver& d) { return detailTap(d, "Amulet", "AmuletList", "tpl_id", 2, "compose_bt", true); }, nullptr},
       {"AmuletUp"}},
      {{"Detail_GemSet",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          ZhuangBeiXinXi* x = detailOn(d, "ThingEquip", "EquipList", "tpl_eid", 0);
          step(d, x, "ZBSX_MC/gem_mc3");  // open and empty: the gem bag in socket mode
          // The gem bag is a screen of its own, so its row is looked up from its own root and not
          // from the detail's. The socket tap must come first, since it is what opens the gem bag.
          step(d, &CangKuBaoShi::getInstance(), "row0");
          confirm(d);
          return x;
        }, nullptr},
       {"GemTakeOn"}},
      {{"Detail_Awakening",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          // The 5-star boots of the bag, with the 4-star pair of the same grade to consume.
          ZhuangBeiXinXi* x = detailOn(d, "ThingEquip", "EquipList", "tpl_eid", 5);
          // The awakening panel is worked in a fixed order: open it, ask for a piece to consume,
          // deliver the choice, then confirm. The detail stays the root of the paths throughout.
          step(d, x, "ZBSX_MC/jueXing_bt");
          step(d, x, "ZBSX_MC/jueXing_mc/select_bt");
          // The choice is sent as the bag's own event instead of a tap on a row. It has to fall
          // between select_bt, which asks for the piece, and yes_bt, which uses it.
          CangKu::getInstance().dispatchEvent(GameEvent(GameEvent::SELECK_THING, 25014, 50021, 4, 5));
          step(d, x, "ZBSX_MC/jueXing_mc/yes_bt");
          confirm(d);
          return x;
        }, nullptr},
       {"GainAct"}},
  };
}

}  // namespace testing_support::walks
