// The per-trip result row: its ordinal and kind, the stay-at-home line, and the six
// award slots, each drawn from one outcome entry (a table of entry types) or from the
// fields of a sweep award.
#include <gtest/gtest.h>

#include "Item/TravelItem.h"
#include "core/LoadSwf.h"
#include "support/Screens.h"
#include "utils/GameGlobals.h"

namespace {

using rt::Json;

// Fixture for one result row placed on the test stage. The helpers read the display tree, not the
// row's own records, so a test sees what a player would see: which bitmap sits in a slot, how
// large it is, what the text says and whether the slot is visible.
class TravelItemTest : public testing_support::ScreenTest {
 protected:
  // Replaces each lookup table with just the rows that the cases name, so every expected word can
  // be traced to an entry here. An id with no row here exercises a fallback.
  TravelItemTest() {
    // Every picture is registered as 80 by 80. A drawn size of 75 by 64 or 65 by 72 therefore
    // shows that the row scaled the picture, and 80 by 80 that it left it alone.
    for (const char* p : {"T_JN02", "T_JN06", "T_play", "T_OpenMap", "T_coin", "T_attr", "T_exp", "T_5008", "T_J003",
                          "T_fav_point", "T_book", "T_1234", "T_1300", "T_integral", "T_avt", "T_1001"})
      LoadSwf::Instance().library().addPictureInfo(p, {std::string("ui/myPic/") + p + ".png", 80, 80});
    GameGlobals::wuXue = Json::parse(R"([{"id": 1101, "name": "太祖长拳", "type": 2}])");
    GameGlobals::itemInfo = Json::parse(R"([{"id": 5008, "name": "玄铁令"}, {"id": 12345, "name": "青龙佩"}])");
    GameGlobals::tech = Json::parse(R"([{"npc_id": 7, "name": "风清扬"}])");
    // The terms_type picks the branch for an achievement entry. out_num_lv9 is tested with a book,
    // a treasure and a skill, luck_point with a skill and a treasure, and lv stands for the
    // remaining terms, which show the title itself.
    GameGlobals::avt_list = Json::parse(R"([{"id": 1, "terms_type": "out_num_lv9", "name": "游侠"},
      {"id": 2, "terms_type": "luck_point", "name": "福星"}, {"id": 3, "terms_type": "lv", "name": "武林新秀"}])");
    // The order counts: 20001 has to stay the first row, because the case with the unknown map 777
    // falls back to it and expects the outing text, not the name of 30002.
    GameGlobals::config["copy_map"] = Json::parse(R"([{"id": 20001, "name": "江湖"}, {"id": 30002, "name": "华山"}])");
    GameGlobals::config["inner_skill"] = Json::parse(R"([{"id": 3, "name": "易筋经"}])");
    GameGlobals::config["meridians_book"] = Json::parse(R"([{"id": 4, "name": "任督奇书"}])");
    row = std::make_shared<TravelItem>();
    top().addChild(row);
  }

  // The slot's picture name, "" when it holds none.
  std::string picture(int i) {
    // Gives three kinds of answer: empty when the slot has no child, the picture name when the
    // first child is a bitmap with data, and a question mark for anything else, so a wrong child
    // cannot pass for an empty slot.
    auto* icon = row->slotIcon(i);
    if (icon->numChildren() == 0) return "";
    auto* bmp = dynamic_cast<rt::Bitmap*>(icon->getChildAt(0));
    return bmp && bmp->bitmapData() ? bmp->bitmapData()->name() : "?";
  }
  // Measured in the slot's own coordinates, so a scale set on the picture counts. The slot must
  // hold a child, which is why the table test skips this for cases without a picture.
  rt::Rect iconSize(int i) { return row->slotIcon(i)->getChildAt(0)->getBounds(row->slotIcon(i)); }
  std::string text(const std::string& path) { return rt::child<rt::TextField>(row->art(), path)->text(); }
  // A slot can keep its own visible flag while the container award_mc is hidden, so both must be
  // set before it counts as shown.
  bool slotShown(int i) { return row->slot(i)->visible && row->art()->getChildByName("award_mc")->visible; }

  std::shared_ptr<TravelItem> row;
};

