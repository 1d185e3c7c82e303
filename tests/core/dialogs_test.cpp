// The level-up card and the rating prompt.
#include <gtest/gtest.h>

#include "core/PingJia.h"
#include "core/QingLuo.h"
#include "core/ShengJi.h"
#include "core/TiShi.h"
#include "gdata/LocalData.h"
#include "gevent/GameEvent.h"
#include "support/Screens.h"

using namespace testing_support;

namespace {

// Drives the level-up card from a hand-made store: each test changes a few entries, shows the card
// and reads its fields and frames back. The card is a shared instance, so its view and listeners
// carry over from one show() to the next within a test, and several tests rely on that. The store
// has to be in place before show(), which reads it.
class ShengJiTest : public ScreenTest {
 protected:
  ShengJiTest() {
    app.audio().lengths["sound_sj"] = 900;
    QingLuo::data = std::make_shared<LocalData>();
    auto& d = QingLuo::data->data;
    // "27" and the curBaby "2" are texts on purpose, next to plain numbers: the card must read
    // both forms.
    d["playerInfo"] = {{"nickname", "<b>小虎</b>"}, {"lv", 7}, {"hp", 320}, {"str", 41}, {"dex", 38}, {"wil", "27"}, {"int", 19},
                       {"sex", 2}};
    d["info"] = {{"curBaby", "2"}};
    // One entry for each child, with curBaby counted from 1. Child 2 therefore has dress 4 and
    // face 3.
    d["dressID"] = rt::Json::array({1, 4});
    d["emojiID"] = rt::Json::array({6, 3});
  }
  ~ShengJiTest() override { QingLuo::data.reset(); }
  std::string text(const std::string& n) { return rt::child<rt::TextField>(card().view().get(), n)->text(); }
  ShengJi& card() { return ShengJi::getInstance(); }
  // Returns the number of every visible face, not just the first, so a face left over from an
  // earlier show() is noticed.
  std::vector<int> facesShown() {
    std::vector<int> out;
    for (int i = 1; i <= 8; ++i)
      if (rt::findByPath(card().view().get(), "head_mc/man/face_" + std::to_string(i))->visible) out.push_back(i);
    return out;
  }
};

TEST_F(ShengJiTest, ShowsTheCurrentChildFromTheStore) {
  card().show(*GameGlobals::top);
  EXPECT_EQ(text("name_txt"), "<b>小虎</b>");  // a name shows as written
  // The old level is worked out as lv - 1, here 7 - 1 = 6; the store holds no earlier level.
  EXPECT_EQ(text("lv_1"), "6");
  EXPECT_EQ(text("lv_2"), "7");
  EXPECT_EQ(text("hp_txt"), "320");
  EXPECT_EQ(text("str_txt"), "41");
  EXPECT_EQ(text("dex_txt"), "38");
  EXPECT_EQ(text("wil_txt"), "27");
  EXPECT_EQ(text("int_txt"), "19");
  EXPECT_EQ(rt::child<rt::MovieClip>(card().view().get(), "head_mc")->currentFrame(), 2);
  EXPECT_EQ(rt::child<rt::MovieClip>(card().view().get(), "head_mc/man")->currentFrame(), 4);
  EXPECT_EQ(facesShown(), std::vector<int>{3});
  EXPECT_NE(app.audio().log.back().find("play sound_sj"), std::string::npos);
  EXPECT_NE(app.audio().log.back().find("0.8"), std::string::npos);
}

TEST_F(ShengJiTest, ExpressionsFollowTheCurrentChildsEntry) {
  struct Case {
    const char* curBaby;
    rt::Json emoji;
    std::vector<int> shown;
  };
  // With {6, 3}, child 1 shows face 6. Nothing is shown for 0 or 9, which lie outside faces 1 to
  // 8, for a missing second entry, for a curBaby that is no number, or for an emojiID that is no
  // array.
  const Case cases[] = {{"1", rt::Json::array({6, 3}), {6}},
                        {"2", rt::Json::array({6, 0}), {}},
                        {"2", rt::Json::array({6, 9}), {}},
                        {"2", rt::Json::array({6}), {}},
                        {"x", rt::Json::array({6, 3}), {}},
                        {"1", rt::Json("bad"), {}}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.curBaby + c.emoji.dump());
    QingLuo::data->data["info"]["curBaby"] = c.curBaby;
    QingLuo::data->data["emojiID"] = c.emoji;
    // The card is shown again without being closed, so each round must also hide the face of the
    // round before.
    card().show(*GameGlobals::top);
    EXPECT_EQ(facesShown(), c.shown);
  }
}

