// The stand-in's camp-war listener over real loopback: the client's socket joins it and
// hears its answers and pushes; the stream it sends, recorded, is then cut at every byte
// offset into two arrivals and must give the same messages every time.
#include "devserver/CampServer.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "arenas/SocketQQ.h"
#include "core/HttpQQ.h"
#include "gevent/GameEvent.h"
#include "platform/Backends.h"
#include "support/Frames.h"
#include "support/Harness.h"
#include "support/RealTime.h"
#include "utils/GameGlobals.h"

namespace {

namespace fs = std::filesystem;
using rt::Json;
using ql::devserver::CampServer;

using testing_support::socketFrame;
std::string frame(const std::string& text) { return socketFrame(text); }

// Each test gets its own directory of camp samples. SetUp() only writes them; the listener exists
// once a test calls start().
class CampServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp fills in the XXXXXX in place, so the pattern has to be a writable string, and root_
    // is taken from it only after the call.
    std::string pattern = (fs::temp_directory_path() / "ql-camp-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    fs::create_directories(root_ / "camp");
    // The join sample is an array, so one CampJoin is answered by both messages, in this order.
    // With the entry in _pushes.json a joined client hears three.
    write("camp/CampJoin.json", R"([{"cmd":"CampMap_initInfo","data":{"s_time":100,"roomInfo":{"room":{"8_8":{"camp":1,"time":0}}}}},
                                    {"cmd":"CampMap_uInfo","data":{"room":"8_8","camp":2,"life":9}}])");
    // Successive moves take successive entries: the first gets the Err, the second the
    // CampMap_uInfo, and later ones that last entry again.
    write("camp/CampMove.json", R"({"sequence":[{"cmd":"Err","msg":"移动冷却中#2"},{"cmd":"CampMap_uInfo","data":{"room":"7_8"}}]})");
    write("camp/_pushes.json", R"([{"after":50,"message":{"cmd":"CampMap_queue_world","data":[{"type":"msg"}]}}])");
  }
  void TearDown() override {
    // The log callback uses logMutex_ and log_, which are declared after server_ and so would be
    // destroyed before it. Resetting here ends the server while both still exist and before its
    // directory goes.
    server_.reset();
    fs::remove_all(root_);
  }
  void write(const std::string& rel, const std::string& text) { std::ofstream(root_ / rel, std::ios::binary) << text; }
  int start() {
    server_ = std::make_unique<CampServer>(root_, [this](const std::string& line) {
      std::lock_guard lock(logMutex_);
      log_.push_back(line);
    });
    // Port 0 asks the system for a free port; the returned number is the one to connect to.
    return server_->start(0);
  }
  std::vector<std::string> log() {
    std::lock_guard lock(logMutex_);
    return log_;
  }

  fs::path root_;
  std::unique_ptr<CampServer> server_;
  std::mutex logMutex_;
  std::vector<std::string> log_;
};

