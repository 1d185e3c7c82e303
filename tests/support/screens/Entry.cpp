// The screen table's entries of the entry road, the guides, the settings, the garden and the furnace.
#include "support/screens/Table.h"

#include "entry/BangZhu.h"
#include "entry/GongGaoPai.h"
#include "entry/GongLue.h"
#include "entry/JHGL.h"
#include "entry/JKTEST.h"
#include "entry/LianDan.h"
#include "entry/SheZhi.h"
#include "entry/TiShiGL.h"
#include "entry/XuanFu.h"
#include "entry/YinDao2.h"
#include "entry/YongHuDengLu.h"
#include "entry/ZhongCaiXiTong.h"
#include "utils/GameGlobals.h"

namespace testing_support::screens {

namespace {

// A stand-in without controls of its own yet leaves as the screen that opened it drops it.
void dropped(ScreenDriver&, rt::DisplayObject& root) { root.removeFromParent(); }

}  // namespace

std::vector<ScreenEntry> entryScreens() {
  return {
      {"YinDao2",
       [](ScreenDriver&) {
         YinDao2::getInstance().show(top(), 16);
         return YinDao2::getInstance().view().get();
       },
       tapping("close_mc")},
      {"TiShiGL",
       [](ScreenDriver&) {
         TiShiGL::getInstance().show("提示", 2);
         return TiShiGL::getInstance().view().get();
       },
       tapping("yes_bt")},
      {"BangZhu",
       [](ScreenDriver&) {
         BangZhu::getInstance().showNoSelct(top(), 2);
         return BangZhu::getInstance().view().get();
       },
       tapping("back")},
      {"GongLue",
       [](ScreenDriver&) {
         GongLue::getInstance().show(top());
         return GongLue::getInstance().view().get();
       },
       tapping("back")},
      {"JHGL",
       [](ScreenDriver&) {
         JHGL::getInstance().show(top());
         return JHGL::getInstance().view().get();
       },
       tapping("close")},
      {"GongGaoPai",
       [](ScreenDriver&) {
         GongGaoPai::getInstance().show(top(), 1);
         return &GongGaoPai::getInstance();
       },
       tapping("close")},
      {"XuanFu",
       [](ScreenDriver&) {
         XuanFu::getInstance().show(top());
         return &XuanFu::getInstance();
       },
       dropped},  // a part of the sign-in form, which closes it
      {"YongHuDengLu",
       [](ScreenDriver&) {
         YongHuDengLu::getInstance().show(*GameGlobals::middle);
         return &YongHuDengLu::getInstance();
       },
       [](ScreenDriver&, rt::DisplayObject&) { YongHuDengLu::getInstance().close(); }},
      {"JKTEST",
       [](ScreenDriver&) {
         GameGlobals::isTest = true;  // the developer console of the test client
         JKTEST::getInstance().show(top());
         return &JKTEST::getInstance();
       },
       tapping("YXCS_MC/close_mc")},
      {"ZhongCaiXiTong",
       [](ScreenDriver& d) {
         ZhongCaiXiTong::getInstance().show(top());
         d.settle(600);
         return &ZhongCaiXiTong::getInstance();
       },
       // The storehouse opens the whole bag, whose tabs take a good part of the walk.
       tapping("back_bt"), false, 120, 4},
      {"LianDan",
       [](ScreenDriver&) {
         LianDan::getInstance().show(top());
         return &LianDan::getInstance();
       },
       tapping("back")},
      {"SheZhi",
       [](ScreenDriver&) {
         SheZhi::getInstance().show(top());
         return &SheZhi::getInstance();
       },
       tapping("close_mc")},
  };
}

}  // namespace testing_support::screens
