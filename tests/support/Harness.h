#pragma once
// The headless test app: a fresh runtime per test on a manual clock, a scripted HTTP
// transport and socket, in-memory store and files, the packaged resources of the
// source tree, a silent recording audio player and recording native extensions.
// Tests tap children by a path of names through the stage's own hit testing, advance
// the clock, answer requests, then look at the tree and the store.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/LocalBackends.h"
#include "platform/Platform.h"
#include "platform/Runtime.h"

namespace testing_support {

using rt::Json;

class ScriptedHttp : public rt::HttpTransport {
 public:
  struct Pending {
    rt::RequestId id;
    rt::HttpRequest req;
    std::function<void(const rt::HttpResult&)> done;
    // The command path: the address after the last '/', without the query.
    std::string command() const;
    std::string field(const std::string& key) const;  // "" when absent
    bool hasField(const std::string& key) const;
  };
  rt::RequestId send(const rt::HttpRequest& req, std::function<void(const rt::HttpResult&)> done) override;
  void cancel(rt::RequestId id) override;

  std::vector<Pending> pending;
  std::vector<rt::HttpRequest> sent;  // every request ever sent, in order
  std::vector<rt::RequestId> cancelled;

  // Answers the oldest pending request (or the oldest for `command`) with a body.
  // Returns false when there is none.
  bool answer(const std::string& body);
  bool answer(const std::string& command, const std::string& body);
  bool answerJson(const std::string& command, const Json& reply) { return answer(command, reply.dump()); }
  // Answers with the envelope {code: 0, msg: "", data}.
  bool ok(const std::string& command, const Json& data = Json::object());
  bool refuse(const std::string& command, int code, const std::string& msg);
  bool fail(const std::string& command = "", const std::string& why = "connection refused");
  // Answers with a whole transfer result (an HTTP status, a failure).
  bool respond(const std::string& command, const rt::HttpResult& r) { return answerAt(indexOf(command), r); }
  const Pending* find(const std::string& command) const;
  size_t count(const std::string& command) const;  // pending for that command
  size_t sentCount(const std::string& command) const;

 private:
  bool answerAt(size_t index, const rt::HttpResult& r);
  size_t indexOf(const std::string& command) const;
  rt::RequestId next_ = 1;
};

class ScriptedSockets : public rt::SocketFactory {
 public:
  struct Conn : rt::SocketBackend {
    rt::SocketSink* sink = nullptr;
    std::string host;
    int port = 0;
    std::string written;
    bool open = false, closed = false, accepted = false;
    size_t taken = 0;  // bytes of `written` that takeSent has read
    void connect(const std::string& h, int p) override {
      host = h;
      port = p;
    }
    void write(const std::string& bytes) override { written += bytes; }
    void close() override { closed = true; open = false; }
    // Test side.
    void accept();
    void send(const std::string& bytes);
    void sendFrame(const Json& msg);  // 4-byte big-endian length + UTF-8 JSON
    void drop();
    void error(const std::string& why = "refused");
    // The whole frames written since the last call, parsed (a text that does not parse
    // reads as null).
    std::vector<Json> takeSent();
  };
  std::unique_ptr<rt::SocketBackend> create(rt::SocketSink& sink) override;
  std::vector<Conn*> conns;  // owned by the sockets that made them
  int made = 0;              // connections asked for so far
  std::string everWritten;   // every byte written on any of them, in order
  Conn* last() { return conns.empty() ? nullptr : conns.back(); }
};

class RecordingExtension : public rt::NativeExtension {
 public:
  struct Call {
    std::string function;
    std::vector<rt::NativeArg> args;
    std::string arg(size_t i) const;
  };
  Json call(const std::string& function, const std::vector<rt::NativeArg>& args) override;
  void sendStatus(const std::string& code, const std::string& level) { notify(code, level); }
  std::vector<Call> calls;
  std::function<Json(const Call&)> reply;
  // Codes passed as the first argument, in order (the bridge's commands).
  std::vector<std::string> codes() const;
};

class RecordingShell : public rt::ShellBackend {
 public:
  void openUrl(const std::string& url) override { opened.push_back(url); }
  void setClipboard(const std::string& text) override { clip = text; }
  std::string clipboard() override { return clip; }
  void requestSoftKeyboard(bool show) override { keyboard = show; }
  std::string deviceDescription() override { return "test-device"; }
  std::vector<std::string> opened;
  std::string clip;
  bool keyboard = false;
};

class TestApp {
 public:
  explicit TestApp(int screenW = 640, int screenH = 960);
  ~TestApp();

  rt::Runtime& rt() { return rt::Runtime::get(); }
  rt::Stage& stage() { return rt::Runtime::get().stage(); }
  ScriptedHttp& http() { return *http_; }
  ScriptedSockets& sockets() { return *sockets_; }
  rt::MemoryStore& store() { return *store_; }
  rt::MemoryFiles& files() { return *files_; }
  rt::SilentAudio& audio() { return *audio_; }
  rt::DirResources& resources() { return *resources_; }
  RecordingShell& shell() { return *shell_; }
  RecordingExtension& extension(const std::string& id);
  // The faults the client caught and went on from (a reply handler that threw), in
  // order: a player's build only logs them, a test can fail on them.
  std::vector<std::string>& faults() { return faults_; }

  void advance(double ms) { rt::Runtime::get().advance(ms); }
  // One frame, enough for posted work and file reads to be delivered.
  void frame() { advance(1000.0 / rt::Runtime::get().stage().frameRate + 0.01); }

  // Finds a display object by a path of names from `root` (the stage by default).
  rt::DisplayObject* find(const std::string& path, const rt::DisplayObject* root = nullptr);
  // Taps the centre of the named object through the stage's hit testing; fails the
  // test when the object is missing or something else would receive the tap.
  bool tap(const std::string& path, const rt::DisplayObject* root = nullptr);
  bool tapObject(rt::DisplayObject* obj);
  void tapAt(double x, double y);
  void drag(double x0, double y0, double x1, double y1, int steps = 5);
  // True when the object and all its ancestors are visible and it is on the stage.
  static bool shown(const rt::DisplayObject* obj);
  // All texts under `root` joined by "|" (for quick checks of what a screen shows).
  static std::string texts(const rt::DisplayObject* root);

 private:
  ScriptedHttp* http_;
  ScriptedSockets* sockets_;
  rt::MemoryStore* store_;
  rt::MemoryFiles* files_;
  rt::SilentAudio* audio_;
  rt::DirResources* resources_;
  RecordingShell* shell_;
  std::vector<std::string> faults_;
};

// A fixture with a TestApp at the standard screen size.
class HarnessTest : public ::testing::Test {
 protected:
  TestApp app;
};

}  // namespace testing_support
