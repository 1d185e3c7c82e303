/*
 * Fills one frame of the shared card object from one activity, family or sect record of the event
 * queue. The record's status is used twice: the status table turns it into a frame, then the
 * switch in show writes that frame's texts and pictures, so both must agree on which children the
 * frame has. setFrame has to run first, because it puts the texts back to their layout and would
 * wipe anything written earlier. The line builders for manors, tournaments and the world boss keep
 * no state and can be called without a card. Two of the manor branches also ask for the manor list
 * again.
 */
#include "events/ShiJianActivityCards.h"

#include "core/SignedIn.h"
#include "events/ShiJian.h"
#include "events/ShiJianCardFrames.h"
#include "events/ShiJianStatus.h"
#include "gdata/Bag.h"
#include "sects/ShiJiaLingDi.h"
#include "utils/GameGlobals.h"

using rt::Json;

namespace {

// The result holds at least one digit, so a label such as "铜钱+" is not left bare.
std::string count(const Json& v) { return std::to_string(rt::jint(v)); }
std::string awardText(const Json& award) { return GameGlobals::getAwardStr(award); }
// i counts from 0. Callers that must cope with a missing award test the result for null.
const Json& awardAt(const Json& list, long long i) { return rt::jat(rt::jarr(list), i); }
std::string itemName(const Json& id) { return rt::jstr(GameGlobals::getThingInfo(id), "name"); }

void refreshManors() { ShiJiaLingDi::getInstance().startLoadFamilyManorList(); }

}  // namespace

std::string ShiJianActivityCards::manorName(const Json& addrId) {
  // Ids count from 1 and table rows from 0: addr_id 3 reads row 2, while addr_id 0 gives -1 and
  // ends at the check below.
  long long index = rt::jint(addrId) - 1;
  if (index < 0) return "";
  return rt::jstr(rt::jat(GameGlobals::family_manor, index), "name");
}

std::string ShiJianActivityCards::tournamentLines(const Json& record) {
  std::string out;
  for (const Json& award : rt::jarr(rt::jget(record, "award"))) out += awardText(award) + " \n";
  long long rank = rt::jint(record, "rank");
  std::string title;
  // Status 53 looks its title up by rank alone. Other statuses need a role above 0 as well;
  // without one the title stays empty and only the awards are returned.
  if (rt::jint(record, "status") == 53) {
    title = GameGlobals::word(GameGlobals::serverArenaTitles, rank);
  } else if (long long role = rt::jint(record, "role"); role > 0) {
    // Rank and role are multiplied into one table position: rank 2 with role 3 reads position 6.
    title = GameGlobals::word(GameGlobals::sectArenaTitles, rank * role);
  }
  // A place the title tables do not reach carries no title.
  if (!title.empty()) out += "获得称号与buff:" + title;
  return out;
}

std::string ShiJianActivityCards::worldBossLines(const Json& award) {
  std::string out;
  // The order of the keys is the order of the lines. Two rank awards A and B with no skill or main
  // award give "A B " and one line break.
  for (const char* key : {"rankAward", "skillAward", "mainAward"}) {
    const Json& list = rt::jarr(rt::jget(award, key));
    if (list.empty()) continue;
    for (const Json& a : list) out += awardText(a) + " ";
    out += "\n";
  }
  const Json& soul = rt::jget(award, "soulAward");
  // soul["id"] is read in the loop only after this test has found the key.
  if (soul.is_object() && soul.contains("id")) {
    // Only the soul row of that boss names it: no fallback to another boss's row.
    for (const Json& row : rt::jarr(rt::jget(GameGlobals::config, "soul_boss"))) {
      if (rt::looseEquals(rt::jget(row, "npc_id"), soul["id"])) {
        out += rt::jstr(row, "name") + "[魂]";
        // The first matching row ends the search, so the soul's name is added once at most.
        break;
      }
    }
  }
  return out;
}

