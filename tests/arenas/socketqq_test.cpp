// The camp-war socket client on the scripted socket and the manual clock: frames split
// and merged, texts joined across frames, the heartbeat and its miss count, closes by
// either side, the caps on hostile lengths and the rows it cannot connect to.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "arenas/SocketQQ.h"
#include "core/HttpQQ.h"
#include "gevent/GameEvent.h"
#include "support/Frames.h"
#include "support/Harness.h"
#include "utils/GameGlobals.h"

namespace {

using rt::Json;
using testing_support::ScriptedSockets;

std::string lengthOf(std::uint32_t n) { return testing_support::frameLength(n); }
// One frame as it goes over the wire: a four-byte length, counted in bytes, and then the text.
std::string frame(const std::string& text) { return testing_support::socketFrame(text); }
// The command is pasted in unescaped, so it must not hold quotes or backslashes.
std::string msg(const std::string& cmd) { return frame(R"({"cmd":")" + cmd + R"("})"); }

// Each test gets a client, a listener that records its events, and a scripted peer. Nothing
// arrives or passes by itself: the test accepts, sends, drops and advances the clock.
class SocketQQTest : public ::testing::Test {
 protected:
  SocketQQTest() {
    HttpQQ::setSession("tok", "10001", "1");
    // The client takes the row at sid - 1, so session sid 1 means this first row.
    GameGlobals::serverList = Json::parse(R"([{"id": 1, "socket_url": "127.0.0.1:9100"}])");
    make();
  }
  // A fresh client also has a miss count of 0, which a mere reconnect would not give. Cases in a
  // loop call this to stay independent of each other.
  void make() {
    sock = SocketQQ::create();
    heard.clear();
    for (const char* type : {GameEvent::SOCKETCONNECT, GameEvent::SOCKETDATA, GameEvent::SOCKETCLOSE,
                             GameEvent::SOCKETERROR})
      sock->on<GameEvent>(type, [this](GameEvent& e) {
        // Messages are noted by their cmd and the other events by their type, all in one list, so
        // a test can compare the order across both kinds.
        heard.push_back(e.type == GameEvent::SOCKETDATA ? rt::jstr(e.data, "cmd") : e.type);
        if (e.type == GameEvent::SOCKETDATA) data.push_back(e.data);
      });
  }
  // Starts and accepts a connection; what the connect sent is taken.
  ScriptedSockets::Conn& connect() {
    sock->start();
    ScriptedSockets::Conn* c = app.sockets().last();
    c->accept();
    joined = c->takeSent();
    heard.clear();
    return *c;
  }
  // Heartbeats written so far on any connection (a closed one is gone with what it held).
  int beatsSent() {
    // A loose connection is used as a parser: it is given all bytes ever written, and takeSent()
    // cuts them into messages. The count therefore spans reconnects within a test.
    ScriptedSockets::Conn all;
    all.written = app.sockets().everWritten;
    int n = 0;
    for (const Json& m : all.takeSent()) n += rt::jstr(m, "cmd") == "BeatHeat";
    return n;
  }

