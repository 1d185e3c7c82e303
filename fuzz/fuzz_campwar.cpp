// The camp-war socket's frame buffer: the bytes of a stream, or texts each sent as one
// frame of its own length (mostly mutated JSON), cut into arrivals of any sizes, reach
// the camp-war screen through its socket client. The pending length and the joined
// text stay within their caps, every message dispatched is read as the screen reads
// it, a connection the bytes broke reports once and goes, and one that goes on still
// hears a good message sent after them.
//
// The input: the first byte chooses the arrival sizes; when the second is 0x1E, the
// rest are texts separated by 0x1E, else the rest is the stream itself.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "arenas/SocketQQ.h"
#include "arenas/ZhenYingZhan.h"
#include "core/HttpQQ.h"
#include "gevent/GameEvent.h"
#include "support/Frames.h"
#include "support/Harness.h"
#include "support/Screens.h"
#include "utils/GameGlobals.h"

namespace {

constexpr char kTextSeparator = 0x1E;
const char* const kProbe = R"({"cmd":"FuzzProbe","data":{}})";

testing_support::TestApp& app() {
  static testing_support::TestApp* a = [] {
    auto* made = new testing_support::TestApp();
    testing_support::loadUiSymbols();
    testing_support::addLayers();
    HttpQQ::setSession("tok", "9001", "1");
    GameGlobals::serverList = rt::Json::parse(R"([{"id": 1, "socket_url": "127.0.0.1:9100"}])");
    return made;
  }();
  return *a;
}

// The bytes on the wire: the stream as it is, or each text framed by its length.
std::string wire(const std::uint8_t* data, std::size_t size) {
  if (size < 1 || data[0] != static_cast<std::uint8_t>(kTextSeparator)) return std::string(fuzz::text(data, size));
  std::string out;
  const std::string_view texts = fuzz::text(data + 1, size - 1);
  for (std::size_t from = 0; from <= texts.size();) {
    const std::size_t to = std::min(texts.find(kTextSeparator, from), texts.size());
    out += testing_support::socketFrame(std::string(texts.substr(from, to - from)));
    from = to + 1;
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& a = app();
  if (size < 1) return 0;
  // The first byte chooses the arrival sizes: 1 to 64 bytes, cycling through a pattern.
  const unsigned seed = data[0];
  const std::string bytes = wire(data + 1, size - 1);

  ZhenYingZhan& zyz = ZhenYingZhan::getInstance();
  zyz.show(*GameGlobals::top);
  zyz.initSocket();
  const std::shared_ptr<SocketQQ> sock = zyz.socket();
  int reports = 0, probes = 0;
  sock->on<GameEvent>(GameEvent::SOCKETDATA, [&probes](GameEvent& e) {
    fuzz::readAll(e.data);
    probes += rt::jstr(e.data, "cmd") == "FuzzProbe";
  });
  sock->on<GameEvent>(GameEvent::SOCKETERROR, [&reports](GameEvent&) { ++reports; });
  testing_support::ScriptedSockets::Conn* conn = a.sockets().last();
  fuzz::check(conn != nullptr, "the join connects");
  conn->accept();

  auto open = [&] { return !a.sockets().conns.empty() && a.sockets().last() == conn && conn->open; };
  std::size_t at = 0;
  for (unsigned i = 0; at < bytes.size(); ++i) {
    const std::size_t n = std::min<std::size_t>(1 + ((seed * 31u + i * (seed | 1u)) % 64u), bytes.size() - at);
    // The bytes may end the connection (a hostile length) or the war ("服务器关闭").
    if (!open()) break;
    conn->send(bytes.substr(at, n));
    at += n;
    fuzz::check(sock->pendingLength() <= SocketQQ::kMaxFrame, "the pending length is within its cap");
    fuzz::check(sock->carryOver().size() <= SocketQQ::kMaxCarry, "the joined text is within its cap");
  }
  fuzz::check(reports <= 1, "a broken connection reports once");
  if (reports) fuzz::check(!sock->connected(), "a broken connection is closed");
  // Between whole messages, whatever came before, a good message arrives.
  const int before = probes;
  if (open() && sock->pendingLength() == 0 && sock->buffered() == 0 && sock->carryOver().empty()) {
    conn->send(testing_support::socketFrame(kProbe));
    fuzz::check(probes == before + 1, "a good message after the bytes arrives");
  }
  zyz.leave();
  fuzz::check(!GameGlobals::isJoinCampFight && GameGlobals::isString, "leaving restores the flags");
  fuzz::check(a.faults().empty(), "no handler failed");
  a.sockets().everWritten.clear();
  a.http().pending.clear();
  a.http().sent.clear();
  a.frame();
  return 0;
}
