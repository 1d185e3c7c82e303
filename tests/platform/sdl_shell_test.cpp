// The desktop shell: the browser opener gets the address as one argument and never a
// shell; clipboard and keyboard without a video device.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/sdl/Shell.h"
#include "gtest/gtest.h"

using rt::sdl::SdlShell;

namespace {

// Each test drives the shell against a small script in place of the real opener, and judges it by
// the arguments the script records in out_. The process id keeps test runs going on side by side
// apart. Tests of one process share the same path, so TearDown must delete the directory, or a
// leftover args.txt would answer for the next test.
class SdlShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("ql_shell_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
    out_ = (dir_ / "args.txt").string();
    opener_ = (dir_ / "fake-opener").string();
    // Writes its argument count and each argument on a line.
    std::ofstream(opener_) << "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '" << out_
                           << ".tmp' && mv '" << out_ << ".tmp' '" << out_ << "'\n";
    // A file made by ofstream has no execute permission, so the script could not be started
    // without this. The stream above is a temporary, closed at the end of its statement, so the
    // script is complete by now.
    chmod(opener_.c_str(), 0755);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // What the opener was given, once it has run (empty after the wait otherwise).
  std::string waitForArgs(int ms = 5000) {
    // The script writes under a .tmp name and renames it at the end, so a file that opens here
    // already holds every line.
    for (int waited = 0; waited < ms; waited += 10) {
      std::ifstream f(out_);
      if (f) {
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return "";
  }

  std::filesystem::path dir_;
  std::string out_, opener_;
};

}  // namespace

TEST(SdlShellUrls, OnlyWebAddressesAreOpened) {
  struct Case {
    const char* url;
    bool ok;
  };
  for (auto c : {Case{"https://example.com/update", true}, Case{"http://host/shareJump?id=1&x=2", true},
                 Case{"file:///etc/passwd", false}, Case{"--help", false}, Case{"-h http://x", false},
                 Case{"javascript:alert(1)", false}, Case{"http://x/\nrm", false}, Case{"", false},
                 Case{"HTTP:/nope", false}}) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(rt::sdl::isOpenableUrl(c.url), c.ok);
  }
}

TEST_F(SdlShellTest, AddressReachesTheOpenerAsOneUntouchedArgument) {
  SdlShell shell(opener_);
  std::string marker = (dir_ / "injected").string();
  std::string url = "https://example.com/a b?x=1&y=$(touch " + marker + ");`touch " + marker + "`|'\"";
  shell.openUrl(url);
  // Waiting comes first: the missing marker below means something only once the opener has run.
  EXPECT_EQ(waitForArgs(), "1\n" + url + "\n");
  EXPECT_FALSE(std::filesystem::exists(marker)) << "the address went through a shell";
}

TEST_F(SdlShellTest, RefusedAddressesStartNothing) {
  SdlShell shell(opener_);
  testing::internal::CaptureStderr();
  shell.openUrl("file:///etc/passwd");
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(shell.runningOpeners(), 0u);
  // Success here uses up the whole wait, hence 200 ms and not the default 5000.
  EXPECT_EQ(waitForArgs(200), "");
  EXPECT_NE(err.find("only http and https"), std::string::npos) << err;
}

TEST_F(SdlShellTest, MissingOpenerIsReportedNotFatal) {
  SdlShell shell((dir_ / "no-such-opener").string());
  testing::internal::CaptureStderr();
  shell.openUrl("https://example.com/");
  // Capturing ends right after openUrl, so the failed start must be reported before that call
  // returns.
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("cannot start"), std::string::npos) << err;
}

TEST(SdlShellDevice, ClipboardKeyboardAndDeviceWorkWithoutAVideoDevice) {
  SdlShell shell;
  shell.setClipboard("邀请码 QL-1234");
  EXPECT_EQ(shell.clipboard(), "邀请码 QL-1234");
  shell.requestSoftKeyboard(true);
  EXPECT_TRUE(shell.keyboardShown());
  shell.requestSoftKeyboard(false);
  EXPECT_FALSE(shell.keyboardShown());
  std::string d = shell.deviceDescription();
  EXPECT_NE(d.find("desktop"), std::string::npos);
  EXPECT_EQ(d, SdlShell().deviceDescription()) << "the device description must be stable";
}
