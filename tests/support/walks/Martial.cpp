// The sweep's walks of the martial arts.
#include "support/walks/Walk.h"

#include "core/QingLuo.h"
#include "entry/FangJian.h"
#include "entry/HuaGongFang.h"
#include "martial/BaiShi.h"
#include "martial/DuoBaoQiBing.h"
#include "martial/JingMai.h"
#include "martial/LianZhao.h"
#include "martial/NeiGong.h"
#include "martial/TianJi.h"
#include "martial/WuGongMc.h"
#include "martial/ZhuanJing.h"
#include "utils/GameGlobals.h"

namespace testing_support::walks {

namespace {

// The martial-arts screen in training mode, opened from the refine room's chooser.
QingLuo* refineArts(ScreenDriver& d) {
  QingLuo* main = home(d);
  stepIn(d, room(d, main), "refinRoomBt");
  // main->refinRoom is filled once the tap above has opened the room. Without it the client root,
  // possibly null, goes back to the caller, which carries on with its own taps.
  if (!main || !main->refinRoom) return main;
  rt::DisplayObject* refine = main->refinRoom.get();
  step(d, refine, "HGF_MC/room_mc/huaGong");
  // The same chooser also offers enter_x_bt, which the RefineRoom_Washing walk takes; enter_bt
  // leads to the martial arts in training mode.
  step(d, refine, "HGF_MC/show_mc/enter_bt");
  confirm(d);  // the resend box of a failed opening
  return main;
}

}  // namespace

// Two kinds of walk share this table. Those that start from the home screen return the client root
// and carry true as their flag; those that open a screen through findScreenEntry return that
// screen and carry false.
std::vector<SweepWalk> martialWalks() {
  return {
      {{"RefineRoom_ArtRaise",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          QingLuo* main = refineArts(d);
          // refineArts returns the client root, so the arts screen is reached through its
          // singleton.
          rt::DisplayObject* arts = &WuGongMc::getInstance();
          // The row has to be selected first, as the buttons in show_mc2 act on the selected art.
          // In that panel yes_bt raises the art, while no_bt, used by the next walk, lowers it.
          step(d, arts, "WXJM_MC/mcc/box/list0/content/row0");
          step(d, arts, "WXJM_MC/show_mc2/mcc/yes_bt");
          // The question, then the resend boxes of a failed command and of its follow-up.
          for (int i = 0; i < 3; ++i) confirm(d);
          return main;
        },
        nullptr, true, 12},
       {"StudySkill", "StudyUpSkill", "UserFiveAttr"}},
      {{"RefineRoom_ArtRefine",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          QingLuo* main = refineArts(d);
          rt::DisplayObject* arts = &WuGongMc::getInstance();
          step(d, arts, "WXJM_MC/mcc/box/list0/content/row0");
          // Here no_bt is a command of its own, StudyDownSkill, and not a way to cancel; that is
          // why a question follows it too.
          step(d, arts, "WXJM_MC/show_mc2/mcc/no_bt");
          // The question, then the resend boxes of a failed command and of its follow-up.
          for (int i = 0; i < 3; ++i) confirm(d);
          return main;
        },
        nullptr, true, 12},
       {"StudyDownSkill"}},
      {{"InnerSkills_Up",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          QingLuo* main = home(d);
          // show takes the layer by reference, so a null top must be caught before it is
          // dereferenced.
          if (!GameGlobals::top) return main;
          NeiGong::getInstance().show(*GameGlobals::top);
          rt::DisplayObject* inner = &NeiGong::getInstance();
          // Selecting the first skill opens innerMc for it, so this tap comes before any path
          // below innerMc.
          step(d, inner, "NGJM_MC/mcc/box/list0/content/row0");
          // The resend box of a failed opening, before the panel's controls.
          confirm(d);
          step(d, inner, "NGJM_MC/innerMc/up_bt");
          for (int i = 0; i < 3; ++i) confirm(d);
          return main;
        },
        nullptr, true, 12},
       {"InnerSkillInfo", "InnerSkillUp"}},
      {{"InnerSkills_Dispel",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          QingLuo* main = home(d);
          if (!GameGlobals::top) return main;
          NeiGong::getInstance().show(*GameGlobals::top);
          rt::DisplayObject* inner = &NeiGong::getInstance();
          step(d, inner, "NGJM_MC/mcc/box/list0/content/row0");
          // The resend box of a failed opening, before the panel's controls.
          confirm(d);
          // This tap opens the dispel choices in sg_mc; sg_bt2 below is one of them and cannot be
          // reached before it.
          step(d, inner, "NGJM_MC/innerMc/shan_bt");
          step(d, inner, "NGJM_MC/innerMc/sg_mc/sg_bt2");
          for (int i = 0; i < 3; ++i) confirm(d);
          return main;
        },
        nullptr, true, 12},
       {"InnerSkillDown"}},
      // The scrolls: an exchange and a combine at the elder, a fight and the enemies in
      // robbing, forgetting a combo, favour traded for aptitude.
      {{"Synthesis_Exchange",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          rt::DisplayObject* tj = findScreenEntry("TianJi")->open(d);
          // The first tap picks a scroll on the main view, which brings up show_mc with the button
          // that makes the exchange.
          step(d, tj, "TJLR_MC/cj_1");
          step(d, tj, "TJLR_MC/show_mc/yes_bt");
          return tj;
        },
        nullptr, false, 12},
       {"ComposeFragment"}},
      {{"Synthesis_Combine",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          rt::DisplayObject* tj = findScreenEntry("TianJi")->open(d);
          step(d, tj, "TJLR_MC/he_bt");
          step(d, tj, "TJLR_MC/he_mc/select_bt1");
          // The selection has to be accepted before he_mc's own yes_bt is tapped, or there would
          // be nothing chosen to combine.
          confirm(d);
          step(d, tj, "TJLR_MC/he_mc/yes_bt");
          return tj;
        },
        nullptr, false, 12},
       {"InnerCombine"}},
      {{"Robbing_Fight",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          rt::DisplayObject* rob = findScreenEntry("DuoBaoQiBing")->open(d);
          // An opponent is marked first; tz_mc then starts the fight against the marked one.
          step(d, rob, "DBQB_MC/rb_mc/ds_0");
          step(d, rob, "DBQB_MC/rb_mc/tz_mc");
          return rob;
        },
        nullptr, false, 12},
       {"RobPK"}},
      {{"Robbing_Enemies",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          rt::DisplayObject* rob = findScreenEntry("DuoBaoQiBing")->open(d);
          step(d, rob, "DBQB_MC/enemy_bt");
          // The resend box of a failed list, before its rows.
          confirm(d);
          rt::DisplayObject* list = rt::findByPath(rob, "DBQB_MC/mcc/list");
          // The button is searched for by name inside the list, so the walk does not depend on how
          // the rows are nested. With no list the tap is skipped, and the confirm below still
          // runs.
          if (list) step(d, findNamed(*list, "no_bt"));
          confirm(d);
          return rob;
        },
        nullptr, false, 12},
       {"RobEnemyList", "RobEnemyDel"}},
      {{"Combos_Forget",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          rt::DisplayObject* lz = findScreenEntry("LianZhao")->open(d);
          d.settle(700);
          rt::DisplayObject* list = rt::findByPath(lz, "LZJM_MC/content/list0");
          // The combo is selected by searching the list for an item of this name; forget_bt then
          // applies to that selection. The settle above gives the list time to fill before it is
          // looked up.
          if (list) step(d, findNamed(*list, "Item.LianZhaoItem"));
          step(d, lz, "LZJM_MC/look_study_mc/selectMc/forget_bt");
          confirm(d);
          return lz;
        },
        nullptr, false, 12},
       {"DoubleSkillForget"}},
      {{"Masters_Aptitude",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          rt::DisplayObject* bs = findScreenEntry("BaiShi")->open(d);
          d.settle(700);
          rt::DisplayObject* list = rt::findByPath(bs, "BSJM_MC/techMc/mcc/list");
          // zz_bt is a row's button, found by name in the list of masters, so the rows must be in
          // place first.
          if (list) step(d, findNamed(*list, "zz_bt"));
          confirm(d);
          return bs;
        },
        nullptr, false, 12},
       {"BabyBodyStudy"}},
      {{"Meridians_Books",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          // homeWith returns the client root with the meridian screen opened over it, so the taps
          // go through the JingMai singleton while the walk returns main.
          QingLuo* main = homeWith<JingMai>(d);
          step(d, &JingMai::getInstance(), "JMJM_MC/show_mc/up_bt");
          // The resend box of a failed level-up, then its message.
          for (int i = 0; i < 2; ++i) confirm(d);
          // The book is used after the level-up's boxes are cleared, since both buttons sit in the
          // same show_mc and a box left up would be answered in place of the book's question.
          step(d, &JingMai::getInstance(), "JMJM_MC/show_mc/use_book_bt");
          for (int i = 0; i < 3; ++i) confirm(d);
          return main;
        },
        nullptr, true, 12},
       {"MeridiansUp", "MeridiansUseBook"}},
      {{"Meridians_Connect",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          QingLuo* main = homeWith<JingMai>(d);
          step(d, &JingMai::getInstance(), "JMJM_MC/show_mc/connect_bt");
          // The link between points is tapped in tongMai_mc, which connect_bt brings up, so the
          // two steps cannot be swapped.
          step(d, &JingMai::getInstance(), "JMJM_MC/tongMai_mc/tong_1_2");
          for (int i = 0; i < 3; ++i) confirm(d);
          return main;
        },
        nullptr, true, 12},
       {"MeridiansConnect"}},
      {{"Mastery_Step",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          QingLuo* main = homeWith<ZhuanJing>(d);
          step(d, &ZhuanJing::getInstance(), "ZJ_MC/show_mc/up_bt");
          // One tap can be followed by a question and further boxes, so three are allowed for
          // before the walk ends.
          for (int i = 0; i < 3; ++i) confirm(d);
          return main;
        },
        nullptr, true, 12},
       {"InnerMastery"}},
  };
}

}  // namespace testing_support::walks
