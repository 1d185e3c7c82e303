// The asio sockets under rt::Socket, against a small peer on loopback: notices arrive
// only on the frame loop, frames split or cut short by the peer are reported, not fatal.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "platform/Backends.h"
#include "platform/Platform.h"
#include "platform/Runtime.h"
#include "support/Files.h"
#include "support/RealTime.h"

using namespace std::chrono_literals;
using rt::Event;

namespace {

using testing_support::pumpUntil;

// Most significant byte first, zero bytes included: 100 gives 00 00 00 64. The braces build the
// string from a list of characters, so the result is four bytes long whatever the value.
std::string bigEndian(std::uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

// Accepts one connection on 127.0.0.1 and runs `script` on it in a thread of its own.
class LoopbackPeer {
 public:
  using Script = std::function<void(LoopbackPeer&)>;
  // Binding and listening happen before the constructor returns, so port() is valid at once and a
  // client may connect before the thread reaches accept: the backlog holds the connection.
  explicit LoopbackPeer(Script script) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address leaves the port at 0, which asks the kernel for a free one; getsockname
    // then tells which it chose.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(listener_, 1);
    socklen_t len = sizeof a;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this, script = std::move(script)] {
      fd_ = ::accept(listener_, nullptr, nullptr);
      if (fd_ >= 0) {
        // Without this, Nagle's algorithm could hold back a small send until the one before it is
        // acknowledged.
        int one = 1;
        ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        script(*this);
      }
      // Set even when accept failed and no script ran, so a test waiting on it is not left
      // hanging.
      finished = true;
    });
  }
  ~LoopbackPeer() {
    ::shutdown(listener_, SHUT_RDWR);  // unblocks an accept that never came
    // The join comes before both closes, because the thread uses fd_ and listener_ until it ends.
    // It also means that whatever a script captures by reference must be declared before the peer,
    // so that it outlives the thread.
    if (thread_.joinable()) thread_.join();
    closeNow();
    ::close(listener_);
  }
  int port() const { return port_; }

  // Script side.
  void send(const std::string& bytes) { ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
  // Reads exactly n bytes, or what came before the client closed.
  std::string receive(size_t n) {
    std::string out;
    char buf[4096];
    while (out.size() < n) {
      // Asks for no more than is still missing, so bytes past n stay in the kernel for the next
      // read.
      ssize_t got = ::recv(fd_, buf, std::min(sizeof buf, n - out.size()), 0);
      if (got <= 0) break;
      out.append(buf, static_cast<size_t>(got));
    }
    return out;
  }
  bool seesEndOfStream() {
    char c;
    // recv gives 0 only for an orderly end of stream. A reset gives -1 and a byte that still
    // arrives gives 1, and both count as false.
    return ::recv(fd_, &c, 1, 0) == 0;
  }
  // May be called repeatedly: the destructor calls it again after a script has already closed the
  // connection.
  void closeNow() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  void reset() {  // closes with an RST instead of a FIN
    // Linger switched on with a time of zero makes close() drop unsent data and send the RST.
    linger l{1, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_LINGER, &l, sizeof l);
    closeNow();
  }
  // Lets the test hold the script until it has looked at the client.
  void waitFor(const std::atomic<bool>& flag) {
    while (!flag) std::this_thread::sleep_for(1ms);
  }

  // Atomic because the peer's thread sets it while the test's thread polls it. Results a script
  // writes before returning can be read once this is true.
  std::atomic<bool> finished{false};

 private:
  int listener_ = -1, fd_ = -1, port_ = 0;
  std::thread thread_;
};

using testing_support::closedPort;

// What the client above rt::Socket does: 4-byte big-endian length, then that many bytes.
struct FrameReader {
  std::shared_ptr<rt::Socket> sock = rt::Socket::create();
  std::vector<std::string> frames, log;
  // -1 means that no length has been read yet. The value outlives a single data event, so a frame
  // may arrive over several.
  std::int32_t pendingLength = -1;

