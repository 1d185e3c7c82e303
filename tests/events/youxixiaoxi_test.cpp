// The event history: the wording of logged events by status code and award kind, with
// the bad records the server or an old log may hold, and the paging, with a refused page.
#include <gtest/gtest.h>

#include "core/QingLuo.h"
#include "events/YouXiXiaoXi.h"
#include "gdata/LocalData.h"
#include "support/Screens.h"

using namespace testing_support;
using rt::Json;

namespace {

// Fixture for the history window and its static text functions. The tables hold just enough rows
// for one name of each sort, and ids outside them are used on purpose to test how the text reads
// when a lookup fails.
class HistoryTest : public ScreenTest {
 protected:
  HistoryTest() {
    QingLuo::data = std::make_shared<LocalData>();
    Json& d = QingLuo::data->data;
    // Children are looked up by the record's baby number, written as a string key. A record
    // without one is told about the player, whose nickname is set below.
    d["info"] = {{"babysInfo", {{"1", {{"nickname", "萧青萝"}}}, {"2", {{"nickname", "林小月"}}}}}};
    d["playerInfo"] = {{"nickname", "阿萝"}};
    GameGlobals::wuXue = Json::parse(R"([{"id": 101, "name": "太祖长拳", "type": 1, "lv": 1},
        {"id": 202, "name": "独孤九剑", "type": 2, "lv": 5}])");
    // Item 1002 must stay the first row: an award whose id matches no item is worded with the
    // first row's name, and many expected lines in the award test depend on it.
    GameGlobals::itemInfo =
        Json::parse(R"([{"id": 1002, "name": "小还丹"}, {"id": 1003, "name": "烧鸡"}, {"id": 6012, "name": "玉佩残片"}])");
    // Master 1 is the only one listed, so a record about master 7 shows what happens when no name
    // is found: the favour is still reported, without a name.
    GameGlobals::tech = Json::parse(R"([{"npc_id": 1, "name": "洪七公"}])");
    GameGlobals::family_manor = Json::parse(R"([{"id": 1, "name": "青石城"}, {"id": 2, "name": "青木城"}])");
    GameGlobals::pay_list = Json::parse(R"([{"type_id": "pack_coin", "name2": "铜钱"}])");
    // The terms_type decides how an achievement record reads: out_num gives a sentence about the
    // title, out_num_lv9 a learned skill or cultivation, luck_point a treasure.
    GameGlobals::avt_list = Json::parse(R"([{"id": 1, "name": "初出茅庐", "is_show": 1, "terms_type": "out_num"},
        {"id": 3, "name": "奇遇", "is_show": 0, "terms_type": "out_num_lv9"},
        {"id": 4, "name": "鸿运", "is_show": 0, "terms_type": "luck_point"}])");
    Json& c = GameGlobals::config;
    c["inner_skill"] = Json::parse(R"([{"id": 102, "name": "洗髓经"}])");
    c["meridians_book"] = Json::parse(R"([{"id": 2, "name": "督脉图"}])");
    // Type 2 trips look here for a place name. 20001 has wording of its own, while 20002 and 20046
    // read as a revisit when the entry has an award and as an opened map when it has none.
    c["copy_map"] = Json::parse(R"([{"id": 20001, "name": "江湖各地"}, {"id": 20002, "name": "青城山"},
        {"id": 20046, "name": "昆仑秘境"}])");
    // An id such as 4, which is not a map, takes its sentence from this table instead.
    c["event_2_odds"] = Json::parse(R"([{"id": 1, "type": 0, "decs": ""}, {"id": 4, "type": 1, "decs": "困在破庙论剑。"}])");
    c["pet_item"] = Json::parse(R"([{"id": 1, "name": "灵兽丹"}])");
    c["pet_inner_skill"] = Json::parse(R"([{"id": 3, "name": "兽王诀"}])");
    c["soul_boss"] = Json::parse(R"([{"npc_id": 9, "name": "魔童"}])");
    app.audio().lengths["sound_dj1"] = 100;
  }

  YouXiXiaoXi& history() { return YouXiXiaoXi::getInstance(); }
  // Reads all five lines, filled or not, so a comparison also catches text left over from an
  // earlier page.
  std::vector<std::string> lines() {
    std::vector<std::string> out;
    for (int i = 0; i < YouXiXiaoXi::kPageSize; ++i) out.push_back(history().line(i));
    return out;
  }
  // Only differences between two readings mean anything: a press that plays a sound adds one to
  // the log, and a silent one leaves the count as it was.
  size_t sounds() { return app.audio().log.size(); }
};

