// The chat screen and its lists: rows by kind, the 50-row cap, the notices, the 10-second
// poll (skipped while a fetch is on its way, resumed after a failure, restarted by a send),
// sends from the bar and the typing panel, red packets, grabs and friendship from a message.
#include <gtest/gtest.h>

#include <functional>

#include "Item/LiaoTianBox.h"
#include "core/HttpQQ.h"
#include "gevent/GameEvent.h"
#include "social/LiaoTian.h"
#include "social/chat_fixture.h"

using namespace chat_test;

namespace {

// Control names are given relative to LTJM_MC, so tests pass "talk_mc/send_bt" and path adds the
// rest. The screen is reached through getInstance, so closing and showing it again within a test
// meets the same object with the rows and cursor it kept.
class ChatTest : public SocialTest {
 protected:
  LiaoTian& chat() { return LiaoTian::getInstance(); }
  std::string path(const std::string& child) { return "top/LiaoTian/LTJM_MC/" + child; }
  bool tapChat(const std::string& child) { return app.tap(path(child)); }
  // Opens the screen and answers its first fetch.
  void open(const Json& first = batch(Json::array())) {
    // Showing the screen sends the fetch that the next line answers. Left unanswered, that fetch
    // would make the poll skip its ticks, so tests that count fetches start from this settled
    // state.
    chat().show(top());
    ASSERT_TRUE(http().ok("ChatReceive", first));
    run(600);
  }
  // Senders are numbered from 20000, so none is the session's player 10001 and the rows are
  // another player's. The texts count from 0 whatever the stamps are: messages(2, 30) gives "第0句"
  // and "第1句" stamped 30 and 31.
  Json messages(int n, double from = 1) {
    Json out = Json::array();
    for (int i = 0; i < n; ++i) out.push_back(message(20000 + i, "第" + std::to_string(i) + "句", from + i));
    return out;
  }
  // Row 0 is the topmost and oldest row, so after messages(3) row 2 reads "第2句".
  std::string rowText(int tab, size_t i) {
    auto& row = chat().list(tab).rowAt(i);
    return rt::child<rt::TextField>(row.art(), "talk_txt")->text();
  }
  // Counts the fetches sent so far in the test, answered ones included. http().count, used further
  // down, counts those still waiting for a reply.
  size_t fetches() { return http().sentCount("ChatReceive"); }
  void type(const std::string& p, const std::string& text) { field(p)->setText(text); }
  // The cast is unchecked, so the path must name a text field.
  rt::TextField* field(const std::string& p) { return static_cast<rt::TextField*>(app.find(path(p))); }
};

// The cursor is the "last" value of a reply, sent back with the following fetch. Before any reply
// there is none, and the field is left out of the request instead of being sent empty.
TEST_F(ChatTest, FirstOpeningAsksFromTheStartOnTheWorldTab) {
  chat().show(top());
  ASSERT_NE(sent("ChatReceive"), nullptr);
  EXPECT_FALSE(sent("ChatReceive")->hasField("last"));
  EXPECT_EQ(chat().tab(), 0);
  ASSERT_TRUE(http().ok("ChatReceive", batch(messages(3), Json::array(), "77")));
  EXPECT_EQ(chat().cursor(), "77");
  EXPECT_EQ(chat().list(0).rowCount(), 3u);

  // A reply with nothing new changes nothing on screen but the cursor.
  app.advance(LiaoTian::kPollMs);
  EXPECT_EQ(sent("ChatReceive")->field("last"), "77");
  ASSERT_TRUE(http().ok("ChatReceive", batch(Json::array(), Json::array(), "78")));
  EXPECT_EQ(chat().cursor(), "78");
  EXPECT_EQ(chat().list(0).rowCount(), 3u);
  EXPECT_EQ(rowText(0, 2), "第2句");
}

// Types 1 to 3 make a card whoever sent it, on the frame one above the type: type 1 shows frame 2,
// type 3 shows frame 4. Other types fall back to the sender, so type 7 from 20001 is an ordinary
// message on frame 1, and a message from 10001 becomes the player's own row of kind 1.
TEST_F(ChatTest, RowsTakeTheirKindByTypeFirstThenSender) {
  struct Case {
    const char* name;
    Json msg;
    int kind, frame;
    const char* grab;  // the event a grab sends, "" for none
  };
  const Case cases[] = {
      {"red packet", message(20001, "rp1", 1, 1), 2, 2, GameEvent::GET_HONGBAO},
      {"treasure box", message(20001, "tb1", 1, 2), 2, 3, GameEvent::GET_HONGBAO2},
      {"wealth box", message(20001, "wb1", 1, 3), 2, 4, GameEvent::GET_HONGBAO3},
      {"own red packet", message("10001", "rp2", 1, 1), 2, 2, GameEvent::GET_HONGBAO},
      {"own message", message("10001", "你好", 1), 1, 1, ""},
      {"another's message", message(20001, "你好", 1, 7), 2, 1, ""},
  };
  // This list is put on the stage because its grab button is tapped below. Tests that just read
  // rows leave theirs off it.
  auto list = std::make_shared<LiaoTianBox>(460, 600);
  top().addChild(list);
  std::string heard;
  for (const char* type : {GameEvent::GET_HONGBAO, GameEvent::GET_HONGBAO2, GameEvent::GET_HONGBAO3})
    list->addEventListener(type, [&heard](rt::Event& e) {
      heard = e.type + ":" + rt::jstr(static_cast<GameEvent&>(e).data);
    });
  // One list, built and then appended to, so that cards come back from the pool for other types.
  list->ceartTalk(Json::array());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    list->addTalk(Json::array({c.msg}));
    LT_item& row = list->rowAt(list->rowCount() - 1);
    EXPECT_EQ(row.kind(), c.kind);
    // A row of kind 1 is not an LT_item2, so the cast below holds for kind 2 alone.
    if (c.kind != 2) continue;
    auto& card = static_cast<LT_item2&>(row);
    EXPECT_EQ(card.art()->currentFrame(), c.frame);
    EXPECT_EQ(testing_support::TestApp::shown(card.getRed_bt), std::string(c.grab) != "");
    // Emptied before the tap, so that an event heard for an earlier case can't pass for this
    // one's.
    heard.clear();
    if (std::string(c.grab) != "") {
      ASSERT_TRUE(app.tapObject(card.getRed_bt));
      EXPECT_EQ(heard, std::string(c.grab) + ":" + rt::jstr(c.msg, "msg"));
    }
    // The card hides its key; a message shows its text.
    EXPECT_EQ(card.talk_txt->text(), c.frame == 1 ? "你好" : "");
    list->removeAll();
    list->ceartTalk(Json::array());
  }
}

