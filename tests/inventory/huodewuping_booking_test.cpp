// The reward popup on a signed-in client: every kind word's name, count, icon and the
// reference kept for the description, with what it books into the store or asks of the
// server; awards of the wrong form book nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "entry/GameFace.h"
#include "entry/scene_fixture.h"
#include "core/LoadSwf.h"
#include "gdata/LocalData.h"
#include "inventory/HuoDeWuPing.h"
#include "inventory/WuPingShuoMing.h"
#include "support/Pictures.h"
#include "support/Screens.h"
#include "utils/GameGlobals.h"

namespace {

using rt::Json;

// Gives every case the same ground: small name tables in GameGlobals and a store rewritten by
// reset, so a booking shows as the difference between before and after show. The popup is a
// singleton that outlives a case, so its place on the layer has to be undone by the cases
// themselves.
class RewardBooking : public scene_test::HomeSceneTest {
 protected:
  void SetUp() override {
    enter();
    // The ids are chosen around a border: item 6213 is expected to turn into an equipFragment
    // while 6000 stays a plain item. The picture of treasure 31015 is T_3101, without the last
    // digit.
    GameGlobals::itemInfo = Json::parse(R"([{"id": 1101, "name": "烧饼"}, {"id": 6213, "name": "护腕碎片"},
        {"id": 6000, "name": "六千"}, {"id": 31015, "name": "青锋剑"}, {"id": 12345, "name": "青龙佩"}])");
    GameGlobals::wuXue = Json::parse(R"([{"id": 101, "name": "太祖长拳", "type": 3}])");
    GameGlobals::config["inner_skill"] = Json::parse(R"([{"id": 7, "name": "洗髓经"}])");
    GameGlobals::config["inner_skill_fragment"] = Json::parse(R"([{"id": 3, "name": "易筋残页"}])");
    GameGlobals::config["meridians_book"] = Json::parse(R"([{"id": 2, "name": "督脉图"}])");
    GameGlobals::config["pet_inner_skill"] = Json::parse(R"([{"id": 4, "name": "金刚体"}])");
    // Herbs carry no id here and are named by place, counted from one: fruit 2 and seed 2#3 are
    // both 灵芝.
    GameGlobals::garden_drug = Json::parse(R"([{"name": "人参"}, {"name": "灵芝"}])");
    reset();
  }
  // The store's part that the awards change, as each case starts from it.
  void reset() {
    // yb_num is the text "7", so the yb award of 10 has to be added to a number read from text to
    // give 17.
    Json& d = store();
    d["playerInfo"]["coin"] = 100;
    d["Study"] = {{"w_exp", 5}};
    d["info"]["leftCleanCDTimes"] = 1;
    d["info"]["yb_num"] = "7";
    d["info"]["gem_list"] = Json::array();
    d["info"]["garden_fruit"] = Json::array();
    d["items"] = Json::parse(R"([{"id": 1101, "num": 2}])");
    d["wuXue"] = Json::parse(R"([{"id": 101, "lv": 3, "state": 1, "real_lv": 3}])");
    d["playerInnerBooks"] = Json::array();
    d["innerFragments"] = Json::array();
    d["MeridiansBooks"] = Json::array();
    d["MeridiansFragments"] = Json::array();
  }
  HuoDeWuPing& popup() { return HuoDeWuPing::getInstance(); }
  std::string cardText(const char* name) {
    return rt::child<rt::TextField>(app.find("HuoDeWuPing/HDWP_MC/mcc", GameGlobals::top.get()), name)->text();
  }
  // The pictures in the icon holder, in order.
  std::string pictures() {
    auto* holder = rt::child<rt::DisplayObjectContainer>(app.find("HuoDeWuPing/HDWP_MC/mcc", GameGlobals::top.get()), "item_mc");
    std::string out;
    for (int i = 0; i < holder->numChildren(); ++i) {
      auto* b = dynamic_cast<rt::Bitmap*>(holder->getChildAt(i));
      // A child that is no bitmap, or a bitmap without data, becomes ?, so a missing picture shows
      // up as a difference instead of being dropped. Two layers read as T_8100 T_6003.
      out += (i ? " " : "") + (b && b->bitmapData() ? b->bitmapData()->name() : std::string("?"));
    }
    return out;
  }

