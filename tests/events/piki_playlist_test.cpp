// The play list of a bout: what each action writes and moves, by use, hit kind, special
// and defence; the separators; the markup; and the restraint cycle.
#include "events/piki_fixture.h"

using namespace testing_support;

namespace {

// Compares play lists as short plain strings. The art names come from a small catalogue set up
// before each test, so an id outside it stands for an unknown art.
class PlayList : public ReplayTest {
 protected:
  PlayList() {
    GameGlobals::wuXue = Json::array({{{"id", 1022}, {"name", "太祖长拳"}}, {{"id", 2001}, {"name", "降龙掌"}}});
  }
  // Each entry as "<plain text>", led by "@actor k0 m8: " or "@other …" when animated.
  static std::vector<std::string> describe(const std::vector<ReplayEntry>& entries) {
    std::vector<std::string> out;
    for (const ReplayEntry& e : entries) {
      rt::TextField tf;
      tf.setHtmlText(e.text);
      std::string t = tf.text();
      // Drops just the final break. The entry of a countered hit holds another one inside, which
      // has to stay visible to the comparison.
      if (!t.empty() && t.back() == '\n') t.pop_back();
      std::string lead;
      if (e.animated) {
        lead = std::string(e.onActor ? "@actor" : "@other") + " k" + std::to_string(e.kind);
        if (e.marker) lead += " m" + std::to_string(e.marker);
        if (e.kind == 1) lead += " +" + std::to_string(e.heal);
        lead += ": ";
      }
      out.push_back(lead + t);
    }
    return out;
  }
  static Json withPet(long long hurt) {
    return fighter("9", "乙", 1000, {{"pet", {{"hurt", hurt}, {"name", "小狗"}}}});
  }
};

// One action and the entries it must give, in order. The actor "7" is the left fighter and "9" the
// right.
struct Case {
  const char* what;
  Json action;
  std::vector<std::string> entries;
  Json right = nullptr;  // the right fighter when not the plain "乙"
};

TEST_F(PlayList, EachActionWritesItsLines) {
  // The HP pair never shows in the texts: the damage written is the action's own number, here 100
  // while the pair says 900 and 800.
  const Json hp = Json::array({900, 800});
  // Position 6 holds one set of states per side, left first. The key "10" marks the stun by being
  // there, even with the value 0.
  const Json stunLeft = Json::array({{{"10", 0}}, Json::array()});
  Json combo = action("7", 1022, 1, 100, fx(), hp);
  // Position 8 adds arts to the one at position 1, with the art id as key. With the position gone
  // altogether the action is still written as a combo, of one art.
  combo[8] = {{"2001", 1}};
  Json bare = action("7", 1022, 1, 100, fx(), hp);
  bare.erase(8);
  // The damage includes the pet's share: 1000 with a pet of 300 is written as 700 and 300. A dodge
  // drops the damage and the pet's lines together. A heal comes before the actor's line, and a
  // stunned actor still heals. A counter moves the animation to the actor and drops the marker, so
  // bleeding has m8 when it lands and none when countered.
  const std::vector<Case> cases = {
      {"plain hit", action("7", 0, 1, 100, fx(), hp), {"[甲]发动了攻击,", "@other k0: [乙]受到了100伤害"}},
      {"plain critical", action("7", 0, 2, 100, fx(), hp), {"[甲]暴怒了，发动了暴击", "@other k0: [乙]受到了100伤害"}},
      {"plain of another kind", action("7", 0, 3, 100, fx(), hp), {"[甲]", "@other k0: [乙]受到了100伤害"}},
      {"self hurt", action("7", -1, 1, 50, fx(), hp), {"[甲]不分敌我进行攻击，对自已造成了50点伤害"}},
      {"art by name", action("7", "太极拳", 1, 100, fx(2), hp),
       {"[甲]使用了武功[太极拳],触发特技[破甲]气势如虹，破开对方护身罡气", "@other k0: [乙]受到了100伤害"}},
      {"art by id, critical", action("7", 1022, 2, 100, fx(3), hp),
       {"[甲]使用了武功[太祖长拳],触发特技[连击]出手如电，连续攻击两次,触发特技[暴击]:击中对方要害",
        "@other k0: [乙]受到了100伤害"}},
      {"unknown art", action("7", 4444, 1, 100, fx(), hp), {"[甲]使用了武功[无id的武功]", "@other k0: [乙]受到了100伤害"}},
      {"combo", combo, {"[甲]使用了连招[太祖长拳][降龙掌]", "@other k0: [乙]受到了100伤害"}},
      {"combo without position 8", bare, {"[甲]使用了连招[太祖长拳]", "@other k0: [乙]受到了100伤害"}},
      {"drain", action("7", 1022, 1, 100, fx(7, 40), hp),
       {"[甲]使用了武功[太祖长拳],触发特技[吸血]", "@other k0: [乙]受到了100伤害,被对方吸取气血40点"}},
      {"bleeding", action("7", 1022, 1, 100, fx(8, 30), hp),
       {"[甲]使用了武功[太祖长拳],触发特技[流血]在对方身上留下伤口", "@other k0 m8: [乙]受到了100伤害,流血不止，损失气血点30点"}},
      {"charm", action("7", 1022, 1, 100, fx(9), hp),
       {"[甲]使用了武功[太祖长拳],触发特技[魅惑]击中对方丹田", "@other k0 m9: [乙]受到了100伤害,真气溃散,无法使用武学"}},
      {"stun", action("7", 1022, 1, 100, fx(10), hp),
       {"[甲]使用了武功[太祖长拳],触发特技[眩晕]震退对方", "@other k0 m10: [乙]受到了100伤害,头晕目眩,无力还手"}},
      {"unknown special", action("7", 1022, 1, 100, fx(6), hp), {"[甲]使用了武功[太祖长拳]", "@other k0: [乙]受到了100伤害"}},
      {"heal", action("7", 0, 1, 100, fx(1, 200), hp),
       {"@actor k1 +200: [甲]修复经脉，回复气血200点", "[甲]发动了攻击,", "@other k0: [乙]受到了100伤害"}},
      {"stunned", action("7", 0, 1, 0, fx(), hp, stunLeft), {"[甲]头晕目眩，无力出招,跳过该回合"}},
      {"stunned and healing", action("7", 0, 1, 0, fx(1, 50), hp, stunLeft),
       {"@actor k1 +50: [甲]修复经脉，回复气血50点", "[甲]头晕目眩，无力出招,跳过该回合"}},
      {"stun of the other side", action("7", 0, 1, 100, fx(), hp, Json::array({Json::array(), {{"10", 0}}})),
       {"[甲]发动了攻击,", "@other k0: [乙]受到了100伤害"}},
      {"dodged, pet and all", action("9", 0, 1, 100, fx(8, 5, 4), hp), {"[乙]发动了攻击,", "@actor k0: [甲]身似鬼魅，轻轻闪过"},
       withPet(300)},
      {"countered", action("7", 1022, 1, 100, fx(8, 30, 5, 80), hp),
       {"[甲]使用了武功[太祖长拳],触发特技[流血]在对方身上留下伤口",
        "@actor k0: [乙]受到了100伤害,流血不止，损失气血点30点\n[乙]内劲暴涨，给对方造成80点反震伤害！"}},
      {"pet damage", action("9", 0, 1, 1000, fx(), hp),
       {"[乙]发动了攻击,", "@other k0: [甲]受到了700伤害", "乙的宠物[小狗]释放有毒气体", "甲受到300点伤害"}, withPet(300)},
      {"pet of hurt 0", action("9", 0, 1, 1000, fx(), hp), {"[乙]发动了攻击,", "@other k0: [甲]受到了1000伤害"}, withPet(0)},
      {"self hurt with a pet", action("9", -1, 1, 60, fx(), hp), {"[乙]不分敌我进行攻击，对自已造成了60点伤害"}, withPet(300)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A row without its own right fighter gets the plain one.
    const Json right = c.right.is_null() ? fighter("9", "乙") : c.right;
    EXPECT_EQ(describe(PiKi::buildPlayList(duel(fighter("7", "甲"), right, "7", Json::array({c.action})))), c.entries);
  }
}

TEST_F(PlayList, PlainHitsAreDrawnAndAMonsterOnlyAttacksOrBites) {
  struct Draw {
    double chance;
    const Json actor;
    int sex;  // of the right fighter
    const char* text;
  };
  // The draw picks among several wordings by its size. For a right fighter of sex 0 it chooses
  // between two, split at one half: 0.49 attacks and 0.99 bites. The third row shows that the left
  // fighter keeps the full choice against such an opponent.
  const std::vector<Draw> draws = {
      {0.0, "7", 1, "[甲]发动了攻击,"},      {0.99, "7", 1, "[甲]捂着耳朵唱了一段only you"},
      {0.5, "7", 0, "[甲]抛了一个媚眼"},      {0.99, "9", 1, "[乙]捂着耳朵唱了一段only you"},
      {0.99, "9", 0, "[乙]咬了对方一口"},    {0.49, "9", 0, "[乙]发动了攻击,"},
  };
  for (const Draw& d : draws) {
    SCOPED_TRACE(d.text);
    queueRandoms(app.rt(), {d.chance});
    auto list = PiKi::buildPlayList(duel(fighter("7", "甲"), fighter("9", "乙", 1000, {{"sex", d.sex}}), "7",
                                         Json::array({action(d.actor, 0, 1, 5, fx(), Json::array({1, 1}))})));
    EXPECT_EQ(describe(list).front(), d.text);
  }
  // A critical plain hit has wordings of its own, and this one names the target as well.
  queueRandoms(app.rt(), {0.3, 0.99});
  auto list = PiKi::buildPlayList(duel(fighter("7", "甲"), fighter("9", "乙"), "7",
                                       Json::array({action("7", 0, 2, 5, fx(), Json::array({1, 1}))})));
  EXPECT_EQ(describe(list).front(), "[甲]来火了, 把[乙]按在地上一顿暴打");
}

TEST_F(PlayList, SeparatorsFollowEveryOddAction) {
  const std::string sep = PiKi::kSeparator;
  // Returns the positions of the separators in the list for n equal actions.
  auto separators = [&](int n, bool stunned) {
    Json pk = Json::array();
    for (int i = 0; i < n; ++i) {
      Json a = action("7", 0, 1, 5, fx(), Json::array({1, 1}));
      if (stunned) a[6] = Json::array({{{"10", 0}}, Json::array()});
      pk.push_back(a);
    }
    std::vector<size_t> at;
    auto list = describe(PiKi::buildPlayList(duel(fighter("7", "甲"), fighter("9", "乙"), "7", pk)));
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i] == sep) at.push_back(i);
    return at;
  };
  // Counted from 0, actions 0 and 1 fill entries 0 to 3, so the separator is entry 4; actions 2
  // and 3 fill 5 to 8, and the next is 9. Action 4 has none after it. A sixth action ends the list
  // with one at 14.
  EXPECT_EQ(separators(5, false), (std::vector<size_t>{4, 9})) << "after actions 1 and 3";
  EXPECT_EQ(separators(6, false), (std::vector<size_t>{4, 9, 14}));
  // A stunned action writes one entry instead of two, so the separators move up to 2 and 5.
  EXPECT_EQ(separators(4, true), (std::vector<size_t>{2, 5})) << "stopped actions are separated too";
}

