// The camp war's map on the harness: the grid and its neighbours, the strongholds'
// owners, shields and chests, the bubble, the moves and their refusals, the drag and its
// bounds, and the stronghold panel.
#include <functional>
#include <set>

#include "CampWar.h"
#include "social/LiaoTian.h"

namespace {

using campwar::CampWarTest;
using rt::Json;

// Room names are column_row. The set drops a repeated name, so its size of 121 shows that no two
// rooms share one; the points that follow are the six tips of the star and its centre.
TEST(CampMapGrid, HasTheStarOf121WithItsPointsAndCentre) {
  const auto& rooms = CampMap::rooms();
  EXPECT_EQ(rooms.size(), 121u);
  std::set<std::string> names;
  for (const auto& r : rooms) names.insert(CampMap::roomName(r));
  EXPECT_EQ(names.size(), 121u);
  for (const char* point : {"4_0", "12_16", "0_4", "12_4", "4_12", "16_12", "8_8"}) {
    SCOPED_TRACE(point);
    EXPECT_TRUE(CampMap::room(point).has_value());
  }
  // Just beyond each point, and names that are no stronghold.
  for (const char* off : {"5_0", "3_0", "13_16", "12_17", "-1_4", "13_4", "17_12", "8_08", "08_8", "8-8", "8_", "_8", "", "a_b",
                          "8_8_8", "999_1"}) {
    SCOPED_TRACE(off);
    // The lookup has to reject more than places off the star: a leading zero as in 8_08, a missing
    // half, a third number or a letter must not be read as some nearby room such as 8_8.
    EXPECT_FALSE(CampMap::room(off).has_value());
  }
  // Rooms in each row from top to bottom. The rows widen from 1 to 4, jump to 13 in rows 4 and 12,
  // where the side tips reach out, and narrow to 9 in the middle; together they make 121. The
  // total alone would not notice a room put in the wrong row.
  const int perRow[] = {1, 2, 3, 4, 13, 12, 11, 10, 9, 10, 11, 12, 13, 4, 3, 2, 1};
  for (int r = 0; r < CampMap::kRows; ++r) {
    int n = 0;
    for (const auto& room : rooms) n += room.r == r;
    EXPECT_EQ(n, perRow[r]) << "row " << r;
  }
}

TEST(CampMapGrid, TheMovesFromTheCentre) {
  struct Case {
    const char* target;
    int code;
  };
  // Codes run clockwise from the upper left: 1 upper left, 2 upper right, 3 right, 4 lower right,
  // 5 lower left, 6 left. Each row is shifted half a cell to the left, so 7_7 and 9_9 touch the
  // centre while 9_7 and 7_9 do not. The room itself and rooms two steps away give 0.
  const Case cases[] = {{"7_7", 1}, {"8_7", 2}, {"9_8", 3}, {"9_9", 4}, {"8_9", 5}, {"7_8", 6},
                        {"9_7", 0}, {"7_9", 0}, {"8_8", 0}, {"10_8", 0}, {"8_6", 0}};
  const CampMap::Room centre = *CampMap::room("8_8");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    EXPECT_EQ(CampMap::moveCode(centre, *CampMap::room(c.target)), c.code);
  }
  const rt::Point p = CampMap::position(centre);
  // A column is 189 wide and each row moves back by half of that, 94.5, so the centre lies at 1512
  // - 756 = 756 across and 1104 down.
  EXPECT_DOUBLE_EQ(p.x, 8 * 189 - 8 * 94.5);
  EXPECT_DOUBLE_EQ(p.y, 8 * 138);
}

TEST_F(CampWarTest, EveryPairOfNeighboursIsJoinedOnce) {
  configure();
  size_t pairs = 0;
  // The double loop meets each joined pair twice, as a to b and as b to a, so half the count is
  // the number of lines the map should draw.
  for (const auto& a : CampMap::rooms())
    for (const auto& b : CampMap::rooms()) pairs += CampMap::moveCode(a, b) != 0;
  EXPECT_EQ(zyz().map().lineCount(), pairs / 2);
  // The lower bound keeps the comparison above from passing with nothing on both sides.
  EXPECT_GT(pairs / 2, 290u);
}

