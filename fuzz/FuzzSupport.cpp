#include "FuzzSupport.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include <sanitizer/common_interface_defs.h>

#include "platform/Runtime.h"
#include "support/Harness.h"

namespace fuzz {

void check(bool ok, const char* what) {
  if (ok) return;
  // Through the sanitizers' report channel: runs close the target's own stderr
  // (-close_fd_mask=3), and libFuzzer keeps that channel open for its reports.
  const std::string line = std::string("fuzz: broken promise: ") + what;
  __sanitizer_report_error_summary(line.c_str());
  std::abort();
}

namespace {
void readScalar(const rt::Json& v) {
  double d = rt::jnum(v);
  check(std::isfinite(d) && std::fabs(d) <= 9007199254740992.0, "jnum within ±2^53");
  check(!std::signbit(d) || d != 0, "jnum never -0");
  long long i = rt::jint(v);
  check(i >= -(1LL << 53) && i <= (1LL << 53), "jint within ±2^53");
  // The sums and differences the screens do on what they read.
  volatile long long sum = i + i - 1;
  (void)sum;
  (void)rt::jstr(v);
  (void)rt::jbool(v);
  (void)rt::numText(d);
  (void)rt::looseEquals(v, rt::Json(i));
  (void)rt::Runtime::get().localDate(d * 1000);  // a server time in seconds
}
}  // namespace

void readAll(const rt::Json& v) {
  readScalar(v);
  check(rt::jarr(v).is_array(), "jarr is an array");
  check(rt::jobj(v).is_object(), "jobj is an object");
  if (v.is_object()) {
    for (const auto& [key, e] : v.items()) {
      check(rt::jget(v, key) == e, "jget finds every key");
      readAll(e);
    }
  } else if (v.is_array()) {
    for (size_t k = 0; k < v.size(); ++k) readAll(rt::jat(v, static_cast<long long>(k)));
    check(rt::jat(v, -1).is_null() && rt::jat(v, static_cast<long long>(v.size())).is_null(), "jat out of range");
  }
}

void Drain::all(int rounds) {
  auto& rt = rt::Runtime::get();
  auto* http = dynamic_cast<testing_support::ScriptedHttp*>(rt.http.get());
  for (int k = 0; k < rounds && http && !http->pending.empty(); ++k) {
    http->answer(R"({"code":0,"msg":"","data":{}})");
    rt.advance(20);
  }
}

}  // namespace fuzz
