// The screen table's entries of the social screens, the rewards and the shops.
#include "support/screens/Table.h"

#include "core/TiShi.h"
#include "social/AddHaoYou.h"
#include "social/ChongZhi.h"
#include "social/DaTi.h"
#include "social/HaoYou.h"
#include "social/HaoYouTuiJian.h"
#include "social/HaoYouYanZheng.h"
#include "social/JiFenDuiHuan.h"
#include "social/JiangLi.h"
#include "social/JiangLiDengLu.h"
#include "social/JiangLiSeven.h"
#include "social/JiangLiZhuChe.h"
#include "social/LiPingMa.h"
#include "social/LiaoTian.h"
#include "social/MeiRiRenWu.h"
#include "social/MessageBoard.h"
#include "social/ShangCheng.h"
#include "social/ShangChengSouChong.h"
#include "social/ShiJi.h"
#include "social/YaoQing.h"
#include "utils/GameGlobals.h"

namespace testing_support::screens {

namespace {

// The friends screen with its list in, for the dialogs that open over it (a failed list is
// sent again from its box first, as a player would before opening a dialog).
HaoYou& friendsShown(ScreenDriver& d) {
  // The first settle lets the opening's reply arrive, so that a failure has already raised its box
  // when isOpen() is asked. Without that wait the check could pass too early and the box would
  // come up over the dialog.
  HaoYou::getInstance().show(top());
  d.settle();
  if (TiShi::getInstance().isOpen()) {
    // The box is looked up from the top layer, not from the friends screen. The resend happens
    // once: if it fails as well, the function still returns, with the box left up.
    d.tapNamed(*GameGlobals::top, "YXTS_MC/mcc/yes_bt");
    d.settle();
  }
  // The singleton goes back by reference, so callers can use it as the dialog's parent or call its
  // methods directly.
  return HaoYou::getInstance();
}

}  // namespace

// Most openers show a screen on the top layer and return at once, without waiting for replies. The
// friends dialogs differ: they first bring up the friends screen through friendsShown(), and their
// closers have two screens to take down.
std::vector<ScreenEntry> socialScreens() {
  return {
      {"JiFenDuiHuan",
       [](ScreenDriver&) {
         // The closer calls clickBack() on the singleton, so it uses neither the driver nor the
         // root it is given.
         JiFenDuiHuan::getInstance().show(top());
         return &JiFenDuiHuan::getInstance();
       },
       [](ScreenDriver&, rt::DisplayObject&) { JiFenDuiHuan::getInstance().clickBack(); }},
      {"ChongZhi",
       [](ScreenDriver&) {
         ChongZhi::getInstance().show(top());
         return &ChongZhi::getInstance();
       },
       tapping("close_mc")},
      {"DaTi",
       [](ScreenDriver&) {
         DaTi::getInstance().show(top());
         return &DaTi::getInstance();
       },
       tapping("DT_MC/close_mc")},
      {"HaoYou",
       [](ScreenDriver&) {
         // Returns without settling, so the list may still be on its way; a failed opening is not
         // resent here as it is in friendsShown().
         HaoYou::getInstance().show(top());
         return &HaoYou::getInstance();
       },
       tapping("close")},
      // The friends dialogs open over the friends screen and close before it.
      {"HaoYouYanZheng",
       [](ScreenDriver& d) {
         // The argument is evaluated before show() runs, so the friends screen is up and settled
         // by the time the dialog is placed in it.
         HaoYouYanZheng::getInstance().show(friendsShown(d));
         HaoYouYanZheng::getInstance().setData();
         return &HaoYouYanZheng::getInstance();
       },
       [](ScreenDriver& d, rt::DisplayObject& root) {
         d.tapNamed(root, "close_mc");
         // Takes down the friends screen that the opener brought up beneath the dialog; otherwise
         // it would stay on the top layer after this entry.
         HaoYou::getInstance().close();
       }},
      {"AddHaoYou",
       [](ScreenDriver& d) {
         AddHaoYou::getInstance().show(friendsShown(d));
         return &AddHaoYou::getInstance();
       },
       [](ScreenDriver& d, rt::DisplayObject& root) {
         d.tapNamed(root, "close_mc");
         HaoYou::getInstance().close();
       }},
      {"HaoYouTuiJian",
       [](ScreenDriver& d) {
         // The dialog is opened by the friends screen's own share handler, not by a show() here,
         // so the pointer returned below is to the singleton that handler brings up.
         friendsShown(d).clickShare();
         return &HaoYouTuiJian::getInstance();
       },
       [](ScreenDriver& d, rt::DisplayObject& root) {
         d.tapNamed(root, "close_mc");
         HaoYou::getInstance().close();
       }},
      {"LiaoTian",
       [](ScreenDriver&) {
         LiaoTian::getInstance().show(top());
         return &LiaoTian::getInstance();
       },
       tapping("back")},
      {"MeiRiRenWu",
       [](ScreenDriver&) {
         MeiRiRenWu::getInstance().show(top());
         return &MeiRiRenWu::getInstance();
       },
       tapping("close_mc")},
      {"JiangLi",
       [](ScreenDriver&) {
         // The HUD's panel, on the middle layer for the run; put out so that its buttons answer.
         JiangLi& panel = JiangLi::getInstance();
         // The panel is attached by hand because this entry makes no show() call, and it goes on
         // the middle layer where the others use the top one. The entry's closer is empty, so
         // nothing here takes the panel off again.
         GameGlobals::middle->addChild(panel.ptr());
         panel.setData();
         panel.openJiangLiMc();
         return &panel;
       },
       {}},
      {"JiangLiDengLu",
       [](ScreenDriver&) {
         JiangLiDengLu::getInstance().show(top());
         return &JiangLiDengLu::getInstance();
       },
       tapping("back")},
      {"JiangLiSeven",
       [](ScreenDriver&) {
         JiangLiSeven::getInstance().show(top());
         return &JiangLiSeven::getInstance();
       },
       tapping("close_mc")},
      {"JiangLiZhuChe",
       [](ScreenDriver&) {
         JiangLiZhuChe::getInstance().show(top(), "1_7");
         return &JiangLiZhuChe::getInstance();
       },
       tapping("close_mc")},
      {"LiPingMa",
       [](ScreenDriver&) {
         LiPingMa::getInstance().show(top());
         return &LiPingMa::getInstance();
       },
       tapping("back")},
      {"MessageBoard",
       [](ScreenDriver&) {
         MessageBoard::getInstance().show(top());
         return &MessageBoard::getInstance();
       },
       tapping("close_mc")},
      {"ShangCheng",
       [](ScreenDriver&) {
         ShangCheng::getInstance().show(top());
         return &ShangCheng::getInstance();
       },
       tapping("close_mc")},
      {"ShangChengSouChong",
       [](ScreenDriver&) {
         ShangChengSouChong::getInstance().show(top());
         return &ShangChengSouChong::getInstance();
       },
       tapping("close_mc")},
      {"ShiJi",
       [](ScreenDriver&) {
         ShiJi::getInstance().show(top());
         return &ShiJi::getInstance();
       },
       tapping("close_mc")},
      {"YaoQing",
       [](ScreenDriver&) {
         // The closer is given a path, so the control is sought as back under YQJM_MC; a bare
         // name, as in the entry above, matches the first descendant so called.
         YaoQing::getInstance().show(top());
         return &YaoQing::getInstance();
       },
       tapping("YQJM_MC/back")},
  };
}

}  // namespace testing_support::screens