TEST_F(CampWarTest, OwnersStartsAndTheCentreOfTheMap) {
  enter();
  initInfo(1000,
           {{"4_0", {{"camp", 1}, {"time", 0}}},
            {"5_1", {{"camp", 3}, {"time", 0}}},
            {"6_2", {{"camp", 7}, {"time", 0}}},
            {"5_2", {{"camp", -1}, {"time", 0}}},
            {"99_1", {{"camp", 2}, {"time", 0}}}},
           100000, 1200, 0, {{"camp_start_room", {{"2", {"0_4", "nope"}}, {"9", {"4_12"}}}}});
  // An owned stronghold shows frame camp + 1, so camp 1 gives 2 and camp 3 gives 4. Frame 1 is the
  // unowned look, and camps out of range such as 7 and -1 fall back to it. A start stronghold and
  // the centre have frames of their own.
  auto frame = [&](const char* n) { return zyz().map().stronghold(n)->currentFrame(); };
  EXPECT_EQ(frame("4_0"), 2);
  EXPECT_EQ(frame("5_1"), 4);
  EXPECT_EQ(frame("6_2"), 1) << "a camp outside 0-3";
  EXPECT_EQ(frame("5_2"), 1);
  EXPECT_EQ(frame("0_4"), 6) << "camp 2's start";
  EXPECT_EQ(frame("4_12"), 1) << "no camp 9";
  EXPECT_EQ(frame("8_8"), 8);
  EXPECT_TRUE(zyz().map().covered("8_8")) << "the beast opens at 1200";
  // The beast opens at 1200 and the clock stands at 1000, which leaves 200 seconds, or 3 minutes
  // 20.
  EXPECT_EQ(text("top_mc/boss_time_txt")->text(), "00:03:20后开启");
  EXPECT_EQ(text("top_mc/num_txt2")->text(), "4座");
  EXPECT_TRUE(zyz().clockRunning());
}

// A shield ends 30 s after the time in its record: 975 gives 1005, 980 gives 1010 and 960 gives
// 990. The last is already behind the clock at 1000, so three of the four strongholds start out
// covered.
TEST_F(CampWarTest, ShieldsLiftAtTheFirstTickAfterTheyEndAllTogether) {
  enter();  // the shield lasts 30 s
  initInfo(1000, {{"4_1", {{"camp", 1}, {"time", 975}}},
                  {"5_1", {{"camp", 1}, {"time", 975}}},
                  {"6_2", {{"camp", 2}, {"time", 980}}},
                  {"4_2", {{"camp", 2}, {"time", 960}}}});
  EXPECT_FALSE(zyz().map().covered("4_2")) << "ended before the clock";
  EXPECT_EQ(zyz().map().shieldCount(), 3u);
  tick(5);  // the clock at 1005 = 975 + 30
  // At the very second of its end the shield still holds; it lifts when the clock has gone past,
  // at 1006.
  EXPECT_TRUE(zyz().map().covered("4_1"));
  tick();
  EXPECT_FALSE(zyz().map().covered("4_1"));
  EXPECT_FALSE(zyz().map().covered("5_1")) << "on the same tick";
  // This one ends at 1010, so it must outlive the other two; lifting one group may not clear the
  // rest.
  EXPECT_TRUE(zyz().map().covered("6_2"));
  EXPECT_EQ(zyz().map().shieldCount(), 1u);
}

TEST_F(CampWarTest, ARecordLaterThanTheClockSetsItForward) {
  enter();
  initInfo(1000);
  // The queue comes here as an object with numbered keys beside a history entry, while the chest
  // test sends a plain array; both shapes have to be read. An entry of an unknown type is passed
  // over without stopping the others.
  push("CampMap_queue_world", {{"_His", Json::array()},
                               {"0", {{"type", "roomInfo"}, {"room", "5_1"}, {"rInfo", {{"camp", 2}, {"time", 1500}}}}},
                               {"1", {{"type", "capture"}, {"info", {{"1", 9}}}}},
                               {"2", {{"type", "roomInfo"}, {"room", "77_1"}, {"rInfo", {{"camp", 2}, {"time", 9000}}}}},
                               {"3", {{"type", "other"}}}});
  // The clock takes the 1500 of 5_1 but not the 9000 of 77_1, because a record for a room off the
  // grid is dropped before its time can count.
  EXPECT_EQ(zyz().s_time, 1500);
  EXPECT_EQ(zyz().map().stronghold("5_1")->currentFrame(), 3);
  // The shield is measured against the clock that was just set forward: 1500 + 30 is still ahead
  // of 1500.
  EXPECT_TRUE(zyz().map().covered("5_1"));
  EXPECT_EQ(text("top_mc/num_txt1")->text(), "9座");
}

