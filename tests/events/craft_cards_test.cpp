// The crafting and training result cards: each operation's frame and texts, the stored
// records and arts they replace, and their close, which never continues the event queue.
#include <gtest/gtest.h>

#include "cards_fixture.h"
#include "events/ShiJianCraftCards.h"
#include "martial/BaiShi.h"
#include "platform/Tween.h"

namespace cards_test {
namespace {

// The tests run the static openers of ShiJianCraftCards against the one shared ShiJian card and
// read the outcome back from its frame, texts and clips and from the local store. SetUp seeds the
// store with known pieces and arts, show() runs an opener and waits out the pop-in, and
// closeCard() ends the round by a tap. Openers write to the store as well as to the card, so tests
// that loop over equipment cases put the seeded piece back after each case. Expected attribute,
// quality and bonus texts come from the same GameGlobals helpers, so these checks cover which
// value is shown, not its wording.
class CraftCardsTest : public CardsTest {
 protected:
  // The base SetUp has to run first: it signs in and assigns the item table and the stored arts as
  // a whole, which would wipe out rows added earlier.
  void SetUp() override {
    CardsTest::SetUp();
    GameGlobals::itemInfo.push_back({{"id", 31024}, {"name", "紫电剑"}});
    store()["EquipList"] = Json::array({stored_});
    store()["TreasureList"] = Json::array({{{"t_id", 4}, {"tpl_tid", 12345}, {"strengthen", 1}}});
    // The order of rows matters, as the synthesis test removes 303 by its index 2. The levels
    // differ from those the operations bring, so a change can be told from no change.
    store()["wuXue"] = Json::parse(R"([{"id": 101, "lv": 3, "state": 1, "real_lv": 3},
        {"id": 202, "lv": 6, "state": 1, "real_lv": 6}, {"id": 303, "lv": 8, "state": 2, "real_lv": 17},
        {"id": 1022, "lv": 4, "state": 1, "real_lv": 4}])");
  }
  rt::DisplayObjectContainer& top() { return *GameGlobals::top; }
  // Shows a card, lets its pop-in end and checks the card kind.
  template <class F>
  void show(F f) {
    // An ASSERT that fails in here only returns from show(); the test that called it runs on with
    // its next line.
    f();
    app.advance(400);
    ASSERT_TRUE(card().isOpen());
    EXPECT_EQ(card().kind(), ShiJianCraftCards::kKind);
  }
  // Reads the store anew on each call, so after an operation it gives the replacement. Don't keep
  // the reference across an assignment to EquipList.
  const Json& equip() { return store()["EquipList"][0]; }
  // As the cases below use it, frame 1 marks a rise, 2 a fall and 3 no change.
  int marker() { return clip("upDown")->currentFrame(); }

