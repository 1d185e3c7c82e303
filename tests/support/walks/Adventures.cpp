// The sweep's walks of the adventures.
#include "support/walks/Walk.h"

#include "adventures/ChengZhangZhiLu.h"
#include "adventures/GuMuTanXian.h"
#include "adventures/JiuGuan.h"
#include "adventures/SSFEL.h"
#include "adventures/WaiChu.h"
#include "core/QingLuo.h"
#include "utils/GameGlobals.h"

namespace testing_support::walks {

namespace {

// The outing over the stand-in tables, opened on an opening of its own (`init`, the
// data of MapInit) and, when given, the walk the die gets.
WaiChu* outing(ScreenDriver& d, const std::string& init, const std::string& walk = "") {
  loadStandInTables({"task", "walk_map", "walk_map_conf", "base", "item"});
  d.replyOf["MapInit"] = R"({"code": 0, "msg": "", "data": )" + init + "}";
  if (!walk.empty()) d.replyOf["MapWalk"] = R"({"code": 0, "msg": "", "data": )" + walk + "}";
  WaiChu& w = opened<WaiChu>(d);
  return &w;
}

// A map record on `pos` with stamina left.
std::string outingMap(int pos) {
  return R"({"map": )" + std::to_string(pos / 1000) + R"(, "pos": )" + std::to_string(pos) +
         R"(, "power": 9, "buy_pos": {"1005": {"pos": 1005, "lv": 2}}, "capture": {}})";
}
std::string outingInit(int pos, bool task) {
  return R"({"map": )" + outingMap(pos) + R"(, "task": )" + (task ? R"({"9": {"id": 2}})" : "[]") +
         R"(, "down_buy_num": 3, "capture_pos_id": 0, "posCaptureList": []})";
}

// The die tapped and the turn played to its end.
void outingTurn(ScreenDriver& d, WaiChu* w) {
  step(d, w, "CMYW_MC/bottom_mc/shai_mc");
  d.settle(3000);
}

// The tomb scene on the middle layer, as the main class shows it, with its opening answered.
rt::DisplayObject* tomb(ScreenDriver& d) {
  QingLuo::data->data["isFirstExport"] = false;  // the introduction would cover the panels
  auto scene = GuMuTanXian::create();
  GameGlobals::middle->addChild(scene);
  scene->show();
  d.settle(700);
  return scene.get();
}

// The bounty hunt over the stand-in tables, past its entry panel; `init` replaces the
// opening's data when given.
SSFEL* bounty(ScreenDriver& d, const std::string& init = "") {
  loadStandInTables({"arrest_conf"});
  if (!init.empty()) d.replyOf["MapArrestInit"] = R"({"code": 0, "msg": "", "data": )" + init + "}";
  SSFEL& b = opened<SSFEL>(d);
  step(d, &b, "SSFEL_MC/join_mc/join_bt");
  return &b;
}

// The story campaign over the stand-in tables, inside chapter `c` (1 is a past chapter,
// 2 the one in progress, whose story text shows first).
ChengZhangZhiLu* storyRoom(ScreenDriver& d, int c) {
  loadStoryTables();
  ChengZhangZhiLu& s = opened<ChengZhangZhiLu>(d);
  step(d, &s, "CZZL_MC/map_mc/zhang_mc" + std::to_string(c));
  if (c == 2) step(d, &s, "CZZL_MC/juQing_mc/back");
  return &s;
}

}  // namespace

std::vector<SweepWalk> adventuresWalks() {
  return {
      // The outing: the task offer and its acceptance, stamina, a property, a castle, a lap's end.
      {{"WaiChu_Tasks",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          WaiChu* w = outing(d, outingInit(1000, false));
          step(d, w, "CMYW_MC/get_task_mc/accept_bt");
          step(d, w, "CMYW_MC/accept_mc/rw_1");
          confirm(d);
          confirm(d);
          return w;
        }, nullptr},
       {"TaskList", "TaskAccept"}},
      {{"WaiChu_TaskRefresh",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          WaiChu* w = outing(d, outingInit(1000, false));
          step(d, w, "CMYW_MC/get_task_mc/accept_bt");
          step(d, w, "CMYW_MC/accept_mc/shua_bt");
          confirm(d);
          return w;
        }, nullptr},
       {"TaskList"}},
      {{"WaiChu_Stamina",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          WaiChu* w = outing(d, outingInit(1000, true));
          step(d, w, "CMYW_MC/bottom_mc/jia_bt");
          step(d, w, "CMYW_MC/buyPowerMc/huan_bt");
          return w;
        }, nullptr},
       {"MapBuyPower"}},
      {{"WaiChu_Property",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          WaiChu* w = outing(d, outingInit(1003, true),
                             R"({"walk_num": 2, "map": )" + outingMap(1005) +
                                 R"(, "award": [], "pk": [], "capture": [], "buy_price": 900, "sell_price": 950, "rate": 1.1})");
          outingTurn(d, w);
          step(d, w, "CMYW_MC/buyMapMc/sell_mc/buy_bt");
          return w;
        }, nullptr},
       {"MapWalk", "MapBusiness"}},
      {{"WaiChu_Castle",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          WaiChu* w = outing(d, outingInit(1010, true),
                             R"({"walk_num": 2, "map": )" + outingMap(1012) +
                                 R"(, "award": [], "pk": [], "capture": {"cInfo": {"nickname": "守城校尉", "is_npc": 1}},
                                 "pos_lv": 1, "buy_price": 900, "sell_price": 950, "rate": 0.875})");
          outingTurn(d, w);
          step(d, w, "CMYW_MC/castle_mc/act_bt");
          confirm(d);
          return w;
        }, nullptr},
       {"MapBusiness"}},
      {{"WaiChu_LapEnd",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          WaiChu* w = outing(d, outingInit(1053, true),
                             R"({"walk_num": 3, "map": )" + outingMap(1000) + R"(, "award": [], "pk": []})");
          outingTurn(d, w);
          confirm(d);
          return w;
        }, nullptr},
       {"TaskEntrust"}},
      // The story campaign: a room, a scout, a fight, calming an angry card, a sweep, the chest.
      {{"CZZL_Room", [](ScreenDriver& d) -> rt::DisplayObject* { return storyRoom(d, 2); }, nullptr},
       {"StoryNow"}},
      {{"CZZL_Scout",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          ChengZhangZhiLu* s = storyRoom(d, 2);
          step(d, s, "CZZL_MC/rw_mc2");
          step(d, s, "CZZL_MC/rewu_mc/zc_bt");
          return s;
        }, nullptr},
       {"StoryLook"}},
      {{"CZZL_Fight",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          ChengZhangZhiLu* s = storyRoom(d, 2);
          step(d, s, "CZZL_MC/rw_mc1");
          step(d, s, "CZZL_MC/rewu_mc/tz_bt");
          return s;
        }, nullptr},
       {"StoryPk"}},
      {{"CZZL_Calm",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          ChengZhangZhiLu* s = storyRoom(d, 2);
          step(d, s, "CZZL_MC/rw_mc1");
          step(d, s, "CZZL_MC/rewu_mc/delHuo_bt");
          confirm(d);
          return s;
        }, nullptr},
       {"StoryClearAnger"}},
      {{"CZZL_Sweep",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          ChengZhangZhiLu* s = storyRoom(d, 1);
          step(d, s, "CZZL_MC/rw_mc0");
          step(d, s, "CZZL_MC/rewu_mc/sd_mc2");
          return s;
        }, nullptr},
       {"StoryPlunder"}},
      {{"CZZL_Chest",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          ChengZhangZhiLu* s = storyRoom(d, 1);
          step(d, s, "CZZL_MC/box");
          return s;
        }, nullptr},
       {"StoryMapAward"}},
      // The tomb: a run's first door, and the extra tries when none are left.
      {{"GuMuTanXian_Run",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          rt::DisplayObject* t = tomb(d);
          step(d, t, "HSTX_MC/startMc/start_bt");
          step(d, t, "HSTX_MC/playExport/bt1");
          return t;
        }, nullptr},
       {"ExploreInfo", "ExploreMove"}},
      {{"GuMuTanXian_Tries",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          d.replyOf["ExploreInfo"] = R"({"code": 0, "msg": "", "data": {"ExploreInfo": {"no": 1, "max_no": 30,
                                        "explore_max_no": 4, "left_step": 7, "life": 2, "num": 0}}})";
          rt::DisplayObject* t = tomb(d);
          step(d, t, "HSTX_MC/startMc/start_bt");
          confirm(d);
          return t;
        }, nullptr},
       {"UseSundries"}},
      // The tavern: a job started and given up; a mining task taken and escaped from.
      {{"JiuGuan_Work",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          QingLuo::data->data["isFirstPub"] = false;  // the first visit's dialogue would cover the rows
          JiuGuan& j = opened<JiuGuan>(d);
          confirm(d);  // the resend box of a failed opening
          step(d, &j, "JGJM_MC/pub/rw_bt1");
          step(d, &j, "JGJM_MC/pub/start_bt");
          confirm(d);  // the resend, then the start's message
          confirm(d);
          step(d, &j, "JGJM_MC/pub/cancel_bt");
          confirm(d);
          confirm(d);
          return &j;
        }, nullptr},
       {"WorkList", "WorkStart", "WorkCancel"}},
      {{"JiuGuan_Mine",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          QingLuo::data->data["isFirstPub"] = false;  // the first visit's dialogue would cover the rows
          JiuGuan& j = opened<JiuGuan>(d);
          confirm(d);
          step(d, &j, "JGJM_MC/bt_bg2");
          confirm(d);
          step(d, &j, "JGJM_MC/mine/rw_1");
          step(d, &j, "JGJM_MC/mine/get_mine_mc/start_bt");
          confirm(d);
          confirm(d);
          step(d, &j, "JGJM_MC/mine/show_mine_mc/cancel_bt");
          confirm(d);
          confirm(d);
          return &j;
        }, nullptr},
       {"MineTaskList", "MineTaskAccept", "MineTaskCancel"}},
      // The bounty hunt: a walk, a fate still to choose, the hire, the keeper's chat.
      {{"SSFEL_Walk",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          SSFEL* b = bounty(d);
          step(d, b, "SSFEL_MC/bottom_mc/shai_mc");
          d.settle(3000);
          return b;
        }, nullptr},
       {"MapArrestWalk"}},
      {{"SSFEL_Fate",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          SSFEL* b = bounty(d, R"({"info": {"pos": 1002, "npc": {"1004": {"name": "血刀老祖"}},
                                   "pass": {"1004": {"type": "0"}}, "award_pos": {"1": []}}})");
          step(d, b, "SSFEL_MC/jieGuo_mc/type_mc2");
          confirm(d);
          return b;
        }, nullptr},
       {"MapArrestChoice"}},
      {{"SSFEL_Hire",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          SSFEL* b = bounty(d);
          step(d, b, "SSFEL_MC/bottom_mc/wt_bt");
          step(d, b, "SSFEL_MC/panTan_mc/pq_bt");
          step(d, b, "SSFEL_MC/panTan_mc/select_bt1");
          step(d, b, "SSFEL_MC/panTan_mc/start_bt");
          d.settle(5500);
          step(d, b, "SSFEL_MC/award_mc/ok_bt");
          return b;
        }, nullptr},
       {"MapArrestEntrust"}},
      {{"SSFEL_Talk",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          SSFEL* b = bounty(d);
          step(d, b, "SSFEL_MC/bottom_mc/wt_bt");
          step(d, b, "SSFEL_MC/panTan_mc/pt_bt");
          step(d, b, "SSFEL_MC/panTan_mc/close");
          step(d, b, "SSFEL_MC/back_mc/back_bt");
          return b;
        }, nullptr},
       {"MapArrestTalk"}},
  };
}

}  // namespace testing_support::walks
