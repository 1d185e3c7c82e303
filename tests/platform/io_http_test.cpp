// The libcurl transport against the local stand-in server over real loopback.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "devserver/DevServer.h"
#include "platform/Backends.h"
#include "platform/Platform.h"
#include "platform/Runtime.h"
#include "support/Files.h"
#include "support/RealTime.h"
#include "platform/io/CurlTransport.h"

namespace fs = std::filesystem;
using rt::HttpRequest;
using rt::HttpResult;
using rt::Json;

namespace {

using testing_support::pumpUntil;

using testing_support::closedPort;

// Runs each test against its own server, started on a free loopback port with canned replies in a
// temporary folder, and with a curl transport installed in a fresh runtime. Requests go out
// through rt::httpSend or the transport's own send, and completions arrive only while pumpUntil or
// advance drives the runtime, so a test has to pump before it looks at a result. What was really
// sent is checked from the log the server writes.
class CurlTransportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Runtime::reset();
    // mkdtemp writes the final name over the X's, so it needs a string it can change.
    std::string tmpl = (fs::temp_directory_path() / "ql-http-XXXXXX").string();
    dir_ = mkdtemp(tmpl.data());
    fs::create_directories(dir_ / "replies" / "commands");
    fs::create_directories(dir_ / "replies" / "config");
    std::ofstream(dir_ / "replies" / "commands" / "UserInfo.json") << R"({"code":0,"msg":"","data":{"name":"张三"}})";
    std::ofstream(dir_ / "replies" / "config" / "item.json") << R"([{"id":1}])";
    server_ = std::make_unique<ql::devserver::DevServer>(dir_ / "replies", dir_ / "requests.log");
    // The port is known only once the server has started, so the base address is built from what
    // start returns.
    base_ = "http://127.0.0.1:" + std::to_string(server_->start(0)) + "/";
    rt::Runtime::get().http = rt::makeCurlTransport();
  }
  void TearDown() override {
    rt::Runtime::reset();
    // The server goes before the folder that holds its replies and its log.
    server_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // Sends and waits for the completion.
  HttpResult fetch(const HttpRequest& req) {
    std::optional<HttpResult> got;
    rt::httpSend(req, [&](const HttpResult& r) { got = r; });
    EXPECT_TRUE(pumpUntil([&] { return got.has_value(); })) << "no completion for " << req.url;
    // Without a completion the caller gets a default result, so its own checks fail instead of an
    // empty optional being read.
    return got.value_or(HttpResult{});
  }

  // What the server saw, one JSON object per request.
  std::vector<Json> logged() {
    std::ifstream in(dir_ / "requests.log");
    std::vector<Json> out;
    for (std::string line; std::getline(in, line);) out.push_back(Json::parse(line));
    return out;
  }

  fs::path dir_;
  std::unique_ptr<ql::devserver::DevServer> server_;
  std::string base_;
};

}  // namespace

TEST_F(CurlTransportTest, PostSendsFormFieldsEachAsOneValue) {
  // The values hold characters that mean something in a form body. Sent raw, "a&token=x" would
  // arrive as nickname "a" and a second token field.
  HttpRequest req{"POST", base_ + "UserInfo?timestamp=1767225600000&",
                  {{"uid", "42"}, {"nickname", "a&token=x"}, {"note", "50% 中文 +=?"}, {"token", "secret"}}};
  HttpResult r = fetch(req);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, R"({"code":0,"msg":"","data":{"name":"张三"}})");

  auto log = logged();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0]["method"], "POST");
  EXPECT_EQ(log[0]["path"], "/UserInfo");
  EXPECT_EQ(log[0]["query"], Json::parse(R"({"timestamp":"1767225600000"})"));
  // The server logs the token as a placeholder, so the value sent is not the one expected here.
  EXPECT_EQ(log[0]["form"],
            Json::parse(R"({"uid":"42","nickname":"a&token=x","note":"50% 中文 +=?","token":"<token>"})"));
}

// The joining character depends on how the address ends: "Config" needs "?", "Config?name=item"
// needs "&", and one ending in "?" or "&" needs neither. An empty form leaves the query as it was.
TEST_F(CurlTransportTest, GetAppendsTheFormToWhateverQueryTheAddressHas) {
  struct Case {
    std::string url;
    rt::FormFields form;
    std::string query;  // as the server decoded it
  } cases[] = {
      {"Config", {{"name", "item"}}, R"({"name":"item"})"},
      {"Config?name=item", {{"date", "1"}}, R"({"name":"item","date":"1"})"},
      {"Config?", {{"name", "item"}}, R"({"name":"item"})"},
      {"Config?timestamp=5&", {{"name", "item"}, {"v", "a&b=c"}}, R"({"timestamp":"5","name":"item","v":"a&b=c"})"},
      {"Config?name=item", {}, R"({"name":"item"})"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.url);
    HttpResult r = fetch({"GET", base_ + c.url, c.form});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, R"([{"id":1}])");
    auto log = logged();
    ASSERT_FALSE(log.empty());
    // The log grows over all the rows, so the last entry belongs to this one.
    EXPECT_EQ(log.back()["method"], "GET");
    EXPECT_EQ(log.back()["query"], Json::parse(c.query));
  }
}

// Here ok means that an HTTP reply arrived, whatever its status, so a caller has to look at the
// status as well.
TEST_F(CurlTransportTest, AnyHttpStatusIsAReply) {
  HttpResult r = fetch({"GET", base_ + "Config?name=nosuchtable", {}});
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.status, 404);
  EXPECT_EQ(r.body, "no such table: nosuchtable");
  EXPECT_EQ(r.error, "");
}