// An entry is a list of records. Their texts are joined with ； and closed with 。, and a record
// with nothing to say keeps its place: four silent codes read as three separators and the full
// stop. A number or an unknown status in the list counts as such a silent record, while an entry
// that is empty or not a list gives no text at all, not even the full stop.
TEST_F(HistoryTest, EachLoggedEventReadsByItsStatus) {
  // Some values are computed. An occupation time of 5400 seconds reads as 1.5 hours and 90 seconds
  // as 1 minute, rounded down. For status 47 the first award is inner power and the second
  // cultivation, so a failed attempt with one award of 20 shows inner power 20 and cultivation 0.
  // A gem id has the form kind#level: 3#2 is gem kind 3 at level 2. For the idle reward a getCoin
  // of 0 and the bone item leave no trace.
  struct Case {
    // Lookups that fail must leave a gap in the sentence, not stop it. Title ranks and roles go
    // from small valid numbers to 9007199254740991, which must be caught before it is used as an
    // index. City 0 gives empty brackets, and a missing field reads as 0 or as an empty string, so
    // a bare status 11 still reports coins +0.
    const char* entry;
    // Zeros are treated differently by status. For 3 and 4 a coin of 0 is left out, and a skill
    // with w_exp 0 counts as the learned skill while 15 counts as cultivation. For 15 the words
    // for the coin go, but the comma after them stays. In a trip, an entry that is unknown or not
    // an object leaves an empty place between two commas.
    const char* line;
  } cases[] = {
      // A trip with a coin and an experience gain, for the child it names.
      {R"([{"status": 1, "baby": 1, "list": [{"type": 4, "num": 120}, {"type": 8, "exp": 35}]}])",
       "游历: [萧青萝]获得铜钱120, 经验+35。"},
      // Two records; codes with no words of their own keep only their separators.
      {R"([{"status": 11, "list": {"coin": 450}}, {"status": 10, "list": {"coin": 1000}}])",
       "打工: 获得铜钱+450；探宝: 消耗铜钱-1000。"},
      {R"([{"status": 22}, {"status": 27}, {"status": 28}, {"status": 44}])", "；；；。"},
      {R"([{"status": 9999}, 7, {"status": 59}, {"status": 0, "list": {"num": 60}}])", "；；；充值: 您通过充值获得元宝60。"},
      // The arena: an award without entry "0" says nothing more; with it, every entry but "isdouble".
      {R"([{"status": 5, "rank": 3, "award": {"isdouble": true}}])", "琅邪榜: 。"},
      {R"([{"status": 5, "baby": 2, "rank": 12, "award": {"0": {"award": "coin", "num": 5000}, "isdouble": true,
           "1": {"award": "point", "num": 30}}}])",
       "琅邪榜: [林小月]排名:12, 获得物品:获得铜钱5000历练值+30点。"},
      {R"([{"status": 5, "rank": 40, "list": {"coin": 800, "fragment_id": 2, "fragment_num": 1, "point": 10}}])",
       "琅邪榜: 排名:40, 获得物品:铜钱800, 2级残卷1张, 历练值10点。"},
      {R"([{"status": 15, "rank": 5, "list": {"coin": 0, "fragment_id": 3, "fragment_num": 1}}])",
       "摸金榜: 排名:5, 获得物品:, 3级残卷1张。"},
      // Invites: the coin wins over the scroll.
      {R"([{"status": 13, "list": {"coin": 1000, "fragment_id": 1, "fragment_num": 2}},
           {"status": 14, "list": {"fragment_id": 1, "fragment_num": 2}}, {"status": 14, "list": {}}])",
       "邀请: 邀请好友获得铜钱1000；邀请: 填写邀请码获得2张一阶残卷；邀请: 填写邀请码。"},
      {R"([{"status": 29, "type": 0, "list": {"award": "coin", "num": 500}},
           {"status": 30, "type": 1, "list": {"award": "fid", "id": 2, "num": 1}}])",
       "绑定手机: 获得铜钱500；邀请: 获得二阶残卷1张。"},
      // The camp war: a sect contribution of 0 adds nothing.
      {R"([{"status": 34, "list": [{"award": "cPoint", "num": 30}, {"award": "sectp", "num": 0},
           {"award": "coin", "num": 500}, {"award": "bone", "num": 2}], "rsRank": 2,
           "rsList": [{"award": "cPoint", "num": 100}, {"award": "coin", "num": 1}]}])",
       "阵营战: 战场积分+30铜钱+500，获得本区总积分排名：第2名,奖励战场积分+100。"},
      // Titles: none for role 0, none for a rank or role outside the tables.
      {R"([{"status": 50, "rank": 1, "role": 0, "award": [{"award": "coin", "num": 3000}]}])",
       "武林大会: [阿萝]参于了武林大会,获得奖励:获得铜钱3000 。"},
      {R"([{"status": 50, "rank": 1, "role": 2, "award": []}, {"status": 50, "rank": 3, "role": 5, "award": []},
           {"status": 50, "rank": 9007199254740991, "role": 9007199254740991, "award": []}])",
       "武林大会: [阿萝]参于了武林大会,获得奖励: 获得称号与buff:青龙使；"
       "武林大会: [阿萝]参于了武林大会,获得奖励: 获得称号与buff:；"
       "武林大会: [阿萝]参于了武林大会,获得奖励: 获得称号与buff:。"},
      {R"([{"status": 53, "rank": 2, "award": [{"award": "coin", "num": 5}]}, {"status": 53, "rank": 9}])",
       "华山论剑: [阿萝]论剑排行第2，获得奖励:获得铜钱5 获得称号与buff:武林泰斗；"
       "华山论剑: [阿萝]论剑排行第9，获得奖励: 获得称号与buff:。"},
      // Family cities: a number outside the table names none.
      {R"([{"status": 42, "addr_id": 0, "award": {"award": "coin", "num": 9}}, {"status": 42, "addr_id": 2, "capture": "萧"},
           {"status": 40, "award": {"addr_id": 99, "num": 3, "coin": 900}}])",
       "领地: 占领,成功占领世家领地[]获得获得铜钱9；领地: 世家领地[青木城]被萧·世家占领；"
       "领地: 完成的悬赏任务获得 英雄令3个 铜钱900。"},
      {R"([{"status": 41, "list": {"addr_id": 1, "num": 5, "award": [{"num": 50}, {"num": 30}]}}])",
       "领地: 英雄令兑换，领地[青石城]5个英雄令转换成奖励 世家修为值+50 世家内力值+30。"},
      // A master the table lacks has no name.
      {R"([{"status": 2, "list": [{"type": 17, "npc_id": 7, "fav_point": 5}, {"type": 17, "npc_id": 1, "fav_point": 3}]}])",
       "练功: [阿萝]好感+5, 洪七公好感+3。"},
      {R"([{"status": 1, "list": [{"type": 1, "id": 202, "able_up": 1}, {"type": 1, "id": 101, "w_exp": 35},
           {"type": 2, "id": 20002, "award": {"id": 1002, "num": 1}}, {"type": 2, "id": 20046, "award": {"id": "3#2", "num": 1}},
           {"type": 2, "id": 20002}, {"type": 2, "id": 4}, {"type": 2, "id": 20001}, {"type": 3, "id": 0},
           {"type": 3, "id": 101}, {"type": 5, "num": 20}]}])",
       "游历: [阿萝]学习武功\"独孤九剑\"[五阶], 学习武功\"太祖长拳\"走火入魔获得修为35, 故地重游青城山,获得物品小还丹+1, "
       "故地重游昆仑秘境,获得宝石力胆石[2级]+1, 打开副本地图青城山, 困在破庙论剑。 , 来到江南水乡 , "
       "提升武功，走火入魔，提升武功失败, 提升武功《太祖长拳》, 失去铜钱20。"},
      {R"([{"status": 1, "list": [{"type": 6, "attr": {"attr_hp": 2, "attr_str": 0, "attr_x": 3}}, {"type": 7, "attr": {"attr_dex": 1}},
           {"type": 9, "id": 1003}, {"type": 10, "award": "skill_fragment", "id": 2}, {"type": 10, "id": 1002},
           {"type": 18, "num": 40}, {"type": 27, "data": {"skill_id": 102}}, {"type": 28, "data": {"tpl_tid": 1003}},
           {"type": 29, "data": {"id": 2}}, {"type": 99}, 5]}])",
       "游历: [阿萝]属性体+2 , 属性敏-1 , 得到烧鸡, 得到二阶残卷, 得到小还丹, 武学修为+40, 获得内功心法《洗髓经》, "
       "获得宝物\"烧鸡\", 获得奇书《督脉图》, , 。"},
      {R"([{"status": 1, "list": "not a list"}, {"status": 2}])", "游历: [阿萝]；练功: [阿萝]。"},
      // Awards of the whole record, else the first of its list.
      {R"([{"status": 18, "award": [{"award": "coin", "num": 2000}, {"award": "speed", "num": 2}]},
           {"status": 18, "list": [{"award": "yb", "num": 5}]}, {"status": 16, "list": {"award": "point", "num": 8}}])",
       "奖励: 获得铜钱2000七日内加速次数+2 ；奖励: 获得元宝5个；礼品码: 历练值+8点。"},
      {R"([{"status": 19, "baby": 1, "list": [{"id": 1, "award": [{"award": "coin", "num": 1000}]}]},
           {"status": 19, "list": [{"id": 3, "award": [{"award": "skill", "id": 202, "data": [5, 0]}]}]},
           {"status": 19, "list": [{"id": 3, "award": [{"award": "skill", "id": 202, "data": [5, 80]}]}]},
           {"status": 19, "list": [{"id": 4, "award": [{"award": "bw", "id": 1003}]}]},
           {"status": 19, "list": [{"id": 4, "award": [{"award": "skill", "id": 202}]}]},
           {"status": 19, "list": [{"id": 1, "award": []}]}])",
       "成就:[萧青萝]获得称号[初出茅庐]获得奖励铜钱x1000；游历: 学习武功\"独孤九剑\"[五阶]；游历: 获得武学修为+80；"
       "获得宝物\"烧鸡\"；；成就:[阿萝]获得称号[初出茅庐]。"},
      {R"([{"status": 21, "baby": 2, "list": {"addExp": 300, "getCoin": 0, "getItem": {"item:1002": 2, "gem:1#2": 1,
           "pitem:1": 3, "pbook:3": 1, "egg:3": 1, "egg:9": 1, "bone:1": 4}}}])",
       "挂机: [林小月]获得经验:300点;小还丹x2 体魄石[2级]x1 灵兽丹x3 兽王诀x1 紫色宠物蛋x1 宠物蛋x1 。"},
      {R"([{"status": 24, "award": {"is_end": 0, "time": 5400, "num": 120}}, {"status": 24, "award": {"is_end": 1, "time": 90}}])",
       "洞天福地：被他人抢占，已占领时间1.5小时，家族成员获得修为120；洞天福地：占领福地1分钟，家族成员获得修为0。"},
      {R"([{"status": 31, "list": [{"award": "coin", "num": 888}, {"award": "speed", "num": 1}]},
           {"status": 31, "list": [{"award": "power", "num": 2}]}, {"status": 26, "list": {"award": "power", "num": 10}},
           {"status": 32, "list": [{"nickname": "林小月", "speed": 1}]}, {"status": 33, "list": [{"coin": 600}]}])",
       "红包: 恭喜抢到土豪红包，获得获得铜钱888，并额外加速次数+1；红包: 恭喜抢到土豪红包，获得挂机体力+2点；"
       "特技: [阿萝]获得挂机体力+10点；红包: 林小月给您助力了，[阿萝]获得加速次数+1；红包: 您发送的红包已过期退回，获得铜钱+600。"},
      {R"([{"status": 39, "punish": {"t": "4", "info": {"id": "str", "num": -3}}}, {"status": 39, "punish": {"t": "1"}},
           {"status": 39, "punish": {"t": "7"}}, {"status": 36, "list": [{"award": "coin", "num": 12}]}])",
       "挖矿: 惩罚 被暴打，属性力-3；挖矿: 惩罚 无；挖矿: 惩罚 ；挖矿: 获得铜钱12 。"},
      {R"([{"status": 47, "list": {"is_succ": 1, "sit_lv": 3, "award": [{"num": 20}, {"num": 40}]}},
           {"status": 47, "list": {"is_succ": 0, "pre_sit_lv": 2, "num": 5, "award": [{"num": 20}]}}])",
       "门派: [阿萝]调息完成，运功突破小周天三境成功，获得修为40，内力20；"
       "门派: [阿萝]调息完成，运功至小周天2境5层，突破失败，获得修为0，内力20。"},
      {R"([{"status": 43, "list": {"skill_id": 102, "exp": 80, "book_id": 0}},
           {"status": 43, "baby": 1, "list": {"skill_id": 7, "exp": 80, "book_id": 102}}])",
       "散功: [阿萝]遗忘内功洗髓经，获得内力值80；散功: [萧青萝]使用笑忘书遗忘内功，获得内力值80并获得内功心法《洗髓经》。"},
      {R"([{"status": 9, "list": {"money": 60, "id": "pack_coin", "coin": 5000, "award": [{"award": "coin", "num": 2}]}},
           {"status": 9, "list": {"money": 30, "id": "ybmonth", "coin": 300}}, {"status": 9, "list": {"money": 6, "id": "player001"}}])",
       "元宝消费: 花费60元宝，购买[铜钱礼包]成功，获得铜钱5000 获得铜钱x2；"
       "元宝消费: 花费30元宝，购买[月卡礼包]成功，获得铜钱300，将获得30天月卡礼包；元宝消费: 花费6元宝，购买[新手礼包]成功，将获得七重大礼包。"},
      {R"([{"status": 3, "list": {"itemId": 1002, "coin": 300, "skillId": 202, "w_exp": 0, "other": 1}},
           {"status": 4, "list": {"coin": 0, "itemId": 1003}}, {"status": 7, "list": {"skillId": 202, "w_exp": 15}}, {"status": 4}])",
       "许愿: 获得物品小还丹铜钱300秘籍《独孤九剑》；拜访: 获得物品烧鸡；切磋: 获得武学修为+15；拜访: 获得。"},
      {R"([{"status": 12, "list": {"fragment_id": 3, "coin": 600, "m_id": 2, "item_id": 1002, "item_num": 2}},
           {"status": 17, "list": {"down_exp": 50, "type": "delSectBuildSkill"}}, {"status": 17, "list": {"skill_name": "自创", "up_exp": 9}},
           {"status": 6, "num": 3, "fid": 2, "skillId": 202, "able_up": 0, "w_exp": 7}])",
       "探险: 获得三阶残卷 获得铜钱600 获得督脉图残页 获得小还丹+2；炼化: [阿萝]化去武功门派绝学,得到修为值:50点；"
       "炼化: [阿萝]修炼武功《自创》,消耗修为值:9点；天机: [阿萝]使用3个等级2的残卷获得了秘籍:《独孤九剑》但是走火入魔获得修为7。"},
      {R"([{"status": 49, "award": {"rank": 5, "rankAward": [{"award": "coin", "num": 10}], "mainAward": [],
           "skillAward": [{"award": "coin", "num": 1}], "soulAward": {"id": 9}}}, {"status": 49, "award": {"soulAward": []}}])",
       "魔童降世: [阿萝]获得奖励:伤害排名(5名):铜钱x10 最后一击击杀奖励:铜钱x1 BOSS降临获得武魂:魔童[魂]；魔童降世: [阿萝]获得奖励:。"},
      {R"([{"status": 8, "type": "share", "list": {"coin": 200}}, {"status": 8, "type": "answer", "list": {"coin": 5}},
           {"status": 8, "list": {"coin": 1}}, {"status": 55, "award": {"award": "coin", "num": 3}}, {"status": 56}])",
       "答题: 分享获得铜钱200；答题: 答对获得铜钱5；邀请: 分享获得铜钱1；挖宝: 获得奖励:铜钱x3；我是药神: 领取进度奖励。"},
      // Missing fields read 0 and "".
      {R"([{"status": 40}, {"status": 11}, {"status": 45}, {"status": 58}])",
       "领地: 完成的悬赏任务获得 英雄令0个 铜钱0；打工: 获得铜钱+0；门派: [阿萝]完成商会任务个人获得铜钱0 门派获得资金0；"
       "血战凌云塔: 排名第0名  。"},
      // Not a list: no line.
      {R"("text")", ""},
      {R"({"status": 11})", ""},
      {R"([])", ""},
  };
  // getTxt is static and needs only the tables, so no window is opened. The record itself is
  // printed on a failure, since the cases have no names.
  for (const Case& c : cases) EXPECT_EQ(YouXiXiaoXi::getTxt(Json::parse(c.entry)), c.line) << c.entry;
}