// A plain client: connects, sends frames, reads what comes back until `bytes` have come.
struct RawClient {
  explicit RawClient(int port) {
    fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    ok = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    // After five seconds without data recv() fails, so frames() returns a short list where it
    // would otherwise hang the test.
    timeval tv{5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  }
  ~RawClient() { ::close(fd); }
  // MSG_NOSIGNAL turns a write to a connection the server has closed into an error return; a
  // SIGPIPE would end the whole test process.
  void send(const std::string& bytes) { ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
  // Reads whole frames until `count` have come (or the peer stops).
  std::vector<std::string> frames(size_t count) {
    std::vector<std::string> out;
    while (out.size() < count) {
      while (got.size() >= 4) {
        std::uint32_t n = 0;
        // The length is big-endian and leaves out its own four bytes: 00 00 01 02 gives 258, so
        // the frame takes 262. The cast to unsigned char keeps bytes above 0x7f from being
        // sign-extended.
        for (int i = 0; i < 4; ++i) n = (n << 8) | static_cast<unsigned char>(got[i]);
        // An unfinished frame stays in got until a later recv() completes it.
        if (got.size() < 4 + n) break;
        out.push_back(got.substr(4, n));
        raw += got.substr(0, 4 + n);
        got.erase(0, 4 + n);
        // Frames beyond count stay in got for the next call and are not yet part of raw.
        if (out.size() == count) return out;
      }
      char buf[4096];
      const ssize_t r = ::recv(fd, buf, sizeof buf, 0);
      if (r <= 0) break;
      got.append(buf, static_cast<size_t>(r));
    }
    return out;
  }
  int fd = -1;
  bool ok = false;
  std::string got, raw;  // raw: the whole frames read so far, as sent
};

TEST_F(CampServerTest, AnswersJoinsMovesAndBeatsAndMasksTheToken) {
  const int port = start();
  RawClient c(port);
  ASSERT_TRUE(c.ok);
  c.send(frame(R"({"cmd":"CampJoin","token":"secret-tok","data":{"data":2}})"));
  auto refused = c.frames(1);
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(rt::jstr(Json::parse(refused[0]), "cmd"), "Err") << "a join value other than the agreed one";
  // Sent over the same connection, so this also shows that a refused join leaves it open.
  c.send(frame(R"({"cmd":"CampJoin","token":"secret-tok","data":{"data":1}})"));
  auto joined = c.frames(3);
  ASSERT_EQ(joined.size(), 3u);
  EXPECT_EQ(rt::jstr(Json::parse(joined[0]), "cmd"), "CampMap_initInfo");
  EXPECT_EQ(rt::jstr(Json::parse(joined[1]), "cmd"), "CampMap_uInfo");
  EXPECT_EQ(rt::jstr(Json::parse(joined[2]), "cmd"), "CampMap_queue_world") << "the push after 50 ms";
  // Five frames go out in one write, so the server has to split them itself. Only four answers are
  // awaited, because NoSuch gets none; the fourth is therefore the third move's.
  c.send(frame(R"({"cmd":"CampMove","token":"secret-tok","data":{"t":1}})") +
         frame(R"({"cmd":"CampMove","token":"secret-tok","data":{"t":2}})") + frame(R"({"cmd":"BeatHeat","token":"secret-tok","data":{}})") +
         frame(R"({"cmd":"NoSuch","token":"secret-tok"})") + frame(R"({"cmd":"CampMove","token":"secret-tok"})"));
  auto more = c.frames(4);
  ASSERT_EQ(more.size(), 4u);
  EXPECT_EQ(more[0], R"({"cmd":"Err","msg":"移动冷却中#2"})");
  EXPECT_EQ(rt::jstr(Json::parse(more[1]), "cmd"), "CampMap_uInfo");
  EXPECT_EQ(more[2], R"({"cmd":"BeatHeat"})");
  EXPECT_EQ(rt::jstr(Json::parse(more[3]), "cmd"), "CampMap_uInfo") << "the sequence's last repeats; no answer to NoSuch";
  bool sawIn = false;
  for (const std::string& line : log()) {
    EXPECT_EQ(line.find("secret-tok"), std::string::npos) << line;
    // Without this flag an empty log would pass the token check above; at least one logged line
    // must carry the masked token.
    sawIn = sawIn || line.find(R"("token":"<token>")") != std::string::npos;
  }
  EXPECT_TRUE(sawIn);
}

TEST_F(CampServerTest, AFrameBeyondTheCapClosesTheConnection) {
  RawClient c(start());
  ASSERT_TRUE(c.ok);
  // These four bytes announce a body of 2147483647 bytes and no body follows, so the server has to
  // decide on the header alone.
  c.send(std::string("\x7f\xff\xff\xff", 4));
  EXPECT_TRUE(c.frames(1).empty()) << "closed without an answer";
}

TEST_F(CampServerTest, TheClientJoinsOverLoopbackAndAnyCutOfTheStreamReadsTheSame) {
  const int port = start();
  // Filled by the live connection and kept outside its block, because the replay below compares
  // every cut with it.
  std::vector<Json> heard;
  {
    rt::Runtime::reset();
    rt::Runtime::get().sockets = rt::makeAsioSockets();
    HttpQQ::setSession("tok", "10001", "1");
    GameGlobals::serverList = Json::array({{{"socket_url", "127.0.0.1:" + std::to_string(port)}}});
    auto sock = SocketQQ::create();
    sock->on<GameEvent>(GameEvent::SOCKETDATA, [&heard](GameEvent& e) { heard.push_back(e.data); });
    sock->start();
    ASSERT_TRUE(testing_support::pumpUntil([&] { return heard.size() >= 3; }));
    EXPECT_EQ(rt::jstr(heard[0], "cmd"), "CampMap_initInfo");
    EXPECT_EQ(rt::jstr(heard[1], "cmd"), "CampMap_uInfo");
    EXPECT_EQ(rt::jstr(heard[2], "cmd"), "CampMap_queue_world");
    sock->close();
    rt::Runtime::reset();
  }

  // The same stream recorded by a plain client, then cut in two at every offset.
  RawClient c(port);
  // The same samples answer this join, so c.raw ends up holding the bytes of the same three
  // messages, headers included.
  c.send(frame(R"({"cmd":"CampJoin","token":"tok","data":{"data":1}})"));
  ASSERT_EQ(c.frames(3).size(), 3u);
  const std::string stream = c.raw;
  testing_support::TestApp app;
  HttpQQ::setSession("tok", "10001", "1");
  GameGlobals::serverList = Json::array({{{"socket_url", "127.0.0.1:9100"}}});
  // Both ends are included: cuts at 0 and at the full size deliver everything in one arrival,
  // while cuts 1 to 3 fall inside the first frame's length.
  for (size_t cut = 0; cut <= stream.size(); ++cut) {
    // A new socket for each cut starts with no bytes left from the previous one.
    auto sock = SocketQQ::create();
    std::vector<Json> got;
    sock->on<GameEvent>(GameEvent::SOCKETDATA, [&got](GameEvent& e) { got.push_back(e.data); });
    sock->start();
    // Here the test plays the server: it accepts the connection and hands over the bytes itself,
    // which fixes exactly where one arrival ends and the next begins.
    app.sockets().last()->accept();
    if (cut > 0) app.sockets().last()->send(stream.substr(0, cut));
    if (cut < stream.size()) app.sockets().last()->send(stream.substr(cut));
    ASSERT_EQ(got, heard) << "cut at byte " << cut;
    EXPECT_EQ(sock->missCount(), 0);
  }
}

}  // namespace
