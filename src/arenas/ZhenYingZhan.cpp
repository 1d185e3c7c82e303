#include "arenas/ZhenYingZhan.h"

#include "core/HttpQQ.h"
#include "utils/GameGlobals.h"

ZhenYingZhan& ZhenYingZhan::getInstance() { return rt::instanceOf<ZhenYingZhan>(); }

void ZhenYingZhan::initSocket() {
  const rt::Json& row = GameGlobals::getServerList(rt::Json(HttpQQ::sid));
  std::string url = rt::jstr(row, "socket_url");
  auto colon = url.rfind(':');
  if (colon == std::string::npos) return;
  GameGlobals::_socketHost = url.substr(0, colon);
  GameGlobals::_socketPort = static_cast<int>(rt::jint(rt::Json(url.substr(colon + 1))));
  if (socket_) socket_->close();
  socket_ = rt::Socket::create();
  socket_->connect(GameGlobals::_socketHost, GameGlobals::_socketPort);
}
