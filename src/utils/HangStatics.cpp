/*
 * Defines the shared hang values and registers, at program start, a hook that sets them back to
 * zero on every runtime reset.
 */
#include "utils/HangStatics.h"

#include "platform/Runtime.h"

long long HangStatics::POWER = 0;
long long HangStatics::HATRED = 0;
long long HangStatics::UPID = 0;
long long HangStatics::ROOMID = 0;
long long HangStatics::ROOMSTATE = 0;

namespace {
// Each run starts without a report.
struct ResetHook {
  ResetHook() {
    // A value added above needs its line here too, or it survives a reset.
    rt::onEveryRuntimeReset([] {
      HangStatics::POWER = 0;
      HangStatics::HATRED = 0;
      HangStatics::UPID = 0;
      HangStatics::ROOMID = 0;
      HangStatics::ROOMSTATE = 0;
    });
  }
} g_resetHook;
}  // namespace
