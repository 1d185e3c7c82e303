// The achievements screen: the twelve tabs, the reached marks and the worn title from
// the snapshot, wearing a title, each condition kind's panel, the reward texts, and the
// pictures, with the bad shapes a snapshot or a table may have.
#include <gtest/gtest.h>

#include "Item/AvtItem.h"
#include "Item/ClickBox.h"
#include "core/QingLuo.h"
#include "core/TiShi.h"
#include "gdata/LocalData.h"
#include "inventory/ChengJiu.h"
#include "support/Screens.h"

using namespace testing_support;
using rt::Json;

namespace {

// Types 1 to 12 belong to tabs 0 to 11, so rows 1 to 6 are listed. Rows 7, 8 and 9 have a type
// outside that range or no number, and the bare 7 is no row at all; they must be passed over
// without stopping the rest. Row 6 has its terms_rule as a number where others use text, and rows
// 4 and 5 have no award_data.
const char* kAvtList = R"([
  {"id": 1, "name": "初出茅庐", "desc": "出游一次", "type": 1, "use_img": 1, "terms_type": "out_num", "award_data": "coin_1000"},
  {"id": 2, "name": "美食家", "desc": "品尝美食", "type": 1, "use_img": 4, "terms_type": "out_photo_num", "terms_rule": "3_20",
   "award_data": "attr:all_2"},
  {"id": 3, "name": "名山游客", "desc": "游遍名胜", "type": 2, "use_img": 15, "terms_type": "out_photo_id", "terms_rule": "4,12,99",
   "award_data": "fid:2_1"},
  {"id": 4, "name": "赏善罚恶", "desc": "奇遇", "type": 12, "use_img": 0, "terms_type": "arrest_choice"},
  {"id": 5, "name": "长老", "type": 12, "terms_type": "sect_title"},
  {"id": 6, "name": "富甲一方", "type": 1, "terms_type": "coin_num", "terms_rule": 1000000},
  {"id": 7, "name": "隐", "type": 0},
  {"id": 8, "name": "外", "type": 13},
  {"id": 9, "name": "字", "type": "x"},
  7
])";

// Rows are found by their id and not by position, so the tests keep working when the order in a
// tab changes. The helpers read the live display tree and therefore need an open screen.
class AchievementsTest : public ScreenTest {
 protected:
  AchievementsTest() {
    QingLuo::data = std::make_shared<LocalData>();
    // Titles 1 and 2 are reached and 2 is worn. Title 6, on the same tab, stays unreached for
    // contrast.
    info() = {{"achieve_list", {{"1", 1}, {"2", 1}}}, {"achieve_avt_id", 2}};
    GameGlobals::avt_list = Json::parse(kAvtList);
    GameGlobals::itemInfo = Json::parse(R"([{"id": 1002, "name": "小还丹"}])");
    GameGlobals::config["inner_skill"] = Json::parse(R"([{"id": 102, "name": "洗髓经"}])");
    // Condition "4,12,99" of title 3 picks from these rows. 4 and 12 are here and 99 is not, and
    // the first row has a text of its own so that falling back to it can be seen.
    GameGlobals::config["event_2_odds"] = Json::parse(R"([{"id": 1, "type": 0, "decs": "第一行"},
        {"id": 4, "type": 1, "decs": "破庙论剑"}, {"id": 12, "type": 3, "decs": "江南美食"}])");
    app.audio().lengths["sound_dj1"] = 100;
  }
  Json& info() { return QingLuo::data->data["info"]; }
  ChengJiu& screen() { return ChengJiu::getInstance(); }
  void open() {
    screen().show(top());
    run(600);
  }
  // The ids of the rows list k shows.
  std::vector<long long> ids(const ClickBox& list) {
    std::vector<long long> out;
    for (size_t i = 0; i < list.shownCount(); ++i) out.push_back(rt::jint(list.row(i)->obj, "id"));
    return out;
  }
  // Searches only the list of the selected tab, so a title on another tab gives null until that
  // tab has been tapped.
  ListRow* row(long long id) {
    const ClickBox& list = screen().list(screen().tab());
    for (size_t i = 0; i < list.shownCount(); ++i)
      if (rt::jint(list.row(i)->obj, "id") == id) return list.row(i);
    return nullptr;
  }
  rt::DisplayObject* part(ListRow* r, const std::string& path) { return app.find("Item.AvtItem/" + path, r); }
  std::string text(rt::DisplayObject* o) { return static_cast<rt::TextField*>(o)->text(); }
  rt::MovieClip* tab(int k) { return static_cast<rt::MovieClip*>(app.find("top/ChengJiu/CJ_MC/x" + std::to_string(k))); }
  std::string panel(const std::string& name) { return text(app.find("top/ChengJiu/CJ_MC/info_mc/" + name)); }
  bool panelText() { return app.find("top/ChengJiu/CJ_MC/info_mc/show_txt")->visible; }
  // Taps what holds the name text, which is the row's own area and not its use_bt; the button has
  // a separate effect. A missing row returns false instead of being dereferenced.
  bool tapRow(long long id) {
    ListRow* r = row(id);
    return r && app.tapObject(part(r, "name_txt")->parent());
  }
};