TEST_F(PlayList, NamesAreBoldAndNumbersColouredAndServerTextsEscaped) {
  Json pk = Json::array({action("7", 1022, 1, 1000, fx(), Json::array({1, 1}))});
  // The hit of 1000 again splits into 700 and the pet's 300. The names hold markup characters,
  // which must come out as text inside the tags the list adds itself.
  auto list = PiKi::buildPlayList(duel(fighter("7", "<b>甲</b>", 1000, {{"pet", {{"hurt", 300}, {"name", "&狗"}}}}),
                                       fighter("9", "乙"), "7", pk));
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].text, "<b>[&lt;b&gt;甲&lt;/b&gt;]</b>使用了武功<font color=\"#ff00ff\">[太祖长拳]</font><br>");
  EXPECT_EQ(list[1].text, "<b>[乙]</b>受到了<font color=\"#ff00ff\">700</font>伤害<br>");
  // The owner's name before the pet is escaped but not bold, and the pet's damage has a colour of
  // its own.
  EXPECT_EQ(list[2].text, "&lt;b&gt;甲&lt;/b&gt;的宠物<b>[&amp;狗]</b>释放有毒气体<br>");
  EXPECT_EQ(list[3].text, "乙受到<font color=\"#0033FF\">300点伤害</font><br>");
  auto self = PiKi::buildPlayList(duel(fighter("7", "甲"), fighter("9", "乙"), "7",
                                       Json::array({action("7", -1, 1, 50, fx(), Json::array({1, 1}))})));
  EXPECT_EQ(self[0].text, "<b>[甲]</b>不分敌我进行攻击，对自已造成了<font color=\"#ff00ff\">50</font>点伤害<br>");
}

