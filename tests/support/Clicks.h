#pragma once
// The click a tap plays, heard in a test. The silent audio logs a sound only when it knows
// it, so a counter first makes the sound known, then counts its plays in the log.
#include <string>

#include "support/Harness.h"

namespace testing_support {

class Clicks {
 public:
  explicit Clicks(TestApp& app, const std::string& sound = "sound_dj1") : app_(app), play_("play " + sound + "@") {
    app_.audio().lengths[sound] = 100;
  }
  // Plays of the sound so far.
  size_t count() const {
    size_t n = 0;
    for (const std::string& line : app_.audio().log) n += line.rfind(play_, 0) == 0;
    return n;
  }
  // Taps the named object and answers how many times the sound played for it.
  size_t tap(const std::string& path) {
    const size_t before = count();
    if (!app_.tap(path)) return static_cast<size_t>(-1);
    return count() - before;
  }

 private:
  TestApp& app_;
  std::string play_;
};

}  // namespace testing_support