TEST_F(AchievementsTest, TwelveTabsListTheRowsOfTheirType) {
  open();
  EXPECT_EQ(screen().tab(), 0);
  EXPECT_EQ(tab(0)->currentFrame(), 2);
  EXPECT_EQ(ids(screen().list(0)), (std::vector<long long>{1, 2, 6}));
  EXPECT_EQ(ids(screen().list(1)), (std::vector<long long>{3}));
  EXPECT_EQ(ids(screen().list(11)), (std::vector<long long>{4, 5}));
  // The sum over all tabs catches a bad row that landed on a tab not looked at above: 3 + 1 + 2 =
  // 6.
  size_t listed = 0;
  for (int k = 0; k < ChengJiu::kTabs; ++k) listed += screen().list(k).shownCount();
  EXPECT_EQ(listed, 6u) << "types 0, 13 and a text are on no tab";

  // The log is measured just before the tap, so exactly one sound must come from changing the tab.
  const size_t sounds = app.audio().log.size();
  ASSERT_TRUE(app.tap("top/ChengJiu/CJ_MC/x11"));
  EXPECT_EQ(app.audio().log.size(), sounds + 1);
  EXPECT_EQ(screen().tab(), 11);
  EXPECT_EQ(tab(0)->currentFrame(), 1);
  EXPECT_EQ(tab(11)->currentFrame(), 2);
  EXPECT_TRUE(TestApp::shown(&screen().list(11)));
  EXPECT_FALSE(TestApp::shown(&screen().list(0)));

  // Every opening starts on the first tab.
  ASSERT_TRUE(app.tap("top/ChengJiu/CJ_MC/back"));
  EXPECT_FALSE(screen().isOpen());
  open();
  EXPECT_EQ(screen().tab(), 0);
  EXPECT_EQ(tab(11)->currentFrame(), 1);
}