  testing_support::TestApp app;
  std::shared_ptr<SocketQQ> sock;
  std::vector<std::string> heard;
  std::vector<Json> data, joined;
};

// The order is fixed: nothing is sent or beaten until the peer accepts, then the connect is
// reported, the join goes out with the session's token, and the beat runs.
TEST_F(SocketQQTest, ConnectReportsThenJoinsThenBeats) {
  sock->start();
  ASSERT_NE(app.sockets().last(), nullptr);
  EXPECT_EQ(app.sockets().last()->host, "127.0.0.1");
  EXPECT_EQ(app.sockets().last()->port, 9100);
  EXPECT_EQ(GameGlobals::_socketHost, "127.0.0.1");
  EXPECT_EQ(GameGlobals::_socketPort, 9100);
  EXPECT_FALSE(sock->beating());
  app.sockets().last()->accept();
  EXPECT_EQ(heard, std::vector<std::string>{GameEvent::SOCKETCONNECT});
  auto sent = app.sockets().last()->takeSent();
  ASSERT_EQ(sent.size(), 1u);
  // The inner data value is joinValue()'s default of 1.
  EXPECT_EQ(sent[0], Json::parse(R"({"cmd":"CampJoin","token":"tok","data":{"data":1}})"));
  EXPECT_TRUE(sock->beating());
}

// One arrival after another; what is dispatched after each, and whether the last one
// (which follows a beat that found nothing) resets the miss count.
struct ArrivalCase {
  const char* name;
  std::vector<std::string> arrivals;
  std::vector<std::vector<std::string>> heardAfter;
  bool resets;
};

TEST_F(SocketQQTest, ArrivalsSplitAndMergedAsTheFramesSay) {
  const std::string a = msg("A"), b = msg("B");
  // The miss count is cleared when an arrival ends on a complete message. It stays at 1 if half a
  // frame or a dropped text comes last, even though a good message was delivered before it.
  // Cutting at 2 splits the length itself, at 7 the text after three bytes, and at 5 leaves one
  // byte of text behind the length.
  const ArrivalCase cases[] = {
      {"a length split over two arrivals", {a.substr(0, 2), a.substr(2)}, {{}, {"A"}}, true},
      {"a frame split over two arrivals", {a.substr(0, 7), a.substr(7)}, {{}, {"A"}}, true},
      {"two frames in one arrival", {a + b}, {{"A", "B"}}, true},
      {"one text in two frames", {frame(R"({"cmd":"A",)"), frame(R"("n":1})")}, {{}, {"A"}}, true},
      {"a heartbeat answer", {msg("BeatHeat")}, {{}}, true},
      {"a heartbeat answer between two", {a + msg("BeatHeat") + b}, {{"A", "B"}}, true},
      {"half a frame behind a whole one", {a + b.substr(0, 5)}, {{"A"}}, false},
      {"the rest of it next time", {a + b.substr(0, 5), b.substr(5)}, {{"A"}, {"A", "B"}}, true},
      {"a text that can be no message, then a good one", {frame("{{"), a}, {{}, {"A"}}, true},
      {"a good message behind one that can be none", {frame("{{") + a}, {{"A"}}, true},
      {"a text that can be no message ends the arrival", {a + frame("{{")}, {{"A"}}, false},
      {"whole frames behind a text still joining", {frame(R"({"cmd":"A",)") + frame(R"("n":1})") + b}, {{"A", "B"}}, true},
      {"a joined text the next frame cannot go on: that frame alone", {frame(R"({"cmd":"A",)"), b}, {{}, {"B"}}, true},
      {"a non-ASCII message", {frame(R"({"cmd":"阵营"})")}, {{"阵营"}}, true},
      {"an empty frame waits for more text", {frame(""), a}, {{}, {"A"}}, true},
  };
  for (const ArrivalCase& c : cases) {
    SCOPED_TRACE(c.name);
    make();
    ScriptedSockets::Conn& conn = connect();
    // One unanswered beat raises the count to 1; from 0 a reset could not be told from no reset.
    app.advance(SocketQQ::_delay);
    ASSERT_EQ(sock->missCount(), 1);
    for (size_t i = 0; i < c.arrivals.size(); ++i) {
      conn.send(c.arrivals[i]);
      // heardAfter holds everything heard up to that point, not just what the last arrival added.
      EXPECT_EQ(heard, c.heardAfter[i]) << "after arrival " << i + 1;
    }
    EXPECT_EQ(sock->missCount(), c.resets ? 0 : 1);
    sock->close();
  }
}

// The cut falls between a key and its value, so neither half can be parsed alone. The listener
// must get one object, with nothing left in the carry-over.
TEST_F(SocketQQTest, TextsJoinedAcrossFramesGiveOneObject) {
  ScriptedSockets::Conn& conn = connect();
  conn.send(frame(R"({"cmd":"CampMap_uInfo","data":{"room":)"));
  conn.send(frame(R"("8_8","life":3}})"));
  ASSERT_EQ(data.size(), 1u);
  EXPECT_EQ(data[0], Json::parse(R"({"cmd":"CampMap_uInfo","data":{"room":"8_8","life":3}})"));
  EXPECT_EQ(sock->carryOver(), "");
}

// The beat is written before the misses are judged, so the fifth heartbeat still goes out and the
// close follows in the same tick, at 300 s.
TEST_F(SocketQQTest, ASilentServerIsClosedRightAfterTheFifthBeat) {
  connect();
  for (int beat = 1; beat <= 5; ++beat) {
    // Stopping 1 ms short and then stepping 1 ms pins each beat to its exact time.
    app.advance(SocketQQ::_delay - 1);
    EXPECT_EQ(beatsSent(), beat - 1) << "before beat " << beat;
    EXPECT_TRUE(heard.empty());
    app.advance(1);
    EXPECT_EQ(beatsSent(), beat) << "beat " << beat << " at " << beat * 60 << " s";
  }
  EXPECT_EQ(heard, std::vector<std::string>{GameEvent::SOCKETCLOSE});
  EXPECT_FALSE(sock->connected());
  EXPECT_TRUE(app.sockets().conns.empty()) << "closed";
  app.advance(SocketQQ::_delay * 3);
  EXPECT_EQ(heard.size(), 1u) << "a closed connection beats no more";
}

// A text that can be no message, nor the start of one, is dropped with one line in the
// log, and the next frame is read on its own: the messages after it arrive.
TEST_F(SocketQQTest, ATextThatCanBeNoMessageIsDroppedAndTheNextOneArrives) {
  // The brackets are never closed, so by syntax alone this could still be the start of a message.
  // Only the depth limit makes it hopeless; otherwise it would be held and swallow the frames
  // after it.
  const std::string deep = R"({"a":)" + std::string(300, '[');
  const struct {
    const char* name;
    std::vector<std::string> texts;  // the bad text, as the frames it came in
  } cases[] = {
      {"garbage", {"not json"}},
      {"a stray bracket", {"}"}},
      {"a closed object with more behind it", {R"({"cmd":"A"} x)"}},
      {"a broken object", {R"({"cmd":"A",})"}},
      {"invalid UTF-8", {"{\"cmd\":\"\xff\"}"}},
      {"invalid UTF-8 in a text still open", {"{\"cmd\":\"\xC0\xAF"}},
      {"a lone surrogate", {R"({"cmd":"\udc00"})"}},
      {"a high surrogate without its pair", {R"({"cmd":"\ud800x"})"}},
      {"a control character in a text", {"{\"cmd\":\"a\tb\"}"}},
      {"a number too large for a double", {R"({"cmd":"A","n":1e400})"}},
      {"nesting past the reader's limit", {deep}},
      {"nesting past the limit over two frames", {deep.substr(0, 150), deep.substr(150)}},
      {"a list, not an object", {R"(["cmd","A"])"}},
      {"a joined text gone wrong in its second frame", {R"({"cmd":)", "]"}},
  };
  for (const auto& c : cases) {
    // The good message comes once in an arrival of its own and once right behind the bad text,
    // because leftover bytes in the same buffer take a different path from a new arrival.
    for (bool sameArrival : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (sameArrival ? ", the good one in the same arrival" : ""));
      make();
      ScriptedSockets::Conn& conn = connect();
      app.advance(SocketQQ::_delay);
      std::string bad;
      // Every text gets its own length, so the frame borders stay intact whatever the text holds;
      // that is what lets the reader find the next message.
      for (const std::string& t : c.texts) bad += frame(t);
      ::testing::internal::CaptureStderr();
      if (sameArrival) {
        conn.send(bad + msg("A"));
      } else {
        conn.send(bad);
        EXPECT_TRUE(heard.empty());
        conn.send(msg("A"));
      }
      const std::string log = ::testing::internal::GetCapturedStderr();
      EXPECT_EQ(heard, std::vector<std::string>{"A"}) << "the next message arrives";
      EXPECT_EQ(sock->carryOver(), "");
      // The beat before had raised the count to 1; the good message at the end brings it back to
      // 0.
      EXPECT_EQ(sock->missCount(), 0);
      // Counts occurrences in the captured log. A bad text spread over two frames is still one
      // dropped text and must give one line.
      size_t lines = 0;
      for (size_t at = log.find("SocketQQ: dropped"); at != std::string::npos; at = log.find("SocketQQ: dropped", at + 1))
        ++lines;
      EXPECT_EQ(lines, 1u) << "reported once: " << log;
      // A second message shows that the reader is back to normal and did not just recover once.
      conn.send(msg("B"));
      EXPECT_EQ(heard, (std::vector<std::string>{"A", "B"}));
      sock->close();
    }
  }
}

