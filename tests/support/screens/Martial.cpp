// The screen table's entries of the martial arts.
#include "support/screens/Table.h"

#include "support/Assets.h"

#include "core/LoadGameConfig.h"
#include "core/QingLuo.h"
#include "core/SignedIn.h"
#include "gdata/Bag.h"
#include "martial/BaiShi.h"
#include "martial/CangJingGe.h"
#include "martial/DuoBaoQiBing.h"
#include "martial/HuoDeCanJuan.h"
#include "martial/JingMai.h"
#include "martial/LianZhao.h"
#include "martial/NeiGong.h"
#include "martial/TianJi.h"
#include "martial/WuGongMc.h"
#include "martial/ZhuanJing.h"
#include "utils/GameGlobals.h"

namespace testing_support::screens {

// Builds the table rows for the martial screens, pairing a name with an opener that shows the
// screen and a closer that taps one of its controls. The openers show a singleton over the top
// layer and return its address, so the driver works on the same object that game code reaches
// through getInstance(). Where a screen needs particular data, the opener writes it into the
// shared player record or the global tables before calling show(). Nothing here restores those
// writes, so an opener should set the values it depends on itself.
std::vector<ScreenEntry> martialScreens() {
  return {
      {"HuoDeCanJuan",
       [](ScreenDriver& d) {
         HuoDeCanJuan::getInstance().show(top(), 3);
         d.app.advance(1600);  // the close control is armed once the card has come in
         return &HuoDeCanJuan::getInstance();
       },
       tapping("close_mc")},
      {"CangJingGe",
       [](ScreenDriver&) {
         CangJingGe::getInstance().show(top());
         return &CangJingGe::getInstance();
       },
       tapping("close_mc")},
      {"DuoBaoQiBing",
       [](ScreenDriver& d) {
         DuoBaoQiBing::getInstance().show(top());
         d.settle();
         return &DuoBaoQiBing::getInstance();
       },
       tapping("back")},
      {"TianJi",
       [](ScreenDriver&) {
         // Enough scrolls of grade 1 to exchange, and the chart with a whole first set of books.
         Json& d = QingLuo::data->data;
         // Assigning the key replaces the whole list: what remains is 12 of fragment 1 and 3 of
         // fragment 2, whatever the record held before.
         d["fragments"] = Json::parse(R"([{"id": 1, "num": 12}, {"id": 2, "num": 3}])");
         d["items"] = Json::parse(R"([{"id": 5009, "num": 1}])");
         d["playerInnerBooks"] =
             Json::parse(R"([{"id": 1001, "num": 1}, {"id": 2001, "num": 1}, {"id": 3001, "num": 1},
                             {"id": 4001, "num": 1}, {"id": 5001, "num": 1}])");
         // The bag is set once the fragments, items and books are in the record and before the
         // screen opens, so whichever of them it reads are the ones written above.
         SignedIn::bag("test").setData();
         TianJi::getInstance().show(top());
         return &TianJi::getInstance();
       },
       tapping("close_mc")},
      {"LianZhao",
       [](ScreenDriver&) {
         // Two tiers with a combo each, one of whose arts the child has learnt.
         Json& d = QingLuo::data->data;
         d["info"]["double_skill"] = Json::parse(R"({"lv": 2, "data": [[101, 201], [101, 201, 302]]})");
         // Art 101 belongs to both combos, while 201 and 302 are absent from this list, so neither
         // combo is complete.
         d["wuXue"] = Json::parse(R"([{"id": 101, "lv": 5, "state": 1, "real_lv": 5}])");
         d["fragments"] = Json::parse(R"([{"id": 1, "num": 12}, {"id": 2, "num": 3}])");
         LianZhao::getInstance().setData();
         LianZhao::getInstance().show(top());
         return &LianZhao::getInstance();
       },
       tapping("back"), false, 80},
      {"BaiShi",
       [](ScreenDriver&) {
         // The stand-in's masters, with the favour to learn from them.
         Json& d = QingLuo::data->data;
         Json masters = repliesJson("config/study_npc.json").value_or(Json::array());
         // The rows are taken by reference, so the split points land in masters itself; this must
         // come before the table is handed to GameGlobals::tech. With no reply file the array is
         // empty and the loop does nothing.
         for (Json& row : masters) row["wuxue"] = LoadGameConfig::splitFavPoint(rt::jstr(row, "skill_fav_point"));
         GameGlobals::tech = masters;
         loadStandInTables({"base"});
         // Copies the study record to the top level, so the favour written next changes that copy
         // and leaves info.Study as it was.
         d["Study"] = d["info"]["Study"];
         d["Study"]["npc_id"] = {{"1", 600}, {"2", 900}};  // enough to learn and to trade for aptitude
         d["playerInfo"]["body_point"] = 120;
         d["playerInfo"]["body_point_up"] = 100;
         BaiShi::getInstance().setData();
         BaiShi::getInstance().show(top());
         return &BaiShi::getInstance();
       },
       tapping("close_mc"), false, 80},
      {"WuGongMc",
       [](ScreenDriver&) {
         WuGongMc::getInstance().show(top(), WuGongMc::kTraining);
         return &WuGongMc::getInstance();
       },
       tapping("back")},
      {"NeiGong",
       [](ScreenDriver&) {
         // This opener and the two after it prepare no data, so whatever those screens read is the
         // state they find.
         NeiGong::getInstance().show(top());
         return &NeiGong::getInstance();
       },
       tapping("back")},
      {"JingMai",
       [](ScreenDriver&) {
         JingMai::getInstance().show(top());
         return &JingMai::getInstance();
       },
       tapping("back")},
      {"ZhuanJing",
       [](ScreenDriver&) {
         ZhuanJing::getInstance().show(top());
         return &ZhuanJing::getInstance();
       },
       tapping("back")},
  };
}

}  // namespace testing_support::screens
