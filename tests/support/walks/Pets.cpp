// The sweep's walks of the pets.
#include "support/walks/Walk.h"

#include "Item/PetBookItem.h"
#include "Item/PetBox.h"
#include "Item/PetEggHatchItem.h"
#include "Item/PetEggItem.h"
#include "Item/PetInfoItem.h"
#include "core/SignedIn.h"
#include "core/XiuGaiMingZi.h"
#include "pets/ChongWu.h"
#include "pets/ChongWuXinXi.h"

namespace testing_support::walks {

namespace {

// The pet screens over the stand-in's tables; the popup on the snapshot's first pet.
void petTables() {
  loadStandInTables({"pet_conf", "pet_list", "pet_inner_skill", "pet_item", "pet_up", "character", "base"});
}
ChongWu& petScreen(ScreenDriver& d, int tab) {
  petTables();
  ChongWu& c = opened<ChongWu>(d);
  if (c.tab() != tab) step(d, &c, "CWJM_MC/s_" + std::to_string(tab));
  return c;
}
ChongWuXinXi& petDetail(ScreenDriver& d) {
  petTables();
  const Json& pets = rt::jget(rt::jget(rt::jget(SignedIn::record(), "info"), "pet_list"), "data");
  ChongWuXinXi& x = ChongWuXinXi::getInstance();
  x.show(top(), pets.is_object() && !pets.empty() ? *pets.begin() : Json::object());
  d.settle(700);
  return x;
}

// A partner picked on the pet screen as the popup's picker: the second nest's pet.
void pickPartner(ScreenDriver& d, ChongWuXinXi& x, const std::string& panel) {
  step(d, &x, "CWXX_MC/" + panel + "/lian_mc/add_bt");
  PetBox& pets = ChongWu::getInstance().list(1);
  if (auto* r = pets.row<PetInfoItem>(1)) step(d, r->art());
}

}  // namespace

std::vector<SweepWalk> petsWalks() {
  return {
      // The pet screen: a nest bought, a pet taken off and another on, an egg put to hatch,
      // a pool bought, the new egg abandoned and the ready pool collected.
      {{"ChongWu_Nests",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          ChongWu& c = petScreen(d, 1);
          step(d, &c, "CWJM_MC/add_mc/buy_bt");
          boxes(d);
          for (size_t i = 0; i < 2; ++i) {
            if (auto* r = c.list(1).row<PetInfoItem>(i)) step(d, r->upDown());
            boxes(d);
          }
          step(d, &c, "CWJM_MC/s_2");
          if (auto* r = c.list(2).row<PetEggItem>(0)) step(d, r->doButton());
          boxes(d);
          step(d, &c, "CWJM_MC/add_mc/buy_bt");
          boxes(d);
          // The collected pet's card comes up last: it covers the screen.
          for (size_t i : {1, 0}) {
            if (auto* r = c.list(3).row<PetEggHatchItem>(i)) step(d, r->doControl());
            boxes(d);
          }
          return &c;
        }, nullptr},
       {"PetAddHome", "PetTakeOff", "PetTakeOn", "PetHatchEgg", "PetHatchStop", "PetHatchGet", "PetAddHatch"}},
      // The pet detail's item panels, its new name and its release.
      {{"ChongWuXinXi_Items",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          ChongWuXinXi& x = petDetail(d);
          for (int n = 1; n <= 4; ++n) {
            step(d, &x, "CWXX_MC/w_" + std::to_string(n));
            if (n <= 2) step(d, &x, "CWXX_MC/use_mc/num_mc/add_bt");
            step(d, &x, "CWXX_MC/use_mc/use_bt");
            boxes(d);
            if (x.pet().is_object() && TestApp::shown(rt::findByPath(&x, "CWXX_MC/use_mc")))
              step(d, &x, "CWXX_MC/use_mc/back");
          }
          step(d, &x, "CWXX_MC/modify_bt");
          XiuGaiMingZi& naming = XiuGaiMingZi::getInstance();
          if (naming.isOpen()) {
            d.fillFields();
            step(d, naming.view().get(), "qd");
            boxes(d);
            if (naming.isOpen()) naming.clickClose();
          }
          step(d, &x, "CWXX_MC/free_bt");
          boxes(d);
          return &x;
        }, nullptr},
       {"PetUp", "PetBodyUp", "PetRefine", "PetDown", "PetRename", "PetFree"}},
      // A skill taught from a book chosen on the pet screen.
      {{"ChongWuXinXi_Study",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          ChongWuXinXi& x = petDetail(d);
          step(d, &x, "CWXX_MC/study_bt");
          step(d, &x, "CWXX_MC/study_mc/skill_img");
          if (auto* r = ChongWu::getInstance().list(4).row<PetBookItem>(0)) step(d, r->art());
          step(d, &x, "CWXX_MC/study_mc/use_bt");
          boxes(d);
          return &x;
        }, nullptr},
       {"PetStudy"}},
      // A merge, and an awakening with a partner of the same star and element.
      {{"ChongWuXinXi_Merge",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          ChongWuXinXi& x = petDetail(d);
          step(d, &x, "CWXX_MC/lianHe_bt");
          pickPartner(d, x, "lianHe_mc");
          step(d, &x, "CWXX_MC/lianHe_mc/lian_mc/use_bt");
          boxes(d);
          step(d, &x, "CWXX_MC/lianHe_mc/back");
          return &x;
        }, nullptr},
       {"PetCompose"}},
      {{"ChongWuXinXi_Awaken",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          ChongWuXinXi& x = petDetail(d);
          step(d, &x, "CWXX_MC/jue_bt");
          pickPartner(d, x, "jueXing_mc");
          step(d, &x, "CWXX_MC/jueXing_mc/lian_mc/use_bt");
          boxes(d);
          return &x;
        }, nullptr},
       {"GainAct"}},
  };
}

}  // namespace testing_support::walks