 public:
  // For the cases' readers.
  Json& data() { return store(); }
  // Public, as data is, because the readers in the table reach the test through a RewardBooking
  // reference, and C++ does not let the derived test class use protected members that way. An id
  // that is not in the list reads 0, which gives an item not held yet its before value.
  long long stack(const char* list, long long id) {
    for (auto& s : rt::jarr(store(), list))
      if (rt::jint(s, "id") == id) return rt::jint(s, "num");
    return 0;
  }

 protected:
  size_t sent(const char* cmd) { return http().sentCount(cmd); }
};

// Each row is one award, run against a freshly reset store. Different words can share one
// reference type: w_exp is kept as wexp, fragment_id and skill_fragment as fid, souvenir as item.
TEST_F(RewardBooking, EveryKindWordShowsAndBooksByTheTable) {
  using Read = std::function<long long(RewardBooking&)>;
  auto at = [](const char* section, const char* key) -> Read {
    return [=](RewardBooking& t) { return rt::jint(rt::jget(t.data(), section), key); };
  };
  auto in = [](const char* list, long long id) -> Read { return [=](RewardBooking& t) { return t.stack(list, id); }; };
  auto fruit = [](RewardBooking& t) { return rt::jint(rt::jget(t.data()["info"], "garden_fruit"), "2"); };
  // The id 3#4 splits into gem kind 3 and level 4, the two nested keys in gem_list.
  auto gem = [](RewardBooking& t) { return rt::jint(rt::jget(t.data()["info"]["gem_list"], "3"), "4"); };
  // A skill award adds no stack; it raises the record already held, here from 3 to 4.
  auto artLayer = [](RewardBooking& t) { return rt::jint(rt::jat(t.data()["wuXue"], 0), "lv"); };
  // num is what the award carries and count what the card prints, and the two may differ: book
  // with 0 or with 4 prints +1 and books one, while amulet prints +1 for 0 but +3 for 3. A null
  // read means the row compares nothing in the store. refId is the number 0 for kinds without an
  // id and text otherwise.
  struct Case {
    const char *kind, *id;
    long long num;
    const char *name, *count, *icon, *refType;
    Json refId;
    Read read;
    long long before, after;
    const char* asks;  // the command the kind sends instead of booking, or ""
  } cases[] = {
      {"wexp", "", 20, "武学修为", "+20", "T_JN06", "wexp", 0, at("Study", "w_exp"), 5, 25, ""},
      {"w_exp", "", 3, "武学修为", "+3", "T_JN06", "wexp", 0, at("Study", "w_exp"), 5, 8, ""},
      {"fid", "3", 2, "三阶残卷", "+2", "T_J003", "fid", "3", nullptr, 0, 0, "UserEvent"},
      {"fragment_id", "12", 1, "12阶残卷", "+1", "T_J0012", "fid", "12", nullptr, 0, 0, "UserEvent"},
      {"skill_fragment", "1", 1, "一阶残卷", "+1", "T_J001", "fid", "1", nullptr, 0, 0, "UserEvent"},
      {"coin", "", 500, "铜钱", "+500", "t_0000", "coin", 0, at("playerInfo", "coin"), 100, 600, ""},
      {"skill", "101", 1, "秘籍:太祖长拳", "", "T_JN03", "skill", "101", artLayer, 3, 4, ""},
      {"equipFragment", "6213", 4, "护腕碎片", "+4", "T_8100 T_6003", "equipFragment", "6213", in("items", 6213), 0, 4, ""},
      {"equip_fragment", "6213", 1, "护腕碎片", "+1", "T_8100 T_6003", "equipFragment", "6213", in("items", 6213), 0, 1, ""},
      {"item", "6213", 2, "护腕碎片", "+2", "T_8100 T_6003", "equipFragment", "6213", in("items", 6213), 0, 2, ""},
      {"item", "6000", 2, "六千", "+2", "T_6000", "item", "6000", in("items", 6000), 0, 2, ""},
      {"item", "1101", 3, "烧饼", "+3", "T_1101", "item", "1101", in("items", 1101), 2, 5, ""},
      {"souvenir", "1101", 1, "烧饼", "+1", "T_1101", "item", "1101", in("items", 1101), 2, 3, ""},
      {"speed", "", 5, "出游体力+5", "", "T_speed", "speed", 0, at("info", "leftCleanCDTimes"), 1, 6, ""},
      {"power", "", 8, "挂机体力+8", "", "T_power", "power", 0, nullptr, 0, 0, ""},
      {"integral", "", 9, "历练值+9", "", "T_integral", "integral", 0, nullptr, 0, 0, ""},
      {"treasure", "31015", 1, "青锋剑", "+1", "T_3101", "treasure", "31015", nullptr, 0, 0, "UserInfo"},
      {"book", "7", 0, "洗髓经", "+1", "T_book", "book", "7", in("playerInnerBooks", 7), 0, 1, ""},
      {"book", "7", 4, "洗髓经", "+1", "T_book", "book", "7", in("playerInnerBooks", 7), 0, 1, ""},
      {"inner_exp", "", 30, "内力值", "+30", "T_JN06", "inner_exp", 0, nullptr, 0, 0, "Event"},
      {"amulet", "12345", 0, "青龙佩", "+1", "T_12345", "amulet", "12345", nullptr, 0, 0, "UserInfo"},
      {"amulet", "12345", 3, "青龙佩", "+3", "T_12345", "amulet", "12345", nullptr, 0, 0, "UserInfo"},
      {"bid", "3", 6, "易筋残页", "+6", "T_1300", "bid", "3", in("innerFragments", 3), 0, 6, ""},
      {"meridians", "2", 0, "督脉图", "+1", "T_book", "meridians", "2", in("MeridiansBooks", 2), 0, 1, ""},
      {"mid", "2", 5, "督脉图残页", "+5", "T_1300", "mid", "2", in("MeridiansFragments", 2), 0, 5, ""},
      {"meridians_fragments", "2", 1, "督脉图残页", "+1", "T_1300", "mid", "2", in("MeridiansFragments", 2), 0, 1, ""},
      {"gem", "3#4", 2, "力胆石[4级]", "+2", "T_B003", "gem", "3#4", gem, 0, 2, ""},
      {"pbook", "4", 1, "金刚体", "+1", "T_PBook", "pbook", "4", nullptr, 0, 0, ""},
      {"yb", "", 10, "元宝", "+10", "T_YuanBao", "yb", 0, at("info", "yb_num"), 7, 17, ""},
      {"seed", "2#3", 1, "灵芝上品种子", "+1", "T_ZhongZi", "seed", "2#3", nullptr, 0, 0, "UserInfo"},
      {"cPoint", "", 40, "战场积分", "+40", "T_sw", "cPoint", 0, nullptr, 0, 0, "UserInfo"},
      {"egg", "4", 1, "橙色宠物蛋", "+1", "T_D004", "egg", "4", nullptr, 0, 0, "UserInfo"},
      {"fruit", "2", 11, "灵芝果实", "+11", "T_YaoCai", "fruit", "2", fruit, 0, 11, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + ":" + c.id + " x" + std::to_string(c.num));
    reset();
    testing_support::knowPictures(c.icon);
    // Several kinds send the same command, UserInfo or UserEvent, and the count runs on over the
    // rows, so only its growth from here tells about this award.
    size_t asked = c.asks[0] ? sent(c.asks) : 0;
    // Checked before the show, so that the after value can only come from this award. A failure
    // here ends the whole test and not just the row.
    if (c.read) { ASSERT_EQ(c.read(*this), c.before); }
    popup().show(*GameGlobals::top, "恭喜获得", AwardRecord{c.kind, c.id, c.num});
    EXPECT_EQ(cardText("show_txt"), "恭喜获得");
    EXPECT_EQ(cardText("name_txt"), c.name);
    EXPECT_EQ(cardText("num_txt"), c.count);
    EXPECT_EQ(pictures(), c.icon);
    EXPECT_EQ(popup().itemRef(), (Json{{"type", c.refType}, {"id", c.refId}}));
    if (c.read) { EXPECT_EQ(c.read(*this), c.after); }
    if (c.asks[0]) { EXPECT_EQ(sent(c.asks), asked + 1); }
    popup().removeFromParent();
  }
}

