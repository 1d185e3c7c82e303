#include "platform/SourceTree.h"
#include "support/Harness.h"
#include "support/Frames.h"

#include <cmath>

#include "support/RecordingScreens.h"

namespace testing_support {

// ---------- ScriptedHttp ----------

std::string ScriptedHttp::Pending::command() const {
  // The query is cut off first, so that a '/' inside it is not taken for the last one:
  // "a/PointInit?x=b/c" gives "PointInit".
  std::string u = req.url.substr(0, req.url.find('?'));
  size_t slash = u.rfind('/');
  std::string cmd = slash == std::string::npos ? u : u.substr(slash + 1);
  // The version check's path ends in '?': keep that mark so tests can name it "Env?".
  if (req.url.find('?') != std::string::npos && cmd == "Env") return "Env?";
  return cmd;
}

// The first field of that name wins. An empty value looks like an absent one here, which hasField
// tells apart.
std::string ScriptedHttp::Pending::field(const std::string& key) const {
  for (auto& [k, v] : req.form)
    if (k == key) return v;
  return "";
}
bool ScriptedHttp::Pending::hasField(const std::string& key) const {
  for (auto& [k, v] : req.form)
    if (k == key) return true;
  return false;
}

// Nothing is answered here. The copy in sent outlives the pending entry, so a test can still count
// requests after they were answered or cancelled.
rt::RequestId ScriptedHttp::send(const rt::HttpRequest& req, std::function<void(const rt::HttpResult&)> done) {
  rt::RequestId id = next_++;
  pending.push_back({id, req, std::move(done)});
  sent.push_back(req);
  return id;
}

// The callback is dropped without being called. An id that is no longer pending is ignored and not
// recorded as cancelled.
void ScriptedHttp::cancel(rt::RequestId id) {
  for (size_t i = 0; i < pending.size(); ++i)
    if (pending[i].id == id) {
      pending.erase(pending.begin() + i);
      cancelled.push_back(id);
      return;
    }
}

// The oldest match wins, and an empty command matches any request. The list's size means "none",
// which answerAt turns into false.
size_t ScriptedHttp::indexOf(const std::string& command) const {
  for (size_t i = 0; i < pending.size(); ++i)
    if (command.empty() || pending[i].command() == command) return i;
  return pending.size();
}

const ScriptedHttp::Pending* ScriptedHttp::find(const std::string& command) const {
  size_t i = indexOf(command);
  return i < pending.size() ? &pending[i] : nullptr;
}

size_t ScriptedHttp::count(const std::string& command) const {
  size_t n = 0;
  for (auto& p : pending)
    if (p.command() == command) ++n;
  return n;
}

size_t ScriptedHttp::sentCount(const std::string& command) const {
  size_t n = 0;
  for (auto& r : sent) {
    // A throwaway entry, built only to reuse command() on a stored request.
    Pending p{0, r, nullptr};
    if (p.command() == command) ++n;
  }
  return n;
}

bool ScriptedHttp::answerAt(size_t i, const rt::HttpResult& r) {
  if (i >= pending.size()) return false;
  // The callback is copied and its entry erased before the call, because a reply handler may send
  // another request and so change the list.
  auto done = pending[i].done;
  pending.erase(pending.begin() + i);
  done(r);
  return true;
}

bool ScriptedHttp::answer(const std::string& body) { return answer("", body); }

bool ScriptedHttp::answer(const std::string& command, const std::string& body) {
  rt::HttpResult r;
  r.ok = true;
  r.status = 200;
  r.body = body;
  return answerAt(indexOf(command), r);
}

bool ScriptedHttp::ok(const std::string& command, const Json& data) {
  Json env = {{"code", 0}, {"msg", ""}, {"data", data}};
  return answer(command, env.dump());
}

// A refusal is still a successful transfer with status 200; only the code in the envelope tells it
// from ok(). A broken transfer is made by fail().
bool ScriptedHttp::refuse(const std::string& command, int code, const std::string& msg) {
  Json env = {{"code", code}, {"msg", msg}, {"data", Json::object()}};
  return answer(command, env.dump());
}

bool ScriptedHttp::fail(const std::string& command, const std::string& why) {
  rt::HttpResult r;
  r.ok = false;
  r.error = why;
  return answerAt(indexOf(command), r);
}

// ---------- ScriptedSockets ----------

namespace {
// Adds bookkeeping to a connection: its bytes also go to the factory's everWritten, which survives
// the connection, and its destructor takes it off the conns list. The factory must therefore
// outlive its connections.
struct OwnedConn : ScriptedSockets::Conn {
  ScriptedSockets* owner = nullptr;
  void write(const std::string& bytes) override {
    Conn::write(bytes);
    owner->everWritten += bytes;
  }
  ~OwnedConn() override {
    if (!owner) return;
    auto& v = owner->conns;
    for (auto it = v.begin(); it != v.end(); ++it)
      if (*it == this) {
        v.erase(it);
        break;
      }
  }
};
}  // namespace

std::unique_ptr<rt::SocketBackend> ScriptedSockets::create(rt::SocketSink& sink) {
  auto c = std::make_unique<OwnedConn>();
  c->sink = &sink;
  c->owner = this;
  // The caller owns the connection, and this list only observes it.
  conns.push_back(c.get());
  ++made;
  return c;
}

void ScriptedSockets::Conn::accept() {
  // The flags are set before the sink is told, so a handler that looks at them or writes at once
  // finds the connection open.
  open = accepted = true;
  sink->socketConnected();
}
void ScriptedSockets::Conn::send(const std::string& bytes) { sink->socketData(bytes); }
void ScriptedSockets::Conn::sendFrame(const Json& msg) { send(socketFrame(msg.dump())); }
// Reads on from where the last call stopped. The text "{}" is written as the length bytes 0, 0, 0,
// 2 and two more bytes, so taken moves on by 6.
std::vector<Json> ScriptedSockets::Conn::takeSent() {
  std::vector<Json> out;
  while (written.size() - taken >= 4) {
    std::uint32_t n = 0;
    for (int i = 0; i < 4; ++i) n = (n << 8) | static_cast<unsigned char>(written[taken + i]);
    // The frame is not complete yet: it stays untouched for a later call.
    if (written.size() - taken - 4 < n) break;
    out.push_back(rt::parseJson(std::string_view(written).substr(taken + 4, n)).value_or(Json()));
    taken += 4 + n;
  }
  return out;
}
void ScriptedSockets::Conn::drop() {
  // Only open changes; closed is kept for a close that the client asked for.
  open = false;
  sink->socketClosed();
}
void ScriptedSockets::Conn::error(const std::string& why) {
  open = false;
  sink->socketError(why);
}

// ---------- RecordingExtension ----------

std::string RecordingExtension::Call::arg(size_t i) const {
  // A missing argument reads as "", so codes() also has an entry for a call without arguments.
  if (i >= args.size()) return "";
  const auto& a = args[i];
  if (auto* s = std::get_if<std::string>(&a)) return *s;
  if (auto* n = std::get_if<long long>(&a)) return std::to_string(*n);
  if (auto* d = std::get_if<double>(&a)) return rt::numText(*d);
  return std::get<bool>(a) ? "true" : "false";
}

Json RecordingExtension::call(const std::string& function, const std::vector<rt::NativeArg>& args) {
  calls.push_back({function, args});
  // The call is recorded before the reply function sees it. Without such a function the answer is
  // a null Json.
  return reply ? reply(calls.back()) : Json();
}

std::vector<std::string> RecordingExtension::codes() const {
  std::vector<std::string> out;
  for (auto& c : calls) out.push_back(c.arg(0));
  return out;
}

// ---------- TestApp ----------

TestApp::TestApp(int w, int h) {
  rt::Runtime::reset();
  auto& r = rt::Runtime::get();
  r.stage().setScreenSize(w, h);
  r.setEpochMs(1767225600000.0);  // 2026-01-01 00:00 UTC (08:00 in the players' zone)
  auto http = std::make_unique<ScriptedHttp>();
  // The plain pointer is taken before the move, after which the runtime is the owner.
  http_ = http.get();
  r.http = std::move(http);
  auto sockets = std::make_unique<ScriptedSockets>();
  sockets_ = sockets.get();
  r.sockets = std::move(sockets);
  auto store = std::make_unique<rt::MemoryStore>();
  store_ = store.get();
  r.store = std::move(store);
  auto files = std::make_unique<rt::MemoryFiles>();
  files_ = files.get();
  r.files = std::move(files);
  auto audio = std::make_unique<rt::SilentAudio>();
  audio_ = audio.get();
  r.audio = std::move(audio);
  auto res = std::make_unique<rt::DirResources>(QL_RESOURCE_DIR);
  resources_ = res.get();
  r.resources = std::move(res);
  auto shell = std::make_unique<RecordingShell>();
  shell_ = shell.get();
  r.shell = std::move(shell);
  r.faultSink = [this](const std::string& line) { faults_.push_back(line); };
  // The screens a screen opens through the directory are recorded, not opened.
  recordedScreens().clear();
  SignedIn::installScreens(&recordedScreens());
}

// The reset runs while the members still exist, so the fault sink, which holds this object, has a
// valid list to write to until it is gone.
TestApp::~TestApp() { rt::Runtime::reset(); }

RecordingScreens& recordedScreens() {
  static RecordingScreens screens;
  return screens;
}

RecordingExtension& TestApp::extension(const std::string& id) {
  // Created on first request and then reused. The cast below relies on the slot holding no other
  // kind of extension.
  auto& slot = rt::Runtime::get().extensions[id];
  if (!slot) slot = std::make_unique<RecordingExtension>();
  return static_cast<RecordingExtension&>(*slot);
}

rt::DisplayObject* TestApp::find(const std::string& path, const rt::DisplayObject* root) {
  return rt::findByPath(root ? root : &stage(), path);
}

bool TestApp::shown(const rt::DisplayObject* obj) {
  if (!obj || !obj->stage()) return false;
  // One hidden or fully transparent ancestor is enough to hide the object.
  for (const rt::DisplayObject* o = obj; o; o = o->parent())
    if (!o->visible || o->alpha <= 0) return false;
  return true;
}

bool TestApp::tapObject(rt::DisplayObject* obj) {
  if (!obj) {
    ADD_FAILURE() << "tap: no such object";
    return false;
  }
  if (!obj->stage()) {
    ADD_FAILURE() << "tap: \"" << obj->name << "\" is not on the stage";
    return false;
  }
  rt::Rect b = obj->getBounds(nullptr);
  if (b.isEmpty()) {
    ADD_FAILURE() << "tap: \"" << obj->name << "\" has no area";
    return false;
  }
  // Try the centre, then a few inner points, for shapes with holes or covered corners.
  const double fx[] = {0.5, 0.3, 0.7, 0.5, 0.5};
  const double fy[] = {0.5, 0.5, 0.5, 0.3, 0.7};
  for (int i = 0; i < 5; ++i) {
    double x = b.x + b.width * fx[i], y = b.y + b.height * fy[i];
    rt::DisplayObject* t = rt::hitTarget(stage(), {x, y});
    bool reaches = false;
    for (rt::DisplayObject* o = t; o; o = o->parent())
      if (o == obj) reaches = true;
    // A tap on a container also reaches it when the hit lands on one of its descendants.
    if (reaches) {
      tapAt(x, y);
      return true;
    }
  }
  // None of the points reached the object, so the centre is tested again to name what lies there
  // in the failure message.
  rt::DisplayObject* t = rt::hitTarget(stage(), {b.x + b.width / 2, b.y + b.height / 2});
  ADD_FAILURE() << "tap: \"" << obj->name << "\" cannot be tapped (hidden, masked, disabled or covered by \""
                << (t ? t->name : "") << "\")";
  return false;
}

bool TestApp::tap(const std::string& path, const rt::DisplayObject* root) {
  auto* obj = find(path, root);
  if (!obj) {
    ADD_FAILURE() << "tap: no object at \"" << path << "\"";
    return false;
  }
  return tapObject(obj);
}

// Down and up come without any time between them.
void TestApp::tapAt(double x, double y) {
  rt::Runtime::get().pointerDown(x, y);
  rt::Runtime::get().pointerUp(x, y);
}

void TestApp::drag(double x0, double y0, double x1, double y1, int steps) {
  auto& r = rt::Runtime::get();
  r.pointerDown(x0, y0);
  // With 5 steps from 0 to 100 the pointer stops at 20, 40, 60, 80 and 100, and a frame runs after
  // each move so that the client can follow it.
  for (int i = 1; i <= steps; ++i) {
    r.pointerMove(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps);
    frame();
  }
  r.pointerUp(x1, y1);
}

std::string TestApp::texts(const rt::DisplayObject* root) {
  std::string out;
  std::function<void(const rt::DisplayObject*)> walk = [&](const rt::DisplayObject* o) {
    if (auto* tf = dynamic_cast<const rt::TextField*>(o)) {
      // Empty texts at the start leave no separator, later ones do: "", "a", "" gives "a|". Hidden
      // fields are included as well.
      if (!out.empty()) out += "|";
      out += tf->text();
    }
    if (o->isContainer())
      for (auto& c : static_cast<const rt::DisplayObjectContainer*>(o)->children()) walk(c.get());
  };
  if (root) walk(root);
  return out;
}

}  // namespace testing_support