// close() may leave the joined text in place; it is start() that has to empty it.
TEST_F(SocketQQTest, StartClearsATextStillJoining) {
  ScriptedSockets::Conn& conn = connect();
  conn.send(frame(R"({"cmd":"A",)"));
  EXPECT_NE(sock->carryOver(), "");
  sock->close();
  ScriptedSockets::Conn& again = connect();
  EXPECT_EQ(sock->carryOver(), "");
  // This is the tail that would have completed the old text to a valid A. On its own it can be no
  // message, so it is dropped and only B is heard.
  again.send(frame(R"("n":1})"));
  again.send(msg("B"));
  EXPECT_EQ(heard, std::vector<std::string>{"B"}) << "the old beginning is not joined to the new connection";
  (void)conn;
}

// A reconnect does not count as hearing from the server. A peer that accepts but stays silent is
// thus closed at the first beat, instead of getting another five minutes.
TEST_F(SocketQQTest, TheMissCountIsKeptOverAConnect) {
  connect();
  app.advance(SocketQQ::_delay * 5);
  ASSERT_EQ(sock->missCount(), 5);
  heard.clear();
  // The beat timer kept its phase: the next beat is 60 s after the fifth.
  app.advance(SocketQQ::_delay / 2);
  connect();
  EXPECT_EQ(sock->missCount(), 5);
  app.advance(SocketQQ::_delay / 2 - 1);
  EXPECT_TRUE(heard.empty());
  app.advance(1);
  // Five beats on the first connection and one on the second, sent just before its close.
  EXPECT_EQ(beatsSent(), 6);
  EXPECT_EQ(heard, std::vector<std::string>{GameEvent::SOCKETCLOSE}) << "closed at its first beat";
  // One that hears from the server before its beat goes on.
  ScriptedSockets::Conn& third = connect();
  // An arriving message takes the count from 5 to 0, so the next beat only raises it to 1 and the
  // connection lives.
  third.send(msg("A"));
  EXPECT_EQ(sock->missCount(), 0);
  app.advance(SocketQQ::_delay);
  EXPECT_TRUE(sock->connected());
}

