// The item description: picture, name and text of every kind an ItemRef names, from the
// tables only; a kind outside them or an id of the wrong form shows nothing it cannot name.
#include <gtest/gtest.h>

#include <string>

#include "core/LoadSwf.h"
#include "core/QingLuo.h"
#include "gdata/LocalData.h"
#include "inventory/HuoDeWuPing.h"
#include "inventory/WuPingShuoMing.h"
#include "support/Clicks.h"
#include "support/Pictures.h"
#include "support/Screens.h"

namespace {

using rt::Json;

// The tests read the display tree under the screen's clip instead of asking the screen what it
// meant to draw. The screen is a singleton, so what one show() leaves behind is still there at the
// next.
class ItemDescription : public testing_support::ScreenTest {
 protected:
  void SetUp() override {
    // 12345 has an effect_desc and 12346 has none, which gives the amulet rows both endings:
    // 减少对方眩晕触发机率 and, with the effect left out, 减少对方触发机率.
    GameGlobals::itemInfo = Json::parse(R"([{"id": 1101, "name": "烧饼", "desc": "充饥"},
        {"id": 6213, "name": "护腕碎片", "desc": "合成护腕"}, {"id": 31015, "name": "青锋剑", "desc": "宝剑"},
        {"id": 12345, "name": "青龙佩", "desc": "护身", "effect_desc": "眩晕"},
        {"id": 12346, "name": "白虎佩", "desc": "护体"}])");
    GameGlobals::wuXue = Json::parse(R"([{"id": 101, "name": "太祖长拳", "desc": "拳法", "type": 3}])");
    GameGlobals::config["inner_skill"] = Json::parse(R"([{"id": 7, "name": "洗髓经", "desc1": "洗髓"}])");
    GameGlobals::config["inner_skill_fragment"] = Json::parse(R"([{"id": 3, "name": "易筋"}])");
    GameGlobals::config["meridians_book"] = Json::parse(R"([{"id": 2, "name": "督脉图", "desc": "通督脉"}])");
    // The description column differs by table: desc1 for inner skills, desc2 here, desc elsewhere.
    // A lookup of plain desc would leave the text of a pbook empty.
    GameGlobals::config["pet_inner_skill"] = Json::parse(R"([{"id": 4, "name": "金刚体", "desc2": "护体神功"}])");
    // These rows have no id, so a herb is found by its place counted from 1: fruit 2 is 灵芝, seed
    // "1#5" is 人参, and fruit 9 finds no row.
    GameGlobals::garden_drug = Json::parse(R"([{"name": "人参", "desc": "补气"}, {"name": "灵芝", "desc": "安神"}])");
  }
  WuPingShuoMing& shuo() { return WuPingShuoMing::getInstance(); }
  std::string text(const char* name) {
    return rt::child<rt::TextField>(app.find("top/WuPingShuoMing/WPXQ_MC"), name)->text();
  }
  // The pictures in the holder with their sizes ("T_book@own", "T_1101@240x200").
  std::string pictures() {
    auto* holder = rt::child<rt::DisplayObjectContainer>(app.find("top/WuPingShuoMing/WPXQ_MC"), "mcc");
    std::string out;
    for (int i = 0; i < holder->numChildren(); ++i) {
      auto* b = dynamic_cast<rt::Bitmap*>(holder->getChildAt(i));
      // A child that is no bitmap, or has no data, turns the whole result into "?", which matches
      // no expected string and so fails the row.
      if (!b || !b->bitmapData()) return "?";
      // "own" needs both sides to equal those of the bitmap data; a picture stretched in one
      // direction is printed with its numbers.
      bool own = b->width() == b->bitmapData()->width() && b->height() == b->bitmapData()->height();
      // Pictures are joined in child order, so "T_8100@240x200 T_6003@60x60" also checks that the
      // small picture was added after the large one.
      out += (i ? " " : "") + b->bitmapData()->name() + "@" +
             (own ? std::string("own") : rt::numText(b->width()) + "x" + rt::numText(b->height()));
    }
    return out;
  }
};