  FrameReader() {
    sock->addEventListener(Event::CONNECT, [this](Event&) { log.push_back("connect"); });
    sock->addEventListener(Event::CLOSE, [this](Event&) { log.push_back("close"); });
    sock->on<rt::IOErrorEvent>(Event::IO_ERROR, [this](rt::IOErrorEvent& e) { log.push_back("error " + e.text); });
    sock->addEventListener(Event::SOCKET_DATA, [this](Event&) {
      log.push_back("data");
      // One event may bring several frames or only part of one, so the loop runs until the bytes
      // at hand are not enough. With 12 bytes of a longer frame it takes 4 as the length, finds 8
      // left and stops with pendingLength kept.
      for (;;) {
        if (pendingLength < 0 && sock->bytesAvailable() >= 4) pendingLength = sock->readInt();
        // The sign is tested first: cast to size_t, a negative length would become a huge number.
        // A length of 0 passes and yields an empty frame.
        if (pendingLength < 0 || sock->bytesAvailable() < static_cast<size_t>(pendingLength)) break;
        frames.push_back(sock->readUTFBytes(static_cast<size_t>(pendingLength)));
        pendingLength = -1;
      }
    });
  }
  bool has(const std::string& entry) const { return std::find(log.begin(), log.end(), entry) != log.end(); }
  bool hasPrefix(const std::string& p) const {
    // rfind with position 0 can match only at the start, so this is a prefix test.
    return std::any_of(log.begin(), log.end(), [&](auto& e) { return e.rfind(p, 0) == 0; });
  }
};

class AsioSocketTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Runtime::reset();
    // The backend is installed after the reset, on the fresh runtime, and before a test creates
    // its first socket.
    rt::Runtime::get().sockets = rt::makeAsioSockets();
  }
  void TearDown() override { rt::Runtime::reset(); }
};

}  // namespace

TEST_F(AsioSocketTest, IntegersAndTextGoBothWays) {
  std::string received;
  const std::string body = R"({"cmd":"BeatHeat","name":"武林"})";
  LoopbackPeer peer([&](LoopbackPeer& p) {
    received = p.receive(4 + body.size());
    p.send(bigEndian(static_cast<std::uint32_t>(body.size())) + body);
    p.send(bigEndian(0xFFFFFFFEu));  // -2 as a signed integer
  });
  FrameReader c;
  c.sock->connect("127.0.0.1", peer.port());
  EXPECT_TRUE(c.log.empty());  // nothing happens inside connect()
  ASSERT_TRUE(pumpUntil([&] { return c.has("connect"); }));
  EXPECT_TRUE(c.sock->connected());
  c.sock->writeInt(static_cast<std::int32_t>(body.size()));
  c.sock->writeUTFBytes(body);
  c.sock->flush();

  // The reply and the extra integer are separate sends and may come in separate events, so both
  // are awaited. The reader finds -2 negative and leaves it in pendingLength, which shows that
  // readInt is signed.
  ASSERT_TRUE(pumpUntil([&] { return c.frames.size() == 1 && c.pendingLength == -2; }));
  EXPECT_EQ(received, bigEndian(static_cast<std::uint32_t>(body.size())) + body);
  EXPECT_EQ(c.frames[0], body);
}

TEST_F(AsioSocketTest, HalfAFrameWaitsForTheRest) {
  const std::string body = R"({"type":"campWar","data":{"score":[1,2,3],"text":"青罗"}})";
  const std::string frame = bigEndian(static_cast<std::uint32_t>(body.size())) + body;
  // Each flag holds back the next piece until the client has been seen with the previous one;
  // otherwise TCP could deliver the pieces joined and no split would be tested.
  std::atomic<bool> sawTwo{false}, sawTwelve{false};
  LoopbackPeer peer([&](LoopbackPeer& p) {
    p.send(frame.substr(0, 2));  // not even the whole length
    p.waitFor(sawTwo);
    p.send(frame.substr(2, 10));  // the length and the start of the text
    p.waitFor(sawTwelve);
    p.send(frame.substr(12));
  });
  FrameReader c;
  c.sock->connect("127.0.0.1", peer.port());
  ASSERT_TRUE(pumpUntil([&] { return c.sock->bytesAvailable() == 2; }));
  EXPECT_EQ(c.pendingLength, -1);
  sawTwo = true;
  // Of the 12 bytes sent so far, 4 were taken as the length, which leaves 8 of the text unread.
  ASSERT_TRUE(pumpUntil([&] { return c.pendingLength >= 0 && c.sock->bytesAvailable() == 8; }));
  EXPECT_EQ(c.pendingLength, static_cast<std::int32_t>(body.size()));
  EXPECT_TRUE(c.frames.empty());
  sawTwelve = true;
  ASSERT_TRUE(pumpUntil([&] { return c.frames.size() == 1; }));
  EXPECT_EQ(c.frames[0], body);
  EXPECT_EQ(c.sock->bytesAvailable(), 0u);
}