void ShiJianActivityCards::show(ShiJian& card, const Json& record) {
  long long status = rt::jint(record, "status");
  int frame = shijian::statusRow(status).frame;
  card.setFrame(frame != 0 ? frame : shijian::frame::Empty);
  // Frame 0 means the table names no frame for this status. The empty card is already up by then
  // and waits for its close like the others.
  if (frame == 0) return;
  auto txt = [&card](const char* name) { return card.txt(name); };
  const Json& award = rt::jget(record, "award");
  const Json& list = rt::jget(record, "list");
  const std::string rank = count(rt::jget(record, "rank"));

  switch (status) {
    case 24: {
      std::string hours = GameGlobals::returnHours(rt::jget(award, "time"));
      txt("show_txt")->setText(rt::jint(award, "is_end") == 0
                                   ? "洞天福地被他人抢占，已占领时间" + hours + "，家族成员获得修为"
                                   : "占领福地" + hours + "，家族成员获得修为");
      txt("name_txt")->setText("武学修为+" + count(rt::jget(award, "num")));
      break;
    }
    case 25:
      txt("show_txt")->setText("恭喜获得装备排名第" + rank + "名");
      // Item and point awards go to different texts, so one of each can show together. Of two
      // awards of the same sort the later one overwrites the earlier, and other sorts are skipped.
      for (const Json& a : rt::jarr(award)) {
        std::string kind = rt::jstr(a, "award");
        if (kind == "item") {
          card.icon("T_" + rt::jstr(a, "id"));
          txt("item_txt")->setText(itemName(rt::jget(a, "id")) + "+" + count(rt::jget(a, "num")));
        } else if (kind == "point") {
          txt("juan_txt")->setText("历练值+" + count(rt::jget(a, "num")) + "点");
        }
      }
      break;
    case 29:
    case 30: {
      txt("txt")->setText(rt::jint(record, "type") == 0 ? "感谢您绑定手机" : "感谢您的邀请");
      // Despite its name, list is a single award object here, not an array. award_mc shows its
      // fragment look on frame 1 and its coin look on frame 2.
      bool fragment = rt::jstr(list, "award") == "fid";
      card.clip("award_mc")->gotoAndStop(fragment ? 1 : 2);
      txt("name_txt")->setText(fragment ? GameGlobals::returnDX(rt::jget(list, "id")) + "阶残卷" : "铜钱");
      txt("num_txt")->setText("+" + count(rt::jget(list, "num")));
      break;
    }
    case 40:
      txt("juan_txt")->setText("英雄令+" + count(rt::jget(award, "num")));
      txt("coin_txt")->setText("铜钱+" + count(rt::jget(award, "coin")));
      refreshManors();
      break;
    // list is an object again, and the real array is its award: entry 0 goes to exp_txt and entry
    // 1 to inner_exp_txt.
    case 41: {
      const Json& awards = rt::jget(list, "award");
      txt("show_txt")->setText("领地[" + manorName(rt::jget(list, "addr_id")) + "]已被占领，" +
                               count(rt::jget(list, "num")) + "个英雄令转换成奖励");
      txt("exp_txt")->setText("世家修为值+" + count(rt::jget(awardAt(awards, 0), "num")));
      txt("inner_exp_txt")->setText("世家内力值+" + count(rt::jget(awardAt(awards, 1), "num")));
      refreshManors();
      break;
    }
    case 42: {
      txt("show_txt")->setText("成功占领世家领地[" + manorName(rt::jget(record, "addr_id")) + "]");
      std::string kind = rt::jstr(award, "award");
      const Json& id = rt::jget(award, "id");
      std::string num = count(rt::jget(award, "num"));
      rt::MovieClip* holder = card.clip("award_mc");
      auto* mcc = card.holder("award_mc/mcc");
      mcc->removeChildren();
      // Each branch sets both the look of award_mc and the name. A sort of award not listed here
      // leaves mcc empty and name_txt at its layout text.
      if (kind == "fid") {
        holder->gotoAndStop(1);
        txt("name_txt")->setText(GameGlobals::returnDX(id) + "阶残卷+" + num);
      } else if (kind == "item") {
        holder->gotoAndStop(2);
        mcc->addChild(GameGlobals::creatBitMap("T_" + rt::jstr(id), 100, 83));
        txt("name_txt")->setText(itemName(id) + "+" + num);
      } else if (kind == "book") {
        holder->gotoAndStop(2);
        mcc->addChild(GameGlobals::creatBitMap("T_book", 76, 80));
        txt("name_txt")->setText(rt::jstr(GameGlobals::getObjByConf("inner_skill", "id", id), "name") + "+" + num);
        SignedIn::bag("ShiJianActivityCards::show").changeBook(rt::jint(id), 1);
      }
      break;
    }
    case 45:
      // nick() depends on the child that showRecord stored from this record before it called show.
      txt("show_txt")->setText(card.nick() + "完成商会任务");
      txt("name_txt1")->setText("铜钱+" + count(rt::jget(list, "selfCoin")));
      txt("name_txt2")->setText("资金+" + count(rt::jget(list, "sectCoin")));
      break;
    case 46:
      txt("show_txt")->setText(card.nick() + "门派周贡献排名第" + rank + "名，恭喜获得奖励");
      txt("name_txt1")->setText("铜钱+" + count(rt::jget(awardAt(award, 0), "num")));
      break;
    case 47: {
      const Json& awards = rt::jget(list, "award");
      txt("show_txt")->setText(rt::jint(list, "is_succ") == 1 ? "门派调息完成，练功突破成功，获得" : "门派调息完成，获得");
      // The positions are the reverse of status 41: entry 1 goes to exp_txt here and entry 0 to
      // inner_exp_txt.
      txt("exp_txt")->setText("修为值+" + count(rt::jget(awardAt(awards, 1), "num")));
      txt("inner_exp_txt")->setText("内力值+" + count(rt::jget(awardAt(awards, 0), "num")));
      break;
    }
    case 49: txt("name_txt")->setText(worldBossLines(award)); break;
    case 50:
    case 53:
      txt("show_txt")->setText("恭喜" + card.nick() + (status == 50 ? "参加武林大会,获得以下奖励:" : "参加华山论剑,获得以下奖励:"));
      // tournamentLines reads the status from the record again to choose its title table.
      txt("name_txt")->setText(tournamentLines(record));
      break;
    case 51:
    case 54: txt("name_txt1")->setText("铜钱+" + count(rt::jget(awardAt(award, 0), "num"))); break;
    case 57:
    case 58: {
      txt("show_txt")->setText((status == 57 ? "药神活动排名:第" : "血战凌云塔活动排名:第") + rank + "名");
      const Json& first = awardAt(award, 0);
      txt("name_txt")->setText(first.is_null() ? std::string() : awardText(first));
      auto* holder = card.holder("award_mc");
      // The picture goes straight into award_mc, and setFrame empties only holders named mcc.
      // Without this call the previous ranking card's picture would stay underneath.
      holder->removeChildren();
      if (!first.is_null()) GameGlobals::creatBitMapByType(*holder, first, 100, 83);
      break;
    }
    // A status that has a frame but no branch shows that frame with its layout texts.
    default: break;
  }
}
