/*
 * Runs the connection as a state machine driven by socket events and one timer. start clears the
 * frame state and opens the server row's endpoint, onConnect joins and starts the beat, onData
 * cuts the arriving bytes into frames and messages, and onBeat counts the beats that pass
 * unanswered. The endings differ in what the owner hears: close is silent, while onServerClose and
 * fail report. start, close and fail bump the generation number, and code that resumes after a
 * handler or on a later frame compares it to learn whether its connection is still the current
 * one.
 */
#include "arenas/SocketQQ.h"

#include <cstdlib>
#include <iostream>

#include "core/HttpQQ.h"
#include "gevent/GameEvent.h"
#include "platform/Runtime.h"
#include "utils/GameGlobals.h"

namespace {

struct Endpoint {
  std::string host;
  int port = 0;
};

// The row of the current server, at position sid - 1 of the server list: a host, ":"
// and a port. None for a missing row, a missing host or a port outside 1..65535.
std::optional<Endpoint> campEndpoint() {
  const rt::Json& row = rt::jat(GameGlobals::serverList, rt::jint(rt::Json(HttpQQ::sid)) - 1);
  if (!row.is_object()) return std::nullopt;
  const std::string url = rt::jstr(row, "socket_url");
  const auto colon = url.rfind(':');
  // The last test refuses more than five port characters, which also keeps the sum below from
  // overflowing: "host:65535" has its colon at 4 and size 10, so it passes, while "host:655350"
  // has size 11 and fails.
  if (colon == std::string::npos || colon == 0 || colon + 1 == url.size() || colon + 6 < url.size())
    return std::nullopt;
  long port = 0;
  for (char c : url.substr(colon + 1)) {
    if (c < '0' || c > '9') return std::nullopt;
    port = port * 10 + (c - '0');
  }
  if (port < 1 || port > 65535) return std::nullopt;
  return Endpoint{url.substr(0, colon), static_cast<int>(port)};
}

}  // namespace

std::shared_ptr<SocketQQ> SocketQQ::create() {
  auto s = std::shared_ptr<SocketQQ>(new SocketQQ());
  // Kept out of the constructor because weak_from_this is empty until a shared_ptr owns the
  // object, and the listeners need it.
  s->init();
  return s;
}

SocketQQ::~SocketQQ() = default;

long long SocketQQ::joinValue() {
  const char* v = std::getenv("QL_CAMP_JOIN");
  if (!v || !*v) return 1;
  char* end = nullptr;
  const long long n = std::strtoll(v, &end, 10);
  // The whole text must be a number: "7" gives 7, while "7x" leaves end on the x and gives 1.
  return *end == '\0' ? n : 1;
}

void SocketQQ::init() {
  socket_ = rt::Socket::create();
  const std::weak_ptr<void> alive = weak_from_this();
  socket_->addEventListener(rt::Event::CONNECT, [this](rt::Event&) { onConnect(); }, alive);
  socket_->addEventListener(rt::Event::IO_ERROR, [this](rt::Event&) { fail(); }, alive);
  socket_->addEventListener(rt::Event::SOCKET_DATA, [this](rt::Event&) { onData(); }, alive);
  timer_ = rt::Timer::create(_delay);
  timer_->addEventListener(rt::Event::TIMER, [this](rt::Event&) { onBeat(); }, alive);
}

void SocketQQ::notify(const char* type, rt::Json data) {
  GameEvent e(type, std::move(data));
  dispatchEvent(e);
}

void SocketQQ::start(const std::string&) {
  ++generation_;
  now_cun.clear();
  socket_len = 0;
  joined_.reset();
  // Removing the old listener first keeps two starts in a row from reporting one close twice.
  if (closeId_) socket_->removeEventListener(closeId_);
  closeId_ = socket_->addEventListener(rt::Event::CLOSE, [this](rt::Event&) { onServerClose(); }, weak_from_this());
  auto to = campEndpoint();
  if (!to) {
    // Reported as a failed connect would be: on the next frame, never inside start.
    socket_->close();
    const std::uint64_t gen = generation_;
    std::weak_ptr<rt::EventDispatcher> self = weak_from_this();
    // Only a weak reference waits for the next frame, and a start or close before then changes the
    // generation, so the stale error goes unreported.
    rt::Runtime::get().post([self, gen] {
      auto sp = self.lock();
      auto* me = static_cast<SocketQQ*>(sp.get());
      if (me && me->generation_ == gen) me->notify(GameEvent::SOCKETERROR);
    });
    return;
  }
  GameGlobals::_socketHost = to->host;
  GameGlobals::_socketPort = to->port;
  socket_->connect(to->host, to->port);
}