TEST_F(CurlTransportTest, UnreachableOrForbiddenAddressesFailWithAReason) {
  // Three ways to fail: nothing listens on the port, the scheme is refused, and the text is no
  // address. Status 0 tells them from any HTTP reply.
  for (std::string url : {"http://127.0.0.1:" + std::to_string(closedPort()) + "/UserInfo",
                          std::string("file:///etc/passwd"), std::string("not a url")}) {
    SCOPED_TRACE(url);
    HttpResult r = fetch({"POST", url, {{"a", "1"}}});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.body, "");
    EXPECT_FALSE(r.error.empty());
  }
}

TEST_F(CurlTransportTest, CompletionArrivesOnALaterFrameNeverInsideSend) {
  bool called = false;
  auto& http = *rt::Runtime::get().http;
  http.send({"GET", "http://127.0.0.1:" + std::to_string(closedPort()) + "/", {}},
            [&](const HttpResult&) { called = true; });
  // This one can fail without touching the network, yet its completion still waits for a later
  // frame.
  http.send({"GET", "file:///etc/passwd", {}}, [&](const HttpResult&) { called = true; });
  EXPECT_FALSE(called);
  EXPECT_TRUE(pumpUntil([&] { return called; }));
}

TEST_F(CurlTransportTest, CancelledRequestNeverCallsBack) {
  auto& http = *rt::Runtime::get().http;
  int calls = 0;
  rt::RequestId early = http.send({"POST", base_ + "UserInfo", {}}, [&](const HttpResult&) { ++calls; });
  http.cancel(early);
  // One cancelled after it has started on the wire.
  rt::RequestId late = http.send({"POST", base_ + "UserInfo", {}}, [&](const HttpResult&) { ++calls; });
  rt::Runtime::get().advance(34);
  http.cancel(late);
  http.cancel(late);  // twice is harmless
  http.cancel(9999);  // so is an unknown id

  // Sent after the cancelled requests, this one shows that the transport really ran; the extra
  // time after it would expose a late callback.
  bool witness = false;
  http.send({"POST", base_ + "UserInfo", {}}, [&](const HttpResult&) { witness = true; });
  ASSERT_TRUE(pumpUntil([&] { return witness; }));
  rt::Runtime::get().advance(200);
  EXPECT_EQ(calls, 0);
}

TEST_F(CurlTransportTest, ACompletionMayCancelOrSendOthers) {
  auto& http = *rt::Runtime::get().http;
  std::vector<std::string> seen;
  // Captured by reference because the id exists only after the second send returns. That works
  // since no completion runs inside send.
  rt::RequestId second = 0;
  // Both fail on the same frame; the first cancels the second before it is delivered.
  http.send({"GET", "file:///a", {}}, [&](const HttpResult&) {
    seen.push_back("first");
    http.cancel(second);
    http.send({"POST", base_ + "UserInfo", {}}, [&](const HttpResult& r) { seen.push_back("third " + std::to_string(r.status)); });
  });
  second = http.send({"GET", "file:///b", {}}, [&](const HttpResult&) { seen.push_back("second"); });
  ASSERT_TRUE(pumpUntil([&] { return seen.size() >= 2; }));
  // Leaves time for a wrongly delivered "second" to show up in the list.
  rt::Runtime::get().advance(100);
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "third 200"}));
}

TEST_F(CurlTransportTest, ManyRequestsInFlightEachCompleteOnce) {
  // Counts the calls per request: the map's size tells how many have completed, and a count above
  // 1 would be a repeated completion.
  std::map<int, int> calls;
  for (int i = 0; i < 20; ++i)
    rt::httpSend({"POST", base_ + "UserInfo", {{"i", std::to_string(i)}}}, [&calls, i](const HttpResult& r) {
      EXPECT_EQ(r.status, 200);
      ++calls[i];
    });
  ASSERT_TRUE(pumpUntil([&] { return calls.size() == 20; }));
  rt::Runtime::get().advance(100);
  for (auto& [i, n] : calls) EXPECT_EQ(n, 1) << i;
  // The server saw 20 requests too, so none was sent twice.
  EXPECT_EQ(logged().size(), 20u);
}

TEST_F(CurlTransportTest, DroppingTheTransportWithRequestsInFlightIsSafe) {
  bool called = false;
  rt::httpSend({"POST", base_ + "UserInfo", {}}, [&](const HttpResult&) { called = true; });
  rt::Runtime::get().advance(34);
  // Destroys the transport before the request has completed; its callback must not run on the way
  // out.
  rt::Runtime::get().http.reset();
  EXPECT_FALSE(called);
}

TEST_F(CurlTransportTest, AServerThatNeverAnswersEndsInAFailure) {
  // The kernel completes the handshake on a listening socket that nobody accepts from.
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // The zeroed address leaves the port at 0, so bind picks a free one and getsockname reads it
  // back.
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  ::listen(fd, 4);
  socklen_t len = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  // Connecting succeeds here, so it is the one-second stall limit that has to end the request.
  rt::Runtime::get().http = rt::io::makeCurlTransport({.connectTimeoutMs = 1000, .stalledSeconds = 1});

  auto started = std::chrono::steady_clock::now();
  HttpResult r = fetch({"POST", "http://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/UserInfo", {{"a", "1"}}});
  ::close(fd);
  EXPECT_FALSE(r.ok);
  // Leaves out the first letter to match both "Timeout" and "timeout".
  EXPECT_NE(r.error.find("imeout"), std::string::npos) << r.error;
  // curl judges the speed over a window of a few seconds, so it fails a little after the limit.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
}