// A title counts as reached when its id is a key of achieve_list, whatever the value: "6": 0 is
// reached. An array or a string there reaches nothing. The worn mark needs a reached row as well,
// so achieve_avt_id 1 with an empty list marks none, and 77, which has no row, marks none either.
TEST_F(AchievementsTest, RowsShowWhatIsReachedAndTheTitleWorn) {
  struct Case {
    const char* snapshot;
    std::vector<long long> reached;
    long long worn;
  } cases[] = {
      {R"({"achieve_list": {"1": 1, "2": 1}, "achieve_avt_id": 2})", {1, 2}, 2},
      {R"({"achieve_list": {"6": 0, "77": 1}, "achieve_avt_id": 77})", {6}, 0},
      {R"({"achieve_list": [], "achieve_avt_id": 1})", {}, 0},
      {R"({"achieve_list": "1"})", {}, 0},
      {R"({})", {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.snapshot);
    // Only the snapshot is replaced; open() must work out the marks anew, with nothing left over
    // from the case before.
    info() = Json::parse(c.snapshot);
    open();
    for (long long id : {1, 2, 6}) {
      ListRow* r = row(id);
      ASSERT_NE(r, nullptr);
      const bool reached = std::find(c.reached.begin(), c.reached.end(), id) != c.reached.end();
      auto* status = static_cast<rt::TextField*>(part(r, "only_mc/txt"));
      EXPECT_EQ(status->text(), reached ? "已达成" : "未达成") << id;
      EXPECT_EQ(status->textColor(), reached ? 0x33CC00u : 0xFF0000u) << id;
      auto* use = static_cast<rt::MovieClip*>(part(r, "use_bt"));
      EXPECT_EQ(use->visible, reached) << id;
      EXPECT_EQ(use->currentFrame(), id == c.worn ? 2 : 1) << id;
      EXPECT_EQ(screen().isReached(id), reached) << id;
    }
    screen().clickBack();
  }
  // The marks belong to the screen's own rows. Written into the shared table, they would carry one
  // snapshot's result into the next.
  for (const Json& r : GameGlobals::avt_list) EXPECT_FALSE(rt::jget(r, "isComplete").is_boolean()) << "the table is left alone";
}

// The button sends AchieveUse with the row's id, and the reply decides what is worn: it updates
// achieve_avt_id in the snapshot, moves frame 2 from the old row to the new one and names the
// title in a message.
TEST_F(AchievementsTest, AReachedRowWearsItsTitle) {
  open();
  EXPECT_EQ(text(part(row(1), "name_txt")), "初出茅庐");
  EXPECT_EQ(text(part(row(1), "show_txt")), "出游一次");
  ASSERT_TRUE(app.tapObject(part(row(1), "use_bt")));
  ASSERT_EQ(app.http().find("AchieveUse")->field("avt_id"), "1");
  ASSERT_TRUE(app.http().ok("AchieveUse", {{"avt_id", 1}}));
  run(600);
  EXPECT_EQ(TiShi::getInstance().text(), "使用称号成功,你现在的称号是[初出茅庐]");
  EXPECT_EQ(rt::jint(info(), "achieve_avt_id"), 1);
  EXPECT_EQ(static_cast<rt::MovieClip*>(part(row(1), "use_bt"))->currentFrame(), 2);
  EXPECT_EQ(static_cast<rt::MovieClip*>(part(row(2), "use_bt"))->currentFrame(), 1);
  EXPECT_FALSE(screen().panelOpen()) << "the button is no tap on the row";
  ASSERT_TRUE(app.tap(tishi("yes_bt")));

  // The worn title again: asked again, told again. A refusal changes nothing.
  ASSERT_TRUE(app.tapObject(part(row(1), "use_bt")));
  ASSERT_TRUE(app.http().ok("AchieveUse", {{"avt_id", 1}}));
  run(600);
  EXPECT_EQ(TiShi::getInstance().text(), "使用称号成功,你现在的称号是[初出茅庐]");
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  ASSERT_TRUE(app.tapObject(part(row(2), "use_bt")));
  ASSERT_TRUE(app.http().refuse("AchieveUse", 1, "err_args"));
  run(600);
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  EXPECT_EQ(rt::jint(info(), "achieve_avt_id"), 1);

  // A title the table lacks reads as its first row.
  ASSERT_TRUE(app.tapObject(part(row(2), "use_bt")));
  // Title 2 was asked for and the reply says 404, so 404 is stored: the id in the reply counts,
  // not the one in the request. Only the name in the message falls back to the first row.
  ASSERT_TRUE(app.http().ok("AchieveUse", {{"avt_id", 404}}));
  run(600);
  EXPECT_EQ(TiShi::getInstance().text(), "使用称号成功,你现在的称号是[初出茅庐]");
  EXPECT_EQ(rt::jint(info(), "achieve_avt_id"), 404);

  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  // A reply that names no title keeps the one worn.
  for (const Json& reply : {Json::object(), Json{{"avt_id", ""}}, Json{{"avt_id", Json::array()}}}) {
    SCOPED_TRACE(reply.dump());
    ASSERT_TRUE(app.tapObject(part(row(1), "use_bt")));
    ASSERT_TRUE(app.http().ok("AchieveUse", reply));
    run(600);
    EXPECT_EQ(rt::jint(info(), "achieve_avt_id"), 404);
    EXPECT_EQ(static_cast<rt::MovieClip*>(part(row(1), "use_bt"))->currentFrame(), 1);
  }
}

// Title 2 has the rule "3_20" and the reply a cur of 7; the text takes the 20 after the underscore
// and the 7 from the reply. Title 6 needs no reply, as its amount stands in its own row. Title 4
// does send a request, although its text is fixed and the reply is empty.
TEST_F(AchievementsTest, EachConditionKindExplainsItself) {
  struct Case {
    int tab;
    long long id;
    Json reply;        // the AvtProgress reply; null: no request
    const char* text;  // the requirement text; nullptr: the step list instead
    const char* award;
    const char* over;
  } cases[] = {
      {0, 2, {{"cur", 7}}, "需要:品尝美食20次\n当前完成:7次", "属性:全属性+2", "已达成"},
      {0, 6, Json(), "需要当前拥有铜钱数量:\n1000000", "", "未达成"},
      {1, 3, {{"cur", {"4", 99}}}, nullptr, "二阶残卷+1", "未达成"},
      // Right after the step list, the fixed text and no list.
      {11, 4, Json::object(), "赏善罚恶副本奇遇称号", "", "未达成"},
      // A kind the panel does not explain clears the requirement.
      {0, 1, Json(), "", "铜钱+1000", "已达成"},
  };
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // row() looks at the selected tab, so the tab has to be right before the row is tapped.
    if (screen().tab() != c.tab) {
      ASSERT_TRUE(app.tap("top/ChengJiu/CJ_MC/x" + std::to_string(c.tab)));
    }
    ASSERT_TRUE(tapRow(c.id));
    if (!c.reply.is_null()) {
      ASSERT_EQ(app.http().find("AvtProgress")->field("avt_id"), std::to_string(c.id));
      ASSERT_TRUE(app.http().ok("AvtProgress", c.reply));
    }
    // Checks both paths: an answered request is gone, and a kind without a reply in the table
    // never sent one.
    EXPECT_EQ(app.http().find("AvtProgress"), nullptr);
    ASSERT_TRUE(screen().panelOpen());
    EXPECT_EQ(panel("award_txt"), c.award);
    EXPECT_EQ(panel("over_txt"), c.over);
    EXPECT_EQ(panelText(), c.text != nullptr);
    EXPECT_EQ(TestApp::shown(&screen().progressList()), c.text == nullptr);
    if (c.text) {
      EXPECT_EQ(panel("show_txt"), c.text);
    }
    run(600);
    ASSERT_TRUE(app.tap("top/ChengJiu/CJ_MC/info_mc/close_mc"));
    EXPECT_FALSE(screen().panelOpen());
  }
}

