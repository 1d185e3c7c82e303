// The server chooser: area tabs in order of first appearance, each server under its own
// area, the lists' rows and scrolling, and what a tap reports.
#include <gtest/gtest.h>

#include "Item/ServerFuBox.h"
#include "Item/ServerFuItem.h"
#include "Item/ServerQuBox.h"
#include "Item/ServerQuItem.h"
#include "entry/XuanFu.h"
#include "gevent/GameEvent.h"
#include "support/Screens.h"

using namespace testing_support;

namespace {

class XuanFuTest : public ScreenTest {
 protected:
  // Builds the chooser from `servers` and shows it on the middle layer.
  XuanFu& chooser(const char* servers) {
    GameGlobals::serverList = Json::parse(servers);
    XuanFu& c = XuanFu::getInstance();
    c.show(*GameGlobals::middle);
    return c;
  }
  static std::vector<long long> ids(const Json& rows) {
    std::vector<long long> out;
    for (auto& r : rows) out.push_back(rt::jint(r, "id"));
    return out;
  }
};

TEST_F(XuanFuTest, AreasFollowTheirFirstAppearanceAndKeepTheirOwnServers) {
  XuanFu& c = chooser(R"([{"id": 1, "area": 2, "name": "甲"}, {"id": 2, "area": 0, "name": "乙"},
                         {"id": 3, "area": 2, "name": "丙"}, {"id": 4, "area": 5, "name": "丁"},
                         {"id": 5, "area": 0, "name": "戊"}])");
  EXPECT_EQ(c.areas(), (std::vector<long long>{2, 0, 5}));
  EXPECT_EQ(ids(c.servers(0)), (std::vector<long long>{1, 3}));
  EXPECT_EQ(ids(c.servers(1)), (std::vector<long long>{2, 5}));
  EXPECT_EQ(ids(c.servers(2)), (std::vector<long long>{4}));
  EXPECT_EQ(c.quBox().shownCount(), 3u);
  EXPECT_EQ(c.quBox().row(1)->label(), "内测区");
  EXPECT_DOUBLE_EQ(c.quBox().row(2)->y, 95);
}

TEST_F(XuanFuTest, AServerIdListedTwiceCountsOnceWhereItFirstAppears) {
  XuanFu& c = chooser(R"([{"id": 7, "area": 1, "name": "青萝山"}, {"id": 7, "area": 2, "name": "青萝山二"},
                         {"id": 8, "area": 2, "name": "落霞谷"}])");
  EXPECT_EQ(c.areas(), (std::vector<long long>{1, 2}));
  EXPECT_EQ(ids(c.servers(0)), (std::vector<long long>{7}));
  EXPECT_EQ(ids(c.servers(1)), (std::vector<long long>{8}));
}

class NoServersTest : public XuanFuTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(NoServersTest, ShowsItsNoticeAndNoTabs) {
  XuanFu& c = chooser(GetParam());
  EXPECT_TRUE(c.areas().empty());
  EXPECT_EQ(c.quBox().shownCount(), 0u);
  EXPECT_TRUE(TestApp::shown(app.find("middle/XuanFu/XZFWQ_MC/no_txt")));
}

INSTANTIATE_TEST_SUITE_P(Lists, NoServersTest, ::testing::Values("[]", "{}", "null", R"(["x", 3])"));

TEST_F(XuanFuTest, AreaLabels) {
  const std::pair<long long, const char*> cases[] = {{0, "内测区"}, {1, "一区"}, {3, "三区"},  {10, "十区"},
                                                     {11, "11区"}, {12, "12区"}, {103, "103区"}};
  for (auto& [area, label] : cases) EXPECT_EQ(ServerQuItem::areaLabel(area), label) << area;
}