TEST_F(PlayList, BrokenActionsGiveWhatTheyCan) {
  // Five items in turn: a text, a number, an object, an array with nothing but an actor, and an
  // action whose art, effects and HPs have the wrong type. The last must still write its damage of
  // 10, against a null fighter who gets the name for the nameless.
  Json pk = Json::array({"x", 5, Json::object(), Json::array({"7"}), action("7", Json::object(), 1, 10, "fx", "hp")});
  auto list = describe(PiKi::buildPlayList(duel(fighter("7", "甲"), Json(), "7", pk)));
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(list.back(), "@other k0: [黑衣人]受到了10伤害");
  // A record without a usable action list gives an empty play list rather than an error.
  EXPECT_TRUE(PiKi::buildPlayList(Json{{"pk", "many"}}).empty());
  EXPECT_TRUE(PiKi::buildPlayList(Json("no record")).empty());
}

TEST(Restraint, TheFiveElementCycle) {
  struct R {
    long long a, b;
    const char* is;
  };
  // The cycle runs 1, 5, 3, 2, 4 and back to 1, each restraining the next. The second row holds
  // the same pairs turned round. Equal elements, pairs not next to each other such as 1 and 3, and
  // values outside 1 to 5 are neutral.
  const std::vector<R> table = {{1, 5, "克制"},   {5, 3, "克制"},   {3, 2, "克制"},   {2, 4, "克制"},   {4, 1, "克制"},
                                {5, 1, "被克制"}, {3, 5, "被克制"}, {2, 3, "被克制"}, {4, 2, "被克制"}, {1, 4, "被克制"},
                                {1, 1, "未克制"}, {1, 3, "未克制"}, {0, 5, "未克制"}, {5, 0, "未克制"}, {0, 0, "未克制"},
                                {7, 1, "未克制"}, {-1, 4, "未克制"}};
  for (const R& r : table) EXPECT_EQ(PiKi::restraint(r.a, r.b), r.is) << r.a << " against " << r.b;
}

}  // namespace
