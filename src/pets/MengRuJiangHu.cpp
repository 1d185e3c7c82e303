#include "pets/MengRuJiangHu.h"

long long MengRuJiangHu::POWER = 0;
long long MengRuJiangHu::HATRED = 0;

namespace {
// Each run starts without a report.
struct ResetHook {
  ResetHook() {
    rt::onEveryRuntimeReset([] {
      MengRuJiangHu::POWER = 0;
      MengRuJiangHu::HATRED = 0;
    });
  }
} g_resetHook;
}  // namespace
