// The sweep's walks of the entry road, the courtyard, the room and the garden.
#include "support/walks/Walk.h"

#include <algorithm>

#include "Item/ClickBox.h"
#include "core/QingLuo.h"
#include "core/SignedIn.h"
#include "entry/FangJian.h"
#include "entry/GameFace.h"
#include "entry/HuaGongFang.h"
#include "entry/LianDan.h"
#include "entry/RenWuTouXiang.h"
#include "entry/XinShouRenWu.h"
#include "entry/YinDao.h"
#include "entry/YuanZiChangJing.h"
#include "entry/ZhongCaiXiTong.h"
#include "entry/ZhuCheZhangHao.h"
#include "events/ShiJian.h"
#include "gdata/Bag.h"
#include "utils/GameGlobals.h"

namespace testing_support::walks {

namespace {

// A reply of the stand-in server's sequence for the command.
std::string sample(const std::string& command, size_t i) {
  const Json j = commandFile(command);
  return j.is_null() ? "" : rt::jat(rt::jget(j, "sequence"), static_cast<long long>(i)).dump();
}

// The herbs' table and the prices of the plots, which the garden and the furnace read.
void herbTables() {
  GameGlobals::garden_drug = configTable("garden_drug");
  GameGlobals::config["base"] = configTable("base");
}

// The garden on its own.
ZhongCaiXiTong* garden(ScreenDriver& d) {
  herbTables();
  ZhongCaiXiTong::getInstance().show(top());
  d.settle(600);
  return &ZhongCaiXiTong::getInstance();
}

}  // namespace

std::vector<SweepWalk> entryWalks() {
  return {
      // The entry road: a new role, the story after it, the newcomer's task tab.
      {{"NewRole",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          auto screen = ZhuCheZhangHao::create();
          screen->setStart();
          GameGlobals::middle->addChild(screen);
          screen->showCreate();  // a sign-in to a server that holds no role yet
          d.settle(700);
          return screen.get();
        },
        nullptr},
       {"UserCreate"}},
      {{"Story",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          Json& s = QingLuo::data->data;
          s["nickname"] = "萧青萝";
          s["sex"] = 1;
          s["mySex"] = 1;
          auto story = YinDao::create();
          GameGlobals::middle->addChild(story);
          rt::MovieClip& clip = *story->firstClip();
          // The clip waits for a tap at each pause, up to the heirloom choice.
          for (int i = 0; i < 2000 && !(clip.currentFrame() == YinDao::kChoiceFrame && !clip.isPlaying()); ++i) {
            if (!clip.isPlaying()) d.tryTap(rt::findByPath(&clip, "c_1"));
            d.app.frame();
          }
          d.settle(300);  // the choice's marks come in on the frame after
          step(d, &clip, "selectMc/select_mc1");
          step(d, &clip, "c_1");
          return story.get();
        },
        nullptr, false, 12},
       {"SelectHeirloom"}},
      {{"TaskTab",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          GameGlobals::config["guide_task"] = configTable("guide_task");
          auto tab = XinShouRenWu::create();
          tab->y = 800;
          GameGlobals::middle->addChild(tab);
          tab->startAddEvent();
          d.settle(300);
          return tab.get();
        },
        nullptr},
       {"GuideTaskInfo", "GuideTaskAward"}},
      // The courtyard: the money tree, the wish, the hidden scroll, the visitor's gift.
      {{"Courtyard_MoneyTree",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          QingLuo* main = home(d);
          YuanZiChangJing* y = yard(main);
          if (!y || y->coins().empty()) return main;
          QingLuo::data->data["playerInfo"]["madeCoin"] = 460;
          y->setState();
          y->drag.stop();
          rt::DisplayObject* coin = y->coins()[0]->view();
          rt::Rect b = coin->getBounds(y);
          y->x = std::clamp(320 - (b.x + b.width / 2), -y->drag.width, 0.0);
          step(d, coin);
          return main;
        },
        nullptr, true, 12},
       {"ReapCoin"}},
      {{"Courtyard_Wish",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          QingLuo* main = home(d);
          stepIn(d, yard(main), "xuyuan");
          return main;
        },
        nullptr, true, 12},
       {"MakeWish"}},
      {{"Courtyard_Scroll",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          QingLuo* main = home(d);
          const long long pos = rt::jint(rt::jat(rt::jget(QingLuo::data->data, "everydayFind"), 0));
          stepIn(d, yard(main), "zhaoCha/j" + std::to_string(pos));
          return main;
        },
        nullptr, true, 12},
       {"FindFragment"}},
      {{"Courtyard_Visitor",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          QingLuo* main = home(d);
          YuanZiChangJing* y = yard(main);
          if (!y) return main;
          SignedIn::bag("test").changeItem(4001, 3);  // a specialty to give, as an award books it
          GameGlobals::nowVisitor = Json::array({1, 1002, 0});
          y->showVisitor(false);
          d.settle(300);
          ShiJian::getInstance().removeFromParent();  // the card it offers by itself: the tap brings it back
          stepIn(d, y, "visitor");
          // The card asks for a gift from the bag.
          step(d, &ShiJian::getInstance(), "YXSJ_MC/yes_bt");
          pickRow(d, 0);
          return main;
        },
        nullptr, true, 12},
       {"GiveGift"}},
      // The room: the hourglass and the meal; the refine room's washing; the child switch.
      {{"Room_Hourglass",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          QingLuo* main = home(d);
          FangJian* r = room(d, main);
          QingLuo::data->data["info"]["leftCleanCDTimes"] = 3;
          stepIn(d, r, "speed_bt");
          return main;
        },
        nullptr, true, 12},
       {"CleanCD"}},
      {{"Room_Meal",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          QingLuo* main = home(d);
          FangJian* r = room(d, main);
          if (!r) return main;
          QingLuo::data->data["has_speed_time"] = 1;
          r->setFood();
          stepIn(d, r, "chi_mc");
          return main;
        },
        nullptr, true, 12},
       {"AddSpeedTime"}},
      {{"RefineRoom_Washing",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          QingLuo* main = home(d);
          stepIn(d, room(d, main), "refinRoomBt");
          if (!main || !main->refinRoom) return main;
          QingLuo::data->data["playerInnerSkills"] = Json::parse(R"([{"id": "11002", "lv": 4}])");
          rt::DisplayObject* refine = main->refinRoom.get();
          for (const char* path : {"HGF_MC/room_mc/huaGong", "HGF_MC/show_mc/enter_x_bt", "HGF_MC/xisui_mc/help_mc/send_bt",
                                   "HGF_MC/xisui_mc/show_mc/send_bt"})
            step(d, refine, path);
          return main;
        },
        nullptr, true, 12},
       {"DoubleSkillUp"}},
      {{"Hud_ChildSwitch",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          QingLuo* main = home(d);
          if (!main || !main->gameFace || !main->gameFace->renWu) return main;
          rt::DisplayObject* heads = main->gameFace->renWu->view();
          step(d, heads, "switch_bt");
          step(d, heads, "mcc/2");
          return main;
        },
        nullptr, true, 12},
       {"BabySet"}},
      // The garden and the furnace: what needs a choice from the bag or a friend first.
      {{"Garden_Plot",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          ZhongCaiXiTong* g = garden(d);
          const long long open = rt::jint(rt::jget(rt::jget(QingLuo::data->data, "info"), "garden_info"), "farmland_num");
          step(d, g->plot(static_cast<int>(std::clamp(open + 1, 1LL, 8LL))).suo_mc());
          confirm(d);
          return g;
        },
        nullptr, false, 12},
       {"GardenOpen"}},
      {{"Garden_Friend",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          ZhongCaiXiTong* g = garden(d);
          step(d, g, "friend_bt");
          d.replyOf["GardenInit"] = sample("GardenInit", 2);  // a friend's garden with ripe herbs
          step(d, g->friendList().row(0));
          for (int i = 1; i <= 8; ++i)
            if (TestApp::shown(g->plot(i).shou_mc())) {
              step(d, g->plot(i).shou_mc());
              break;
            }
          return g;
        },
        nullptr, false, 12},
       {"GardenSteal"}},
      {{"Garden_Bush",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          ZhongCaiXiTong* g = garden(d);
          step(d, g, "getCaiBt");
          return g;
        },
        nullptr, false, 12},
       {"GardenFruitTree"}},
      {{"Garden_Breeding",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          ZhongCaiXiTong* g = garden(d);
          step(d, g, "mcc/combine_bt");
          step(d, g, "combine_mc/select_bt1");
          pickRow(d, 0);
          step(d, g, "combine_mc/select_bt2");
          pickRow(d, -1);  // another herb
          step(d, g, "combine_mc/send_bt");
          return g;
        },
        nullptr, false, 12},
       {"GardenSeedCombine"}},
      {{"Furnace",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          herbTables();
          LianDan::getInstance().show(top());
          d.settle(600);
          step(d, &LianDan::getInstance(), "LDL_MC/select_bt");
          pickRow(d, 0);
          step(d, &LianDan::getInstance(), "LDL_MC/send_bt");
          return &LianDan::getInstance();
        },
        nullptr, false, 12},
       {"GardenItemCombine"}},
  };
}

}  // namespace testing_support::walks