TEST_F(HistoryTest, ALineStartsWithTheTimeOfItsFirstEventWhenItHasOne) {
  // The log gives seconds while getTimeStr is handed milliseconds, hence the factor of 1000 below.
  const double t = 1767254410;
  // The expected prefix comes from the same formatter instead of a fixed string, so the check does
  // not depend on the time zone of the machine.
  EXPECT_EQ(YouXiXiaoXi::getTxt(Json::array({{{"status", 11}, {"time", t}, {"list", {{"coin", 1}}}}})),
            GameGlobals::getTimeStr(t * 1000, 1) + "打工: 获得铜钱+1。");
  // Only the first event's time counts; none, or one outside the calendar, gives no time text.
  for (const char* first : {R"({"status": 11})", R"({"status": 11, "time": "x"})", R"({"status": 11, "time": 1e300})"}) {
    // The second record has a valid time in each round. It must not be used in place of the first
    // one's, so the line begins directly with the event.
    Json entry = Json::array({Json::parse(first), {{"status", 11}, {"time", t}}});
    EXPECT_EQ(YouXiXiaoXi::getTxt(entry), "打工: 获得铜钱+0；打工: 获得铜钱+0。") << first;
  }
}

TEST_F(HistoryTest, AwardKindsReadAsTheirWordsInBothWordings) {
  // Scroll grades are written as Chinese numerals for small numbers and in digits for 12. Gem 2#3
  // is kind 2 at level 3; 9#1 has an unknown kind but keeps its level; the plain number 7 has
  // neither, which leaves both places empty. A count given as the string 12 is read as 12, and
  // 1e300, too large for a count, becomes 0.
  struct Case {
    const char* award;
    const char* jiangLi;
    // The second wording differs in few rows: speed loses its seven-day limit, power has words
    // here only, and book, mbook, gem, yb and cPoint fall through to the plain item text. Id 102
    // is no item, so a book then carries the first item's name.
    const char* spSkill;
  } cases[] = {
      {R"({"award": "wexp", "num": 5})", "武学修为+5", "武学修为+5"},
      {R"({"award": "w_exp", "num": 5})", "武学修为+5", "武学修为+5"},
      {R"({"award": "fid", "id": 3, "num": 2})", "获得三阶残卷2张", "获得三阶残卷2张"},
      {R"({"award": "fragment_id", "id": 12, "num": 1})", "获得12阶残卷1张", "获得12阶残卷1张"},
      {R"({"award": "skill_fragment", "id": 1, "num": 1})", "获得一阶残卷1张", "获得一阶残卷1张"},
      {R"({"award": "coin", "num": 100})", "获得铜钱100", "获得铜钱100"},
      {R"({"award": "skill", "id": 202})", "获得武功独孤九剑", "获得武功独孤九剑"},
      {R"({"award": "equipFragment", "id": 6012, "num": 2})", "获得装备玉佩残片+2", "获得装备玉佩残片+2"},
      {R"({"award": "equip_fragment", "id": 6012, "num": 1})", "获得装备玉佩残片+1", "获得装备玉佩残片+1"},
      {R"({"award": "speed", "num": 2})", "七日内加速次数+2", "加速次数+2"},
      {R"({"award": "point", "num": 30})", "历练值+30点", "历练值+30点"},
      // The red-packet wording knows no books, gems, premium currency or battle points:
      // they read as a thing by their id (the first item row when no item has it).
      {R"({"award": "book", "id": 102, "num": 1})", "获得心法洗髓经+1", "获得物品小还丹+1"},
      {R"({"award": "mbook", "id": 2, "num": 1})", "获得经脉奇书督脉图+1", "获得物品小还丹+1"},
      {R"({"award": "gem", "id": "2#3", "num": 1})", "获得宝石-智魂石[3级]1个", "获得物品小还丹+1"},
      {R"({"award": "gem", "id": "9#1", "num": 1})", "获得宝石-[1级]1个", "获得物品小还丹+1"},
      {R"({"award": "gem", "id": 7, "num": 1})", "获得宝石-[级]1个", "获得物品小还丹+1"},
      {R"({"award": "yb", "num": 5})", "获得元宝5个", "获得物品小还丹+5"},
      {R"({"award": "cPoint", "num": 30})", "获得战场积分30", "获得物品小还丹+30"},
      {R"({"award": "power", "num": 10})", "获得物品小还丹+10", "挂机体力+10点"},
      {R"({"award": "horse", "id": 1003, "num": 1})", "获得物品烧鸡+1", "获得物品烧鸡+1"},
      {R"({"award": "coin", "num": "12"})", "获得铜钱12", "获得铜钱12"},
      {R"({"award": "coin", "num": 1e300})", "获得铜钱0", "获得铜钱0"},
      {R"({})", "获得物品小还丹+0", "获得物品小还丹+0"},
      {R"(7)", "", ""},
  };
  for (const Case& c : cases) {
    const Json award = Json::parse(c.award);
    // Both functions get the same parsed award, so a difference between the two columns comes from
    // the wording alone.
    EXPECT_EQ(YouXiXiaoXi::addJiangLi(award), c.jiangLi) << c.award;
    EXPECT_EQ(YouXiXiaoXi::addSpSkill(award), c.spSkill) << c.award;
  }
  // Awards in a list follow each other with no separator, and one space closes the whole. An
  // object with the keys 0 and 1 reads like a list, and a plain string has no awards, so only the
  // closing space remains.
  const Json two = Json::parse(R"([{"award": "coin", "num": 1}, {"award": "point", "num": 2}])");
  EXPECT_EQ(YouXiXiaoXi::getListAward(two), "获得铜钱1历练值+2点 ");
  EXPECT_EQ(YouXiXiaoXi::getListAward(Json::parse(R"({"0": {"award": "coin", "num": 1}, "1": {"award": "point", "num": 2}})")),
            "获得铜钱1历练值+2点 ");
  EXPECT_EQ(YouXiXiaoXi::getListAward("x"), " ");
}

// A page of `n` lines, each one record earning i coin.
Json page(int n) {
  Json list = Json::array();
  // Each line of a page is itself a list of records, hence the inner array around the single
  // record. The coin count equals the line's number, so an expected text also tells which line it
  // came from. For n of 0 the list is empty.
  for (int i = 1; i <= n; ++i) list.push_back(Json::array({{{"status", 11}, {"list", {{"coin", i}}}}}));
  return {{"logList", list}};
}

TEST_F(HistoryTest, PagesMoveWhenTheServerAnswers) {
  // Showing the window sends the request for page 1 at once; the lines are filled only when the
  // reply arrives.
  history().show(top());
  ASSERT_TRUE(history().isOpen());
  auto* req = app.http().find("EventLog");
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->field("page"), "1");
  EXPECT_EQ(req->field("size"), "5");
  // Two lines for five places: the other three must show the placeholder.
  ASSERT_TRUE(app.http().ok("EventLog", page(2)));
  const std::string none = "暂无消息";
  EXPECT_EQ(lines(), (std::vector<std::string>{"打工: 获得铜钱+1。", "打工: 获得铜钱+2。", none, none, none}));

  // Previous on page 1: nothing, not even a sound.
  size_t before = sounds();
  // On the first page the button has nowhere to go, so neither a request nor a sound may follow.
  ASSERT_TRUE(app.tap("top/YouXiXiaoXi/LSXX_MC/p_bt"));
  EXPECT_EQ(app.http().find("EventLog"), nullptr);
  EXPECT_EQ(sounds(), before);

  // Next past the last page: five empty lines; Previous comes back.
  ASSERT_TRUE(app.tap("top/YouXiXiaoXi/LSXX_MC/n_bt"));
  EXPECT_EQ(sounds(), before + 1);
  ASSERT_EQ(app.http().find("EventLog")->field("page"), "2");
  EXPECT_EQ(history().page(), 1) << "the page moves with the reply";
  // An empty page is still a valid answer: the page number moves to 2 and every line shows the
  // placeholder. The end of the log is not known beforehand, so the way back has to work from
  // here.
  ASSERT_TRUE(app.http().ok("EventLog", {{"logList", Json::array()}}));
  EXPECT_EQ(history().page(), 2);
  EXPECT_EQ(lines(), std::vector<std::string>(5, none));
  ASSERT_TRUE(app.tap("top/YouXiXiaoXi/LSXX_MC/p_bt"));
  EXPECT_EQ(sounds(), before + 2);
  ASSERT_EQ(app.http().find("EventLog")->field("page"), "1");
  ASSERT_TRUE(app.http().ok("EventLog", page(7)));
  EXPECT_EQ(history().page(), 1);
  EXPECT_EQ(lines()[4], "打工: 获得铜钱+5。") << "no more than five lines";
}

TEST_F(HistoryTest, ARefusedPageKeepsTheLinesAndThePage) {
  history().show(top());
  ASSERT_TRUE(app.http().ok("EventLog", page(5)));
  // Copied before the failed requests, so the later comparison is with the text as it was shown
  // and not with the current text.
  const auto shown = lines();
  // The plus sign turns each lambda into a plain function pointer; without it the two would have
  // different types and could not share one list. The first answers with an error code, the second
  // fails the request itself.
  for (auto refuse : {+[](TestApp& a) { return a.http().refuse("EventLog", 1, "err_args"); },
                      +[](TestApp& a) { return a.http().fail("EventLog"); }}) {
    ASSERT_TRUE(app.tap("top/YouXiXiaoXi/LSXX_MC/n_bt"));
    ASSERT_TRUE(refuse(app));
    // Time for the message box to come up before its button is tapped.
    app.advance(700);
    EXPECT_EQ(lines(), shown);
    EXPECT_EQ(history().page(), 1);
    ASSERT_TRUE(app.tap(tishi("yes_bt")));  // the message box; a failure's OK sends again
    // Runs only after the failed request, where OK sends the same page again. The repeat is then
    // refused and its box closed, so the next round starts with no request pending and nothing
    // over the window.
    if (app.http().find("EventLog")) {
      EXPECT_EQ(app.http().find("EventLog")->field("page"), "2");
      ASSERT_TRUE(app.http().refuse("EventLog", 1, "err_args"));
      app.advance(700);
      ASSERT_TRUE(app.tap(tishi("yes_bt")));
    }
  }
  // The next press asks for the page after the one shown, not one further.
  ASSERT_TRUE(app.tap("top/YouXiXiaoXi/LSXX_MC/n_bt"));
  EXPECT_EQ(app.http().find("EventLog")->field("page"), "2");
}

TEST_F(HistoryTest, AHostileLogShowsWhatItCanAndNeverMore) {
  history().show(top());
  const std::string none = "暂无消息";
  // Four replies in which logList is a string, an object or absent, or the reply is an array. Each
  // counts as a page without lines.
  for (const char* data : {R"({"logList": "x"})", R"({"logList": {"0": [{"status": 11}]}})", R"({})", R"([])"}) {
    ASSERT_TRUE(app.http().ok("EventLog", Json::parse(data)));
    EXPECT_EQ(lines(), std::vector<std::string>(5, none)) << data;
    // Asks for the next page so that there is a request for the next round to answer. The press in
    // the last round provides the one for the mixed list that follows.
    ASSERT_TRUE(app.tap("top/YouXiXiaoXi/LSXX_MC/n_bt"));
  }
  ASSERT_TRUE(app.http().ok("EventLog", Json::parse(R"({"logList": [7, {"status": 11}, [], [null, [1]], "x", [{"status": 11}]]})")));
  // Each element keeps its own place. A number, a bare record, an empty list and a string are not
  // usable entries and give an empty line, not the placeholder. The fourth is a list of two
  // unusable records, which leaves a separator and the full stop. The sixth is valid but lies
  // beyond the five lines.
  EXPECT_EQ(lines(), (std::vector<std::string>{"", "", "", "；。", ""}));
}

TEST_F(HistoryTest, CloseLeavesAndTheNextShowStartsAtPageOne) {
  history().show(top());
  ASSERT_TRUE(app.http().ok("EventLog", page(1)));
  ASSERT_TRUE(app.tap("top/YouXiXiaoXi/LSXX_MC/n_bt"));
  ASSERT_TRUE(app.http().ok("EventLog", page(1)));
  // The window has to be on page 2 before it is closed, or the return to page 1 below would prove
  // nothing.
  ASSERT_EQ(history().page(), 2);
  const size_t before = sounds();
  // The close button is silent, unlike the paging buttons, so the sound count must not change.
  ASSERT_TRUE(app.tap("top/YouXiXiaoXi/LSXX_MC/close_mc"));
  EXPECT_EQ(sounds(), before);
  EXPECT_FALSE(history().isOpen());
  // A page still on its way when the history is closed changes nothing.
  history().show(top());
  ASSERT_TRUE(app.http().ok("EventLog", page(1)));
  ASSERT_TRUE(app.tap("top/YouXiXiaoXi/LSXX_MC/n_bt"));
  // Closed while the request for page 2 is still open. The reply sent next is valid, and had it
  // been applied, page() would read 2.
  history().clickClose();
  ASSERT_TRUE(app.http().ok("EventLog", page(3)));
  EXPECT_EQ(history().page(), 1);
  history().show(top());
  EXPECT_EQ(history().page(), 1);
  // Checks the request as well as the number: what is asked for after reopening must be page 1,
  // not the page that was on its way.
  EXPECT_EQ(app.http().find("EventLog")->field("page"), "1");
}

}  // namespace