void SocketQQ::send(const std::string& cmd, const rt::Json& data) {
  if (!connected()) return;
  rt::Json msg = {{"cmd", cmd}, {"token", HttpQQ::tokenID}};
  if (!data.is_null()) msg["data"] = data;
  const std::string text = rt::toJsonText(msg);
  // The length counts UTF-8 bytes, not characters, and must match exactly what follows, or the
  // peer loses the frame boundaries.
  socket_->writeInt(static_cast<std::int32_t>(static_cast<std::uint32_t>(text.size())));
  socket_->writeUTFBytes(text);
  socket_->flush();
}

void SocketQQ::close() {
  ++generation_;
  // A connect still under way is dropped too, so that nothing connects after the owner closed.
  socket_->close();
}

void SocketQQ::startTime() {
  if (!timer_->running()) timer_->start();
}

void SocketQQ::onConnect() {
  auto keep = shared_from_this();
  const std::uint64_t gen = generation_;
  notify(GameEvent::SOCKETCONNECT);
  if (gen != generation_) return;  // the owner closed or restarted it meanwhile
  send("CampJoin", {{"data", joinValue()}});
  startTime();
}

void SocketQQ::onServerClose() {
  auto keep = shared_from_this();
  // With the listener gone a close is reported once; the next start adds it again.
  if (closeId_) socket_->removeEventListener(closeId_);
  closeId_ = 0;
  timer_->stop();
  notify(GameEvent::SOCKETCLOSE);
}

void SocketQQ::fail() {
  auto keep = shared_from_this();
  ++generation_;
  socket_->close();
  socket_len = 0;
  now_cun.clear();
  joined_.reset();
  notify(GameEvent::SOCKETERROR);
}

void SocketQQ::onBeat() {
  if (!connected()) return;
  auto keep = shared_from_this();
  send("BeatHeat", rt::Json::object());
  // The beat is sent before the count is tested, so with nothing completed the counter goes 1, 2,
  // 3, 4 and the fifth beat closes. close itself is silent, hence the explicit report.
  if (++_isCloseTime >= kMaxMisses) {
    close();
    notify(GameEvent::SOCKETCLOSE);
  }
}

void SocketQQ::drop(const std::string& text) {
  std::cerr << "SocketQQ: dropped a text of " << text.size() << " bytes that can be no message\n";
}

void SocketQQ::onData() {
  auto keep = shared_from_this();
  auto sock = socket_;
  const std::uint64_t gen = generation_;
  // Whether the arrival's last frame ended a message (the miss count is reset then).
  bool endedWhole = false;
  while (sock->bytesAvailable() > 0) {
    if (socket_len == 0) {
      if (sock->bytesAvailable() < 4) return;
      // Kept in the member across arrivals, since these four bytes are consumed and the body may
      // come later. Read as unsigned, a length with the top bit set fails the size test instead of
      // turning negative.
      socket_len = static_cast<std::uint32_t>(sock->readInt());
      if (socket_len > kMaxFrame) return fail();
    }
    if (sock->bytesAvailable() < socket_len) return;
    const std::string text = sock->readUTFBytes(socket_len);
    socket_len = 0;
    endedWhole = false;
    auto state = joined_.feed(text);
    if (state == rt::JsonObjectStream::State::Broken) {
      // The joined text and this frame make no message; the frame may still be one alone.
      std::string dropped = std::move(now_cun);
      now_cun.clear();
      joined_.reset();
      // With nothing carried over, the frame has already been tried alone, so a second feed would
      // be pointless.
      if (!dropped.empty()) state = joined_.feed(text);
      if (state == rt::JsonObjectStream::State::Broken) {
        dropped += text;
        joined_.reset();
      }
      drop(dropped);
      if (state == rt::JsonObjectStream::State::Broken) continue;
    }
    if (state == rt::JsonObjectStream::State::Partial) {
      if (now_cun.size() + text.size() > kMaxCarry) return fail();
      now_cun += text;
      continue;
    }
    std::optional<rt::Json> msg = rt::parseJson(now_cun.empty() ? text : now_cun + text);
    joined_.reset();
    // Logged before the carry is cleared, because the dropped text includes it. All joining state
    // is reset before the owner is notified, so the handler may restart the connection.
    if (!msg) drop(now_cun + text);
    now_cun.clear();
    if (!msg) continue;
    endedWhole = true;
    // A heartbeat answer is not passed to the owner, but it has already counted as a completed
    // message for the miss count.
    if (rt::jstr(*msg, "cmd") == "BeatHeat") continue;
    notify(GameEvent::SOCKETDATA, std::move(*msg));
    if (gen != generation_) return;  // a handler closed or restarted the connection
  }
  if (endedWhole) _isCloseTime = 0;
}