// A send without an accepted connection is dropped: it is neither queued for later nor reported as
// an error. This holds before start() as well as between start() and the accept.
TEST_F(SocketQQTest, SendingNeedsAConnectionAndCountsBytes) {
  sock->send("CampMove", {{"t", 1}});
  sock->start();
  ScriptedSockets::Conn& conn = *app.sockets().last();
  sock->send("CampMove", {{"t", 1}});
  EXPECT_EQ(conn.written, "") << "nothing is written before the connect";
  EXPECT_TRUE(heard.empty());
  conn.accept();
  conn.takeSent();
  // takeSent() remembers in taken how far it has read, so the buffer and that position have to be
  // reset together.
  conn.written.clear();
  conn.taken = 0;
  sock->send("CampLookRoom", {{"room", "据点"}});
  const std::string text = R"({"cmd":"CampLookRoom","token":"tok","data":{"room":"据点"}})";
  EXPECT_EQ(conn.written, frame(text));
  size_t chars = 0;
  // Counts the bytes that begin a character by skipping UTF-8 continuation bytes. The two Chinese
  // characters take three bytes each, 6 instead of 2, hence the difference of 4.
  for (unsigned char b : text) chars += (b & 0xC0) != 0x80;
  EXPECT_EQ(text.size(), chars + 4) << "the prefix counts the bytes of the two characters";
  conn.written.clear();
  conn.taken = 0;
  sock->send("CampHang");
  EXPECT_EQ(conn.takeSent(), std::vector<Json>{Json::parse(R"({"cmd":"CampHang","token":"tok"})")})
      << "no data member without data";
}

