// The screen table's entries of the bag, the awards, the character and the equipment.
#include "support/screens/Table.h"

#include "support/Assets.h"

#include "core/QingLuo.h"
#include "core/SignedIn.h"
#include "gdata/Bag.h"
#include "inventory/CangKu.h"
#include "inventory/CangKuBaoShi.h"
#include "inventory/ChengJiu.h"
#include "inventory/HuoDeWuPing.h"
#include "inventory/RenWuXinXi.h"
#include "inventory/ShiYongDaoJu.h"
#include "inventory/WuPingShuoMing.h"
#include "inventory/ZhuangBan.h"
#include "inventory/ZhuangBei.h"
#include "inventory/ZhuangBeiXinXi.h"
#include "utils/GameGlobals.h"

namespace testing_support::screens {

std::vector<ScreenEntry> inventoryScreens() {
  return {
      {"ChengJiu",
       [](ScreenDriver&) {
         GameGlobals::avt_list = repliesJson("config/avt_list.json").value_or(Json::array());
         ChengJiu::getInstance().show(top());
         return &ChengJiu::getInstance();
       },
       tapping("back")},
      {"CangKu",
       [](ScreenDriver&) {
         // The bag holds the snapshot's items, as the client's sign-in leaves it.
         QingLuo::data->data["items"] = QingLuo::data->data["info"]["playerItems"];
         SignedIn::bag("registry").setData();
         CangKu::getInstance().show(top());
         return &CangKu::getInstance();
       },
       tapping("close_mc")},
      {"CangKuBaoShi",
       [](ScreenDriver&) {
         CangKuBaoShi::getInstance().show(top());
         return &CangKuBaoShi::getInstance();
       },
       tapping("close_mc")},
      {"ShiYongDaoJu",
       [](ScreenDriver&) {
         ShiYongDaoJu::getInstance().show(top(), 1, 5004, 1);
         return &ShiYongDaoJu::getInstance();
       },
       tapping("no_bt")},
      {"HuoDeWuPing",
       [](ScreenDriver&) {
         HuoDeWuPing::getInstance().show(top(), "获得", AwardRecord{"coin", "", 20}, [] {});
         return &HuoDeWuPing::getInstance();
       },
       tapping("close_mc")},
      {"RenWuXinXi",
       [](ScreenDriver&) {
         loadStandInTables({"sect_list", "soul_boss", "server_arena_conf", "special_skill", "break_body"});
         RenWuXinXi::getInstance().show(top());
         return &RenWuXinXi::getInstance();
       },
       tapping("close_mc")},
      {"ZhuangBan",
       [](ScreenDriver&) {
         loadStandInTables({"emoji", "dress", "base"});
         // As an account load leaves them: the child's sex and its looks beside the snapshot.
         Json& d = QingLuo::data->data;
         d["playerInfo"]["sex"] = rt::jint(rt::jget(rt::jget(d["info"], "babysInfo"), "1"), "sex");
         d["babyFixInfo"] = rt::jget(d["info"], "babyFixInfo");
         ZhuangBan::getInstance().show(top());
         return &ZhuangBan::getInstance();
       },
       tapping("back")},
      {"WuPingShuoMing",
       [](ScreenDriver&) {
         WuPingShuoMing::getInstance().show(top(), {{"type", "item"}, {"id", 1101}});
         return &WuPingShuoMing::getInstance();
       },
       tapping("close_mc")},
      {"ZhuangBei",
       [](ScreenDriver&) {
         wearSamplePieces();
         ZhuangBei::getInstance().init();
         ZhuangBei::getInstance().show(top());
         return &ZhuangBei::getInstance();
       },
       // The slots' pickers put pieces on and off, each a road of its own.
       tapping("close_mc"), false, 90, 2},
      {"ZhuangBeiXinXi",
       [](ScreenDriver&) {
         // The worn sword of the sample snapshot, with every forging button and its sockets.
         wearSamplePieces();
         QingLuo::data->data["playerInfo"]["coin"] = 1000000;  // enough for every forging question
         ZhuangBei::getInstance().init();
         const Json piece = QingLuo::data->data["EquipList"][0];
         ZhuangBeiXinXi::getInstance().show(top(), "ThingEquip", GameGlobals::getThingInfo(piece["tpl_eid"]), piece);
         return &ZhuangBeiXinXi::getInstance();
       },
       tapping("close_mc"), false, 60, 4},
  };
}

}  // namespace testing_support::screens