TEST_F(TravelItemTest, EachEntryTypeDrawsItsIconAndText) {
  struct Case {
    Json entry;
    std::string picture;
    double w, h;  // 0: the picture's own size
    std::string text;
  };
  // For type 1, able_up 1 shows the skill name and ignores w_exp 9, while able_up 0 shows the 30
  // of w_exp. Type 6 skips zero attributes, so 3, 0 and 2 read as two parts, each with a trailing
  // space; type 7 writes a minus and drops attr_luck. Item 12345 uses picture T_1234, the first
  // four digits of its id. For a type 19 skill award the second number of data decides: 15 reads
  // as cultivation, 0 as the skill.
  const Case cases[] = {
      {{{"type", 1}, {"id", 1101}, {"able_up", 1}, {"w_exp", 9}}, "T_JN02", 75, 64, "太祖长拳"},
      {{{"type", 1}, {"id", 1101}, {"able_up", 0}, {"w_exp", 30}}, "T_JN06", 75, 64, "修为30"},
      {{{"type", 1}, {"id", 0}, {"able_up", 0}, {"w_exp", 0}}, "T_play", 0, 0, "出门游玩"},
      {{{"type", 3}, {"id", 0}}, "T_play", 0, 0, "出门游玩"},
      {{{"type", 3}, {"id", 1101}, {"lv", 4}}, "T_JN02", 75, 64, "太祖长拳"},
      {{{"type", 2}, {"id", 30002}, {"award", {{"id", 5008}, {"num", 2}}}}, "T_OpenMap", 0, 0, "玄铁令+2"},
      {{{"type", 2}, {"id", 30002}}, "T_OpenMap", 0, 0, "华山"},
      {{{"type", 2}, {"id", 20001}}, "T_play", 0, 0, "出门游玩"},
      {{{"type", 2}, {"id", 777}}, "T_play", 0, 0, "出门游玩"},  // no such map: the table's first row
      {{{"type", 4}, {"num", 120}}, "T_coin", 75, 64, "铜钱+120"},
      {{{"type", 5}, {"num", 40}}, "T_coin", 75, 64, "铜钱-40"},
      {{{"type", 6}, {"attr", {{"attr_hp", 3}, {"attr_str", 0}, {"attr_dex", 2}}}}, "T_attr", 65, 72, "体+3 敏+2 "},
      {{{"type", 7}, {"attr", {{"attr_wil", 1}, {"attr_luck", 5}}}}, "T_attr", 65, 72, "耐-1 "},
      {{{"type", 6}, {"attr", {{"attr_int", 0}}}}, "T_attr", 65, 72, ""},
      {{{"type", 8}, {"exp", 55}}, "T_exp", 75, 64, "人物经验55"},
      {{{"type", 9}, {"id", 5008}}, "T_5008", 75, 64, "玄铁令+1"},
      {{{"type", 10}, {"id", 3}, {"award", "skill_fragment"}}, "T_J003", 75, 64, "三阶残卷1张"},
      {{{"type", 10}, {"id", 5008}, {"award", "item"}}, "T_5008", 75, 64, "玄铁令+1"},
      {{{"type", 17}, {"npc_id", 7}, {"fav_point", 5}}, "T_fav_point", 0, 0, "风清扬+5"},
      {{{"type", 18}, {"num", 12}}, "T_JN06", 75, 64, "修为12"},
      {{{"type", 27}, {"data", {{"skill_id", 3}, {"num", 1}}}}, "T_book", 76, 80, "心法:易筋经"},
      {{{"type", 28}, {"data", {{"tpl_tid", 12345}}}}, "T_1234", 75, 64, "青龙佩"},
      {{{"type", 29}, {"data", {{"id", 4}, {"num", 1}}}}, "T_book", 76, 80, "奇书:任督奇书"},
      {{{"type", 99}, {"id", 4}}, "T_1300", 75, 64, "任督奇书残页"},
      {{{"type", 100}, {"num", 9}}, "T_integral", 65, 72, "历练值+9"},
      {{{"type", 42}, {"id", 5008}}, "", 0, 0, ""},
      {Json::object(), "", 0, 0, ""},
      // achievements: the terms and the first award decide
      {Json::parse(R"({"type": 19, "id": 1, "award": [{"award": "book", "id": 3}]})"), "T_JN06", 75, 64, "心法:易筋经"},
      {Json::parse(R"({"type": 19, "id": 1, "award": [{"award": "bw", "id": 12345}]})"), "T_1234", 75, 64, "青龙佩"},
      {Json::parse(R"({"type": 19, "id": 1, "award": [{"award": "skill", "id": 1101, "data": [2, 15]}]})"), "T_JN06",
       75, 64, "修为15"},
      {Json::parse(R"({"type": 19, "id": 1, "award": [{"award": "skill", "id": 1101, "data": [2, 0]}]})"), "T_JN02",
       75, 64, "太祖长拳"},
      {Json::parse(R"({"type": 19, "id": 2, "award": [{"award": "skill", "id": 1101}]})"), "T_JN02", 75, 64, "太祖长拳"},
      {Json::parse(R"({"type": 19, "id": 2, "award": [{"award": "bw", "id": 12345}]})"), "T_1234", 75, 64, "青龙佩"},
      {Json::parse(R"({"type": 19, "id": 2, "award": [{"award": "coin", "num": 5}]})"), "", 0, 0, ""},
      {Json::parse(R"({"type": 19, "id": 3, "award": []})"), "T_avt", 0, 0, "称号:武林新秀"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry.dump());
    // Drawn over the slot's previous content, as a pooled row is.
    row->setAward(0, {{"type", 4}, {"num", 1}});
    // The coin drawn just before is what makes the empty cases count: for type 42 and for an entry
    // without a type, its icon and text must both be gone.
    row->setAward(0, c.entry);
    EXPECT_EQ(picture(0), c.picture);
    EXPECT_EQ(row->slotText(0)->text(), c.text);
    if (c.picture.empty()) continue;
    rt::Rect b = iconSize(0);
    EXPECT_DOUBLE_EQ(b.width, c.w ? c.w : 80);
    EXPECT_DOUBLE_EQ(b.height, c.h ? c.h : 80);
  }
}