TEST_F(ChatTest, TheNameLineReadsTheServerAndTheTitles) {
  // The message is taken by value, so each case changes its own copy. The markup in the nick shows
  // whether a name is passed through untouched.
  auto with = [](Json msg, const Json& sid, double avt, const Json& title) {
    msg["sid"] = sid;
    msg["avt_id"] = avt;
    msg["title"] = title;
    msg["nick"] = "<b>侠客</b>";
    return msg;
  };
  // The two objects differ in "ext" alone, which supplies the realm's numeral: "三" with title
  // 10001 gives "三境武者", and without it the plain "武者".
  const Json realm = {{"ext", "三"}, {"sect_arena", Json::array()}, {"server_arena", Json::array()}};
  const Json noExt = {{"sect_arena", Json::array()}, {"server_arena", Json::array()}};
  struct Case {
    const char* name;
    Json msg;
    std::string line;
  };
  // Title id 0 adds nothing, while an unknown id such as 555 takes the first row of the table. An
  // empty arena entry adds nothing either, but one whose rank and lvId match no title leaves an
  // empty "<>". The huge factors are 2^52 each: their product, 2^104, doesn't fit in 64 bits, so
  // the lookup has to reject them before the result is used as an index.
  const Case cases[] = {
      {"server three, no titles", with(message(2, "x", 1), 3, 0, Json::array()), "[三服]<b>侠客</b>"},
      {"server twelve", with(message(2, "x", 1), 12, 0, Json::array()), "[12服]<b>侠客</b>"},
      {"achievement", with(message(2, "x", 1), 1, 1, Json::array()), "[一服]<b>侠客</b><初出茅庐>"},
      {"realm title", with(message(2, "x", 1), 1, 10001, realm), "[一服]<b>侠客</b><三境武者>"},
      {"realm title without its realm", with(message(2, "x", 1), 1, 10001, noExt), "[一服]<b>侠客</b><武者>"},
      {"10100 is no realm title", with(message(2, "x", 1), 1, 10100, realm), "[一服]<b>侠客</b><宗师>"},
      {"unknown title: the first row", with(message(2, "x", 1), 1, 555, Json::array()), "[一服]<b>侠客</b><初出茅庐>"},
      {"sect tournament", with(message(2, "x", 1), 1, 0, {{"sect_arena", {{"rank", 2}, {"lvId", 3}}}, {"server_arena", {{"rank", 1}}}}),
       "[一服]<b>侠客</b><朱雀使><独孤求败>"},
      {"factors beyond any title", with(message(2, "x", 1), 1, 0, {{"sect_arena", {{"rank", 4503599627370496LL}, {"lvId", 4503599627370496LL}}}}),
       "[一服]<b>侠客</b><>"},
      {"titles out of range", with(message(2, "x", 1), 1, 0, {{"sect_arena", {{"rank", 9}, {"lvId", 9}}}, {"server_arena", Json::array()}}),
       "[一服]<b>侠客</b><>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LT_item::nameLine(c.msg), c.line);
  }
  // Rows show it as plain text, markup and all.
  auto list = std::make_shared<LiaoTianBox>(460, 600);
  list->ceartTalk(Json::array({cases[0].msg}));
  auto& row = static_cast<LT_item2&>(list->rowAt(0));
  EXPECT_EQ(row.name_txt->text(), "[三服]<b>侠客</b>");
  // A notice carries a server prefix just when its sid isn't 0, so sid 3 gives "[三服]维护" and sid 0
  // leaves the bare text.
  EXPECT_EQ(LT_item::noticeLine({{"msg", "维护"}, {"sid", 3}}), "[三服]维护");
  EXPECT_EQ(LT_item::noticeLine({{"msg", "维护"}, {"sid", 0}}), "维护");
}

// Three fields set three parts. f_sex 2 picks frame 2 of the head. dressId 7 is looked up in the
// fixture's costume table, where its img 3 gives the frame of "man". emojiId 5 shows face_5 and
// hides the other seven.
TEST_F(ChatTest, ThePortraitShowsLookCostumeAndFace) {
  Json msg = message(2, "x", 1);
  msg["f_sex"] = 2;
  msg["title"] = {{"dressId", 7}, {"emojiId", 5}};
  auto list = std::make_shared<LiaoTianBox>(460, 600);
  list->ceartTalk(Json::array({msg, message(3, "y", 2)}));
  auto* head = static_cast<LT_item2&>(list->rowAt(0)).head_mc;
  auto* man = rt::child<rt::MovieClip>(head, "man");
  EXPECT_EQ(head->currentFrame(), 2);
  EXPECT_EQ(man->currentFrame(), 3);
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(rt::child<rt::DisplayObject>(man, "face_" + std::to_string(i))->visible, i == 5);
  // An empty title: costume frame 1, no face.
  auto* plain = static_cast<LT_item2&>(list->rowAt(1)).head_mc;
  EXPECT_EQ(rt::child<rt::MovieClip>(plain, "man")->currentFrame(), 1);
  EXPECT_FALSE(rt::child<rt::DisplayObject>(plain, "man/face_5")->visible);
}

// The cap works on appends, not on the first batch. Fifty rows and twenty more drop the first
// twenty, leaving "第20句" on top. A first batch of eighty stays whole, and a further message then
// pushes out one row, so the count stays at 80 instead of falling to 50.
TEST_F(ChatTest, AppendingKeepsFiftyRowsAndAFirstBatchWhole) {
  struct Case {
    const char* name;
    int first, later;
    size_t rows;
    std::string oldest;
  };
  const Case cases[] = {
      {"fifty and one more", 50, 1, 50, "第1句"},
      {"twenty more on fifty", 50, 20, 50, "第20句"},
      {"a first batch of eighty, then one", 80, 1, 80, "第1句"},
      {"ten, then five", 10, 5, 15, "第0句"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto list = std::make_shared<LiaoTianBox>(460, 600);
    list->ceartTalk(messages(c.first));
    EXPECT_EQ(list->rowCount(), static_cast<size_t>(c.first));
    list->addTalk(messages(c.later, c.first + 1));
    ASSERT_EQ(list->rowCount(), c.rows);
    // The display children are counted as well as the rows, because a dropped row has to leave the
    // content too.
    EXPECT_EQ(list->content->numChildren(), static_cast<int>(c.rows));
    EXPECT_EQ(rt::child<rt::TextField>(list->rowAt(0).art(), "talk_txt")->text(), c.oldest);
    // A row that left is kept, and the next message of its kind takes it again.
    EXPECT_EQ(list->boxs2.size(), static_cast<size_t>(c.first + c.later) > c.rows ? 1u : 0u);
  }
}

// Only the rows that stay are filled, yet the list, its places and its pools end as they
// would with the same messages appended one at a time.
TEST_F(ChatTest, ALongBatchEndsAsItsMessagesAppendedOneByOne) {
  // The index decides the kind, and the second call starts where the first batch ended, so the
  // pattern runs on across both. Index 35 is divisible by 7 and by 5: it is a red packet from the
  // player himself, which still has to become a card.
  auto batchOf = [](int n, int from) {
    Json out = Json::array();
    for (int i = from; i < from + n; ++i) {
      Json m = message(20000 + i, "第" + std::to_string(i) + "句", i);
      if (i % 7 == 0) m["type"] = 1;                  // a red packet
      if (i % 5 == 0) m["uid"] = HttpQQ::uid;         // the player's own
      out.push_back(m);
    }
    return out;
  };
  // The lookups may come back null, in which case that part of the text is left empty, so rows of
  // either kind can be compared as one string.
  auto shown = [](LiaoTianBox& list, size_t i) {
    auto* talk = dynamic_cast<rt::TextField*>(rt::findByPath(list.rowAt(i).art(), "talk_txt"));
    auto* name = dynamic_cast<rt::TextField*>(rt::findByPath(list.rowAt(i).art(), "name_txt"));
    return std::to_string(list.rowAt(i).kind()) + (talk ? talk->text() : "") + "|" + (name ? name->text() : "");
  };
  struct Case {
    const char* name;
    int first, later;
  };
  // The batches reach past the cap from different starts. With 50 and 120, the rows left are
  // messages 120 to 169, so the first seventy of the new batch are never on show. With 10 and 30
  // the total of 40 stays under the cap and nothing is dropped.
  const Case cases[] = {
      {"a full list and a batch of 120", 50, 120},
      {"a first batch of 80 and 200 more", 80, 200},
      {"ten, then a hundred", 10, 100},
      {"an empty list and sixty", 0, 60},
      {"ten, then thirty", 10, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto whole = std::make_shared<LiaoTianBox>(460, 600), single = std::make_shared<LiaoTianBox>(460, 600);
    whole->ceartTalk(batchOf(c.first, 0));
    single->ceartTalk(batchOf(c.first, 0));
    const Json later = batchOf(c.later, c.first);
    whole->addTalk(later);
    // The single appends give the expected result that the long batch is measured against, so any
    // difference in trimming, placing or pooling shows up as a mismatch.
    for (const Json& m : later) single->addTalk(Json::array({m}));
    ASSERT_EQ(whole->rowCount(), single->rowCount());
    EXPECT_EQ(whole->content->numChildren(), static_cast<int>(whole->rowCount()));
    for (size_t i = 0; i < whole->rowCount(); ++i) {
      EXPECT_EQ(shown(*whole, i), shown(*single, i)) << "row " << i;
      EXPECT_DOUBLE_EQ(whole->rowAt(i).y, single->rowAt(i).y) << "row " << i;
    }
    EXPECT_EQ(whole->boxs1.size(), single->boxs1.size());
    EXPECT_EQ(whole->boxs2.size(), single->boxs2.size());
  }
}

TEST_F(ChatTest, AppendedRowsGoBelowWithoutMovingTheView) {
  auto list = std::make_shared<LiaoTianBox>(460, 600);
  list->ceartTalk(messages(3));
  // Rows of this kind are 85 apart: 75 of height and a gap of 10. The third therefore starts at 2
  // * 85 = 170, and the appended fourth at 170 + 75 + 10 = 255.
  EXPECT_DOUBLE_EQ(list->rowAt(2).y, 170);
  list->addTalk(messages(1, 10));
  // Short content: the new row sits 10 below the last.
  EXPECT_DOUBLE_EQ(list->rowAt(3).y, list->rowAt(2).y + list->rowAt(2).height() + 10);
  list->ceartTalk(messages(20));
  const double view = list->content->y;
  // Content taller than the 600 of the list is placed with its end at the bottom edge, so a newly
  // built list shows its newest rows.
  EXPECT_DOUBLE_EQ(view, 600 - list->content->height());
  list->addTalk(messages(2, 30));
  EXPECT_DOUBLE_EQ(list->content->y, view);
  // The places go on from the twenty rows already there: the second appended row has index 21 and
  // starts at 85 * 21 = 1785.
  EXPECT_DOUBLE_EQ(list->rowAt(21).y, 85 * 21);
}

TEST_F(ChatTest, NoticesKeepTheLastFiftyInStampOrder) {
  auto notices = [](int n, double from) {
    Json out = Json::array();
    // The text carries the stamp, so a check can tell from it which notices were kept.
    for (int i = 0; i < n; ++i) out.push_back({{"msg", "公告" + std::to_string(static_cast<int>(from) + i)}, {"sid", 0}, {"t", from + i}});
    return out;
  };
  open(batch(Json::array(), notices(30, 100)));
  ASSERT_EQ(chat().keptNotices().size(), 30u);
  app.advance(LiaoTian::kPollMs);
  ASSERT_TRUE(http().ok("ChatReceive", batch(Json::array(), notices(21, 200))));
  // 51 kept: the oldest arrival goes.
  ASSERT_EQ(chat().keptNotices().size(), 50u);
  // Thirty notices stamped 100 to 129 and twenty-one stamped 200 to 220 make 51. The one stamped
  // 100 goes, so the list runs from 101 to 220.
  EXPECT_EQ(rt::jstr(chat().keptNotices()[0], "msg"), "公告101");
  LiaoTianBox& list = chat().list(3);
  EXPECT_EQ(list.rowCount(), 50u);
  EXPECT_EQ(rowText(3, 49), "公告220");
  // Rebuilding many times never leaves more rows than notices.
  for (int i = 0; i < 5; ++i) {
    app.advance(LiaoTian::kPollMs);
    ASSERT_TRUE(http().ok("ChatReceive", batch(Json::array(), notices(1, 300 + i))));
  }
  // Each of the five replies adds one notice to a full list. A rebuild that left old rows in the
  // content would show here as more than 50 children.
  EXPECT_EQ(list.content->numChildren(), 50);
  EXPECT_EQ(list.rowCount(), 50u);
}

TEST_F(ChatTest, ThePollSkipsTicksWhileAFetchIsOnItsWay) {
  chat().show(top());
  EXPECT_EQ(fetches(), 1u);
  // No reply yet: the tick waits (the reply comes before the command client's time-out).
  app.advance(LiaoTian::kPollMs + 4000);
  // One tick fell within this time and sent nothing, because the first fetch was still out.
  EXPECT_EQ(fetches(), 1u);
  EXPECT_TRUE(chat().fetchPending());
  ASSERT_TRUE(http().ok("ChatReceive", batch(messages(2), Json::array(), "5")));
  app.advance(LiaoTian::kPollMs);
  EXPECT_EQ(fetches(), 2u);

  // A refused fetch ends it: the next tick fetches again, from the same cursor.
  ASSERT_TRUE(http().refuse("ChatReceive", 1, "err_msg_time"));
  EXPECT_FALSE(chat().fetchPending());
  // The refusal opened a message box, which is closed before time moves on.
  tapBox("yes_bt");
  app.advance(LiaoTian::kPollMs);
  EXPECT_EQ(fetches(), 3u);
  EXPECT_EQ(sent("ChatReceive")->field("last"), "5");
  // The refused fetch brought no data, so the two rows and the cursor "5" stand as they were.
  EXPECT_EQ(chat().list(0).rowCount(), 2u);

  // A failing network offers the resend once, not every period.
  ASSERT_TRUE(http().fail("ChatReceive"));
  app.advance(LiaoTian::kPollMs * 2);
  // Until the resend is chosen the fetch still counts as under way, so two whole periods pass
  // without another. The box's yes button then sends it again, which makes the fourth.
  EXPECT_EQ(fetches(), 3u);
  tapBox("yes_bt");
  EXPECT_EQ(fetches(), 4u);
  ASSERT_TRUE(http().ok("ChatReceive", batch(Json::array(), Json::array(), "6")));
  app.advance(LiaoTian::kPollMs);
  EXPECT_EQ(fetches(), 5u);
}

// A send or a grab answered while a poll's fetch is still out asks for what is new only
// once that fetch has answered, from the cursor it brought: one cursor is never asked
// twice, so no message shows twice.
TEST_F(ChatTest, AFetchAskedForWhileOneIsOutWaitsForItsReply) {
  // The server: from cursor "9" the three messages and cursor "10"; from "10" nothing new.
  auto serve = [this] {
    const auto* p = sent("ChatReceive");
    if (!p) return false;
    // The reply depends on the cursor asked for, so a second request from "9" would bring the
    // three messages again and the row count at the end would be 9 instead of 6. The cursor is
    // read before the request is answered.
    const bool fresh = p->field("last") == "9";
    return http().ok("ChatReceive", batch(fresh ? messages(3, 100) : Json::array(), Json::array(), fresh ? "10" : "11"));
  };
  struct Case {
    const char* name;
    std::function<void()> act;  // sends the request whose reply asks for a fetch
    const char* command;
    Json reply;
  };
  // One card of each type, in rows 0, 1 and 2, so that each grab case has its own row to tap.
  const Json cards = Json::array({message(20001, "k1", 1, 1), message(20002, "k2", 2, 2), message(20003, "k3", 3, 3)});
  auto grab = [this](size_t row) {
    // The button is looked up when the case runs. The list has no rows yet while the table of
    // cases is being built.
    return [this, row] { ASSERT_TRUE(app.tapObject(static_cast<LT_item2&>(chat().list(0).rowAt(row)).getRed_bt)); };
  };
  const Case cases[] = {
      {"a text from the bar",
       [this] {
         type("talk_mc/talk_txt", "大家好");
         ASSERT_TRUE(tapChat("talk_mc/send_bt"));
       },
       "ChatSend", Json::array()},
      {"a red packet grabbed", grab(0), "RedPacketGet", {{"coin", 100}}},
      {"a treasure box grabbed", grab(1), "MapArrestRedGet", {{"award", "coin"}, {"num", 300}}},
      {"a wealth box grabbed", grab(2), "RechargeRedGet", {{"award", "coin"}, {"num", 300}, {"coin", 800}}},
      {"a red packet sent",
       [this] {
         // The panel was left open by the last closing; reopening runs the poll under it.
         ASSERT_TRUE(tapChat("sendMoney_mc/send_bt"));
         tapBox("yes_bt");
       },
       "ChatSend", Json::array()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Opening the packet panel stops the poll, which would leave no fetch for the packet's reply
    // to collide with. Closing the screen with the panel open and showing it again gives both at
    // once: a running poll and a panel ready to send.
    const bool packet = std::string(c.name) == "a red packet sent";
    if (packet) {
      open(batch(Json::array(), Json::array(), "8"));
      ASSERT_TRUE(tapChat("talk_mc/send_money_bt"));
      run(600);
      chat().close();
    }
    open(batch(cards, Json::array(), "9"));
    ASSERT_TRUE(chat().polling());
    // Taken after the opening, since the total grows from case to case and just the difference
    // counts.
    const size_t before = fetches();
    c.act();
    ASSERT_EQ(http().count(c.command), 1u);
    // The poll's tick comes while the request waits for its reply.
    app.advance(LiaoTian::kPollMs);
    ASSERT_EQ(fetches(), before + 1);
    ASSERT_TRUE(http().ok(c.command, c.reply));
    EXPECT_EQ(http().count("ChatReceive"), 1u) << "a second fetch went out beside the poll's";
    // The poll's fetch answers; the one asked for follows from the new cursor.
    ASSERT_TRUE(serve());
    // The request for news wasn't lost while the fetch was out: it was held back and went out as
    // soon as the reply came.
    EXPECT_EQ(fetches(), before + 2);
    ASSERT_NE(sent("ChatReceive"), nullptr);
    EXPECT_EQ(sent("ChatReceive")->field("last"), "10");
    while (http().count("ChatReceive") > 0) ASSERT_TRUE(serve());
    EXPECT_EQ(chat().list(0).rowCount(), 6u) << "each message once";
    // The cursor went from "9" to "10" with the three messages, then to "11" with the empty reply.
    EXPECT_EQ(chat().cursor(), "11");
    // Liveness: the poll goes on.
    app.advance(LiaoTian::kPollMs);
    EXPECT_EQ(http().count("ChatReceive"), 1u);
    ASSERT_TRUE(serve());
    while (TiShi::getInstance().isOpen()) tapBox("yes_bt");
    // The child id is then set to the number of fetches, which grows with each case and so is a
    // new one every time. The next opening sees another child and drops the rows and the cursor of
    // this case.
    chat().close();
    // The next case starts afresh.
    store()["info"]["curBaby"] = std::to_string(fetches());
  }
}

// Only a change of tab clicks; every other control of the screen and its panels is silent.
TEST_F(ChatTest, OnlyAChangeOfTabClicks) {
  for (const char* s : {"sound_dj1", "sound_dj2"}) app.audio().lengths[s] = 300;
  open(batch(Json::array({message(20001, "同服", 1)})));
  struct Case {
    const char* name;
    std::function<void()> before;  // brings the control on screen
    const char* control;
    size_t clicks;
  };
  // The cases run as a chain, and each relies on what the one before left on screen. The packet
  // button opens the panel, its send opens the box, and answering no there uncovers the close
  // button. Moving or removing a case breaks those after it.
  const Case cases[] = {
      {"another tab", [] {}, "select_mc/talk_bt1", 1},
      {"the tab shown", [] {}, "select_mc/talk_bt1", 0},
      {"the red-packet button", [] {}, "talk_mc/send_money_bt", 0},
      {"the packet's send", [this] { run(600); }, "sendMoney_mc/send_bt", 0},
      {"the packet's close", [this] { tapBox("no_bt"); }, "sendMoney_mc/close_mc", 0},
      {"the typing panel's close",
       [this] {
         ASSERT_TRUE(app.tapObject(field("talk_mc/talk_txt")));
         app.advance(LiaoTian::kPanelDelayMs);
       },
       "input_mc/close_mc", 0},
      {"add friend",
       [this] {
         ASSERT_TRUE(tapChat("select_mc/talk_bt0"));
         ASSERT_TRUE(app.tapObject(static_cast<LT_item2&>(chat().list(0).rowAt(0)).head_mc));
       },
       "add_friend_bt", 0},
      {"help",
       [this] {
         ASSERT_TRUE(http().ok("FriendAdd", Json::array()));
         tapBox("yes_bt");
       },
       "help_bt", 0},
      {"back", [this] { ASSERT_TRUE(app.tap("top/BZX_MC/close_mc")); }, "close_bt/back", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.before();
    // Read after the preparation, because that may click too: the friend case first goes back to
    // tab 0, which is a change of tab.
    const size_t sounds = app.audio().log.size();
    ASSERT_TRUE(tapChat(c.control));
    EXPECT_EQ(app.audio().log.size() - sounds, c.clicks);
  }
  EXPECT_FALSE(chat().isOpen());
}

TEST_F(ChatTest, ReopeningClearsAFetchThatNeverEnded) {
  chat().show(top());
  chat().close();
  EXPECT_FALSE(chat().polling());
  http().pending.clear();  // its box was replaced: it never ends
  open();
  app.advance(LiaoTian::kPollMs);
  // The three are the fetch that never ended, the one of the reopening, and the one of the next
  // tick. Were the first still counted as under way, the screen would go on waiting for it.
  EXPECT_EQ(fetches(), 3u);
}

// The reply to the send comes 7 seconds after the opening and causes a fetch at once. The period
// counts from there, so the next tick is due at 17 seconds. An unrestarted poll would have ticked
// at about 10, and the check one millisecond short of the full period would find a third fetch.
TEST_F(ChatTest, ASendRestartsThePollPeriod) {
  open();
  app.advance(6000);
  type("talk_mc/talk_txt", "大家好");
  ASSERT_TRUE(tapChat("talk_mc/send_bt"));
  const auto* send = sent("ChatSend");
  ASSERT_NE(send, nullptr);
  EXPECT_EQ(send->field("msg"), "大家好");
  EXPECT_EQ(send->field("t"), "0");
  // The field keeps its text until the reply.
  EXPECT_EQ(field("talk_mc/talk_txt")->text(), "大家好");
  app.advance(1000);
  ASSERT_TRUE(http().ok("ChatSend", Json::array()));
  // The bar is emptied by the successful reply and not by the tap, so a send that fails loses no
  // text.
  EXPECT_EQ(field("talk_mc/talk_txt")->text(), "");
  EXPECT_EQ(fetches(), 2u);
  ASSERT_TRUE(http().ok("ChatReceive", batch(Json::array())));
  app.advance(LiaoTian::kPollMs - 1);
  EXPECT_EQ(fetches(), 2u);
  app.advance(1);
  EXPECT_EQ(fetches(), 3u);
  ASSERT_TRUE(http().ok("ChatReceive", batch(Json::array())));
  app.advance(LiaoTian::kPollMs);
  EXPECT_EQ(fetches(), 4u);
}

TEST_F(ChatTest, SendsGoToTheTabShownAndAnEmptyFieldSendsNothing) {
  open();
  ASSERT_TRUE(tapChat("talk_mc/send_bt"));
  EXPECT_EQ(http().sentCount("ChatSend"), 0u);
  ASSERT_TRUE(tapChat("select_mc/talk_bt3"));
  EXPECT_EQ(chat().tab(), 3);
  type("talk_mc/talk_txt", "公告栏也能说话");
  ASSERT_TRUE(tapChat("talk_mc/send_bt"));
  // The request carries the number of the tab on show, here 3, the tab that lists the notices.
  EXPECT_EQ(sent("ChatSend")->field("t"), "3");
  // A refused send leaves the text in the bar.
  ASSERT_TRUE(http().refuse("ChatSend", 1, "err_msg_repeat"));
  // The server's code err_msg_repeat is turned into this sentence through the error table that the
  // fixture loads.
  EXPECT_EQ(boxText(), "请不要重复发言哦");
  EXPECT_EQ(field("talk_mc/talk_txt")->text(), "公告栏也能说话");
  tapBox("yes_bt");
  // Another tab empties the bar.
  ASSERT_TRUE(tapChat("select_mc/talk_bt1"));
  EXPECT_EQ(field("talk_mc/talk_txt")->text(), "");
}

TEST_F(ChatTest, FocusingTheBarOpensTheTypingPanel) {
  open();
  ASSERT_FALSE(shownAt(path("input_mc")));
  ASSERT_TRUE(app.tapObject(field("talk_mc/talk_txt")));
  EXPECT_TRUE(shownAt(path("input_mc")));
  app.advance(LiaoTian::kPanelDelayMs);
  // The panel is visible at once, but the focus moves to its field just after the delay, and the
  // keyboard comes with it.
  EXPECT_EQ(app.stage().focus(), field("input_mc/talk_txt"));
  EXPECT_TRUE(app.shell().keyboard);
  EXPECT_EQ(field("input_mc/talk_txt")->maxChars, 40);
  // An empty panel sends nothing; a text goes out, and the panel empties and closes at once.
  ASSERT_TRUE(tapChat("input_mc/send_bt"));
  EXPECT_EQ(http().sentCount("ChatSend"), 0u);
  // Queued text goes to the field in focus, so the panel's field is given the focus before the
  // typing.
  app.stage().setFocus(field("input_mc/talk_txt"));
  app.rt().queueText("面板里的话");
  app.frame();
  ASSERT_TRUE(tapChat("input_mc/send_bt"));
  EXPECT_EQ(sent("ChatSend")->field("msg"), "面板里的话");
  EXPECT_FALSE(shownAt(path("input_mc")));
  EXPECT_EQ(field("input_mc/talk_txt")->text(), "");
  ASSERT_TRUE(http().ok("ChatSend", Json::array()));
  // A text sent from the panel is followed by a fetch, as one from the bar is. It is answered here
  // so that nothing is left waiting.
  ASSERT_TRUE(http().ok("ChatReceive", batch(Json::array())));

  // Its close hides it and keeps nothing of what was typed.
  app.stage().setFocus(nullptr);
  // The focus was dropped one line earlier so that this counts as a fresh focus, which is what
  // opens the panel.
  app.stage().setFocus(field("talk_mc/talk_txt"));
  app.advance(LiaoTian::kPanelDelayMs);
  app.rt().queueText("不发了");
  app.frame();
  ASSERT_TRUE(tapChat("input_mc/close_mc"));
  EXPECT_FALSE(shownAt(path("input_mc")));
  EXPECT_EQ(field("talk_mc/talk_txt")->text(), "");

  // On iOS the bar is typed into directly.
  GameGlobals::isIOS = true;
  chat().close();
  open();
  app.stage().setFocus(nullptr);
  ASSERT_TRUE(app.tapObject(field("talk_mc/talk_txt")));
  EXPECT_FALSE(shownAt(path("input_mc")));
}

TEST_F(ChatTest, TheRedPacketPanelPausesThePoll) {
  struct Price {
    const char* value;
    const char* shown;
  };
  // The price is divided by 10000 and keeps its fraction: 15000 gives "1.5w". An empty value and
  // one that is no number both read as zero.
  for (const Price& p : {Price{"100000", "10w"}, Price{"15000", "1.5w"}, Price{"", "0w"}, Price{"abc", "0w"}}) {
    EXPECT_EQ(LiaoTian::redPacketText(p.value), p.shown) << p.value;
  }
  open();
  // Leaving the world tab first is what gives the later check of "t" its meaning: on tab 0 a
  // packet sent to the current tab would look the same.
  ASSERT_TRUE(tapChat("select_mc/talk_bt1"));
  ASSERT_TRUE(tapChat("talk_mc/send_money_bt"));
  EXPECT_FALSE(chat().polling());
  EXPECT_EQ(field("sendMoney_mc/money_txt")->text(), "10w");
  run(600);
  app.advance(LiaoTian::kPollMs * 2);
  EXPECT_EQ(fetches(), 1u);
  ASSERT_TRUE(tapChat("sendMoney_mc/send_bt"));
  EXPECT_EQ(boxText(), "红包发出后不能取消，继续请点确定!");
  tapBox("no_bt");
  // The first tap just asks for confirmation, and answering no sends nothing and leaves the panel
  // open for another try.
  EXPECT_EQ(http().sentCount("ChatSend"), 0u);
  ASSERT_TRUE(tapChat("sendMoney_mc/send_bt"));
  tapBox("yes_bt");
  const auto* send = sent("ChatSend");
  ASSERT_NE(send, nullptr);
  EXPECT_EQ(send->field("msg"), "发送红包");
  EXPECT_EQ(send->field("t"), "0");  // the sect tab is shown; packets go to the world
  EXPECT_EQ(send->field("type"), "1");
  // The request carries the price as the table holds it, not the shortened text of the panel.
  EXPECT_EQ(send->field("coin"), "100000");
  // Refused: the panel stays and the poll stays paused.
  ASSERT_TRUE(http().refuse("ChatSend", 1, "err_coin"));
  tapBox("yes_bt");
  EXPECT_TRUE(shownAt(path("sendMoney_mc")));
  EXPECT_FALSE(chat().polling());
  ASSERT_TRUE(tapChat("sendMoney_mc/send_bt"));
  tapBox("yes_bt");
  ASSERT_TRUE(http().ok("ChatSend", Json::array()));
  EXPECT_EQ(boxText(), "红包发送成功,您的红包消息已广播全世界!");
  EXPECT_FALSE(shownAt(path("sendMoney_mc")));
  EXPECT_TRUE(chat().polling());
  // Success closes the panel, starts the poll and fetches at once, without waiting for a tick.
  EXPECT_EQ(fetches(), 2u);

  // The close button starts the poll again.
  ASSERT_TRUE(http().ok("ChatReceive", batch(Json::array())));
  tapBox("yes_bt");
  ASSERT_TRUE(tapChat("talk_mc/send_money_bt"));
  run(600);
  ASSERT_TRUE(tapChat("sendMoney_mc/close_mc"));
  EXPECT_TRUE(chat().polling());

  // Without the price the packet carries an empty coin.
  GameGlobals::config["base"] = Json::array();
  ASSERT_TRUE(tapChat("talk_mc/send_money_bt"));
  EXPECT_EQ(field("sendMoney_mc/money_txt")->text(), "0w");
  run(600);
  ASSERT_TRUE(tapChat("sendMoney_mc/send_bt"));
  tapBox("yes_bt");
  // The panel shows a missing price as "0w", while the request passes on the empty value and
  // doesn't turn it into a zero.
  EXPECT_EQ(sent("ChatSend")->field("coin"), "");
}

TEST_F(ChatTest, AChangeOfChildOrAccountStartsTheChatAfresh) {
  open(batch(messages(4), Json::array({{{"msg", "旧公告"}, {"sid", 0}, {"t", 1}}}), "40"));
  chat().close();
  // Reopened by the same child: everything is kept.
  chat().show(top());
  EXPECT_EQ(sent("ChatReceive")->field("last"), "40");
  EXPECT_EQ(chat().list(0).rowCount(), 4u);
  // The fetch of this reopening is thrown away, so that the lookups below find the one sent by the
  // next opening.
  http().pending.clear();
  chat().close();

  struct Case {
    const char* name;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"the other child", [this] { store()["info"]["curBaby"] = "2"; }},
      {"another account", [] { HttpQQ::setSession("tok2", "10077", "1"); }},
  };
  // The second case keeps child "2" from the first and changes just the session, so the account
  // alone has to be enough to start afresh. Cursor "41", brought by the first case, must likewise
  // be gone when the second opens.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    chat().show(top());
    EXPECT_FALSE(sent("ChatReceive")->hasField("last"));
    for (int t = 0; t < LiaoTian::kTabs; ++t) EXPECT_EQ(chat().list(t).rowCount(), 0u);
    EXPECT_TRUE(chat().keptNotices().empty());
    ASSERT_TRUE(http().ok("ChatReceive", batch(Json::array(), Json::array({{{"msg", "新公告"}, {"sid", 0}, {"t", 2}}}), "41")));
    // One row shows that the new notice wasn't added to those kept for the former child or
    // account.
    EXPECT_EQ(chat().list(3).rowCount(), 1u);
    chat().close();
  }
}

TEST_F(ChatTest, APortraitOffersFriendshipWithPlayersOfThisServer) {
  // The session is on server 1. The second sender has sid 2 and so gets no friend button, and the
  // third is the player himself.
  Json world = Json::array({message(20001, "同服", 1), message(30001, "他服", 2, 0, 2), message("10001", "自己", 3)});
  open(batch(world));
  auto head = [this](size_t i) { return static_cast<LT_item2&>(chat().list(0).rowAt(i)).head_mc; };
  ASSERT_TRUE(app.tapObject(head(1)));
  EXPECT_FALSE(shownAt(path("add_friend_bt")));
  ASSERT_TRUE(app.tapObject(head(0)));
  EXPECT_TRUE(shownAt(path("add_friend_bt")));
  EXPECT_EQ(chat().pickedSender(), "20001");
  // The button is placed level with the tapped row. Its x is checked after 400 ms, when it has
  // reached 110.
  EXPECT_DOUBLE_EQ(app.find(path("add_friend_bt"))->y, chat().list(0).rowAt(0).y + GameGlobals::topY);
  run(400);
  EXPECT_DOUBLE_EQ(app.find(path("add_friend_bt"))->x, 110);
  ASSERT_TRUE(tapChat("add_friend_bt"));
  EXPECT_EQ(sent("FriendAdd")->field("fuid"), "20001");
  ASSERT_TRUE(http().ok("FriendAdd", Json::array()));
  EXPECT_EQ(boxText(), "发送好友请求成功");
  tapBox("yes_bt");
  // The same portrait again hides the button.
  ASSERT_TRUE(app.tapObject(head(0)));
  // Sending the request left the button on screen with the same sender picked, so this tap turns
  // it off.
  EXPECT_FALSE(shownAt(path("add_friend_bt")));
  // An own message has no portrait action.
  EXPECT_EQ(chat().list(0).rowAt(2).kind(), 1);
}

TEST_F(ChatTest, ADragPastTwentyDropsThePickedSender) {
  open(batch(messages(20)));
  LiaoTianBox& list = chat().list(0);
  // Twenty rows are taller than the list, which opens at its end, so the last row is the one in
  // view to tap.
  ASSERT_TRUE(app.tapObject(static_cast<LT_item2&>(list.rowAt(19)).head_mc));
  ASSERT_TRUE(shownAt(path("add_friend_bt")));
  int moves = 0;
  list.addEventListener(GameEvent::MOVE_THING, [&moves](rt::Event&) { ++moves; });
  const rt::Point at = list.localToGlobal({200, 300});
  app.drag(at.x, at.y, at.x, at.y + 200, 10);
  // The drag covers 200 pixels in ten steps but reports itself once, not once for each step beyond
  // the limit.
  EXPECT_EQ(moves, 1);
  EXPECT_FALSE(shownAt(path("add_friend_bt")));
  // "0" stands for nobody picked.
  EXPECT_EQ(chat().pickedSender(), "0");
  // A tap that ends a drag picks nobody.
  EXPECT_TRUE(list.isTuo);
  app.drag(at.x, at.y, at.x, at.y + 8, 2);
  // A drag of 8 pixels stays below the limit of twenty and sends no event.
  EXPECT_EQ(moves, 1);
}

TEST_F(ChatTest, GrabsBookTheirCoinAndFetch) {
  struct Case {
    const char* name;
    int type;
    const char* command;
    Json reply;
    std::string text;
    long long coin;
  };
  // What is booked is the reply's "coin", not its "num". A red packet of 2000 raises 5000 to 7000,
  // and one without the field adds 0. The treasure box tells of 300 but has no "coin", so the
  // balance stays; the wealth box also tells of 300 and books 800, giving 5800.
  const Case cases[] = {
      {"red packet", 1, "RedPacketGet", {{"coin", 2000}}, "恭喜，抢到红包，得到\n铜钱:2000", 7000},
      {"red packet without coin", 1, "RedPacketGet", Json::object(), "恭喜，抢到红包，得到\n铜钱:0", 5000},
      {"treasure box", 2, "MapArrestRedGet", {{"award", "coin"}, {"num", 300}}, "恭喜，抢到宝箱，得到\n铜钱300", 5000},
      {"wealth box", 3, "RechargeRedGet", {{"award", "coin"}, {"num", 300}, {"coin", 800}}, "恭喜，抢到财富宝箱，得到\n铜钱300",
       5800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store()["playerInfo"]["coin"] = 5000;
    open(batch(Json::array({message(20001, "key-" + std::to_string(c.type), 1, c.type)})));
    const size_t before = fetches();
    // The rows of earlier cases are kept when the same child reopens the screen, so the card of
    // this case is the last row and not the first.
    LiaoTianBox& list = chat().list(0);
    ASSERT_TRUE(app.tapObject(static_cast<LT_item2&>(list.rowAt(list.rowCount() - 1)).getRed_bt));
    // The key sent with a grab is the text of the message, which the card itself doesn't show.
    EXPECT_EQ(sent(c.command)->field("rckey"), "key-" + std::to_string(c.type));
    ASSERT_TRUE(http().ok(c.command, c.reply));
    EXPECT_EQ(boxText(), c.text);
    EXPECT_EQ(rt::jint(store()["playerInfo"], "coin"), c.coin);
    EXPECT_EQ(fetches(), before + 1);
    ASSERT_TRUE(http().ok("ChatReceive", batch(Json::array())));
    tapBox("yes_bt");
    chat().close();
  }
  // A refused grab books nothing and fetches nothing.
  store()["playerInfo"]["coin"] = 5000;
  open(batch(Json::array({message(20001, "k", 1, 1)})));
  LiaoTianBox& list = chat().list(0);
  ASSERT_TRUE(app.tapObject(static_cast<LT_item2&>(list.rowAt(list.rowCount() - 1)).getRed_bt));
  const size_t before = fetches();
  ASSERT_TRUE(http().refuse("RedPacketGet", 1, "红包已被抢完"));
  EXPECT_EQ(rt::jint(store()["playerInfo"], "coin"), 5000);
  EXPECT_EQ(fetches(), before);
}

TEST_F(ChatTest, RepliesOfTheWrongShapeChangeNothingAndNeverCrash) {
  open(batch(messages(3), Json::array(), "3"));
  struct Case {
    const char* name;
    Json data;
    size_t worldRows;
  };
  // Data that is missing or isn't an array adds no rows. Inside a proper array each element makes
  // a row even if it is no message: the number, the string, the empty array and the null raise 3
  // rows to 7.
  const Case cases[] = {
      {"no info", Json::object(), 3},
      {"info without arrays", {{"info", {{"last", "4"}}}}, 3},
      {"arrays of the wrong kind", {{"info", {{"world", "x"}, {"notice", 5}, {"last", "5"}}}}, 3},
      {"messages of the wrong shape", {{"info", {{"world", Json::array({1, "a", Json::array(), nullptr})}, {"last", "6"}}}}, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app.advance(LiaoTian::kPollMs);
    ASSERT_TRUE(http().ok("ChatReceive", c.data));
    EXPECT_EQ(chat().list(0).rowCount(), c.worldRows);
  }
  // The cursor is taken even from a reply whose messages were malformed, so the same batch isn't
  // asked for again.
  EXPECT_EQ(chat().cursor(), "6");
}

}  // namespace
