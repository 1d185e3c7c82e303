// The desktop client: qingluo [--server URL] [--data-dir DIR] [--screen WxH] [--headless]
//                             [--quit-after SECONDS] [--screenshot FILE] [--resource-dir DIR]
#include <cstdio>
#include <memory>
#include <string>

#include "core/HttpQQ.h"
#include "core/LoadGameConfig.h"
#include "core/QingLuo.h"
#include "platform/App.h"
#include "platform/Runtime.h"
#include "platform/sdk/DesktopSdks.h"

int main(int argc, char** argv) {
  rt::AppOptions opts;
  std::string error;
  if (!rt::parseAppOptions(argc, argv, opts, error)) {
    if (opts.help) {
      std::fputs(error.c_str(), stdout);
      return 0;
    }
    std::fprintf(stderr, "qingluo: %s\n%s", error.c_str(), rt::appUsage().c_str());
    return 2;
  }
  if (!opts.server.empty()) {
    std::string base = opts.server;
    if (base.back() != '/') base += '/';
    // The production address the main object starts from; the version check may still
    // choose the test server.
    QingLuo::productionUrl = base;
  }
  HttpQQ::_requestUrl = QingLuo::productionUrl;
  LoadGameConfig::Config_URL = QingLuo::productionUrl + "Config?name=";

  std::shared_ptr<QingLuo> root;
  int code = rt::runApp(opts, [&root] {
    // The desktop's payment screen reports a paid order to the server the client plays on.
    auto sdk = rt::sdk::PublisherSdkSettings::fromEnvironment();
    sdk.payServer = QingLuo::productionUrl;
    rt::sdk::installDesktopSdks(sdk);
    root = QingLuo::create();
    rt::Runtime::get().stage().addChild(root);
  });
  // Forget the run's screens, sounds and registries while the backends they talk to
  // still exist, rather than leaving them to the exit handlers in no set order.
  root.reset();
  rt::Runtime::reset();
  return code;
}