TEST_F(AsioSocketTest, PeerClosingOrResettingMidMessageIsReportedOnce) {
  struct Case {
    const char* name;
    bool reset;
    const char* expectPrefix;
  } cases[] = {{"close", false, "close"}, {"reset", true, "error connection to 127.0.0.1:"}};
  for (auto& k : cases) {
    SCOPED_TRACE(k.name);
    LoopbackPeer peer([&](LoopbackPeer& p) {
      // Announces 100 bytes but sends only 10, so the connection ends inside a frame.
      p.send(bigEndian(100) + std::string(10, 'x'));
      // Gives the client time to take in the 10 bytes, since an RST can discard data the receiver
      // has not read yet.
      std::this_thread::sleep_for(30ms);
      k.reset ? p.reset() : p.closeNow();
    });
    FrameReader c;
    c.sock->connect("127.0.0.1", peer.port());
    ASSERT_TRUE(pumpUntil([&] { return c.hasPrefix(k.expectPrefix); }));
    // Runs the loop on after the first notice, so that a second one would have time to show up.
    rt::Runtime::get().advance(200);
    EXPECT_FALSE(c.sock->connected());
    EXPECT_TRUE(c.frames.empty());
    EXPECT_EQ(c.pendingLength, 100);  // the reader knows a frame was cut short
    EXPECT_EQ(c.sock->bytesAvailable(), 10u);
    // Closes and errors are counted together, so an error followed by a close would fail too.
    auto ends = std::count_if(c.log.begin(), c.log.end(), [](auto& e) { return e == "close" || e.rfind("error", 0) == 0; });
    EXPECT_EQ(ends, 1);
    // Writing after the end is a no-op, not a crash.
    c.sock->writeInt(1);
    c.sock->flush();
    rt::Runtime::get().advance(100);
  }
}

TEST_F(AsioSocketTest, FailedConnectionsSayWhy) {
  struct Case {
    std::string host;
    int port;
    // Only the start of the log entry is compared, so the system's own wording after it may vary.
    std::string expect;
  } cases[] = {
      {"127.0.0.1", closedPort(), "error cannot connect to 127.0.0.1:"},
      {"127.0.0.1", 0, "error cannot connect to 127.0.0.1:0: bad port"},
      {"127.0.0.1", 70000, "error cannot connect to 127.0.0.1:70000: bad port"},
      {"", 5000, "error cannot "},
  };
  for (auto& k : cases) {
    SCOPED_TRACE(k.host + ":" + std::to_string(k.port));
    FrameReader c;
    c.sock->connect(k.host, k.port);
    // Even a port outside the valid range, such as 70000, is reported later from the loop and not
    // from within connect().
    EXPECT_TRUE(c.log.empty());
    ASSERT_TRUE(pumpUntil([&] { return !c.log.empty(); }));
    rt::Runtime::get().advance(100);
    ASSERT_EQ(c.log.size(), 1u);
    EXPECT_EQ(c.log[0].rfind(k.expect, 0), 0u) << c.log[0];
    EXPECT_FALSE(c.sock->connected());
  }
}

TEST_F(AsioSocketTest, AfterTheClientClosesNothingMoreArrives) {
  std::atomic<bool> closed{false};
  bool peerSawEnd = false;
  LoopbackPeer peer([&](LoopbackPeer& p) {
    p.send(bigEndian(3) + "abc");
    p.waitFor(closed);
    p.send(bigEndian(3) + "def");
    peerSawEnd = p.seesEndOfStream();
  });
  FrameReader c;
  c.sock->connect("127.0.0.1", peer.port());
  ASSERT_TRUE(pumpUntil([&] { return c.frames.size() == 1; }));
  c.sock->close();
  // Raised only after close(), so "def" is sent to a client that has already closed.
  closed = true;
  ASSERT_TRUE(pumpUntil([&] { return peer.finished.load(); }));
  rt::Runtime::get().advance(200);
  EXPECT_TRUE(peerSawEnd);
  EXPECT_EQ(c.frames, std::vector<std::string>{"abc"});
  // There is no "close" entry: the event tells of the peer's end, not of the client's own close().
  EXPECT_EQ(c.log, (std::vector<std::string>{"connect", "data"}));
}