TEST_F(ShengJiTest, AJumpOfLevelsStillShowsOneLess) {
  QingLuo::data->data["playerInfo"]["lv"] = 7;  // from 5 in one poll
  card().show(*GameGlobals::top);
  EXPECT_EQ(text("lv_1") + ">" + text("lv_2"), "6>7");
}

TEST_F(ShengJiTest, AnEmptyStoreShowsAnEmptyCard) {
  QingLuo::data->data = rt::Json::object();
  card().show(*GameGlobals::top);
  EXPECT_EQ(text("name_txt"), "");
  // A missing level counts as 0, and one less is -1.
  EXPECT_EQ(text("lv_1"), "-1");
  EXPECT_TRUE(facesShown().empty());
  // Now the store itself is null, not just empty; show() must still open the card.
  QingLuo::data.reset();
  card().show(*GameGlobals::top);
  EXPECT_TRUE(card().isOpen());
}

TEST_F(ShengJiTest, CloseReportsAndRemovesTheCard) {
  int closes = 0;
  // Added once and never renewed: the count reaching 2 below shows that closing the card does not
  // drop its listeners.
  card().addEventListener(GameEvent::CLOSE, [&](rt::Event&) { ++closes; });
  card().show(*GameGlobals::top);
  app.advance(600);
  ASSERT_TRUE(app.tap("top/RWSJ_MC/close_mc"));
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(card().isOpen());
  // Shown again on the next level-up, it works the same.
  card().show(*GameGlobals::top);
  app.advance(600);
  ASSERT_TRUE(app.tap("top/RWSJ_MC/close_mc"));
  EXPECT_EQ(closes, 2);
}

class PingJiaTest : public ScreenTest {
 protected:
  PingJiaTest() { app.audio().lengths["sound_dj2"] = 100; }
};

TEST_F(PingJiaTest, ButtonsCloseWithAnEventAndAFreshPromptFollows) {
  struct Case {
    const char* button;
    bool message;
  };
  const Case cases[] = {{"yes_bt", true}, {"back", false}, {"yes_bt", true}};
  std::shared_ptr<rt::MovieClip> lastView;  // held, so that its address is not reused
  for (auto& c : cases) {
    SCOPED_TRACE(c.button);
    auto& prompt = PingJia::getInstance();
    // Closing a prompt makes the next getInstance() give a new one, so the view must differ in
    // each round and the listener has to be added again.
    EXPECT_NE(prompt.view(), lastView);
    lastView = prompt.view();
    int closes = 0;
    PingJia* seenInHandler = nullptr;
    prompt.addEventListener(GameEvent::CLOSE, [&](rt::Event&) {
      ++closes;
      // While CLOSE is being handled, getInstance() must still give the prompt that is closing;
      // the new one comes only afterwards.
      seenInHandler = &PingJia::getInstance();
    });
    prompt.show(*GameGlobals::top);
    // Starts 20 above its place and has settled at 0 by 550 ms.
    EXPECT_DOUBLE_EQ(prompt.view()->y, -20);
    app.advance(550);
    EXPECT_DOUBLE_EQ(prompt.view()->y, 0);
    ASSERT_TRUE(app.tap(std::string("top/PJJM_MC/") + c.button));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(seenInHandler, &prompt);
    EXPECT_EQ(app.find("top/PJJM_MC"), nullptr);
    EXPECT_EQ(TiShi::getInstance().isOpen(), c.message);
    if (c.message) { EXPECT_EQ(TiShi::getInstance().text(), "好评功能暂未开启"); }
    EXPECT_NE(app.audio().log.back().find("sound_dj2"), std::string::npos);
    app.frame();
    // The message must be closed before the next round, or the "back" case would find it still
    // open and fail.
    if (TiShi::getInstance().isOpen()) { ASSERT_TRUE(app.tap(tishi("yes_bt"))); }
  }
}

}  // namespace