TEST_F(RewardBooking, ACoinAwardShowsTheNewTotalOnTheHud) {
  // 100 from reset plus 500 makes 600, and the HUD has to follow within the show itself, as no
  // time is advanced in between.
  popup().show(*GameGlobals::top, "恭喜获得", AwardRecord{"coin", "", 500});
  EXPECT_EQ(rt::child<rt::TextField>(main->gameFace->goldMc.get(), "num_txt")->text(), "600");
}

// An id that cannot be read, or one past its table, must leave the lists untouched while the card
// still opens with whatever part of the name could be made: 9#4 gives only [4级], 9#3 only 上品种子.
// The id 7a must not be taken for book 7.
TEST_F(RewardBooking, AwardsOfTheWrongFormBookNothingTheyCannotName) {
  struct Case {
    const char *kind, *id, *name;
  } cases[] = {
      {"item", "abc", ""},       {"item", "", ""},        {"skill", "x1", "秘籍:"}, {"gem", "34", ""},
      {"gem", "9#4", "[4级]"},        {"gem", "3#x", ""},      {"seed", "23", "种子"},   {"seed", "9#3", "上品种子"},
      {"fruit", "9", "果实"},    {"fruit", "-1", "果实"}, {"book", "7a", ""},       {"bid", "", ""},
      {"equipFragment", "", ""}, {"egg", "x", "宠物蛋"},  {"fid", "x", "阶残卷"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + ":" + c.id);
    reset();
    // A copy and not a reference, or the checks below would compare the store with itself.
    Json before = store();
    popup().show(*GameGlobals::top, "恭喜获得", AwardRecord{c.kind, c.id, 3});
    EXPECT_EQ(cardText("name_txt"), c.name);
    for (const char* list : {"items", "wuXue", "playerInnerBooks", "innerFragments"}) {
      EXPECT_EQ(store()[list], before[list]) << list;
    }
    EXPECT_EQ(store()["info"]["gem_list"], before["info"]["gem_list"]);
    EXPECT_EQ(store()["info"]["garden_fruit"], before["info"]["garden_fruit"]);
    popup().removeFromParent();
  }
}

