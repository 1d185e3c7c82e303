/*
 * Follows an award through the GameGlobals helpers: its text form is decoded into an AwardRecord,
 * the record gives a display text and an icon name, and the icon becomes a picture inside a
 * container. The names come from the tables the fixture sets before its tests, so a changed row
 * there changes the texts expected here. Picture sizes come from the library of the LoadSwf
 * singleton, which is why the icon tests register pictures before asking for them. An award in
 * JSON form has to give the same text as the record it was written from.
 */
#include "core/LoadSwf.h"
#include "gameglobals_fixture.h"

using rt::Json;

namespace {

using GameGlobalsAwards = GameGlobalsTables;

// Every kind word: its text form as a table would write it, what the codec makes of it,
// the display text and the icon.
struct KindCase {
  const char* str;
  // Not always the word in str: an item whose id lies in the fragment range comes back as
  // equipFragment.
  const char* award;
  const char* id;
  long long num;
  const char* text;  // getAwardStr with the defaults
  const char* icon;
};

// An id that its table lacks still gets a text: 424242 is no item, so the first item's name, 金疮药,
// is shown, while the icon keeps the id as T_424242. The unknown kind lucky is read as an item. In
// a pair such as 3#5 the part before # picks the name and the part after it the level, giving
// 力胆石[5级]. A treasure drops the last digit of its id for the icon, 30011 to T_3001, but an amulet
// keeps it.
const KindCase kKinds[] = {
    {"wexp_50", "wexp", "", 50, "武学修为x50", "T_JN06"},
    {"w_exp:0_30", "w_exp", "0", 30, "武学修为x30", "T_JN06"},
    {"fid:3_2", "fid", "3", 2, "三阶残卷x2", "T_J003"},
    {"fragment_id:10_1", "fragment_id", "10", 1, "十阶残卷x1", "T_J0010"},
    {"skill_fragment:4_1", "skill_fragment", "4", 1, "四阶残卷x1", "T_J004"},
    {"coin_10", "coin", "", 10, "铜钱x10", "t_0000"},
    {"skill:205_1", "skill", "205", 1, "秘籍:独孤九剑x1", "T_JN02"},
    {"skill:999_1", "skill", "999", 1, "秘籍:无id的武功x1", "T_JN01"},
    {"attr:hp_5", "attr", "hp", 5, "体x5", "T_SX_1"},
    {"attr:str_5", "attr", "str", 5, "力x5", "T_SX_2"},
    {"attr:int_5", "attr", "int", 5, "智x5", "T_SX_4"},
    {"attr:wil_5", "attr", "wil", 5, "耐x5", "T_SX_5"},
    {"attr:dex_5", "attr", "dex", 5, "敏x5", "T_SX_3"},
    {"attr:inner_5", "attr", "inner", 5, "内力x5", "T_SX_NL"},
    {"attr:wexp_5", "attr", "wexp", 5, "修为x5", "T_SX_XW"},
    {"attr:luck_1", "attr", "luck", 1, "x1", ""},
    {"hp_5", "hp", "", 5, "体力x5", "T_SX_1"},
    {"str_5", "str", "", 5, "力量x5", "T_SX_2"},
    {"int_5", "int", "", 5, "智力x5", "T_SX_4"},
    {"wil_5", "wil", "", 5, "耐力x5", "T_SX_5"},
    {"dex_5", "dex", "", 5, "敏捷x5", "T_SX_3"},
    {"inner:1001_3", "inner", "1001", 3, "金疮药x3", "T_SX_NL"},
    {"speed_2", "speed", "", 2, "加速次数x2", "T_speed"},
    {"power_20", "power", "", 20, "挂机体力x20", "T_power"},
    {"integral_8", "integral", "", 8, "历练值x8", "T_integral"},
    {"book:105_1", "book", "105", 1, "内功心法洗髓经x1", "T_book"},
    {"mbook:2_1", "mbook", "2", 1, "督脉图x1", "T_2"},
    {"mid:2_3", "mid", "2", 3, "督脉图残页x3", "T_1300"},
    {"bid:2_1", "bid", "2", 1, "洗髓经残页x1", "T_1300"},
    {"meridians:2001_1", "meridians", "2001", 1, "铁剑x1", "T_book"},
    {"meridians_fragments:1001_2", "meridians_fragments", "1001", 2, "金疮药x2", "T_1300"},
    {"inner_exp:1001_1", "inner_exp", "1001", 1, "金疮药x1", "T_JN06"},
    {"egg:3_1", "egg", "3", 1, "紫色宠物蛋x1", "T_D003"},
    {"pitem:2_1", "pitem", "2", 1, "驯兽鞭x1", "T_P2"},
    {"seed:2#5_4", "seed", "2#5", 4, "灵芝绝品种子x4", "T_ZhongZi"},
    {"gem:3#5_1", "gem", "3#5", 1, "力胆石[5级]x1", "T_B003"},
    {"yb:1_100", "yb", "1", 100, "元宝x100", "T_1"},
    {"sw_20", "sw", "", 20, "血战积分x20", "T_sw"},
    {"aPoint_6", "aPoint", "", 6, "侠义值x6", "T_sw"},
    {"item:6012_2", "equipFragment", "6012", 2, "护腕图纸x2", "T_8100"},
    {"equipFragment:6012_1", "equipFragment", "6012", 1, "护腕图纸x1", "T_8100"},
    {"equip_fragment:6012_1", "equip_fragment", "6012", 1, "护腕图纸x1", "T_8100"},
    {"equip:2001_1", "equip", "2001", 1, "铁剑x1", "T_2001"},
    {"treasure:30011_1", "treasure", "30011", 1, "玉佩x1", "T_3001"},
    {"amulet:30011_1", "amulet", "30011", 1, "玉佩x1", "T_30011"},
    {"item:1001_5", "item", "1001", 5, "金疮药x5", "T_1001"},
    {"item:7000_1", "item", "7000", 1, "寒铁x1", "T_7000"},
    {"lucky:424242_1", "lucky", "424242", 1, "金疮药x1", "T_424242"},
};

TEST_F(GameGlobalsAwards, EveryKindWordDecodesWithItsTextAndIcon) {
  for (const auto& c : kKinds) {
    SCOPED_TRACE(c.str);
    AwardRecord a = GameGlobals::getAwardObj(c.str);
    EXPECT_EQ(a.award, c.award);
    EXPECT_EQ(a.id, c.id);
    EXPECT_EQ(a.num, c.num);
    EXPECT_EQ(GameGlobals::getAwardStr(a), c.text);
    EXPECT_EQ(GameGlobals::getAwardIcon(a), c.icon);
    // The reply form of the same award reads back alike.
    Json reply = a.toJson();
    // Kind, id and count must all survive the round trip, because the next check builds its text
    // from the reply alone.
    EXPECT_EQ(AwardRecord::fromJson(reply), a);
    EXPECT_EQ(GameGlobals::getAwardStr(reply), c.text);
    // An empty id is left out of the reply rather than written as empty text, so coin_10 gives a
    // reply without that field.
    EXPECT_EQ(reply.contains("id"), std::string(c.id) != "");
  }
}

// Without a colon the kind ends at the first underscore, so in w_exp_5 the count starts at "exp"
// and reads as 0, whereas w_exp:0_30 keeps its whole kind because the colon ends it. A count is
// read as far as it is a whole number: 2.9 gives 2 and 12_7 gives 12. Ids 6000 and 7000 stay plain
// items while 6012 and 6999 become fragments, so both round numbers lie outside the range.
TEST(GameGlobalsAwardCodec, TextFormEdgeCases) {
  struct Case {
    const char* str;
    const char* award;
    const char* id;
    long long num;
  } cases[] = {
      {"item:6012_10", "equipFragment", "6012", 10},
      {"item:6999_1", "equipFragment", "6999", 1},
      {"item:6000_1", "item", "6000", 1},
      {"item:7000_1", "item", "7000", 1},
      {"gem:6012_1", "gem", "6012", 1},           // only item ids become fragments
      {"w_exp_5", "w", "", 0},                    // the kind ends at the first underscore
      {"coin_", "coin", "", 0},
      {"coin", "coin", "", 0},
      {"coin_12_7", "coin", "", 12},
      {"", "", "", 0},
      {"item:1001", "item", "1001", 0},
      {"item:1001_abc", "item", "1001", 0},
      {"item:1001_2.9", "item", "1001", 2},
      {"item:1001_-3", "item", "1001", -3},
      {"item:1001_3:tail", "item", "1001", 3},
      {":_", "", "", 0},
      {"seed:3#2_1", "seed", "3#2", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.str);
    AwardRecord a = GameGlobals::getAwardObj(c.str);
    EXPECT_EQ(a.award, c.award);
    EXPECT_EQ(a.id, c.id);
    EXPECT_EQ(a.num, c.num);
  }
}

// The first flag shows the count and the second the x before it, so the second has no effect once
// the first is off.
TEST_F(GameGlobalsAwards, CountFlagsAndTolerantReplies) {
  AwardRecord coin{"coin", "", 10};
  EXPECT_EQ(GameGlobals::getAwardStr(coin), "铜钱x10");
  EXPECT_EQ(GameGlobals::getAwardStr(coin, true, false), "铜钱10");
  EXPECT_EQ(GameGlobals::getAwardStr(coin, false), "铜钱");
  EXPECT_EQ(GameGlobals::getAwardStr(coin, false, false), "铜钱");

  // Fields of the wrong type are read as far as they can be: the text "7" counts as 7, and 1.9 is
  // cut to 1. A gem or egg without a known name keeps the rest of its text, as in [1级]x0. A reply
  // with no usable kind or id ends as an item with the first item's name and a count of 0.
  struct Case {
    const char* reply;
    const char* text;
  } cases[] = {
      {R"({"award": "coin", "num": "7", "skillLv": 3})", "铜钱x7"},
      {R"({"award": "item", "id": 2001, "num": 1.9})", "铁剑x1"},
      {R"({"award": "gem", "id": "5#9", "num": 2})", "敏精石[9级]x2"},
      {R"({"award": "gem", "id": "9#1"})", "[1级]x0"},
      {R"({"award": "egg", "id": 8, "num": 1})", "宠物蛋x1"},
      {R"({"award": "seed", "id": "9", "num": 1})", "种子x1"},
      {R"({"award": 5, "id": ["x"], "num": {}})", "金疮药x0"},
      {R"("not an award")", "金疮药x0"},
      {R"(null)", "金疮药x0"},
  };
  for (const auto& c : cases) EXPECT_EQ(GameGlobals::getAwardStr(Json::parse(c.reply)), c.text) << c.reply;
}

TEST_F(GameGlobalsAwards, IconsReplaceWhatTheContainerHeld) {
  auto& lib = LoadSwf::Instance().library();
  // The registered sizes differ from the sizes requested below, so the width and height checks can
  // tell a scaled picture from an unscaled one.
  lib.addPictureInfo("T_1001", {"ui/myPic/T_1001.png", 80, 80});
  lib.addPictureInfo("t_0000", {"ui/myPic/t_0000.png", 200, 166});
  lib.addPictureInfo("T_8100", {"ui/myPic/T_8100.png", 200, 166});
  lib.addPictureInfo("T_6002", {"ui/myPic/T_6002.png", 40, 40});

  rt::Sprite mcc;
  // An earlier child that must be gone after the call, or the count below would be 2.
  mcc.addChild(std::make_shared<rt::Sprite>());
  GameGlobals::creatBitMapByType(mcc, AwardRecord{"coin", "", 10}, 100, 83);
  ASSERT_EQ(mcc.numChildren(), 1);
  auto* icon = dynamic_cast<rt::Bitmap*>(mcc.getChildAt(0));
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->bitmapData()->name(), "t_0000");
  EXPECT_TRUE(icon->smoothing);
  EXPECT_DOUBLE_EQ(icon->width(), 100);
  EXPECT_DOUBLE_EQ(icon->height(), 83);

  // An equipment fragment carries its grade badge over the lower-left corner.
  GameGlobals::creatBitMapByType(mcc, Json::parse(R"({"award": "equip_fragment", "id": 6012, "num": 1})"), 100, 83);
  // Picture and badge make two; a coin icon left over from the previous call would make three.
  ASSERT_EQ(mcc.numChildren(), 2);
  auto* badge = dynamic_cast<rt::Bitmap*>(mcc.getChildAt(1));
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(dynamic_cast<rt::Bitmap*>(mcc.getChildAt(0))->bitmapData()->name(), "T_8100");
  EXPECT_EQ(badge->bitmapData()->name(), "T_6002");
  EXPECT_DOUBLE_EQ(badge->x, 0);
  // The badge takes its place and size from the requested 100 by 83: it starts at 0.7 * 83 = 58.1
  // and is a quarter of each side, 25 by 20.75, so it ends at 78.85, inside the icon.
  EXPECT_DOUBLE_EQ(badge->y, 0.7 * 83);
  EXPECT_DOUBLE_EQ(badge->width(), 25);
  EXPECT_DOUBLE_EQ(badge->height(), 83.0 / 4);

  // Without a size both keep their own.
  GameGlobals::creatBitMapByType(mcc, AwardRecord{"equipFragment", "6012", 1});
  ASSERT_EQ(mcc.numChildren(), 2);
  EXPECT_DOUBLE_EQ(mcc.getChildAt(0)->width(), 200);
  EXPECT_DOUBLE_EQ(mcc.getChildAt(1)->width(), 40);
  // With no height requested there is nothing to take 0.7 of, so the badge stays at the top.
  EXPECT_DOUBLE_EQ(mcc.getChildAt(1)->y, 0);

  // A picture the library lacks shows the default picture.
  GameGlobals::creatBitMapByType(mcc, AwardRecord{"item", "424242", 1});
  ASSERT_EQ(mcc.numChildren(), 1);
  EXPECT_EQ(dynamic_cast<rt::Bitmap*>(mcc.getChildAt(0))->bitmapData()->name(), "T_1001");

  // An attribute award the table does not name leaves the container empty.
  GameGlobals::creatBitMapByType(mcc, AwardRecord{"attr", "luck", 1}, 100, 83);
  EXPECT_EQ(mcc.numChildren(), 0);
}

// The first check needs a library without T_1001, the default picture, so that picture may only be
// registered after it.
TEST_F(GameGlobalsAwards, CreatBitMapSizesOnlyWhenAWidthIsGiven) {
  // With no picture at all (not even the default) there is still an empty picture to place.
  auto none = GameGlobals::creatBitMap("T_9", 40, 45);
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->bitmapData(), nullptr);

  LoadSwf::Instance().library().addPictureInfo("T_1001", {"ui/myPic/T_1001.png", 80, 60});
  auto own = GameGlobals::creatBitMap("T_1001");
  EXPECT_DOUBLE_EQ(own->width(), 80);
  EXPECT_DOUBLE_EQ(own->height(), 60);
  // Width and height are set separately and the proportions are not kept: 80 by 60 becomes 40 by
  // 45.
  auto sized = GameGlobals::creatBitMap("T_1001", 40, 45);
  EXPECT_DOUBLE_EQ(sized->width(), 40);
  EXPECT_DOUBLE_EQ(sized->height(), 45);
}

}  // namespace
