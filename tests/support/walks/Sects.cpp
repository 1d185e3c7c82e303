// The sweep's walks of the sects and the family.
#include "support/walks/Walk.h"

#include "Item/ClickBox.h"
#include "Item/ManorApplyBox.h"
#include "Item/ManorApplyItem.h"
#include "Item/PeopleBox.h"
#include "Item/PeopleItem.h"
#include "Item/SectApplyBox.h"
#include "Item/SectApplyItem.h"
#include "Item/SectBox.h"
#include "Item/SectItem.h"
#include "Item/SectMyItem.h"
#include "Item/SectPeopBox.h"
#include "Item/SectPeopItem.h"
#include "core/QingLuo.h"
#include "core/SignedIn.h"
#include "gdata/Bag.h"
#include "sects/DongTianFuDi.h"
#include "sects/MenPaiXT.h"
#include "sects/MenPaiXZ.h"
#include "sects/MenPaiZJ.h"
#include "sects/ShiJia.h"
#include "sects/ShiJiaKuangShan.h"
#include "sects/ShiJiaLingDi.h"
#include "utils/GameGlobals.h"

namespace testing_support::walks {

namespace {

// The NPC sect hall over the sample sect table, its sample reply at rank `title`, its
// belief panel put away.
MenPaiXT& sectHall(ScreenDriver& d, long long title) {
  loadStandInTables({"sect_list", "base"});
  Json reply = commandFile("SectInfo");
  if (reply.is_object() && reply["data"].is_object()) {
    reply["data"]["self"]["title"] = title;
    reply["data"]["self"]["point"] = 99999;
    reply["data"]["self"]["role"] = 1;
  }
  d.replyOf["SectInfo"] = reply.dump();
  MenPaiXT& h = opened<MenPaiXT>(d);
  boxes(d);  // a failed opening's resend
  return h;
}

// Taps a seat's button in the hall's seat list.
void stepSeat(ScreenDriver& d, MenPaiXT& h, size_t i) {
  if (i < h.seatList().shownCount()) step(d, h.seatList().row(i)->button());
  boxes(d);
}

// The founded sect's headquarters over the sample tables, its help page put away; the
// sample reply with `change` applied to its data.
MenPaiZJ& headquarters(ScreenDriver& d, const std::function<void(Json&)>& change = {}) {
  loadStandInTables({"sect_build", "base", "skill_up"});
  Json reply = commandFile("SectBuildInfo");
  if (change && reply.is_object() && reply["data"].is_object()) change(reply["data"]);
  d.replyOf["SectBuildInfo"] = reply.dump();
  MenPaiZJ& h = opened<MenPaiZJ>(d);
  boxes(d);  // a failed opening's resend
  step(d, GameGlobals::top.get(), "BZX_MC/close_mc");
  return h;
}

// The sect choice over the sample sect table, opened.
MenPaiXZ& sectChoice(ScreenDriver& d) {
  loadStandInTables({"sect_list", "base"});
  MenPaiXZ& s = opened<MenPaiXZ>(d);
  return s;
}

// The manor cities with the family holding post `rid` (none for 0) in the sample's first city, that
// city's panel opened with its lord's awards `awardStatus`.
ShiJiaLingDi& manorCity(ScreenDriver& d, long long rid, long long awardStatus) {
  loadStandInTables({"family_manor", "base"});
  ShiJia::manorObj = {{"addr_id", rid > 0 ? 1 : 0}, {"rid", rid}};
  Json reply = commandFile("FamilyManorAddr");
  if (reply.is_object() && reply["data"].is_object()) reply["data"]["boss"]["award_status"] = awardStatus;
  d.replyOf["FamilyManorAddr"] = reply.dump();
  ShiJiaLingDi& m = opened<ShiJiaLingDi>(d);
  // Panels an earlier visit left open stay open and cover the cities: put them away.
  for (const char* back : {"SJLD_MC/guaJi_mc/back_bt", "SJLD_MC/apply_mc/back", "SJLD_MC/city_mc/role_mc/back_bt",
                           "SJLD_MC/city_mc/back_bt"})
    if (rt::DisplayObject* b = rt::findByPath(&m, back); b && TestApp::shown(b)) step(d, b);
  step(d, &m, "SJLD_MC/manor_mc/x0");
  d.settle(700);
  return m;
}

// The family mine with the given MineInit reply.
ShiJiaKuangShan& familyMine(ScreenDriver& d, const std::string& init) {
  loadStandInTables({"mine"});
  d.replyOf["MineInit"] = R"({"code": 0, "msg": "", "data": )" + init + "}";
  ShiJiaKuangShan& m = opened<ShiJiaKuangShan>(d);
  return m;
}

}  // namespace

std::vector<SweepWalk> sectsWalks() {
  return {
      // The sect choice: a join of the first NPC sect, an application to the first
      // founded sect, and a founding by a child who meets the three checks.
      {{"MenPaiXZ_Join",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          MenPaiXZ& s = sectChoice(d);
          step(d, &s, "MPSZ_MC/sect_bt1");
          confirm(d);  // a failed list's resend
          if (s.sectList().shownCount() > 0) step(d, s.sectList().row(0)->joinButton());
          confirm(d);
          return &s;
        }, nullptr},
       {"SectList", "SectJoin"}},
      {{"MenPaiXZ_Apply",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          MenPaiXZ& s = sectChoice(d);
          step(d, &s, "MPSZ_MC/sect_bt2");
          confirm(d);  // a failed list's resend
          if (s.foundedList().shownCount() > 0) step(d, s.foundedList().row(0)->joinButton());
          confirm(d);
          return &s;
        }, nullptr},
       {"SectBuildList", "SectBuildApply"}},
      {{"MenPaiXZ_Found",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          Json& data = QingLuo::data->data;
          data["playerInfo"] = {{"lv", 20}, {"coin", 2000000}};
          data["items"] = Json::array({{{"id", 5023}, {"num", 1}}});
          SignedIn::bag("test").setData();
          MenPaiXZ& s = sectChoice(d);
          step(d, &s, "MPSZ_MC/sect_bt3");
          step(d, &s, "MPSZ_MC/creat_sect_mc/creat_yes");
          d.fillFields();
          step(d, &s, "MPSZ_MC/creat_sect_start_mc/xuan_2_2");
          step(d, &s, "MPSZ_MC/creat_sect_start_mc/creat_bt");
          return &s;
        }, nullptr},
       {"SectBuildCreate"}},
      // The family: the manor city of a lord, of an officer, and the mine without a mine
      // and with an idle one.
      {{"ShiJiaLingDi_Lord",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          ShiJiaLingDi& m = manorCity(d, 1, 1);
          step(d, &m, "SJLD_MC/city_mc/getPost");
          boxes(d);  // a failed list's resend
          if (m.applications().shownCount() > 0) step(d, m.applications().row(0)->highButton());
          boxes(d);
          step(d, &m, "SJLD_MC/apply_mc/back");
          if (m.officers().shownCount() > 0) step(d, m.officers().row(0));
          d.settle(700);
          step(d, &m, "SJLD_MC/city_mc/role_mc/cancel_bt");
          boxes(d);
          // Last: the award window it opens covers the city.
          step(d, &m, "SJLD_MC/city_mc/getDayAward");
          return &m;
        }, nullptr},
       {"FamilyManorApplyList", "FamilyManorApplyAgree", "FamilyManorAward", "FamilyManorDelRole"}},
      {{"ShiJiaLingDi_Spar",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          ShiJiaLingDi& m = manorCity(d, 1, 0);
          if (m.officers().shownCount() > 0) step(d, m.officers().row(0));
          d.settle(700);
          step(d, &m, "SJLD_MC/city_mc/role_mc/pk_bt");
          d.settle(700);
          return &m;
        }, nullptr},
       {"FamilyCompare"}},
      {{"ShiJiaLingDi_Officer",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          ShiJiaLingDi& m = manorCity(d, 3, 0);
          step(d, &m, "SJLD_MC/city_mc/backPost");
          boxes(d);
          step(d, &m, "SJLD_MC/city_mc/pkBoss");
          boxes(d);
          d.settle(700);
          return &m;
        }, nullptr},
       {"FamilyManorRoleCancel", "FamilyManorPk"}},
      {{"ShiJiaLingDi_Task",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          // The bounty task running in this city, so that its panel opens.
          Json list = commandFile("FamilyManorList");
          if (list.is_object() && list["data"].is_object()) list["data"]["hang_addr_id"] = 1;
          d.replyOf["FamilyManorList"] = list.dump();
          ShiJiaLingDi& m = manorCity(d, 0, 0);
          step(d, &m, "SJLD_MC/city_mc/getPost");
          boxes(d);
          step(d, &m, "SJLD_MC/city_mc/cityTask");
          boxes(d);
          step(d, &m, "SJLD_MC/guaJi_mc/x1");
          step(d, &m, "SJLD_MC/guaJi_mc/sg_bt");
          boxes(d);
          return &m;
        }, nullptr},
       {"FamilyManorApply", "FamilyManorHang"}},
      {{"DongTianFuDi_Fight",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          loadStandInTables({"blessed_spot"});
          DongTianFuDi& b = opened<DongTianFuDi>(d);
          step(d, &b, "DTFD_MC/startMc/zb_2");
          d.settle(700);
          step(d, &b, "DTFD_MC/startMc/caozuo_mc/zl_bt");
          d.settle(700);
          return &b;
        }, nullptr},
       {"BlessedSpotPk"}},
      {{"ShiJiaKuangShan_Open",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          ShiJiaKuangShan& m = familyMine(d, R"({"mine": [], "num": 0})");
          step(d, &m, "SJKS_MC/up_bt");
          boxes(d);
          return &m;
        }, nullptr},
       {"MineCreate"}},
      {{"ShiJiaKuangShan_Post",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          ShiJiaKuangShan& m = familyMine(d, R"({"mine": {"lv": 1}, "num": 5, "s_left_time": 0, "s_members": []})");
          step(d, &m, "SJKS_MC/task_mc/sg_bt");
          boxes(d);
          return &m;
        }, nullptr},
       {"MineTaskCreate"}},
      {{"ShiJiaKuangShan_Punish",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          // The sample's second worker was caught escaping.
          ShiJiaKuangShan& m = familyMine(d, rt::jget(commandFile("MineInit"), "data").dump());
          stepRow(d, m.workers(), 1, "use_bt");
          step(d, &m, "SJKS_MC/action_mc/box/s_1");
          boxes(d);
          return &m;
        }, nullptr},
       {"MineTaskPunish"}},
      // The founded sect's headquarters: its header actions, the members hall, and the
      // three working buildings with their upgrades.
      {{"MenPaiZJ_Header",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          MenPaiZJ& h = headquarters(d);
          for (const char* b : {"up_bt", "jx_bt", "manor_bt", "map_award_mc/back", "apply_list_bt"}) {
            step(d, &h, std::string("MPZJ_MC/") + b);
            boxes(d);
          }
          if (h.applyList().shownCount() > 0) step(d, h.applyList().row(0)->yesButton());
          boxes(d);
          step(d, &h, "MPZJ_MC/apply_mc/back");
          step(d, &h, "MPZJ_MC/del_bt");
          boxes(d);
          return h.isOpen() ? static_cast<rt::DisplayObject*>(&h) : GameGlobals::top.get();
        }, nullptr},
       {"SectBuildUpLv", "SectBuildGive", "MapListSect", "SectBuildApplyList", "SectBuildApplyAct", "SectBuildOut"}},
      {{"MenPaiZJ_Hall",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          MenPaiZJ& h = headquarters(d);
          step(d, &h, "MPZJ_MC/build_1");
          step(d, &h, "MPZJ_MC/sect_bulder_mc/sort_bt1");
          if (h.members().shownCount() > 1) step(d, h.members().row(1));
          step(d, &h, "MPZJ_MC/sect_bulder_mc/peop_info_mc/apply_bt3");
          boxes(d);
          if (h.members().shownCount() > 1) step(d, h.members().row(1));
          step(d, &h, "MPZJ_MC/sect_bulder_mc/peop_info_mc/apply_out");
          boxes(d);
          return &h;
        }, nullptr},
       {"SectBuildMembers", "SectBuildAppoint", "SectBuildTout"}},
      {{"MenPaiZJ_Guild",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          MenPaiZJ& h = headquarters(d, [](Json& data) { data["coin_data"] = Json::array(); });
          step(d, &h, "MPZJ_MC/build_2");
          step(d, &h, "MPZJ_MC/sect_bulder_mc/up_bt");
          boxes(d);
          step(d, &h, "MPZJ_MC/sect_bulder_mc/task_mc/task_bt2");
          step(d, &h, "MPZJ_MC/sect_bulder_mc/sg_bt");
          boxes(d);
          return &h;
        }, nullptr},
       {"SectBuildUpBuild", "SectBuildInvest"}},
      {{"MenPaiZJ_Practice",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          MenPaiZJ& h = headquarters(d, [](Json& data) { data["skill_sit_data"]["d_time"] = 3; });
          step(d, &h, "MPZJ_MC/build_3");
          d.settle(5000);  // the meditation ends and the headquarters is asked again
          step(d, &h, "MPZJ_MC/sect_bulder_mc/sg_bt");
          boxes(d);
          return &h;
        }, nullptr},
       {"SectBuildPractice", "SectBuildInfo"}},
      {{"MenPaiZJ_Pavilion",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          MenPaiZJ& h = headquarters(d);
          step(d, &h, "MPZJ_MC/build_4");
          step(d, &h, "MPZJ_MC/sect_bulder_mc/study_mc/sg_bt");
          boxes(d);
          step(d, &h, "MPZJ_MC/sect_bulder_mc/study_mc/hua_bt");
          boxes(d);
          return &h;
        }, nullptr},
       {"SectBuildSkillUp", "SectBuildSkillDown"}},
      {{"MenPaiZJ_SkillCreate",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          MenPaiZJ& h = headquarters(d, [](Json& data) { data["sect"]["skill_type"] = 0; });
          step(d, &h, "MPZJ_MC/build_4");
          rt::child<rt::TextField>(h.page(), "creat_mc/skill_name")->setText("青萝剑意");
          step(d, &h, "MPZJ_MC/sect_bulder_mc/creat_mc/xuan_1_3");
          step(d, &h, "MPZJ_MC/sect_bulder_mc/creat_mc/sg_bt");
          boxes(d);
          return &h;
        }, nullptr},
       {"SectBuildSkillCreate"}},
      // The NPC sect hall: the daily duties at rank 0, the seats at rank 4, the master's
      // seats and retirement at rank 6, and leaving.
      {{"MenPaiXT_Spar",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          MenPaiXT& h = sectHall(d, 0);
          step(d, &h, "MPXT_MC/pk_bt");
          boxes(d);
          d.settle(4000);  // the countdown and the replay
          return &h;
        }, nullptr},
       {"SectPk"}},
      {{"MenPaiXT_Duties",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          MenPaiXT& h = sectHall(d, 0);
          step(d, &h, "MPXT_MC/jx_bt");
          boxes(d);
          step(d, &h, "MPXT_MC/award_bt");
          boxes(d);
          return &h;
        }, nullptr},
       {"SectGive", "SectGreet"}},
      {{"MenPaiXT_ArtAndBelief",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          MenPaiXT& h = sectHall(d, 0);
          step(d, &h, "MPXT_MC/study_bt");
          step(d, &h, "MPXT_MC/wuxue/wuxue_0/study_bt");
          boxes(d);
          step(d, &h, "MPXT_MC/role_bt");
          step(d, &h, "MPXT_MC/roleMc/select_bt2");
          boxes(d);
          return &h;
        }, nullptr},
       {"SectStudySkill", "SectRole"}},
      {{"MenPaiXT_Promotion",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          MenPaiXT& h = sectHall(d, 0);
          step(d, &h, "MPXT_MC/pk_title_bt");
          boxes(d);
          return &h;
        }, nullptr},
       {"SectInfo", "SectPkTitler"}},
      {{"MenPaiXT_Chief",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          MenPaiXT& h = sectHall(d, 4);
          step(d, &h, "MPXT_MC/shi_bt");
          stepSeat(d, h, 1);  // apply for an empty master seat
          step(d, &h, "MPXT_MC/tenMc/close_mc");
          step(d, &h, "MPXT_MC/out_sect_bt");
          boxes(d);
          return &h;
        }, nullptr},
       {"SectApplyRole", "SectPkMaster"}},
      {{"MenPaiXT_Master",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          MenPaiXT& h = sectHall(d, 6);
          step(d, &h, "MPXT_MC/shi_bt");
          stepSeat(d, h, 0);  // dismiss the holder
          boxes(d);
          stepSeat(d, h, 1);  // the applicants of an empty seat
          if (h.applyList().shownCount() > 0) step(d, h.applyList().row(0)->yesButton());
          boxes(d);
          return &h;
        }, nullptr},
       {"SectTout", "SectApplyList", "SectApplyAct"}},
      {{"MenPaiXT_Leave",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          MenPaiXT& h = sectHall(d, 6);
          step(d, &h, "MPXT_MC/boss_back_bt");
          boxes(d);
          step(d, &h, "MPXT_MC/del_bt");
          boxes(d);
          return &h;
        }, nullptr},
       {"SectBossBack", "SectOut"}},
  };
}

}  // namespace testing_support::walks