TEST_F(CampWarTest, ChestsShowWhereTheServerSaysAndTheChestButtonWithThem) {
  enter();
  // 0_0 is off the star, since row 0 holds only 4_0, and must be ignored without harm to the other
  // chests.
  initInfo(1000, Json::object(), 100000, 0, 0, {{"roomAward", {{"8_8", 1}, {"7_7", 1}, {"0_0", 1}}}});
  uInfo({{"room", "7_7"}});
  EXPECT_TRUE(rt::child<rt::DisplayObject>(zyz().map().stronghold("7_7"), "chest")->visible);
  EXPECT_TRUE(obj("right_mc/chest_info_mc")->visible);
  EXPECT_FALSE(obj("right_mc/boss_info_mc")->visible) << "not in the centre";
  // A new chest list replaces the old one whole. 7_7 is not in it, so its chest goes, and with it
  // the chest button, because the child stands in 7_7.
  push("CampMap_queue_world", Json::array({{{"type", "roomAward"}, {"data", {{"9_9", 1}}}}}));
  EXPECT_FALSE(rt::child<rt::DisplayObject>(zyz().map().stronghold("7_7"), "chest")->visible);
  EXPECT_TRUE(rt::child<rt::DisplayObject>(zyz().map().stronghold("9_9"), "chest")->visible);
  EXPECT_FALSE(obj("right_mc/chest_info_mc")->visible);
}

// The child stands in 8_8 for camp 2, and the strongholds around it cover the cases: 7_7 and 7_8
// are neighbours of the own camp, 8_7 and 9_8 neighbours of camp 3, 8_6 and 8_10 lie two rows
// away. A time of 990 means a shield until 1020; a time of 0 means none.
class CampWarBubble : public CampWarTest {
 protected:
  void SetUp() override {
    enter();
    initInfo(1000, {{"7_7", {{"camp", 2}, {"time", 0}}},
                    {"8_7", {{"camp", 3}, {"time", 0}}},
                    {"9_8", {{"camp", 3}, {"time", 990}}},
                    {"7_8", {{"camp", 2}, {"time", 990}}},
                    {"8_6", {{"camp", 2}, {"time", 0}}},
                    {"8_10", {{"camp", 1}, {"time", 0}}}});
    uInfo({{"room", "8_8"}, {"camp", 2}});
    // Reading the messages here discards those of the setup, so that each test sees only what its
    // own taps send.
    sent();
  }
  // The bubble is hidden first so that its visibility afterwards speaks for this tap alone. The
  // result says only that the tap landed, not that a bubble opened.
  bool tapRoom(const std::string& n) {
    zyz().map().hideBubble();
    return app.tapObject(zyz().map().stronghold(n));
  }
  rt::MovieClip& bubble() { return zyz().map().bubble(); }
};

TEST_F(CampWarBubble, TheBubbleOffersWhatTheStrongholdAllows) {
  struct Case {
    const char* room;
    int frame;  // 0: no bubble
  };
  // Seeing needs the own camp and moving needs a neighbour. 7_7 is both and gets frame 3, 8_6 is
  // only of the own camp and gets 1, 8_7 and the unowned 9_9 are only neighbours and get 2, and
  // 8_10 and 9_7 are neither, so no bubble opens.
  const Case cases[] = {{"7_7", 3}, {"8_6", 1}, {"8_7", 2}, {"9_9", 2}, {"8_10", 0}, {"9_7", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    ASSERT_TRUE(tapRoom(c.room));
    EXPECT_EQ(bubble().visible, c.frame != 0);
    if (c.frame == 0) continue;
    EXPECT_EQ(bubble().currentFrame(), c.frame);
    EXPECT_EQ(rt::child<rt::DisplayObject>(&bubble(), "see_bt")->visible, c.frame != 2);
    EXPECT_EQ(rt::child<rt::DisplayObject>(&bubble(), "move_bt")->visible, c.frame != 1);
    const double y = zyz().map().stronghold(c.room)->y;
    EXPECT_DOUBLE_EQ(bubble().y, y - 117);
    app.advance(600);
    EXPECT_DOUBLE_EQ(bubble().y, y - 127) << "it rises 10 in 0.5 s";
  }
  // This comes last because it leaves the map view, where the strongholds are tapped.
  ASSERT_TRUE(tapRoom("8_8"));
  EXPECT_FALSE(bubble().visible);
  EXPECT_FALSE(zyz().mapShown()) << "the own stronghold opens the stronghold view";
}

TEST_F(CampWarBubble, MovesAreSentWithTheirCodesAndRefusedInOrder) {
  struct Case {
    const char* room;
    Json state;  // pushed before the tap
    std::string refusal;
    int code;
  };
  // A shield keeps out other camps only, so 7_8 can be entered and 9_8 cannot. The last case has
  // both count-downs running, and the one for moving is named first.
  const Case cases[] = {
      {"8_9", Json::object(), "", 5},
      {"7_7", Json::object(), "", 1},
      {"7_8", Json::object(), "", 6},  // own camp under shield
      {"9_8", Json::object(), "处于免战时期，不能进入", 0},
      {"9_9", {{"cd_move_time", 5}, {"cd_die_time", 8}}, "移动冷却中", 0},
  };
  // No reply to a move is ever pushed, so the child stays in 8_8 and every code is counted from
  // there.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    if (!c.state.empty()) uInfo(c.state);
    ASSERT_TRUE(tapRoom(c.room));
    ASSERT_TRUE(app.tap(campwar::kRoot + std::string("content/ZYZ_cz/move_bt")));
    auto msgs = sentMessages();
    if (c.code == 0) {
      EXPECT_TRUE(msgs.empty());
      EXPECT_EQ(tip(), c.refusal);
      // A refused move leaves the bubble open, while a sent one closes it.
      EXPECT_TRUE(bubble().visible);
    } else {
      ASSERT_EQ(msgs.size(), 1u);
      EXPECT_EQ(rt::jstr(msgs[0], "cmd"), "CampMove");
      EXPECT_EQ(rt::jint(rt::jget(msgs[0], "data"), "t"), c.code);
      EXPECT_FALSE(bubble().visible);
    }
  }
  // The move count-down runs out after 5 ticks; the revival one still runs.
  tick(5);
  ASSERT_TRUE(tapRoom("9_9"));
  ASSERT_TRUE(app.tap(campwar::kRoot + std::string("content/ZYZ_cz/move_bt")));
  // Of the 8 seconds of revival 3 are left, and with the move count-down gone this becomes the
  // reason given.
  EXPECT_EQ(tip(), "复活冷却中");
}

