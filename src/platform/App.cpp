#include "platform/App.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/Backends.h"
#include "platform/LocalBackends.h"
#include "platform/Runtime.h"

namespace rt {

int runApp(const AppOptions& o, const std::function<void()>& start) {
  std::error_code ec;
  std::filesystem::create_directories(o.dataDir, ec);
  if (ec) std::fprintf(stderr, "qingluo: cannot make the data folder \"%s\": %s\n", o.dataDir.c_str(), ec.message().c_str());
  Runtime& rt = Runtime::get();
  rt.http = makeCurlTransport();
  rt.sockets = makeAsioSockets();
  rt.store = makeFileStore(o.dataDir);
  rt.files = makeDirFiles(o.dataDir);
  // A headless run plays silently and opens no audio device (nor the sound server's
  // files under the user's runtime folder).
  rt.audio = makeAudio(o.resourceDir + "/ui/mySound", !o.headless);
  rt.resources = std::make_unique<DirResources>(o.resourceDir);
  return runLoop(o, start);
}

}  // namespace rt