TEST_F(ItemDescription, EveryKindByTheTable) {
  // The picture column uses the notation of pictures(). Ids come as numbers and as text, and
  // "6213" must read like 6213. A compound id splits at '#': gem "2#5" gives T_B002 and level 5.
  // For a fid the amount is ten times the id, so 3 asks for 30 and 12 for 120, and the picture
  // name takes the id without padding: T_J003, T_J0012.
  struct Case {
    Json ref;
    const char *picture, *name, *text;
  } cases[] = {
      {{{"type", "coin"}, {"id", 0}}, "t_0000@240x200", "铜钱", "用于游戏内流通的货币"},
      {{{"type", "wexp"}, {"id", 0}}, "T_JN06@240x200", "武学修为", "武学修为，用于提升武功的等级，提升武功请移步至密室寻找神秘老人"},
      {{{"type", "inner_exp"}, {"id", 0}}, "T_JN06@240x200", "内力值", "内力值，用于提升内功心法的等级，可以点击人物头像>内功>提升相应的内功心法"},
      {{{"type", "yb"}, {"id", 0}}, "T_YuanBao@240x200", "元宝", "用于购买元宝商城里的货币"},
      {{{"type", "speed"}, {"id", 0}}, "T_speed@240x200", "出游体力", "用于出游获得所有道具与奖励的体力"},
      {{{"type", "power"}, {"id", 0}}, "T_power@240x200", "挂机体力", "用于梦入江湖挂机的体力"},
      {{{"type", "integral"}, {"id", 0}}, "T_integral@240x200", "历练值", "历练值，可以在历练>积分兑换页面，兑换相应的道具"},
      {{{"type", "cPoint"}, {"id", 0}}, "T_sw@240x200", "战场积分", "战场积分，可以在历练>积分兑换页面，兑换相应的道具"},
      {{{"type", "item"}, {"id", 1101}}, "T_1101@240x200", "烧饼", "充饥"},
      {{{"type", "item"}, {"id", "6213"}}, "T_8100@240x200 T_6003@60x60", "护腕碎片", "合成护腕"},
      {{{"type", "equipFragment"}, {"id", 6213}}, "T_8100@240x200 T_6003@60x60", "护腕碎片", "合成护腕"},
      {{{"type", "treasure"}, {"id", 31015}}, "T_3101@240x200", "青锋剑", "宝剑"},
      {{{"type", "amulet"}, {"id", 12345}}, "T_12345@own", "青龙佩", "护身，减少对方眩晕触发机率"},
      {{{"type", "amulet"}, {"id", 12346}}, "T_12346@own", "白虎佩", "护体，减少对方触发机率"},
      {{{"type", "skill"}, {"id", 101}}, "T_JN03@240x200", "秘籍:太祖长拳", "拳法"},
      {{{"type", "book"}, {"id", 7}}, "T_book@own", "洗髓经", "洗髓"},
      {{{"type", "bid"}, {"id", 3}}, "T_1300@240x200", "易筋残页", "用于合成内功心法的残页"},
      {{{"type", "meridians"}, {"id", 2}}, "T_book@240x200", "督脉图", "通督脉"},
      {{{"type", "mid"}, {"id", 2}}, "T_1300@240x200", "督脉图残页", "用于合成经脉的残页"},
      {{{"type", "fid"}, {"id", 3}}, "T_J003@own", "三阶残卷", "集齐30张可以到后山找天机老人兑换三阶武功哦"},
      {{{"type", "fid"}, {"id", 12}}, "T_J0012@own", "12阶残卷", "集齐120张可以到后山找天机老人兑换12阶武功哦"},
      {{{"type", "gem"}, {"id", "2#5"}}, "T_B002@240x200", "智魂石[5级]", "用于镶嵌装备的宝石"},
      {{{"type", "egg"}, {"id", 3}}, "T_D003@240x200", "紫色宠物蛋", "用于孵化宠物的蛋"},
      {{{"type", "pbook"}, {"id", 4}}, "T_PBook@240x200", "金刚体", "护体神功"},
      {{{"type", "seed"}, {"id", "1#5"}}, "T_ZhongZi@240x200", "人参绝品种子", "用于解锁新的药品种子"},
      {{{"type", "fruit"}, {"id", 2}}, "T_YaoCai@240x200", "灵芝果实", "安神，每500颗果实可炼制成一颗丹药"},
      // Outside the table, or ids of the wrong form: only what can be named.
      {{{"type", "horse"}, {"id", 1101}}, "", "", ""},
      {{{"id", 1101}}, "", "", ""},
      {{{"type", "gem"}, {"id", "25"}}, "T_B002@240x200", "", "用于镶嵌装备的宝石"},
      {{{"type", "seed"}, {"id", "15"}}, "T_ZhongZi@240x200", "种子", "用于解锁新的药品种子"},
      {{{"type", "fruit"}, {"id", 9}}, "T_YaoCai@240x200", "果实", "，每500颗果实可炼制成一颗丹药"},
      {{{"type", "item"}, {"id", "abc"}}, "T_abc@240x200", "", ""},
      {{{"type", "fid"}, {"id", "x"}}, "T_J00x@own", "阶残卷", "集齐张可以到后山找天机老人兑换阶武功哦"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ref.dump());
    // The expected string also tells the harness which pictures to know, so this has to come
    // before show() asks for them.
    testing_support::knowPictures(c.picture);
    // Each row replaces what the one before showed.
    shuo().show(top(), {{"type", "coin"}, {"id", 0}});
    // The rows that expect empty strings depend on the coin shown just before: if show() skipped a
    // field it cannot fill, 铜钱 or its text would remain and the comparison would fail.
    shuo().show(top(), c.ref);
    EXPECT_EQ(pictures(), c.picture);
    EXPECT_EQ(text("name_txt"), c.name);
    EXPECT_EQ(text("txt"), c.text);
    // The reference is kept as it was passed, even for a kind such as "horse" that draws nothing.
    EXPECT_EQ(shuo().shown(), c.ref);
  }
}

