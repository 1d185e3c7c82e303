// The camp-war socket's frame buffer: any bytes, cut into arrivals of any sizes, reach
// the camp-war screen through its socket client. The pending length and the joined
// text stay within their caps, every message dispatched is read as the screen reads
// it, and a connection the bytes broke reports once and goes.
#include <algorithm>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "arenas/SocketQQ.h"
#include "arenas/ZhenYingZhan.h"
#include "core/HttpQQ.h"
#include "gevent/GameEvent.h"
#include "support/Harness.h"
#include "support/Screens.h"
#include "utils/GameGlobals.h"

namespace {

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& a = app();
  if (size < 1) return 0;
  // The first byte chooses the arrival sizes: 1 to 64 bytes, cycling through a pattern.
  const unsigned seed = data[0];
  const std::string bytes(fuzz::text(data + 1, size - 1));

  ZhenYingZhan& zyz = ZhenYingZhan::getInstance();
  zyz.show(*GameGlobals::top);
  zyz.initSocket();
  const std::shared_ptr<SocketQQ> sock = zyz.socket();
  int reports = 0;
  sock->on<GameEvent>(GameEvent::SOCKETDATA, [](GameEvent& e) { fuzz::readAll(e.data); });
  sock->on<GameEvent>(GameEvent::SOCKETERROR, [&reports](GameEvent&) { ++reports; });
  testing_support::ScriptedSockets::Conn* conn = a.sockets().last();
  fuzz::check(conn != nullptr, "the join connects");
  conn->accept();

  std::size_t at = 0;
  for (unsigned i = 0; at < bytes.size(); ++i) {
    const std::size_t n = std::min<std::size_t>(1 + ((seed * 31u + i * (seed | 1u)) % 64u), bytes.size() - at);
    // The bytes may end the connection (a hostile length) or the war ("服务器关闭").
    if (a.sockets().conns.empty() || a.sockets().last() != conn || !conn->open) break;
    conn->send(bytes.substr(at, n));
    at += n;
    fuzz::check(sock->pendingLength() <= SocketQQ::kMaxFrame, "the pending length is within its cap");
    fuzz::check(sock->carryOver().size() <= SocketQQ::kMaxCarry, "the joined text is within its cap");
  }
  fuzz::check(reports <= 1, "a broken connection reports once");
  if (reports) fuzz::check(!sock->connected(), "a broken connection is closed");
  zyz.leave();
  fuzz::check(!GameGlobals::isJoinCampFight && GameGlobals::isString, "leaving restores the flags");
  a.sockets().everWritten.clear();
  a.http().pending.clear();
  a.http().sent.clear();
  a.frame();
  return 0;
}
