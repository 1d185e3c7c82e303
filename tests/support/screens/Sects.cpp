// The screen table's entries of the sects and the family.
#include "support/screens/Table.h"

#include "sects/DongTianFuDi.h"
#include "sects/MenPaiXT.h"
#include "sects/MenPaiXZ.h"
#include "sects/MenPaiZJ.h"
#include "sects/ShiJia.h"
#include "sects/ShiJiaKuangShan.h"
#include "sects/ShiJiaLingDi.h"

namespace testing_support::screens {

std::vector<ScreenEntry> sectsScreens() {
  return {
      {"MenPaiXT",
       [](ScreenDriver& d) {
         MenPaiXT::getInstance().show(top());
         d.settle();  // the hall draws the sect's reply
         return &MenPaiXT::getInstance();
       },
       tapping("MPXT_MC/back_bt")},
      {"MenPaiXZ",
       [](ScreenDriver&) {
         MenPaiXZ::getInstance().show(top());
         return &MenPaiXZ::getInstance();
       },
       tapping("MPSZ_MC/close_bt")},
      {"MenPaiZJ",
       [](ScreenDriver& d) {
         MenPaiZJ::getInstance().show(top());
         d.settle();  // the headquarters draws the sect's reply
         return &MenPaiZJ::getInstance();
       },
       afterHelp(tapping("MPZJ_MC/back_bt"))},
      {"ShiJia",
       [](ScreenDriver&) {
         ShiJia::getInstance().show(top());
         return &ShiJia::getInstance();
       },
       tapping("SJJM_MC/back_bt")},
      {"ShiJiaKuangShan",
       [](ScreenDriver&) {
         ShiJiaKuangShan::getInstance().show(top());
         return &ShiJiaKuangShan::getInstance();
       },
       tapping("SJKS_MC/back_bt")},
      {"DongTianFuDi",
       [](ScreenDriver&) {
         DongTianFuDi::getInstance().show(top());
         return &DongTianFuDi::getInstance();
       },
       // The spot's panel, up once the opening reply names a held spot, covers the
       // screen's own back: a player puts it away first.
       [](ScreenDriver& d, rt::DisplayObject& root) {
         if (rt::DisplayObject* start = rt::findByPath(&root, "DTFD_MC/startMc"); start && start->visible)
           d.tapNamed(root, "DTFD_MC/startMc/back_bt");
         d.tapNamed(root, "DTFD_MC/back_bt");
       }},
      {"ShiJiaLingDi",
       [](ScreenDriver&) {
         ShiJiaLingDi::getInstance().show(top());
         return &ShiJiaLingDi::getInstance();
       },
       tapping("SJLD_MC/back_bt")},
  };
}

}  // namespace testing_support::screens