TEST_F(CampWarBubble, SeeingAStrongholdListsItsPeopleWhoCannotBeAttackedThere) {
  ASSERT_TRUE(tapRoom("7_7"));
  ASSERT_TRUE(app.tap(campwar::kRoot + std::string("content/ZYZ_cz/see_bt")));
  auto msgs = sentMessages();
  ASSERT_EQ(msgs.size(), 1u);
  EXPECT_EQ(rt::jstr(msgs[0], "cmd"), "CampLookRoom");
  EXPECT_EQ(rt::jstr(rt::jget(msgs[0], "data"), "room"), "7_7");
  EXPECT_FALSE(bubble().visible);
  EXPECT_EQ(text("room_info_mc/point_txt")->text(), "7_7");
  push("CampMap_lookRoomInfo", {{"members", Json::array({{{"nickname", "甲"}, {"camp", 2}, {"uidkBaby", "a"}},
                                                          7,
                                                          {{"nickname", "乙"}, {"camp", 3}, {"uidkBaby", "b"}}})}});
  app.advance(600);
  ASSERT_EQ(zyz().roomPeople().myboxs.size(), 2u) << "an entry that is no object is left out";
  // 乙 was third in the list but takes the second place, so the dropped entry leaves no gap.
  EXPECT_DOUBLE_EQ(zyz().roomPeople().myboxs[1]->y, 50);
  // 乙 is of camp 3, an enemy of the child's camp 2, so the silence that follows comes from looking
  // in from outside and not from a shared camp.
  ASSERT_TRUE(app.tapObject(&zyz().roomPeople().myboxs[1]->pkButton()));
  EXPECT_TRUE(sentMessages().empty());
  ASSERT_TRUE(app.tap(campwar::kRoot + std::string("room_info_mc/back")));
  EXPECT_FALSE(obj("room_info_mc")->visible);
}