  // The baseline piece: quality 2 is what blood refining compares with. Being const, it can be put
  // back unchanged after each case.
  const Json stored_ = {{"eid", 11}, {"tpl_eid", 31015}, {"strengthen", 2}, {"quality", 2}, {"star_lv", 1}};
};

// The words and the marker follow the rate code alone, not a comparison of levels: each case
// passes level 3 over a stored level 2, yet rate 1 still reports a fall.
TEST_F(CraftCardsTest, StrengtheningByRate) {
  struct Case {
    long long rate;
    std::string words;
    int marker;
  };
  // Rate 7 stands for a code with no meaning of its own; it has to read like 0, no change.
  for (const Case& c : {Case{2, "恭喜，装备炼器成功，属性获得大幅度提升！", 1}, Case{1, "装备炼器失败，您的装备强化等级下降!", 2},
                        Case{0, "装备炼器失败，您的装备强化等级未发生变化！", 3}, Case{7, "装备炼器失败，您的装备强化等级未发生变化！", 3}}) {
    SCOPED_TRACE(c.rate);
    Json piece = {{"eid", 11}, {"tpl_eid", 31015}, {"strengthen", 3}, {"strengthen_attr", {{"hp", 12}, {"str", 0}}}};
    show([&] { ShiJianCraftCards::showEquipStrengthen(top(), piece, c.rate, "equip"); });
    EXPECT_EQ(frame(), 46);
    EXPECT_EQ(text("title_txt"), "装备");
    EXPECT_EQ(text("show_txt"), c.words);
    EXPECT_EQ(marker(), c.marker);
    EXPECT_EQ(text("strengthen_txt"), "3级");
    EXPECT_EQ(text("name_txt"), "青锋剑");
    // The background frame is one above the grade, so grade 5 gives frame 6.
    EXPECT_EQ(clip("bg")->currentFrame(), 6) << "grade 5 of 31015";
    EXPECT_EQ(text("attr_0"), GameGlobals::getAttrStr(piece["strengthen_attr"]));
    // The new piece carries no quality or star_lv while the seeded one does, so equality also
    // proves that the record is swapped whole and not merged field by field.
    EXPECT_EQ(equip(), piece) << "the stored piece is replaced";
    ASSERT_TRUE(closeCard());
    store()["EquipList"] = Json::array({stored_});
  }
}

TEST_F(CraftCardsTest, TreasureStrengtheningAlwaysSucceedsOnTheFirstBackground) {
  // A treasure is matched by t_id, named through tpl_tid and has its bonuses under "attr", where
  // equipment uses eid, tpl_eid and "strengthen_attr".
  Json piece = {{"t_id", 4}, {"tpl_tid", 12345}, {"strengthen", 2}, {"attr", {{"int", 9}}}};
  show([&] { ShiJianCraftCards::showEquipStrengthen(top(), piece, 2, "treasure"); });
  EXPECT_EQ(text("title_txt"), "宝物");
  EXPECT_EQ(text("show_txt"), "恭喜，宝物炼器成功，属性获得大幅度提升！");
  EXPECT_EQ(clip("bg")->currentFrame(), 1);
  EXPECT_EQ(text("name_txt"), "青龙佩");
  EXPECT_EQ(text("attr_0"), GameGlobals::getAttrStr(piece["attr"]));
  EXPECT_EQ(store()["TreasureList"][0], piece);
}

TEST_F(CraftCardsTest, APieceNotInTheStoreReplacesNothingAndShowsNoStoredParts) {
  // No stored piece has eid 99. The name is still found, as it comes from the item table through
  // tpl_eid, but the level stays blank although the record says 5.
  Json stranger = {{"eid", 99}, {"tpl_eid", 31015}, {"strengthen", 5}, {"quality", 4}, {"star_lv", 2}};
  show([&] { ShiJianCraftCards::showEquipStrengthen(top(), stranger, 2, "equip"); });
  EXPECT_EQ(text("strengthen_txt"), "");
  EXPECT_EQ(text("name_txt"), "青锋剑");
  ASSERT_TRUE(closeCard());
  show([&] { ShiJianCraftCards::showEquipBlood(top(), stranger); });
  EXPECT_FALSE(clip("upDown")->visible);
  EXPECT_EQ(text("show_txt"), "");
  // The quality name is read from the piece passed in, so it shows even with no stored piece to
  // compare with.
  EXPECT_EQ(text("ping"), "仙品");
  ASSERT_TRUE(closeCard());
  show([&] { ShiJianCraftCards::showEquipUpStar(top(), stranger); });
  EXPECT_FALSE(clip("xing")->visible);
  EXPECT_FALSE(clip("upDown")->visible);
  // Checked once after all three operations: none of them may add the stranger or touch the seeded
  // piece.
  EXPECT_EQ(store()["EquipList"], Json::array({stored_}));
}

TEST_F(CraftCardsTest, BloodRefiningComparesTheQualityWithTheStoredPiece) {
  struct Case {
    long long quality;
    std::string words;
    int marker;
  };
  // Against the stored quality 2, a 2 is unchanged (marker 3), a 3 is a rise (marker 1) and a 1 is
  // a fall (marker 2).
  for (const Case& c : {Case{2, "您的装备吸收了玄晶，灵力流动，品质无变化", 3}, Case{3, "灵光一现，您的装备洗练成功，品相提升", 1},
                        Case{1, "血炼失败，您的装备品相降低", 2}}) {
    SCOPED_TRACE(c.quality);
    Json bonuses = Json::parse(R"([{"t": 1, "k": "hp", "v": 30}, {"t": 2, "k": "str", "v": 5}])");
    Json piece = {{"eid", 11}, {"tpl_eid", 31015}, {"quality", c.quality}, {"blood_attr", bonuses}};
    show([&] { ShiJianCraftCards::showEquipBlood(top(), piece); });
    EXPECT_EQ(frame(), 44);
    EXPECT_EQ(text("show_txt"), c.words);
    EXPECT_TRUE(clip("upDown")->visible);
    EXPECT_EQ(marker(), c.marker);
    EXPECT_EQ(text("ping"), GameGlobals::getQualityTxt(c.quality));
    EXPECT_EQ(text("attr_0"), GameGlobals::getBloodAttr(bonuses[0]));
    EXPECT_EQ(text("attr_1"), GameGlobals::getBloodAttr(bonuses[1]));
    // Two bonuses fill the first two lines; the lines left over have to be empty.
    EXPECT_EQ(text("attr_2"), "");
    EXPECT_EQ(text("attr_3"), "");
    EXPECT_EQ(equip(), piece);
    ASSERT_TRUE(closeCard());
    // The card has just stored the new quality, so without this the next case would be compared
    // with the previous result instead of 2.
    store()["EquipList"] = Json::array({stored_});
  }
}

TEST_F(CraftCardsTest, ForgingAndUpStarReplaceTheStoredPiece) {
  Json forged = {{"eid", 11}, {"tpl_eid", 31015}, {"attr", {{"dex", 4}}}};
  show([&] { ShiJianCraftCards::showEquipForging(top(), forged); });
  EXPECT_EQ(frame(), 48);
  EXPECT_EQ(marker(), 1);
  EXPECT_EQ(text("attr_0"), GameGlobals::getAttrStr(forged["attr"]));
  EXPECT_EQ(equip(), forged);
  ASSERT_TRUE(closeCard());

  // The piece is found by eid 11 again, although forging has already replaced the seeded record.
  Json starred = {{"eid", 11}, {"tpl_eid", 31015}, {"star_lv", 3}, {"star_attr", {{"wil", 6}}}};
  show([&] { ShiJianCraftCards::showEquipUpStar(top(), starred); });
  EXPECT_EQ(frame(), 45);
  EXPECT_TRUE(clip("xing")->visible);
  // The star clip is one frame ahead of the level here: star_lv 3 shows frame 4.
  EXPECT_EQ(clip("xing")->currentFrame(), 4);
  EXPECT_EQ(marker(), 1);
  EXPECT_EQ(text("attr_0"), GameGlobals::getAttrStr(starred["star_attr"]));
  EXPECT_EQ(equip(), starred);
}

TEST_F(CraftCardsTest, ItemAndPieceCards) {
  struct Case {
    std::function<void()> open;
    int frame;
    std::map<std::string, std::string> texts;
  };
  rt::DisplayObjectContainer& t = top();
  Json piece = {{"tpl_eid", 31015}, {"attr", {{"hp", 7}}}};
  // The two crystal openers take different keys: one reads crystalt_id and num, the other
  // crystal_id and crystalt_num. The lambdas hold t and piece by reference, so both must outlive
  // this table.
  const Case cases[] = {
      {[&] { ShiJianCraftCards::showComposeEquip(t, piece); }, 42,
       {{"name_txt", "青锋剑"}, {"attr_txt", GameGlobals::getAttrStr(piece["attr"])}}},
      {[&] { ShiJianCraftCards::showMeltingTreasure(t, {{"id", 6002}, {"num", 2}}); }, 54,
       {{"name_txt", "紫晶"}, {"num_txt", "+2"}, {"show_txt", "熔炼成功,宝物降为0级，并获得物品"}}},
      {[&] { ShiJianCraftCards::showCombineTreasure(t, 12345); }, 56,
       {{"name_txt", "青龙佩"}, {"num_txt", ""}, {"show_txt", "恭喜！打造成功，获得宝物："}}},
      {[&] { ShiJianCraftCards::showCrystaltCombine(t, {{"crystalt_id", 6002}, {"num", 1}}); }, 47,
       {{"name_txt", "紫晶"}, {"num_txt", "+1"}}},
      {[&] { ShiJianCraftCards::showEquipCrystaltCombine(t, {{"crystal_id", 6001}, {"crystalt_num", 4}}); }, 49,
       {{"name_txt", "玄晶"}, {"num_txt", "+4"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    show(c.open);
    EXPECT_EQ(frame(), c.frame);
    for (const auto& [child, words] : c.texts) EXPECT_EQ(text(child), words) << child;
    // The card object is reused from case to case, so a count of one also shows that earlier
    // pictures don't pile up in the holder.
    EXPECT_EQ(rt::child<rt::DisplayObjectContainer>(&card().symbol(), "mcc")->numChildren(), 1) << "its picture";
    ASSERT_TRUE(closeCard());
  }
  // Each card must send exactly one CLOSE; the base SetUp sets the counter to zero.
  EXPECT_EQ(closes, static_cast<int>(std::size(cases)));
}

// Coin is added only for "equip": a gain of 250 raises the purse by 250 and is named in the words,
// while a treasure's 90 is neither booked nor mentioned. A gain of 0 drops the coin phrase.
TEST_F(CraftCardsTest, DismantlingBooksTheCoinOfEquipmentOnly) {
  struct Case {
    Json gain;
    std::string kind, title, words;
    long long coin;
  };
  for (const Case& c : {Case{{{"id", 6001}, {"num", 3}, {"coin", 250}}, "equip", "装备", "分解成功,获得铜钱+250,获得物品", 250},
                        Case{{{"id", 6001}, {"num", 1}, {"coin", 0}}, "equip", "装备", "分解成功,获得物品", 0},
                        Case{{{"id", 6002}, {"num", 2}, {"coin", 90}}, "treasure", "宝物", "分解成功,获得物品", 0}}) {
    SCOPED_TRACE(c.gain.dump());
    // Taken afresh in each round, since an earlier case may have raised the purse.
    long long before = coin();
    show([&] { ShiJianCraftCards::showSeparateEquip(top(), c.gain, c.kind); });
    EXPECT_EQ(frame(), 43);
    EXPECT_EQ(text("title_txt"), c.title);
    EXPECT_EQ(text("show_txt"), c.words);
    EXPECT_EQ(text("name_txt"), rt::jstr(GameGlobals::getThingInfo(c.gain["id"]), "name"));
    EXPECT_EQ(text("num_txt"), "+" + rt::jstr(c.gain["num"]));
    EXPECT_EQ(coin(), before + c.coin);
    EXPECT_EQ(hudCoin(), std::to_string(coin()));
    ASSERT_TRUE(closeCard());
  }
}

TEST_F(CraftCardsTest, ReforgingShowsBothPiecesAndReloads) {
  size_t reloads = sent("UserInfo");
  // The words depend on the templates: 31015 turning into 31024 reads as a changed type, while the
  // treasure below keeps 12345 on both sides and reads as changed attributes.
  show([&] { ShiJianCraftCards::showEquipForgeChg(top(), stored_, {{"eid", 11}, {"tpl_eid", 31024}}, "equip"); });
  EXPECT_EQ(frame(), 55);
  EXPECT_EQ(text("name_txt1"), "青锋剑");
  EXPECT_EQ(text("name_txt2"), "紫电剑");
  EXPECT_EQ(clip("bg1")->currentFrame(), 6);
  EXPECT_EQ(clip("bg2")->currentFrame(), 5);
  EXPECT_EQ(text("show_txt"), "恭喜，装备重铸成功，类型发生了改变！");
  EXPECT_EQ(marker(), 1);
  EXPECT_EQ(sent("UserInfo"), reloads + 1);
  // Answers the reload that reforging asked for, and the polls after it, before the close button
  // is tapped.
  settle();
  ASSERT_TRUE(closeCard());

  show([&] { ShiJianCraftCards::showEquipForgeChg(top(), {{"tpl_tid", 12345}}, {{"tpl_tid", 12345}}, "treasure"); });
  EXPECT_EQ(text("show_txt"), "恭喜，宝物重铸成功，属性发生了改变！");
  EXPECT_EQ(clip("bg1")->currentFrame(), 1);
  EXPECT_EQ(clip("bg2")->currentFrame(), 1);
  settle();
}

TEST_F(CraftCardsTest, SynthesisLearnsOrRaisesTheArtUnlessItFails) {
  // The array holds the art's id, its level, a success flag and the cultivation gained. With flag
  // 0 the 30 is shown as cultivation, and the stored level stays 6 in spite of the 2 sent.
  show([&] { ShiJianCraftCards::showCompose(top(), Json::array({202, 2, 0, 30})); });
  EXPECT_EQ(frame(), 40);
  EXPECT_EQ(text("show_txt"), "残卷已合成,提升\"独孤九剑\"武功失败，走火入魔，获得修为");
  EXPECT_EQ(text("name_txt"), "武学修为+30");
  EXPECT_EQ(clip("type_mc")->currentFrame(), 6);
  EXPECT_EQ(rt::jint(*art(202), "lv"), 6) << "a failure changes no art";
  ASSERT_TRUE(closeCard());

  show([&] { ShiJianCraftCards::showCompose(top(), Json::array({202, 2, 1, 0})); });
  EXPECT_EQ(frame(), 41);
  EXPECT_EQ(text("name_txt"), "独孤九剑");
  EXPECT_EQ(clip("type_mc")->currentFrame(), 2);
  // The level sent is stored as it is, neither added nor kept at the higher value: the art goes
  // from 6 to 2.
  EXPECT_EQ(rt::jint(*art(202), "lv"), 2);
  ASSERT_TRUE(closeCard());

  store()["wuXue"].erase(2);  // 303 not yet learnt
  // With 303 gone from the store, the same success flag means learning a new art. That uses frame
  // 40, which a failure uses too, so only the texts and the icon tell the two apart.
  show([&] { ShiJianCraftCards::showCompose(top(), Json::array({303, 1, 1, 0})); });
  EXPECT_EQ(frame(), 40);
  EXPECT_EQ(text("show_txt"), "金光一闪，残卷瞬间化成一道真气注入到你的体内，你学会了");
  EXPECT_EQ(text("name_txt"), "罗汉拳");
  EXPECT_EQ(clip("type_mc")->currentFrame(), 3);
  ASSERT_NE(art(303), nullptr);
  EXPECT_EQ(rt::jint(*art(303), "lv"), 1);
}

TEST_F(CraftCardsTest, RefiningKeepsSomeArtsAtTheFirstLayerAndTakesTheOthers) {
  struct Case {
    Json result;
    int frame;
    bool gone;
    long long lv, realm, total;
  };
  // A result of type 1 resets 303 and 1022 to level, realm and total 1 but removes 202 from the
  // store. Type 2 keeps the art and takes all three numbers from the result: 5, 2 and 14 for art
  // 101.
  for (const Case& c : {Case{{{"type", 1}, {"skill_id", 303}}, 72, false, 1, 1, 1},
                        Case{{{"type", 1}, {"skill_id", 1022}}, 72, false, 1, 1, 1},
                        Case{{{"type", 1}, {"skill_id", 202}}, 70, true, 0, 0, 0},
                        Case{{{"type", 2}, {"skill_id", 101}, {"skill_lv", 5}, {"skill_state", 2}, {"real_lv", 14}}, 71,
                             false, 5, 2, 14}}) {
    SCOPED_TRACE(c.result.dump());
    long long id = rt::jint(c.result, "skill_id");
    show([&] { ShiJianCraftCards::showLianHua(top(), c.result); });
    EXPECT_EQ(frame(), c.frame);
    EXPECT_EQ(text("name_txt"), rt::jstr(GameGlobals::getWuGongInfo(id), "name"));
    EXPECT_EQ(clip("type_mc")->currentFrame(), rt::jint(GameGlobals::getWuGongInfo(id), "type"));
    if (c.gone) {
      EXPECT_EQ(art(id), nullptr);
      app.advance(2000);
      EXPECT_NEAR(clip("type_mc")->alpha, 0, 1e-9) << "the icon of an art refined away fades out";
    } else {
      ASSERT_NE(art(id), nullptr);
      EXPECT_EQ(rt::jint(*art(id), "lv"), c.lv);
      EXPECT_EQ(rt::jint(*art(id), "state"), c.realm);
      EXPECT_EQ(rt::jint(*art(id), "real_lv"), c.total);
      // This also guards the card after a faded one: the case that follows 202 must find the
      // shared icon opaque again.
      EXPECT_DOUBLE_EQ(clip("type_mc")->alpha, 1);
    }
    ASSERT_TRUE(closeCard());
  }
}

TEST_F(CraftCardsTest, ClosingTheRefiningCardStopsItsFade) {
  show([&] { ShiJianCraftCards::showLianHua(top(), {{"type", 1}, {"skill_id", 202}}); });
  rt::MovieClip* icon = clip("type_mc");
  // show() has already let 400 pass, so the fade must still be running at 700 for the next check
  // to mean anything.
  app.advance(300);
  ASSERT_TRUE(rt::Tween::isTweening(icon));
  ASSERT_TRUE(closeCard());
  EXPECT_FALSE(rt::Tween::isTweening(icon)) << "nothing acts on a closed card";
}

TEST_F(CraftCardsTest, AMastersArtIsLearntTheAccountReloadedAndTheMastersClosed) {
  // Requests and master closes are counted from here on, since both counters may already stand
  // above zero.
  size_t reloads = sent("UserInfo");
  int closed = BaiShi::getInstance().closes;
  show([&] { ShiJianCraftCards::showTechStudy(top(), {{"skill_id", 202}, {"skill_lv", 3}}); });
  EXPECT_EQ(frame(), 80);
  EXPECT_EQ(text("name_txt"), "独孤九剑");
  EXPECT_EQ(clip("type_mc")->currentFrame(), 2);
  EXPECT_EQ(rt::jint(*art(202), "lv"), 3);
  EXPECT_EQ(sent("UserInfo"), reloads + 1);
  EXPECT_EQ(BaiShi::getInstance().closes, closed + 1);
  settle();
}

TEST_F(CraftCardsTest, AHatchedPetShowsItsPictureStarsSkillsAndElement) {
  // Pet 3 sits in the second row and has img 2, so a lookup by position or a picture chosen by pid
  // would be caught.
  GameGlobals::config["pet_list"] = Json::parse(R"([{"id": 1, "img": 1, "name": "小黄"}, {"id": 3, "img": 2, "name": "小白"}])");
  show([&] { ShiJianCraftCards::showGetPet(top(), {{"pid", 3}, {"star", 4}, {"skills", {11, 12}}, {"type", 3}}); });
  EXPECT_EQ(frame(), 170);
  EXPECT_EQ(clip("img_mc")->currentFrame(), 2);
  EXPECT_EQ(text("name_txt"), "小白");
  // Unlike the equipment stars, the pet's star number is the frame itself: 4 shows frame 4.
  EXPECT_EQ(clip("xing")->currentFrame(), 4);
  EXPECT_EQ(text("jn_num_txt"), "2");
  EXPECT_EQ(text("type_txt"), "火");
  ASSERT_TRUE(closeCard());

  // Skills that are not a list count as 0, and an element number with no name leaves its text
  // blank.
  show([&] { ShiJianCraftCards::showGetPet(top(), {{"pid", 3}, {"type", 9}, {"skills", "none"}}); });
  EXPECT_EQ(text("jn_num_txt"), "0");
  EXPECT_EQ(text("type_txt"), "");
}

TEST_F(CraftCardsTest, ClosingACraftCardNeverContinuesTheQueue) {
  Json trip = {{"status", 0}, {"baby", 1}, {"list", Json::array({{{"type", 4}, {"num", 1}}})}};
  // The store holds a list of batches and each batch is a list of records, hence the double array.
  store()["playerEvents"] = Json::array({Json::array({trip})});
  int overs = 0;
  // The handler refers to the local counter while the card is a singleton that outlives the test,
  // so it is taken off again at the end.
  rt::ListenerId id = card().addEventListener(GameEvent::EVENT_OVER, [&](rt::Event&) { ++overs; });
  show([&] { ShiJianCraftCards::showCrystaltCombine(top(), {{"crystalt_id", 6002}, {"num", 1}}); });
  ASSERT_TRUE(closeCard());
  EXPECT_FALSE(card().isOpen());
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(overs, 0);
  EXPECT_EQ(store()["playerEvents"].size(), 1u) << "the batch waits for the next start of the queue";

  // Over a running queue, what was not yet shown goes back to the store.
  store()["playerEvents"] = Json::array({Json::array({trip, trip})});
  card().showEvents(top());
  app.advance(400);
  // Opened while the first trip's card is still up, so the craft card takes over from a queue with
  // one trip left to show.
  show([&] { ShiJianCraftCards::showCrystaltCombine(top(), {{"crystalt_id", 6002}, {"num", 1}}); });
  ASSERT_TRUE(closeCard());
  EXPECT_FALSE(card().isOpen());
  EXPECT_EQ(overs, 0);
  // The size counts batches, not records: the trip still waiting comes back as one batch.
  EXPECT_EQ(store()["playerEvents"].size(), 1u);
  card().removeEventListener(id);
}

}  // namespace
}  // namespace cards_test