// Both awards are booked although only the second stays on the card: coin goes from 100 to 101 and
// item 1101 from 2 to 3. Replacing drops the first opener's callback without running it.
TEST_F(RewardBooking, ASecondShowReplacesTheFirstAndOnlyItsCallbackRuns) {
  int first = 0, second = 0;
  popup().show(*GameGlobals::top, "一", AwardRecord{"coin", "", 1}, [&] { ++first; });
  popup().show(*GameGlobals::top, "二", AwardRecord{"item", "1101", 1}, [&] { ++second; });
  EXPECT_EQ(rt::jint(store()["playerInfo"], "coin"), 101);
  EXPECT_EQ(stack("items", 1101), 3);
  EXPECT_EQ(cardText("show_txt"), "二");
  EXPECT_EQ(popup().parent(), GameGlobals::top.get());
  app.advance(400);
  ASSERT_TRUE(app.tap("HuoDeWuPing/HDWP_MC/close_mc", GameGlobals::top.get()));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(popup().parent(), nullptr);
}

// The callback runs in the middle of closing and shows the popup again, so the close that called
// it must not then take the popup off the layer. The second show passes no callback, so the second
// tap really closes it.
TEST_F(RewardBooking, AnOpenerThatShowsItsNextAwardOnCloseKeepsThePopupOpen) {
  popup().show(*GameGlobals::top, "一", AwardRecord{"coin", "", 1}, [this] {
    popup().show(*GameGlobals::top, "二", AwardRecord{"coin", "", 2});
  });
  app.advance(400);
  ASSERT_TRUE(app.tap("HuoDeWuPing/HDWP_MC/close_mc", GameGlobals::top.get()));
  EXPECT_EQ(popup().parent(), GameGlobals::top.get());
  EXPECT_EQ(cardText("show_txt"), "二");
  app.advance(400);
  ASSERT_TRUE(app.tap("HuoDeWuPing/HDWP_MC/close_mc", GameGlobals::top.get()));
  EXPECT_EQ(popup().parent(), nullptr);
}

// The description gets the popup's own reference and not the award's word, so item 6213 arrives as
// an equipFragment.
TEST_F(RewardBooking, TheCardOpensTheDescriptionAbove) {
  popup().show(*GameGlobals::top, "恭喜获得", AwardRecord{"item", "6213", 1});
  app.advance(400);
  ASSERT_TRUE(app.tap("HuoDeWuPing/HDWP_MC/mcc", GameGlobals::top.get()));
  auto& shuo = WuPingShuoMing::getInstance();
  EXPECT_TRUE(shuo.isOpen());
  EXPECT_EQ(shuo.shown(), (Json{{"type", "equipFragment"}, {"id", "6213"}}));
  EXPECT_EQ(popup().parent(), GameGlobals::top.get());
  shuo.removeFromParent();
  ASSERT_TRUE(app.tap("HuoDeWuPing/HDWP_MC/close_mc", GameGlobals::top.get()));
  EXPECT_EQ(popup().parent(), nullptr);
}

}  // namespace