TEST_F(AchievementsTest, ThePlacesOfAConditionListInItsOrder) {
  open();
  ASSERT_TRUE(app.tap("top/ChengJiu/CJ_MC/x1"));
  ASSERT_TRUE(tapRow(3));
  // Both ids come as text here, while the test above mixes "4" with the number 99; either form
  // must match.
  ASSERT_TRUE(app.http().ok("AvtProgress", {{"cur", {"4", "99"}}}));
  const ClickBox& steps = screen().progressList();
  // Three steps for the three ids of the rule, although the table knows only two of them.
  ASSERT_EQ(steps.shownCount(), 3u);
  std::vector<std::string> texts, status;
  for (size_t i = 0; i < 3; ++i) {
    texts.push_back(text(app.find("Item.AvtShowItem/show_txt", steps.row(i))));
    status.push_back(text(app.find("Item.AvtShowItem/only_mc/txt", steps.row(i))));
  }
  // An id the table lacks shows its first row, reached by its own id.
  EXPECT_EQ(texts, (std::vector<std::string>{"破庙论剑", "江南美食", "第一行"}));
  EXPECT_EQ(status, (std::vector<std::string>{"已达成", "未达成", "已达成"}));
  EXPECT_FALSE(steps.isClick()) << "the steps take no taps";
  // Index 1 is the row of id 4, a reached place, so it is the one that would carry a mark if the
  // steps wrote into the table.
  EXPECT_FALSE(rt::jget(GameGlobals::config["event_2_odds"][1], "isComplete").is_boolean());
}