TEST_F(TravelItemTest, ATravelRowShowsItsFirstSixEntries) {
  Json list = Json::array();
  // Eight entries for six slots: 7 and 8 have nowhere to go and must be dropped without disturbing
  // the first six.
  for (int i = 1; i <= 8; ++i) list.push_back({{"type", 4}, {"num", i}});
  row->setTravelAward(1, {{"status", 1}, {"list", list}});
  EXPECT_EQ(text("num_txt"), "第一次");
  EXPECT_EQ(text("type_txt"), "游历");
  EXPECT_EQ(text("no_award_txt"), "");
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(slotShown(i));
    EXPECT_EQ(row->slotText(i)->text(), "铜钱+" + std::to_string(i + 1));
  }

  // The same row is filled again with two entries. Slots 2 to 5 still hold coins from the first
  // call, so they must be hidden.
  row->setTravelAward(2, {{"status", 2}, {"list", {{{"type", 18}, {"num", 3}}, {{"type", 8}, {"exp", 4}}}}});
  EXPECT_EQ(text("num_txt"), "第二次");
  EXPECT_EQ(text("type_txt"), "练功");
  EXPECT_TRUE(slotShown(0));
  EXPECT_TRUE(slotShown(1));
  for (int i = 2; i < 6; ++i) EXPECT_FALSE(slotShown(i)) << i;
}

TEST_F(TravelItemTest, ATripNotTakenReadsAtHomeAndAReusedRowForgetsIt) {
  // An empty object stands for a trip not taken. The ordinal is still written, but the kind is
  // blank and the whole award container is hidden.
  row->setTravelAward(4, Json::object());
  EXPECT_EQ(text("num_txt"), "第四次");
  EXPECT_EQ(text("no_award_txt"), "家中休息");
  EXPECT_EQ(text("type_txt"), "");
  EXPECT_FALSE(row->art()->getChildByName("award_mc")->visible);

  // Refilling must undo the stay-at-home state: the container is visible again and the line
  // cleared. Ordinal 11 is written in digits, where 1 to 4 above are Chinese numerals.
  row->setTravelAward(11, {{"status", 1}, {"list", {{{"type", 9}, {"id", 5008}}}}});
  EXPECT_EQ(text("num_txt"), "第11次");
  EXPECT_EQ(text("no_award_txt"), "");
  EXPECT_TRUE(slotShown(0));
  EXPECT_EQ(row->slotText(0)->text(), "玄铁令+1");
}

TEST_F(TravelItemTest, ASweepRowHasASlotPerFieldInItsOrder) {
  // Unlike a travel row, a sweep row has no list: each field present takes the next free slot, so
  // two fields fill slots 0 and 1.
  row->setPlunderAward(3, {{"point", 6}, {"coin", 500}});
  EXPECT_EQ(text("num_txt"), "第三次");
  EXPECT_EQ(text("type_txt"), "扫荡");
  EXPECT_EQ(text("no_award_txt"), "");
  EXPECT_EQ(row->slotText(0)->text(), "铜钱+500");
  EXPECT_EQ(row->slotText(1)->text(), "历练值+6");
  for (int i = 2; i < 6; ++i) EXPECT_FALSE(slotShown(i)) << i;

  // The slot order is fixed by the row: coin, scroll, skill, page, item, points, whatever order
  // the object has. With able_up 0 the skill slot shows the cultivation 8 instead of the skill
  // name.
  row->setPlunderAward(1, Json::parse(R"({"item_id": 5008, "item_num": 4, "m_id": 4, "m_num": 2, "skillId": 1101,
    "able_up": 0, "w_exp": 8, "fragment_id": 3, "coin": 10, "point": 2})"));
  std::vector<std::string> shown;
  for (int i = 0; i < 6; ++i) shown.push_back(row->slotText(i)->text());
  EXPECT_EQ(shown, (std::vector<std::string>{"铜钱+10", "三阶残卷1张", "修为8", "任督奇书残页", "玄铁令+1", "历练值+2"}))
      << "the counts of pages and items are not shown";
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(slotShown(i));
}

}  // namespace
