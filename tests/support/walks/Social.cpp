// The sweep's walks of the market, the friends, the rewards and the purchases.
#include "support/walks/Walk.h"

#include "Item/ClickBox.h"
#include "Item/ShopItem.h"
#include "core/QingLuo.h"
#include "gevent/GameEvent.h"
#include "inventory/CangKu.h"
#include "social/ChongZhi.h"
#include "social/DaTi.h"
#include "social/HaoYou.h"
#include "social/JiFenDuiHuan.h"
#include "social/JiangLiSeven.h"
#include "social/MessageBoard.h"
#include "social/ShangCheng.h"
#include "social/ShangChengOffers.h"
#include "social/ShiJi.h"
#include "utils/GameGlobals.h"

namespace testing_support::walks {

namespace {

// The mall over the sample pack table and base keys, opened with the arguments.
ShangCheng* mall(ScreenDriver& d, bool vip = false) {
  // Both sample tables are put in the globals before the mall instance is fetched and given its
  // data, so nothing in the opening runs ahead of them.
  GameGlobals::pay_list = configTable("pay");
  GameGlobals::config["base"] = configTable("base");
  ShangCheng& m = ShangCheng::getInstance();
  m.setData();
  // The mall is shown by hand rather than through opened, because show takes the extra vip
  // argument; setData has to come first, and the settle gives the opening 600 ms before a walk
  // taps anything.
  m.show(top(), vip);
  d.settle(600);
  return &m;
}

}  // namespace

// Each entry pairs a named walk with the command names that belong to it. The screens are
// singletons and the player data is global, so a walk sets the state it depends on before it opens
// its screen and returns the object it ended on.
std::vector<SweepWalk> socialWalks() {
  return {
      // ----- the market: what needs goods chosen, a book or a treasure picked first -----
      {{"ShiJi_Buy",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          wearSamplePieces();  // the goods and the prices the market is made with
          bagFromSnapshot();
          // Set before the market opens, so that the purchase starts from a known purse of 1000000
          // coins.
          QingLuo::data->data["playerInfo"]["coin"] = 1000000;
          ShiJi& m = opened<ShiJi>(d, 600);
          // The buy button acts on a chosen good, so the first cell is tapped beforehand; with no
          // cells the choice is skipped and the button is still tapped.
          if (!m.cells().empty()) step(d, m.cells()[0].get());
          step(d, &m, "JSJM_MC/shiji_mc/show_mc/buy_bt");
          return &m;
        },
        nullptr},
       {"Buy"}},
      {{"ShiJi_InnerBook",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          wearSamplePieces();
          bagFromSnapshot();
          ShiJi& m = opened<ShiJi>(d, 600);
          step(d, &m, "JSJM_MC/taobao_bt");
          step(d, &m, "JSJM_MC/taobao_mc/book_bt");
          // The pick is announced by dispatching the storehouse's own selection event, with no row
          // tapped there. It has to fall between book_bt, which asks for a book, and huan_bt,
          // which exchanges the chosen one.
          CangKu::getInstance().dispatchEvent(GameEvent(GameEvent::SELECT_BOOK, Json{{"id", 1002}, {"name", "中级易筋经"}, {"lv", 2}}));
          step(d, &m, "JSJM_MC/taobao_mc/huan_bt");
          confirm(d);
          return &m;
        },
        nullptr},
       {"ForecourtNpcTb"}},
      {{"ShiJi_MeridianBook",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          wearSamplePieces();
          bagFromSnapshot();
          ShiJi& m = opened<ShiJi>(d, 600);
          step(d, &m, "JSJM_MC/taobao_bt");
          // This tap is what sets the walk apart from the inner book's: book_bt and huan_bt are
          // the same buttons, but here the exchange belongs to MeridiansCgBook instead of
          // ForecourtNpcTb.
          step(d, &m, "JSJM_MC/taobao_mc/jingMai_bt");
          step(d, &m, "JSJM_MC/taobao_mc/book_bt");
          CangKu::getInstance().dispatchEvent(GameEvent(GameEvent::SELECT_BOOK, Json{{"id", 1}, {"name", "督脉图"}}));
          step(d, &m, "JSJM_MC/taobao_mc/huan_bt");
          confirm(d);
          return &m;
        },
        nullptr},
       {"MeridiansCgBook"}},
      {{"ShiJi_Combine",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          wearSamplePieces();
          ShiJi& m = opened<ShiJi>(d, 600);
          step(d, &m, "JSJM_MC/baBao_bt");
          // A choice is made in the panel before hc_bt, which does the combining.
          step(d, &m, "JSJM_MC/baBao_mc/hc_mc/bt_1");
          step(d, &m, "JSJM_MC/baBao_mc/hc_mc/hc_bt");
          confirm(d);
          return &m;
        },
        nullptr},
       {"TreasureCombine"}},
      {{"ShiJi_Melt",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          wearSamplePieces();
          bagFromSnapshot();
          ShiJi& m = opened<ShiJi>(d, 600);
          step(d, &m, "JSJM_MC/baBao_bt");
          step(d, &m, "JSJM_MC/baBao_mc/rongLian_bt");
          step(d, &m, "JSJM_MC/baBao_mc/rl_mc/hc_bt");
          // Unlike SELECT_BOOK, which carries one Json object, this event takes its values as
          // separate arguments, so their order matters. It answers the tap on hc_bt and precedes
          // rl_bt, which melts the chosen thing.
          CangKu::getInstance().dispatchEvent(GameEvent(GameEvent::SELECK_THING, 2, 701, "玉佩·良", 1));
          step(d, &m, "JSJM_MC/baBao_mc/rl_mc/rl_bt");
          confirm(d);
          return &m;
        },
        nullptr},
       {"TreasureSeparate"}},
      {{"JiFenDuiHuan_Refresh",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          GameGlobals::config["base"] = configTable("base");
          GameGlobals::point_exchange = configTable("point_exchange");
          JiFenDuiHuan& p = opened<JiFenDuiHuan>(d, 600);
          step(d, &p, "JFDH_MC/x3");
          step(d, &p, "JFDH_MC/sx_mc/sx_bt");
          confirm(d);
          return &p;
        },
        nullptr},
       {"PointListRefresh"}},
      // The replay that a spar opens covers the friends list: the deletion of a friend
      // (not the fixed one, which cannot be deleted) is a walk of its own.
      {{"Friends_Delete",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          HaoYou::getInstance().show(top());
          d.settle(700);
          ClickBox& list = HaoYou::getInstance().friends();
          // Deletes the first friend whose id is not 1. With ids 1, 7, 9 the row at 0 is passed
          // over, 7 is deleted and 9 is left; with only id 1, or no rows, nothing is tapped.
          for (size_t i = 0; i < list.shownCount(); ++i) {
            if (rt::jint(list.row(i)->obj, "id") == 1) continue;
            step(d, list.row(i), "no_bt");
            confirm(d);
            // One deletion is enough, and stopping here keeps the loop from indexing rows that the
            // deletion may have changed.
            break;
          }
          return &HaoYou::getInstance();
        },
        nullptr, false, 12},
       {"FriendDel"}},
      // The rewards: a seven-day claim, the riddle answered right, the feedback sent.
      {{"SevenDays_Claim",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          // An empty date list means no day has been claimed yet; it is set before the screen is
          // shown.
          QingLuo::data->data["info"]["playerSeven"] = {{"seven_dates", Json::array()}};
          JiangLiSeven::getInstance().show(top());
          step(d, &JiangLiSeven::getInstance(), "JLQT_MC/receive_bt");
          return &JiangLiSeven::getInstance();
        },
        nullptr, false, 12},
       {"AwardSeven"}},
      {{"Riddle_Answer",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          // A reference, so the three writes below land in the shared player data that the riddle
          // screen is then shown over.
          Json& s = QingLuo::data->data;
          s["ankDate"] = rt::Runtime::get().localNow().date;
          // Must agree with the index given to DaTi::riddle below: riddle 0 is the one posed, so
          // the answer of riddle 0 is the one typed.
          s["ankInt"] = 0;
          s["ankIsOk"] = false;
          DaTi& dati = DaTi::getInstance();
          dati.show(top());
          rt::child<rt::TextField>(&dati, "DT_MC/an_txt")->setText(DaTi::riddle(0).answer);
          step(d, &dati, "DT_MC/bt");
          // Waits by the screen's own delay constant, so the walk keeps pace with the claim if
          // that delay is changed.
          d.settle(DaTi::kClaimDelayMs);
          return &dati;
        },
        nullptr, false, 12},
       {"GiveCoin"}},
      {{"Feedback_Send",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          MessageBoard& board = MessageBoard::getInstance();
          board.show(top());
          rt::child<rt::TextField>(&board, "LYB_MC/email_txt")->setText("hero@qingluo.cn");
          rt::child<rt::TextField>(&board, "LYB_MC/txt")->setText("江湖路远，多谢款待");
          step(d, &board, "LYB_MC/bt");
          return &board;
        },
        nullptr, false, 12},
       {"MessageBoard"}},
      // Purchases: a top-up pack, a mall pack, the offers' claims and exchanges.
      {{"TopUp_Pack",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          GameGlobals::recharge = configTable("recharge");
          ChongZhi& screen = opened<ChongZhi>(d, 600);
          // Rows count from 0, so this is the second pack.
          stepRow(d, screen.list(), 1, "use_bt");
          return &screen;
        },
        nullptr, false, 12},
       {"Recharge"}},
      {{"Mall_Pack",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          ShangCheng* m = mall(d);
          step(d, m, "YBSC_MC/buy_mc/buy_bt2");
          // The list index goes with the tab tapped just before: buy_bt2, then list 2, then its
          // first row.
          stepRow(d, m->list(2), 0, "use_bt");
          confirm(d);
          return m;
        },
        nullptr, false, 12},
       {"Pay"}},
      {{"Mall_MonthCard",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          // Replaces the whole month card record before the mall opens, with status 0 and 5 days
          // left.
          GameGlobals::month_card = {{"status", 0}, {"surplus_day", 5}};
          // Opened with vip true, the walk taps the month card panel directly, whereas the
          // newcomer walk needs a tab tap first.
          ShangCheng* m = mall(d, true);
          step(d, m, "YBSC_MC/month_mc/buy_vip2");
          return m;
        },
        nullptr, false, 12},
       {"MonthCard"}},
      {{"Mall_Newcomer",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          // Set ahead of the opening, so the newcomer panel is built over a bought pack on its day
          // 2.
          QingLuo::data->data["info"]["newPlayerPay"] = {{"buy", 1}, {"status", 1}, {"dayNum", 2}};
          ShangCheng* m = mall(d);
          step(d, m, "YBSC_MC/buy_mc/buy_bt5");
          step(d, m, "YBSC_MC/new_mc/buy_vip2");
          return m;
        },
        nullptr, false, 12},
       {"PlayerPayAward"}},
      {{"Mall_Exchange",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          ShangCheng* m = mall(d);
          // A day inside the sample event's dates.
          d.app.rt().setEpochMs(GameGlobals::localDayStart("2026/6/1"));
          // The main object holds a date of its own, so it is brought into line with the runtime
          // clock just moved; without a main object only the runtime clock changes. Both come
          // before the activity panel is opened.
          if (QingLuo::_main) QingLuo::_main->nowDate = d.app.rt().epochMs();
          step(d, m, "YBSC_MC/activity_bt");
          step(d, m, "YBSC_MC/activity_mc/dh_bt");
          // The exchange panel is put away before the next button on the mall is tapped.
          step(d, m, "YBSC_MC/activity_mc/back");
          step(d, m, "YBSC_MC/avt_bt");
          // The award rows are looked up only after avt_bt has been tapped; an empty list leaves
          // the walk without a claim.
          ClickBox& list = m->offers().awardList();
          if (list.shownCount() > 0) step(d, list.row(0));
          return m;
        },
        nullptr, false, 12},
       {"RechargeExchange"}},
  };
}

}  // namespace testing_support::walks