TEST_F(XuanFuTest, ServerRowsShowNameAndNewMark) {
  XuanFu& c = chooser(R"([{"id": 1, "area": 1, "name": "青萝山", "is_new": 1}, {"id": 2, "area": 1, "name": "落霞谷"},
                         {"id": 3, "area": 1, "name": "听雨楼", "is_new": "1"}, {"id": 4, "area": 1, "is_new": 2}])");
  ServerFuBox& box = *c.fuBox(0);
  ASSERT_EQ(box.shownCount(), 4u);
  EXPECT_EQ(box.row(0)->serverName(), "青萝山");
  EXPECT_TRUE(box.row(0)->isNew());
  EXPECT_FALSE(box.row(1)->isNew());
  EXPECT_TRUE(box.row(2)->isNew());
  EXPECT_FALSE(box.row(3)->isNew());
  EXPECT_EQ(box.row(3)->serverName(), "");
  EXPECT_DOUBLE_EQ(box.row(3)->y, 180);
  EXPECT_DOUBLE_EQ(box.content->y, 0) << "four rows fit";
}

TEST_F(XuanFuTest, AnAreaTallerThanTheBoxOpensOnItsLastServers) {
  Json rows = Json::array();
  for (int i = 1; i <= 9; ++i) rows.push_back({{"id", i}, {"area", 1}, {"name", "服" + std::to_string(i)}});
  XuanFu& c = chooser(rows.dump().c_str());
  ServerFuBox& box = *c.fuBox(0);
  EXPECT_LT(box.content->y, 0);
  EXPECT_NEAR(box.content->y + box.content->height(), ServerFuBox::kHeight, 0.01) << "the last row ends at the foot";
  // The last server can be tapped without scrolling.
  Json picked;
  auto id = c.on<GameEvent>(GameEvent::CLICK_THIS, [&](GameEvent& e) { picked = e.data; });
  ASSERT_TRUE(app.tapObject(box.row(8)));
  EXPECT_EQ(rt::jint(picked), 9);
  c.removeEventListener(id);
}

TEST_F(XuanFuTest, TabsSwitchTheListAndTheHighlightedTabDoesNothing) {
  XuanFu& c = chooser(R"([{"id": 1, "area": 1, "name": "甲"}, {"id": 2, "area": 2, "name": "乙"}])");
  ServerQuBox& tabs = c.quBox();
  int reports = 0;
  auto id = tabs.on<GameEvent>(GameEvent::CLICK_THIS, [&](GameEvent&) { ++reports; });
  EXPECT_TRUE(tabs.row(0)->selected());
  EXPECT_EQ(c.shownArea(), 0);

  ASSERT_TRUE(app.tapObject(tabs.row(0)));
  EXPECT_EQ(reports, 0);

  ASSERT_TRUE(app.tapObject(tabs.row(1)));
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(c.shownArea(), 1);
  EXPECT_FALSE(tabs.row(0)->selected());
  EXPECT_TRUE(tabs.row(1)->selected());
  EXPECT_EQ(c.fuBox(1)->parent()->name, "fu_mcc");
  EXPECT_EQ(c.fuBox(0)->parent(), nullptr);
  tabs.removeEventListener(id);
}

TEST_F(XuanFuTest, AServerTapReportsItsIdAlsoAfterADrag) {
  Json rows = Json::array();
  for (int i = 1; i <= 12; ++i) rows.push_back({{"id", 100 + i}, {"area", 3}, {"name", "服"}});
  XuanFu& c = chooser(rows.dump().c_str());
  std::vector<long long> picked;
  auto id = c.on<GameEvent>(GameEvent::CLICK_THIS, [&](GameEvent& e) { picked.push_back(rt::jint(e.data)); });
  ServerFuItem* row = c.fuBox(0)->row(8);
  rt::Point at = row->localToGlobal({100, 28});
  app.drag(at.x, at.y, at.x, at.y + 30);
  ASSERT_EQ(picked.size(), 1u) << "the release that ends a drag counts";
  EXPECT_EQ(picked[0], 109) << "the row moved with the finger";
  c.removeEventListener(id);
}

TEST_F(XuanFuTest, MovesToWhicheverContainerShowedItLast) {
  XuanFu& c = chooser(R"([{"id": 1, "area": 1, "name": "甲"}])");
  EXPECT_EQ(c.parent(), GameGlobals::middle.get());
  c.show(*GameGlobals::top);
  EXPECT_EQ(c.parent(), GameGlobals::top.get());
  EXPECT_EQ(GameGlobals::middle->numChildren(), 0);
}

}  // namespace
