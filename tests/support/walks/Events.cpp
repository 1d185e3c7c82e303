// The sweep's walks of the events.
#include "support/walks/Walk.h"

#include "core/QingLuo.h"
#include "events/ChaoJiJiaSu.h"
#include "events/ShiJian.h"
#include "events/YuanZiQiYu.h"
#include "events/ZhunBeiBaoGuo.h"
#include "utils/GameGlobals.h"

namespace testing_support::walks {

// Every walk in this table seeds what its screen reads before opening it, since the lambdas write
// to the live player data or the bag and then tap by path. The strings after a walk are the
// commands it is listed for.
std::vector<SweepWalk> eventsWalks() {
  return {
      // The fortune teller of the courtyard, the adoption offer among the cards.
      {{"FortuneTeller",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          QingLuo::data->data["appearNpc"] = {{"npc_id", 4}, {"endTime", 0}, {"data", Json::object()}, {"status", 1}};
          YuanZiQiYu::getInstance().show(top());
          d.settle(600);
          step(d, &YuanZiQiYu::getInstance(), "back");
          confirm(d);
          return &YuanZiQiYu::getInstance();
        },
        nullptr, false, 12},
       {"SetLucky"}},
      {{"AdoptionOffer",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          Json& s = QingLuo::data->data;
          s["info"]["babysNum"] = 1;
          const Json offer = {{"type", 22},
                              {"data", {{"id", 9001}, {"sex", 2}, {"skill_id", 201}, {"body_lv", 1}, {"sp_skill", 2}}}};
          // The offer ends up at playerEvents[0][0]["list"][0]: an outer array, an inner array,
          // then an object with status 1, baby 1 and the list. Json::array is spelled out so that
          // the one-element lists stay arrays.
          s["playerEvents"] = Json::array({Json::array({{{"status", 1}, {"baby", 1}, {"list", Json::array({offer})}}})});
          ShiJian& card = ShiJian::getInstance();
          card.showEvents(top());
          d.settle(400);
          step(d, &card, "YXSJ_MC/no_child_bt");
          confirm(d);
          return &card;
        },
        nullptr, false, 12},
       {"BabyGet"}},
      // ----- the travel bag and multi-trip travel -----
      {{"TravelBag_Packed",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          bagFromSnapshot();
          ZhunBeiBaoGuo& bag = opened<ZhunBeiBaoGuo>(d, 600);
          step(d, &bag, "ZBBG_MC/set_all_low");
          // Packing comes before closing. The panel has been told to close by now, so the walk
          // returns the top layer instead of the bag.
          step(d, &bag, "ZBBG_MC/close_bt");
          return GameGlobals::top.get();
        }, nullptr},
       {"UserBag"}},
      {{"MultiTrip_Go",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          GameGlobals::month_card = {{"status", 1}, {"surplus_day", 20}};
          bagFromSnapshot();
          ChaoJiJiaSu& m = opened<ChaoJiJiaSu>(d, 600);
          step(d, &m, "CJJS_MC/set_mc1");
          // The pick belongs to the slot tapped just before it, so the two slots are filled in
          // turn, both from row 0, before super_go1 starts the travel.
          pickRow(d, 0);
          step(d, &m, "CJJS_MC/set_mc2");
          pickRow(d, 0);
          step(d, &m, "CJJS_MC/super_go1");
          return &m;
        }, nullptr},
       {"SuperTravel"}},
  };
}

}  // namespace testing_support::walks
