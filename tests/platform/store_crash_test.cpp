// The store under sudden death: a child flushing large records is killed with SIGKILL
// at random moments, hundreds of times; after each kill the store must read one whole
// record, no older than the last flush the child finished. The same run against a store
// that rewrites its one file in place must be caught, or the test could not fail.
#include "support/TestPaths.h"
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "platform/Backends.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int kills = 0;
  int broken = 0;       // the file was no whole record
  int stale = 0;        // a whole record older than the last finished flush
  int finished = 0;     // flushes the children finished, in all
  std::string firstFault;
};

// One child: started, left to flush for a random while, killed. Returns the number of
// the last flush it finished (0 when none).
long long runChild(const fs::path& dir, const char* mode, long long first, std::uint64_t seed, int waitUs) {
  int out[2];
  if (::pipe(out) != 0) return -1;
  pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(out[1], 1);
    ::close(out[0]);
    ::close(out[1]);
    std::string firstText = std::to_string(first), seedText = std::to_string(seed);
    ::execl(QL_STORE_FLUSHER_BIN, QL_STORE_FLUSHER_BIN, dir.c_str(), mode, firstText.c_str(), seedText.c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(out[1]);
  // The kill is timed from the child's first finished flush, not from its start: on a loaded
  // machine a start takes anything from 50 ms to over a second, and a kill before the first
  // flush proves nothing.
  long long last = 0, n = 0;
  pollfd ready{out[0], POLLIN, 0};
  if (::poll(&ready, 1, 10000) == 1 && ::read(out[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n)) last = n;
  std::this_thread::sleep_for(std::chrono::microseconds(waitUs));
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  while (::read(out[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n)) last = n;
  ::close(out[0]);
  return last;
}

Outcome killRepeatedly(const char* mode, int kills, std::chrono::seconds budget, bool stopAtFirstFault) {
  fs::path dir = fs::path(::testing::TempDir()) / ("ql-store-crash-" + std::string(mode) + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::mt19937_64 rng(20261229);
  // A flush of the child's large record takes about 10 ms: a kill up to 30 ms after the
  // first one lands inside one of the next few flushes or between them.
  std::uniform_int_distribution<int> waitUs(0, 30000);
  Outcome o;
  long long newest = 0;  // the newest record seen in the file so far
  auto until = std::chrono::steady_clock::now() + budget;
  for (int k = 0; k < kills && std::chrono::steady_clock::now() < until; ++k) {
    long long first = (k + 1) * 1000000LL;
    long long last = runChild(dir, mode, first, rng(), waitUs(rng));
    ++o.kills;
    if (last > 0) o.finished += static_cast<int>(last - first + 1);
    long long floor = last > 0 ? last : newest;
    auto rec = rt::makeFileStore(dir.string())->read("rec");
    bool whole = rec && rt::jint(*rec, "len") > 0 &&
                 rt::jstr(*rec, "pad").size() == static_cast<size_t>(rt::jint(*rec, "len"));
    if (!whole) {
      // Nothing at all is fine only before the first finished flush.
      if (rec || floor > 0) {
        ++o.broken;
        if (o.firstFault.empty()) o.firstFault = "kill " + std::to_string(k) + ": not one whole record";
      }
      // A damaged file was set aside by the read; the next child starts afresh.
      newest = 0;
    } else {
      long long number = rt::jint(*rec, "number");
      if (number < floor) {
        ++o.stale;
        if (o.firstFault.empty())
          o.firstFault = "kill " + std::to_string(k) + ": record " + std::to_string(number) + " older than " +
                         std::to_string(floor);
      }
      newest = number;
    }
    if (stopAtFirstFault && (o.broken || o.stale)) break;
  }
  fs::remove_all(dir);
  return o;
}

TEST(StoreCrash, EveryKillLeavesTheLastFinishedFlushOrANewerOne) {
  Outcome o = killRepeatedly("atomic", 250, std::chrono::seconds(150), false);
  std::printf("store crash test: %d kills survived, %d flushes finished\n", o.kills - o.broken - o.stale, o.finished);
  EXPECT_GE(o.kills, 200) << "too few kills within the time";
  EXPECT_GT(o.finished, 0) << "the children never finished a flush: the kills prove nothing";
  EXPECT_EQ(o.broken, 0) << o.firstFault;
  EXPECT_EQ(o.stale, 0) << o.firstFault;
}

TEST(StoreCrash, AStoreThatWritesInPlaceIsCaught) {
  Outcome o = killRepeatedly("inplace", 300, std::chrono::seconds(60), true);
  std::printf("store crash test, in place: caught after %d kills (%s)\n", o.kills, o.firstFault.c_str());
  EXPECT_GT(o.broken + o.stale, 0) << "the control run survived " << o.kills << " kills: the test cannot fail";
}

}  // namespace
