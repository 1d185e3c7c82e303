// The notice board: which notice each type shows, the gift-code button, the slide and
// the close controls; and the main class's one showing after a changed notice.
#include <gtest/gtest.h>

#include "core/qingluo_fixture.h"
#include "entry/GongGaoPai.h"
#include "support/RecordingScreens.h"
#include "support/Screens.h"

using namespace testing_support;

namespace {

// The order of the rows matters, because the board picks its notice by position: type 1 shows the
// third row and the other types tested here show the fourth.
const char* kNotices = R"([{"name": "公告", "desc": "零"}, {"name": "邀请有礼", "desc": "一"},
                           {"name": "礼包码", "desc": "关注官方群领取礼包码"}, {"name": "更新公告", "desc": "新增洞天福地"}])";

// Every test starts with the four notices in the global the board reads. A test that needs other
// rows replaces them before calling show, since the board takes its texts when it is shown.
class NoticeBoardTest : public ScreenTest {
 protected:
  NoticeBoardTest() {
    GameGlobals::noticeInfo = Json::parse(kNotices);
    app.audio().lengths["sound_dj2"] = 100;
  }
  GongGaoPai& board() { return GongGaoPai::getInstance(); }
};

// Types 0 and 7 have no notice of their own and fall back to what type 2 shows. Only type 1 brings
// up the gift-code button, and the later cases check that it is hidden again when the same board
// is refilled.
TEST_F(NoticeBoardTest, EachTypeShowsItsNotice) {
  struct Case {
    int type;
    const char* title;
    const char* text;
    bool giftCode;
  } cases[] = {{1, "礼包码", "关注官方群领取礼包码", true},
               {2, "更新公告", "新增洞天福地", false},
               {0, "更新公告", "新增洞天福地", false},
               {7, "更新公告", "新增洞天福地", false}};
  for (auto& c : cases) {
    board().show(*GameGlobals::top, c.type);
    EXPECT_EQ(board().title(), c.title) << c.type;
    EXPECT_EQ(board().text(), c.text) << c.type;
    EXPECT_EQ(board().giftCodeShown(), c.giftCode) << c.type;
  }
  EXPECT_EQ(GameGlobals::top->numChildren(), 1) << "one board, refilled";
}

// The board starts 20 above its resting place and has arrived within 600 ms.
TEST_F(NoticeBoardTest, SlidesInFromAbove) {
  board().show(*GameGlobals::top, 2);
  EXPECT_DOUBLE_EQ(board().y, -20);
  run(600);
  EXPECT_DOUBLE_EQ(board().y, 0);
}

TEST_F(NoticeBoardTest, EitherControlCloses) {
  for (const char* control : {"back", "close"}) {
    board().show(*GameGlobals::top, 1);
    // The log length is taken after the board is shown, so exactly one more entry means the tap
    // made a single sound.
    const size_t sounds = app.audio().log.size();
    ASSERT_TRUE(app.tap(std::string("top/GongGaoPai/GGP_MC/") + control));
    EXPECT_FALSE(board().isOpen()) << control;
    EXPECT_EQ(app.audio().log.size(), sounds + 1);
    EXPECT_EQ(app.audio().log.back().rfind("play sound_dj2@", 0), 0u);
  }
}

TEST_F(NoticeBoardTest, TheGiftCodeButtonOpensTheDialogOverTheBoard) {
  board().show(*GameGlobals::top, 1);
  ASSERT_TRUE(app.tap("top/GongGaoPai/GGP_MC/lbm_bt"));
  // The dialog is replaced by a recorder here, so the opening is checked by its logged call, and
  // the board must stay open beneath it.
  EXPECT_EQ(testing_support::recordedScreens().calls, std::vector<std::string>{"open GiftCode"});
  EXPECT_TRUE(board().isOpen());
}

TEST_F(NoticeBoardTest, MissingRowsShowEmpty) {
  // Type 2 needs the fourth row. The inputs are an empty list, a list one row too short, and a
  // value that is no list; each must give empty texts, not those of the previous round.
  for (const char* rows : {"[]", R"([{"name": "a"}, {"name": "b"}, {"name": "c"}])", "null"}) {
    GameGlobals::noticeInfo = Json::parse(rows);
    board().show(*GameGlobals::top, 2);
    EXPECT_EQ(board().title(), "") << rows;
    EXPECT_EQ(board().text(), "") << rows;
  }
}

class NoticeOnSignInTest : public qingluo_test::QingLuoTest {};

TEST_F(NoticeOnSignInTest, AChangedNoticeShowsOnceAfterTheSnapshot) {
  enterGame();
  EXPECT_FALSE(GongGaoPai::getInstance().isOpen()) << "no change, no board";
  GameGlobals::noticeInfo = Json::parse(kNotices);
  // The flag, not the new text, makes the board appear, and only once the snapshot has been
  // answered.
  GameGlobals::isShowNotice = true;
  main->loadUserInfo();
  answerSnapshot();
  ASSERT_TRUE(GongGaoPai::getInstance().isOpen());
  EXPECT_EQ(GongGaoPai::getInstance().parent(), GameGlobals::top.get());
  EXPECT_EQ(GongGaoPai::getInstance().title(), "更新公告");
  EXPECT_FALSE(GongGaoPai::getInstance().giftCodeShown());
  GongGaoPai::getInstance().close();
  // The first showing used up the flag, so loading the user again with the same notices must not
  // bring the board back.
  main->loadUserInfo();
  answerSnapshot();
  EXPECT_FALSE(GongGaoPai::getInstance().isOpen());
}

}  // namespace