TEST_F(AsioSocketTest, ReconnectDropsTheOldConnection) {
  bool firstSawEnd = false;
  // This script blocks until its connection ends, and the test never closes that one itself; only
  // the second connect() can let it finish.
  LoopbackPeer first([&](LoopbackPeer& p) { firstSawEnd = p.seesEndOfStream(); });
  LoopbackPeer second([&](LoopbackPeer& p) { p.send(bigEndian(2) + "ok"); });
  FrameReader c;
  c.sock->connect("127.0.0.1", first.port());
  ASSERT_TRUE(pumpUntil([&] { return c.has("connect"); }));
  c.sock->connect("127.0.0.1", second.port());
  ASSERT_TRUE(pumpUntil([&] { return c.frames.size() == 1 && first.finished; }));
  EXPECT_TRUE(firstSawEnd);
  EXPECT_EQ(c.frames[0], "ok");
}

// The backend itself, below rt::Socket: bytes written before the connection is up are
// sent once it is, and a dropped backend never calls its sink again.
namespace {
struct RecordingSink : rt::SocketSink {
  std::vector<std::string> log;
  std::string data;
  void socketConnected() override { log.push_back("connected"); }
  void socketData(const std::string& b) override { data += b; }
  void socketClosed() override { log.push_back("closed"); }
  void socketError(const std::string& why) override { log.push_back("error " + why); }
};
}  // namespace

TEST_F(AsioSocketTest, BackendQueuesEarlyWritesAndGoesQuietWhenDropped) {
  std::string got;
  std::atomic<bool> dropped{false};
  LoopbackPeer peer([&](LoopbackPeer& p) {
    got = p.receive(6);
    p.waitFor(dropped);
    p.send("late bytes");
  });
  // Declared before the backend that reports to it, so it is destroyed after it.
  RecordingSink sink;
  auto backend = rt::Runtime::get().sockets->create(sink);
  backend->connect("127.0.0.1", peer.port());
  // The loop has not run since connect(), so no connection has been reported yet when these two
  // writes are made.
  backend->write("abc");
  backend->write("def");
  ASSERT_TRUE(pumpUntil([&] { return !sink.log.empty(); }));
  ASSERT_TRUE(pumpUntil([&] { return got.size() == 6; }));
  EXPECT_EQ(got, "abcdef");
  backend.reset();
  // The flag follows the reset, so the late bytes are sent when the backend is already gone. The
  // log must then hold neither data nor a "closed".
  dropped = true;
  ASSERT_TRUE(pumpUntil([&] { return peer.finished.load(); }));
  rt::Runtime::get().advance(200);
  EXPECT_EQ(sink.log, std::vector<std::string>{"connected"});
  EXPECT_EQ(sink.data, "");
}

TEST_F(AsioSocketTest, LargeWritesArriveWhole) {
  std::string big(3 << 20, '\0');
  // The cast keeps the low byte of i * 7, and since 7 is odd all 256 values appear before the
  // pattern repeats. Lost or shifted bytes would show, and zero bytes and invalid UTF-8 are
  // covered as well.
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
  std::string got;
  LoopbackPeer peer([&](LoopbackPeer& p) {
    // The peer takes in all 3 MiB before it sends them back, so each direction is loaded by
    // itself.
    got = p.receive(big.size());
    p.send(big);
  });
  auto sock = rt::Socket::create();
  bool connected = false;
  sock->addEventListener(Event::CONNECT, [&](Event&) { connected = true; });
  sock->connect("127.0.0.1", peer.port());
  ASSERT_TRUE(pumpUntil([&] { return connected; }));
  sock->writeUTFBytes(big);
  sock->flush();
  // No data listener reads here, so what arrives piles up in the socket until the whole reply is
  // there.
  ASSERT_TRUE(pumpUntil([&] { return sock->bytesAvailable() == big.size(); }, 10000));
  // Comparing inside EXPECT_TRUE keeps a failure from printing megabytes of binary data.
  EXPECT_TRUE(got == big);
  EXPECT_TRUE(sock->readUTFBytes(big.size()) == big);
}