// After close() by the owner the timer runs on but finds no connection. Six intervals pass, more
// than the five misses that end a live connection, and still no close is reported.
TEST_F(SocketQQTest, TheOwnersCloseReportsNothingAndKeepsTheBeat) {
  connect();
  sock->close();
  EXPECT_TRUE(app.sockets().conns.empty()) << "closed";
  EXPECT_FALSE(sock->connected());
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(sock->beating());
  app.advance(SocketQQ::_delay * 6);
  EXPECT_TRUE(heard.empty()) << "an idle beat does nothing";
}

TEST_F(SocketQQTest, AServerCloseMidFrameLeavesTheNextConnectionClean) {
  ScriptedSockets::Conn& conn = connect();
  // Six bytes are the length and the first two of the 11 bytes of text it announces.
  conn.send(msg("A").substr(0, 6));
  // These two bytes begin another frame's length, but the first frame is still short, so they are
  // taken as more of its text. What matters is that a partial frame is pending when the server
  // closes.
  conn.send(frame(R"({"cmd":)").substr(0, 2));
  EXPECT_NE(sock->pendingLength(), 0u);
  conn.drop();
  EXPECT_EQ(heard, std::vector<std::string>{GameEvent::SOCKETCLOSE});
  EXPECT_FALSE(sock->beating()) << "a server close stops the beat";
  heard.clear();
  ScriptedSockets::Conn& again = connect();
  EXPECT_EQ(sock->pendingLength(), 0u);
  EXPECT_EQ(sock->carryOver(), "");
  again.send(msg("B"));
  EXPECT_EQ(heard, std::vector<std::string>{"B"});
  again.drop();
  // A second drop on the same connection must not produce a second notice.
  again.drop();
  EXPECT_EQ(heard, (std::vector<std::string>{"B", GameEvent::SOCKETCLOSE})) << "one close notice per start";
}

// A failure before the accept and one on a live connection look the same to the listener: one
// error event and no close event beside it.
TEST_F(SocketQQTest, SocketFailuresAreReportedAsErrors) {
  sock->start();
  app.sockets().last()->error("refused");
  EXPECT_EQ(heard, std::vector<std::string>{GameEvent::SOCKETERROR});
  heard.clear();
  ScriptedSockets::Conn& conn = connect();
  conn.error("reset");
  EXPECT_EQ(heard, std::vector<std::string>{GameEvent::SOCKETERROR});
}

