// The sweep's walks of the arenas.
#include "support/walks/Walk.h"

#include "Item/ClickBox.h"
#include "Item/SectFightBox.h"
#include "Item/SectFightItem.h"
#include "arenas/HuaShanLunJian.h"
#include "arenas/MoTongJiangShi.h"
#include "arenas/WaBao.h"
#include "arenas/WuLinDaHui.h"
#include "arenas/XueZhanGMD.h"
#include "arenas/YaoShen.h"
#include "core/QingLuo.h"
#include "utils/GameGlobals.h"

namespace testing_support::walks {

namespace {

// The sect tournament opened until its sample state reaches a round.
WuLinDaHui& sectRound(ScreenDriver& d) {
  WuLinDaHui& w = WuLinDaHui::getInstance();
  for (int i = 0; i < 6 && rt::jint(w.state(), "round") == 0; ++i) {
    w.show(top());
    d.settle(700);
  }
  return w;
}

// The cross-server tournament opened until its sample state matches `ready`, then into
// its hall.
template <class Ready>
HuaShanLunJian& serverHall(ScreenDriver& d, Ready ready) {
  loadStandInTables({"server_arena_conf"});
  HuaShanLunJian& h = HuaShanLunJian::getInstance();
  for (int i = 0; i < 6; ++i) {
    h.show(top());
    d.settle(700);
    if (ready(h.state())) break;
  }
  step(d, &h, "HSLJ_MC/join_mc/jinRu_mc");
  return h;
}

// A ladder of the registry, its list in (and the request overlay gone), then its records.
rt::DisplayObject* ladderRecords(ScreenDriver& d, const std::string& entry) {
  rt::DisplayObject* ladder = findScreenEntry(entry)->open(d);
  d.settle(700);
  step(d, ladder, "JJC_MC/jjcjl_bt");
  return ladder;
}

}  // namespace

std::vector<SweepWalk> arenasWalks() {
  return {
      // The ladders' records, behind the fights a walk of every button plays out first.
      {{"JingJiChang_Records", [](ScreenDriver& d) { return ladderRecords(d, "JingJiChang"); }, nullptr, false, 12},
       {"ArenaLog"}},
      {{"JingJiChang_FamilyRecords", [](ScreenDriver& d) { return ladderRecords(d, "JingJiChang_Family"); }, nullptr,
        false, 12},
       {"FamilyArenaLog"}},

      // The sect tournament in a round: a stake on the first offered sect, and the replay
      // of a sect that is out. The sample state runs through sign-up and the draw first.
      {{"WuLinDaHui_Stake",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          WuLinDaHui& w = sectRound(d);
          step(d, &w, "WLDH_MC/arean_mc/stake_bt");
          step(d, &w, "WLDH_MC/stake_mc/now_stake_mc/stake_0/stake_bt1");
          step(d, &w, "WLDH_MC/stake_mc/now_stake_mc/yes_bt");
          return &w;
        }, nullptr},
       {"SectArenaStake"}},
      {{"WuLinDaHui_Replay",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          WuLinDaHui& w = sectRound(d);
          for (size_t i = 0; i < w.sectList().shownCount(); ++i) {
            if (w.sectList().row(i)->lookButton()->visible) {
              step(d, w.sectList().row(i)->lookButton());
              break;
            }
          }
          return &w;
        }, nullptr},
       {"SectArenaLog"}},
      // The cross-server tournament: signing up for the bracket of the child's level (the
      // others refuse locally), and a bout of one's own played back while the bouts run.
      {{"HuaShanLunJian_Sign",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          QingLuo::data->data["playerInfo"]["lv"] = 30;
          HuaShanLunJian& h = serverHall(d, [](const Json& s) { return rt::jint(s, "signDownTime") > 0; });
          for (int i = 0; i < HuaShanLunJian::kBrackets; ++i) {
            step(d, &h, "HSLJ_MC/daTing_mc/list_mc" + std::to_string(i) + "/type_mc");
            confirm(d);
          }
          return &h;
        }, nullptr},
       {"ServerArenaSign"}},
      {{"HuaShanLunJian_Bouts",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          HuaShanLunJian& h = serverHall(d, [](const Json& s) {
            return rt::jint(s, "endDownTime") > 0 && rt::jint(s, "startDownTime") == 0;
          });
          for (int i = 0; i < HuaShanLunJian::kBrackets && h.boutRows().empty(); ++i) {
            auto* type = dynamic_cast<rt::MovieClip*>(rt::findByPath(h.view(), "daTing_mc/list_mc" + std::to_string(i) + "/type_mc"));
            if (type && type->currentFrame() == 4) step(d, type);
          }
          if (!h.boutRows().empty()) step(d, h.boutRows().front().get(), "look_bt");
          return &h;
        }, nullptr},
       {"ServerArenaInfoLv", "ServerArenaLog"}},
      // The dig's shop, which opens over the map; its prices come from the configuration
      // read when the screen is made.
      {{"WaBao_Shop",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          loadStandInTables({"dig_conf", "item"});
          WaBao& w = opened<WaBao>(d);
          step(d, GameGlobals::top.get(), "BZX_MC/close_mc");
          step(d, &w, "WBYX_MC/top_mc/open_bt1");
          step(d, &w, "WBYX_MC/buy_mc/buy_wb_bt1");
          confirm(d);
          step(d, &w, "WBYX_MC/buy_mc/buy_re_bt10");
          confirm(d);
          return &w;
        }, nullptr},
       {"DigBuy", "DigBuyRefresh"}},
      // The tower climb past its intro: a defence point spent, then the ranking.
      {{"XueZhanGMD_Points",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          XueZhanGMD& x = opened<XueZhanGMD>(d);
          step(d, &x, "XZGMD_MC/join_mc/join_bt");
          step(d, &x, "XZGMD_MC/game_mc/gq_mc1/add_bt");
          confirm(d);  // a failed request's resend
          step(d, &x, "XZGMD_MC/game_mc/rank_bt");
          return &x;
        }, nullptr},
       {"StairSetPoint", "StairRank"}},
      // The herb donation's milestones, which come from its configuration: the first one
      // claimed from the milestone panel.
      {{"YaoShen_Claim",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          GameGlobals::config["medicine_conf"] = configTable("medicine_conf");
          YaoShen& y = opened<YaoShen>(d);
          step(d, &y, "YS_MC/join_mc/join_bt");
          step(d, &y, "YS_MC/award_bt");
          if (y.awardList().shownCount() > 0) step(d, y.awardList().row(0));
          return &y;
        }, nullptr},
       {"MedicineAward"}},
      // The world boss signed up for, then a guardian's duel: a reroll and the attack.
      {{"MoTongJiangShi_Duel",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          MoTongJiangShi& m = opened<MoTongJiangShi>(d);
          step(d, &m, "WHZ_MC/shuoMing_mc/jinRu_mc");
          confirm(d);
          confirm(d);  // the sign-up's message
          step(d, &m, "WHZ_MC/sign_mc/py_mc/hf_mc1/cz_bt");
          step(d, &m, "WHZ_MC/boss_pk_mc/hz_bt");
          d.settle(5500);
          confirm(d);  // a failed request's resend
          step(d, &m, "WHZ_MC/boss_pk_mc/qc_bt");
          confirm(d);
          return &m;
        }, nullptr},
       {"SoulRefreshSkill", "SoulPkBossSkill"}},
      // The world boss's phases run through to the end of the fight, whose panel offers
      // the ranking.
      {{"MoTongJiangShi_Rank",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          MoTongJiangShi& m = opened<MoTongJiangShi>(d, 45000);
          step(d, &m, "WHZ_MC/fight_mc/rank_bt");
          return &m;
        }, nullptr},
       {"SoulRank"}},
  };
}

}  // namespace testing_support::walks