TEST_F(ItemDescription, SlidesInAndClosesByItsControl) {
  shuo().show(top(), {{"type", "coin"}, {"id", 0}});
  EXPECT_DOUBLE_EQ(shuo().y, -20);
  // Long enough for the slide from -20 to 0 to end; the tolerance allows for rounding in the last
  // step.
  run(600);
  EXPECT_NEAR(shuo().y, 0, 1e-9);
  app.audio().lengths["sound_dj1"] = 100;
  // The false result means that the tap made no click sound; the next check shows that the tap
  // still reached the control and closed the screen.
  EXPECT_FALSE(testing_support::tapSounds(app, app.find("top/WuPingShuoMing/WPXQ_MC/close_mc"))) << "no click";
  EXPECT_FALSE(shuo().isOpen());
}

TEST_F(ItemDescription, OpenedFromTheRewardPopupAndClosedLeavesThePopupOpen) {
  QingLuo::data = std::make_shared<LocalData>();
  testing_support::knowPictures("T_sw");
  auto& popup = HuoDeWuPing::getInstance();
  // A cPoint award has no id, so the description must work from the type alone. It gives the same
  // picture and name as the cPoint row of the table above.
  popup.show(top(), "恭喜获得", AwardRecord{"cPoint", "", 5});
  // Lets the popup finish opening before its picture is tapped.
  run(400);
  ASSERT_TRUE(app.tap("top/HuoDeWuPing/HDWP_MC/mcc"));
  run(500);
  EXPECT_EQ(pictures(), "T_sw@240x200");
  EXPECT_EQ(text("name_txt"), "战场积分");
  ASSERT_TRUE(app.tap("top/WuPingShuoMing/WPXQ_MC/close_mc"));
  EXPECT_FALSE(shuo().isOpen());
  // The popup still hangs on the same parent, so closing the description took away just the upper
  // screen.
  EXPECT_EQ(popup.parent(), &top());
  // The data is static and would otherwise outlive this test and reach the ones that run after it.
  QingLuo::data.reset();
}

}  // namespace