TEST_F(CampWarBubble, ADragIsNoTapAndTheLayerKeepsItsBounds) {
  rt::MovieClip* target = zyz().map().stronghold("8_7");
  const rt::Point c = target->localToGlobal({90, 64});
  // 11 units is just over the limit of 10. The layer follows the finger, which is why the next
  // press starts at c.x + 11: that is the same spot of the stronghold, now moved.
  app.drag(c.x, c.y, c.x + 11, c.y, 3);
  EXPECT_FALSE(bubble().visible) << "the release that ends a drag is no tap";
  app.drag(c.x + 11, c.y, c.x + 11 + 10, c.y, 3);
  EXPECT_TRUE(bubble().visible) << "within 10 units it is a tap";
  rt::Sprite* layer = rt::child<rt::Sprite>(zyz().view(), "content");
  struct Case {
    double dx, dy, x, y;
  };
  // The drags are far longer than the map, so the layer stops at its limits: x from -814 to 340
  // and y from -722 to 180.
  for (const Case& k : {Case{3000, 3000, 340, 180}, Case{-3000, -3000, -814, -722}}) {
    app.drag(320, 480, 320 + k.dx, 480 + k.dy, 4);
    EXPECT_DOUBLE_EQ(layer->x, k.x);
    EXPECT_DOUBLE_EQ(layer->y, k.y);
  }
  const double x = layer->x;
  app.drag(320, 480, 300, 470, 4);
  EXPECT_DOUBLE_EQ(layer->x, x) << "still at the edge";
  // The layer answers the way back at once and in full, 80 across and 20 down. Distance dragged
  // beyond the edge is not stored up.
  app.drag(320, 480, 400, 500, 4);
  EXPECT_DOUBLE_EQ(layer->x, x + 80);
  EXPECT_DOUBLE_EQ(layer->y, -722 + 20);
}

// Only the map view is dragged: in the stronghold view a tap whose finger wanders more
// than 10 units over a control is still that control's tap.
TEST_F(CampWarBubble, ATapThatWandersInTheStrongholdViewIsStillATap) {
  // Presses the control's middle and lets go 11 units to the right, still on it.
  auto wander = [this](const std::string& p) {
    rt::DisplayObject* o = app.find(campwar::kRoot + p);
    if (!o) return false;
    const rt::Rect b = o->getBounds(nullptr);
    // The press falls 6 left of the middle and the release 5 right of it, so both stay on a
    // control at least 12 wide.
    const double x = b.x + b.width / 2 - 6, y = b.y + b.height / 2;
    app.drag(x, y, x + 11, y, 3);
    return true;
  };
  struct Case {
    const char* control;
    std::function<bool(ZhenYingZhan&)> took;
  };
  // Each control comes with a check that its tap took effect. The second one leads back to the
  // map, so the third round starts there and passes through the branch that tests the map view.
  const Case cases[] = {
      {"top_mc/head_mc1", [](ZhenYingZhan& z) { return z.isShowBaby; }},
      {"caozuo_mc2/go_map_bt", [](ZhenYingZhan& z) { return z.mapShown(); }},
      {"talk_bt", [](ZhenYingZhan&) { return LiaoTian::getInstance().isOpen(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    if (zyz().mapShown()) {
      // In the map view the same wander still ends a drag and is no tap.
      ASSERT_TRUE(wander("caozuo_mc1/go_jd_bt"));
      EXPECT_TRUE(zyz().mapShown());
      ASSERT_TRUE(tapRoom("8_8"));
    }
    ASSERT_FALSE(zyz().mapShown()) << "the stronghold view";
    ASSERT_TRUE(wander(c.control));
    EXPECT_TRUE(c.took(zyz()));
  }
}

TEST_F(CampWarTest, CentringKeepsTheLayerWithinItsBounds) {
  struct Case {
    const char* room;
    double x, y;
  };
  // The figure stands 25 left of and 78 above its stronghold.
  const Case cases[] = {
      {"8_8", 550 - (756 - 25), 800 - (1104 - 78)},
      {"4_0", 550 - 731, 180},    // near the top
      {"0_4", 340, 180},          // near the left
      {"16_12", -814, -722},      // far right, near the bottom
      {"12_16", 550 - 731, -722},
  };
  enter();
  initInfo(1000);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    // The flag is raised again before each own state, so that every case is centred as a first
    // one.
    zyz().isFrist = true;
    uInfo({{"room", c.room}});
    rt::Sprite* layer = rt::child<rt::Sprite>(zyz().view(), "content");
    EXPECT_DOUBLE_EQ(layer->x, c.x);
    EXPECT_DOUBLE_EQ(layer->y, c.y);
    EXPECT_TRUE(zyz().mapShown());
    EXPECT_EQ(zyz().map().figure()->currentFrame(), 2) << "the child is a girl";
  }
}

TEST_F(CampWarTest, AStrongholdOffTheGridMovesNothing) {
  enter();
  initInfo(1000);
  uInfo({{"room", "7_7"}});
  const double fx = zyz().map().figure()->x;
  // The room is unknown but the life beside it is valid; the bad field must not cost the good one.
  uInfo({{"room", "30_30"}, {"life", 5}});
  EXPECT_EQ(zyz().myRoom(), "7_7");
  EXPECT_DOUBLE_EQ(zyz().map().figure()->x, fx);
  EXPECT_EQ(text("top_mc/hp_txt")->text(), "hp:5/100") << "the rest of the state applies";
}

}  // namespace
