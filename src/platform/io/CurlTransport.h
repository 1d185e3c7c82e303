#pragma once
// The libcurl transport with its limits spelled out (rt::makeCurlTransport uses the defaults).
#include <memory>

#include "platform/Services.h"

namespace rt::io {

struct CurlLimits {
  // Bounds how long a dead or unreachable host can hold a connection attempt; the
  // command client keeps its own reply time-out on top.
  long connectTimeoutMs = 10000;
  // A transfer that moves no byte for this long fails, so that callers without a
  // time-out of their own (the table loader) still hear of a silent server.
  long stalledSeconds = 30;
};

std::unique_ptr<HttpTransport> makeCurlTransport(const CurlLimits& limits);

}  // namespace rt::io