// A length beyond the cap, or joined text beyond its cap, is a broken peer.
TEST_F(SocketQQTest, HostileLengthsEndTheConnection) {
  struct Case {
    const char* name;
    std::vector<std::string> arrivals;
    bool error;
  };
  // Spaces keep the text a possible start of an object, so it is held and not dropped. A brace and
  // two of these blocks make 1 MiB + 1 byte, one past the cap; taking one space off the second
  // block lands exactly on it.
  const std::string halfMiB(512 * 1024, ' ');
  const Case cases[] = {
      {"a length of 2^32 - 1 (negative when read signed)", {lengthOf(0xFFFFFFFFu)}, true},
      {"one byte past the frame cap", {lengthOf(SocketQQ::kMaxFrame + 1)}, true},
      {"the frame cap itself waits for its bytes", {lengthOf(SocketQQ::kMaxFrame)}, false},
      {"joined text past its cap", {frame("{" + halfMiB), frame(halfMiB)}, true},
      {"joined text up to its cap", {frame("{" + halfMiB), frame(halfMiB.substr(1))}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedSockets::Conn& conn = connect();
    for (const std::string& bytes : c.arrivals) conn.send(bytes);
    EXPECT_EQ(heard, c.error ? std::vector<std::string>{GameEvent::SOCKETERROR} : std::vector<std::string>{});
    EXPECT_EQ(app.sockets().conns.empty(), c.error) << "a broken peer's connection is closed";
    if (c.error) {
      EXPECT_EQ(sock->pendingLength(), 0u);
      EXPECT_EQ(sock->carryOver(), "");
    }
    // The cases within the caps leave a live connection with half-read data, which has to be
    // closed before the next one starts.
    sock->close();
  }
}

// start() gives no result and raises nothing before it returns; a bad row is reported as an error
// event one frame later. That way the caller gets the same kind of event as for a failed
// connection.
TEST_F(SocketQQTest, RowsThatCannotBeReachedFailOnTheNextFrame) {
  struct Case {
    const char* name;
    std::string sid;
    std::string url;
    bool connects;
  };
  // Ports run from 1 to 65535 and must be digits throughout; both ends of the range are tried
  // along with the values just outside. A sid of 0 would point at row -1 and 2 at a row that does
  // not exist.
  const Case cases[] = {
      {"no row at sid - 1", "2", "127.0.0.1:9100", false},
      {"sid 0", "0", "127.0.0.1:9100", false},
      {"no port", "1", "127.0.0.1", false},
      {"no host", "1", ":9100", false},
      {"an empty port", "1", "127.0.0.1:", false},
      {"port 0", "1", "127.0.0.1:0", false},
      {"port 65536", "1", "127.0.0.1:65536", false},
      {"a port that is no number", "1", "127.0.0.1:91a0", false},
      {"a port with a sign", "1", "127.0.0.1:-1", false},
      {"port 65535", "1", "127.0.0.1:65535", true},
      {"port 1", "1", "localhost:1", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HttpQQ::setSession("tok", "10001", c.sid);
    GameGlobals::serverList = Json::array({{{"id", 1}, {"socket_url", c.url}}});
    // The number of sockets opened runs on over the cases, so the difference shows whether this
    // one opened any.
    const int made = app.sockets().made;
    heard.clear();
    sock->start();
    EXPECT_TRUE(heard.empty()) << "nothing is reported inside start";
    app.frame();
    EXPECT_EQ(app.sockets().made - made, c.connects ? 1 : 0);
    // A reachable row is not accepted by the peer here, so it reports neither a connect nor an
    // error yet.
    EXPECT_EQ(heard, c.connects ? std::vector<std::string>{} : std::vector<std::string>{GameEvent::SOCKETERROR});
    sock->close();
  }
  // A close before that frame takes the report with it.
  GameGlobals::serverList = Json::array();
  heard.clear();
  sock->start();
  // The pending report belongs to the attempt, and closing gives the attempt up; the frame after
  // it must stay silent.
  sock->close();
  app.frame();
  EXPECT_TRUE(heard.empty());
}

TEST_F(SocketQQTest, AHandlerMayCloseOrDropTheSocketMidArrival) {
  ScriptedSockets::Conn& conn = connect();
  // Runs after the fixture's own listener, so A is recorded first. Giving up the last outside
  // pointer here, in the middle of the client's own dispatch, means the client has to stay alive
  // until the arrival has been dealt with, and has to check after each event whether it was
  // closed.
  sock->on<GameEvent>(GameEvent::SOCKETDATA, [this](GameEvent&) {
    sock->close();
    sock.reset();
  });
  conn.send(msg("A") + msg("B"));
  EXPECT_EQ(heard, std::vector<std::string>{"A"}) << "nothing is read after the close";
  EXPECT_EQ(sock, nullptr);
  app.advance(SocketQQ::_delay * 2);
  EXPECT_EQ(heard.size(), 1u) << "a dropped client takes its beat with it";
}

// The setting is read from the environment at each call, so a change takes effect without a
// restart. The whole value must be a number: 7x falls back to 1 and is not cut to 7.
TEST_F(SocketQQTest, TheJoinValueIsASetting) {
  EXPECT_EQ(SocketQQ::joinValue(), 1);
  setenv("QL_CAMP_JOIN", "7", 1);
  EXPECT_EQ(SocketQQ::joinValue(), 7);
  setenv("QL_CAMP_JOIN", "7x", 1);
  EXPECT_EQ(SocketQQ::joinValue(), 1) << "a value that is no number is not sent";
  // The environment is shared by the whole process, and the connect test expects the default of 1
  // in its join message.
  unsetenv("QL_CAMP_JOIN");
}

}  // namespace
