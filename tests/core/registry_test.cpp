// Every type the client makes through rt::instanceOf is either a screen of the table in
// support/screens/ or left out in support/ScreenRegistry.cpp with a reason; every screen of the table
// opens and closes by its own control at a tall, a standard and a tablet screen and
// leaves nothing behind: no listener, timer, tween or display object.
#include "platform/SourceTree.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <cctype>
#include <vector>

#include "platform/Runtime.h"
#include "platform/Tween.h"
#include "support/ScreenRegistry.h"
#include "support/SentCommands.h"

using namespace testing_support;

namespace {

namespace fs = std::filesystem;

TEST(ScreenRegistry, EveryTypeMadeThroughInstanceOfIsCoveredOrLeftOut) {
  const auto& types = rt::instanceTypes();
  ASSERT_FALSE(types.empty());
  for (const std::string& type : types) {
    EXPECT_TRUE(findScreenEntry(type) || leftOutTypes().count(type))
        << type << " is made through rt::instanceOf but is neither in the screen table of "
        << "tests/support/screens/ nor left out in tests/support/ScreenRegistry.cpp with a reason";
    EXPECT_FALSE(findScreenEntry(type) && leftOutTypes().count(type)) << type << " is both covered and left out";
  }
  for (auto& [type, why] : leftOutTypes()) EXPECT_TRUE(types.count(type)) << type << " is left out but no longer made";
}

// The names X of every "rt::instanceOf<X>()" in a source text.
std::vector<std::string> typesMadeIn(const std::string& text) {
  static const std::string head = "rt::instanceOf<";
  auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  std::vector<std::string> out;
  for (size_t at = text.find(head); at != std::string::npos; at = text.find(head, at + 1)) {
    size_t p = at + head.size(), start = p;
    while (p < text.size() && word(text[p])) ++p;
    if (p == start || p >= text.size() || text[p] != '>') continue;
    size_t q = p + 1;
    while (q < text.size() && std::isspace(static_cast<unsigned char>(text[q]))) ++q;
    if (q + 1 < text.size() && text[q] == '(' && text[q + 1] == ')') out.push_back(text.substr(start, p - start));
  }
  return out;
}

// The record is made when the program starts; a type whose source the test program
// does not link would escape it, so the source tree is read as well.
TEST(ScreenRegistry, TheRecordHoldsEveryTypeOfTheSource) {
  for (auto& entry : fs::recursive_directory_iterator(fs::path(QL_RESOURCE_DIR) / "src")) {
    if (entry.path().extension() != ".cpp") continue;
    const std::string rel = fs::relative(entry.path(), QL_RESOURCE_DIR).generic_string();
    const std::string text = sourceWithoutComments(rel);
    for (const std::string& type : typesMadeIn(text))
      EXPECT_TRUE(rt::instanceTypes().count(type)) << type << " (" << rel << ") is not recorded";
  }
}

class ScreenRegistryLifetime : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(ScreenRegistryLifetime, EachScreenLeavesNothingBehind) {
  for (const ScreenEntry& s : screenEntries()) {
    if (!s.close) continue;  // lives for the whole run
    SCOPED_TRACE(s.name);
    TestApp app(GetParam().first, GetParam().second);
    ScreenDriver d(app);
    d.signIn();
    // The first opening makes what is kept for the run (the screen, the request overlay);
    // after it, each closing must leave the counts where the opening found them, and the
    // third no more display objects than the second.
    long long objects = 0;
    for (int round = 0; round < 3; ++round) {
      SCOPED_TRACE("opening " + std::to_string(round + 1));
      app.advance(100);
      const long long listeners = rt::EventDispatcher::liveListenerCount();
      const size_t timers = app.rt().scheduledCount();
      rt::DisplayObject* root = s.open(d);
      ASSERT_TRUE(root);
      d.settle(700);
      EXPECT_TRUE(root->onStage());
      s.close(d, *root);
      d.settle(1000);
      EXPECT_FALSE(root->onStage());
      EXPECT_EQ(rt::Tween::activeCount(), 0u);
      EXPECT_TRUE(app.http().pending.empty());
      if (round == 0) continue;
      EXPECT_EQ(rt::EventDispatcher::liveListenerCount(), listeners);
      EXPECT_EQ(app.rt().scheduledCount(), timers);
      if (round == 2) {
        EXPECT_EQ(rt::DisplayObject::liveCount(), objects);
      }
      objects = rt::DisplayObject::liveCount();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, ScreenRegistryLifetime,
                         ::testing::Values(std::make_pair(640, 960), std::make_pair(1080, 2160),
                                           std::make_pair(1536, 2048)));

}  // namespace
