// The screen table's entries of the arenas and the activities.
#include "support/screens/Table.h"

#include "arenas/HuaShanLunJian.h"
#include "arenas/HuoDong.h"
#include "arenas/JiangHuPaiHang.h"
#include "arenas/JingJiChang.h"
#include "arenas/MoTongJiangShi.h"
#include "arenas/WaBao.h"
#include "arenas/WuLinDaHui.h"
#include "arenas/XueZhanGMD.h"
#include "arenas/YaoShen.h"
#include "arenas/ZhenYingZhan.h"

namespace testing_support::screens {

// An entry holds a name, an opener that shows the screen and returns its root, and a closer that
// takes it down again. The roots here are the getInstance() objects themselves, so an entry owns
// nothing it returns.
std::vector<ScreenEntry> arenasScreens() {
  return {
      {"JingJiChang",
       [](ScreenDriver&) {
         // Without the second argument this is the personal ladder, which leaves through
         // clickBack() instead of a tap.
         JingJiChang::getInstance().show(top());
         return &JingJiChang::getInstance();
       },
       // The personal ladder is a tab: the training hub closes it.
       [](ScreenDriver&, rt::DisplayObject&) { JingJiChang::getInstance().clickBack(); }},
      {"JingJiChang_Family",  // the family ladder, from the family home
       [](ScreenDriver&) {
         // Same object as in the entry above; only the flag differs. With true it opens as the
         // family ladder, which is left by tapping close_bt.
         JingJiChang::getInstance().show(top(), true);
         return &JingJiChang::getInstance();
       },
       tapping("close_bt")},
      {"JiangHuPaiHang",
       [](ScreenDriver&) {
         JiangHuPaiHang::getInstance().show(top());
         return &JiangHuPaiHang::getInstance();
       },
       // A tab of the training hub, which closes it.
       [](ScreenDriver&, rt::DisplayObject&) { JiangHuPaiHang::getInstance().clickBack(); }},
      {"HuoDong",
       [](ScreenDriver&) {
         // The closer finds its button by a path of names: back_bt inside back_mc inside HDJM_MC.
         // Renaming any of the three breaks the closing while the opening still works.
         HuoDong::getInstance().show(top());
         return &HuoDong::getInstance();
       },
       tapping("HDJM_MC/back_mc/back_bt")},
      {"WaBao",
       [](ScreenDriver&) {
         // The closer goes through afterHelp, so the tap on back_bt comes once the help is dealt
         // with.
         WaBao::getInstance().show(top());
         return &WaBao::getInstance();
       },
       afterHelp(tapping("back_bt"))},
      {"ZhenYingZhan",
       [](ScreenDriver&) {
         ZhenYingZhan::getInstance().show(top());
         return &ZhenYingZhan::getInstance();
       },
       tapping("ZYZ_MC/shuoMing_mc/back_bt")},
      {"HuaShanLunJian",
       [](ScreenDriver&) {
         HuaShanLunJian::getInstance().show(top());
         return &HuaShanLunJian::getInstance();
       },
       tapping("HSLJ_MC/back_bt")},
      {"WuLinDaHui",
       [](ScreenDriver& d) {
         WuLinDaHui::getInstance().show(top());
         // Without this wait the returned root would still have no parent, and the closer's tap
         // would find no button on the stage.
         d.settle();  // the screen joins its parent with the state
         return &WuLinDaHui::getInstance();
       },
       tapping("WLDH_MC/back_bt")},
      {"XueZhanGMD",
       [](ScreenDriver&) {
         XueZhanGMD::getInstance().show(top());
         return &XueZhanGMD::getInstance();
       },
       tapping("XZGMD_MC/back_mc/back_bt")},
      {"YaoShen",
       [](ScreenDriver&) {
         YaoShen::getInstance().show(top());
         return &YaoShen::getInstance();
       },
       tapping("YS_MC/back_mc/back_bt")},
      {"MoTongJiangShi",
       [](ScreenDriver&) {
         // The closer's path starts at WHZ_MC, which does not follow the class's initials as YS_MC
         // does for YaoShen.
         MoTongJiangShi::getInstance().show(top());
         return &MoTongJiangShi::getInstance();
       },
       tapping("WHZ_MC/back_mc/back_bt")},
  };
}

}  // namespace testing_support::screens