// Title 6 opens its panel without a request, so the start of the slide can be read straight after
// the tap: 20 above the resting place, 350 against 370. The time run afterwards brings it to rest.
TEST_F(AchievementsTest, ThePanelSlidesInAndAFailedProgressOpensNone) {
  open();
  ASSERT_TRUE(tapRow(6));
  auto* panelMc = app.find("top/ChengJiu/CJ_MC/info_mc");
  const double rest = 370;
  EXPECT_DOUBLE_EQ(panelMc->y, rest - 20);
  run(600);
  EXPECT_DOUBLE_EQ(panelMc->y, rest);
  ASSERT_TRUE(app.tap("top/ChengJiu/CJ_MC/info_mc/close_mc"));

  // Title 2 waits for its reply, so a refusal must leave the panel shut and only a message to
  // dismiss.
  ASSERT_TRUE(tapRow(2));
  ASSERT_TRUE(app.http().refuse("AvtProgress", 1, "err_args"));
  run(600);
  EXPECT_FALSE(screen().panelOpen());
  ASSERT_TRUE(app.tap(tishi("yes_bt")));

  // A sect title only tells how it is reached.
  ASSERT_TRUE(app.tap("top/ChengJiu/CJ_MC/x11"));
  ASSERT_TRUE(tapRow(5));
  EXPECT_EQ(app.http().find("AvtProgress"), nullptr);
  EXPECT_FALSE(screen().panelOpen());
  run(600);
  EXPECT_EQ(TiShi::getInstance().text(), "提升门派职位即可达成相应的称号");
}

// The part before the colon names the kind, the number before the underscore the thing and the one
// after it the amount. "fid:3_2" gives the Chinese numeral three and +2, while 12 stays in digits.
// "item:" takes its name from itemInfo and "book:" from inner_skill, so those tables must be
// filled first. "coin" has no colon form, hence "coin:1_5" is empty like the unknown kinds, and
// missing numbers leave gaps in the text instead of failing.
TEST_F(AchievementsTest, RewardsReadByTheirKind) {
  GameGlobals::itemInfo = Json::parse(R"([{"id": 1002, "name": "小还丹"}, {"id": 6012, "name": "玉佩残片"}])");
  const std::pair<const char*, const char*> cases[] = {
      {"fid:3_2", "三阶残卷+2"},         {"fid:12_1", "12阶残卷+1"},       {"attr:str_5", "属性:力+5"},
      {"attr:all_2", "属性:全属性+2"},   {"attr:wexp_9", "属性:修为+9"},   {"item:1002_1", "小还丹+1"},
      {"item:6012_3", "玉佩残片+3"},     {"book:102_1", "内功《洗髓经》+1"}, {"coin_500", "铜钱+500"},
      {"coin_", "铜钱+"},                {"yb_50", ""},                    {"pitem:1_1", ""},
      {"coin:1_5", ""},                  {"", ""},                         {"fid:", "阶残卷+"},
  };
  for (auto& [data, text] : cases) EXPECT_EQ(ChengJiu::awardText(data), text) << data;
}

// 1 and 14 give a picture while 0 and 15, just beyond them, give none, as do a negative number and
// a text.
TEST_F(AchievementsTest, PicturesFollowTheRowsNumber) {
  struct Case {
    Json useImg;
    const char* picture;  // "" for none
    double width;         // 0: the picture's own
  } cases[] = {{1, "T_coin", 94.5}, {9, "T_avt_2", 106}, {4, "t_4001", 0}, {14, "T_8401", 95.5},
               {0, "", 0},          {15, "", 0},         {-3, "", 0},      {"x", "", 0}};
  // Every picture is registered as 80 by 80, so an expected width of 94.5 or 106 proves that it
  // was scaled, and 80 that it kept its own size.
  for (const char* p : {"T_1001", "T_coin", "T_avt_2", "t_4001", "T_8401"})
    LoadSwf::Instance().library().addPictureInfo(p, {std::string("ui/myPic/") + p + ".png", 80, 80});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.useImg.dump());
    // The table is replaced before open() because the rows are built from it. A single row of type
    // 1 lands on the first tab, where row(1) looks.
    GameGlobals::avt_list = Json::array({{{"id", 1}, {"type", 1}, {"use_img", c.useImg}}});
    open();
    auto* tu = static_cast<rt::DisplayObjectContainer*>(part(row(1), "tu"));
    ASSERT_EQ(tu->numChildren(), std::string(c.picture).empty() ? 0 : 1);
    if (tu->numChildren() == 0) continue;
    auto* bitmap = dynamic_cast<rt::Bitmap*>(tu->children()[0].get());
    ASSERT_NE(bitmap, nullptr);
    EXPECT_NE(bitmap->bitmapData()->sourcePath().find(std::string(c.picture) + ".png"), std::string::npos);
    EXPECT_DOUBLE_EQ(bitmap->width(), c.width > 0 ? c.width : 80);
    screen().clickBack();
  }
}

}  // namespace
