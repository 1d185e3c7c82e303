// Every type the client makes through rt::instanceOf is either a screen of the table in
// support/screens/ or left out in support/ScreenRegistry.cpp with a reason; every screen of the table
// opens and closes by its own control at a tall, a standard and a tablet screen and
// leaves nothing behind: no listener, timer, tween or display object. Every screen of the
// screen directory opens through it and is taken away as the directory says.
#include "platform/SourceTree.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "adventures/LiLian.h"
#include "adventures/SSFEL.h"
#include "arenas/HuoDong.h"
#include "arenas/JingJiChang.h"
#include "core/ClientScreens.h"
#include "core/Screens.h"
#include "core/SignedIn.h"
#include "entry/GongGaoPai.h"
#include "entry/JHGL.h"
#include "entry/LianDan.h"
#include "entry/ZhongCaiXiTong.h"
#include "events/YuanZiQiYu.h"
#include "inventory/CangKu.h"
#include "inventory/RenWuXinXi.h"
#include "pets/ChongWuXinXi.h"
#include "platform/Runtime.h"
#include "platform/Tween.h"
#include "sects/MenPaiXZ.h"
#include "social/ChongZhi.h"
#include "social/JiangLiDengLu.h"
#include "social/LiPingMa.h"
#include "social/ShiJi.h"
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

// After a closing: no tween runs and no request waits; from the second opening on, the
// listeners and timers are back where the opening found them.
void expectNothingLeft(TestApp& app, int round, long long listeners, size_t timers) {
  EXPECT_EQ(rt::Tween::activeCount(), 0u);
  EXPECT_TRUE(app.http().pending.empty());
  if (round == 0) return;
  EXPECT_EQ(rt::EventDispatcher::liveListenerCount(), listeners);
  EXPECT_EQ(app.rt().scheduledCount(), timers);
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
      expectNothingLeft(app, round, listeners, timers);
      if (round == 0) continue;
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

// ----- the screen directory -----

// The client's screen directory against the screen table: each screen it names opens on
// the stage when asked, answers isOpen while it stands, and is taken away by the
// directory's close (or, for those only the player closes, by its own control) leaving
// nothing behind, opening after opening.
struct DirectoryCase {
  ScreenId id;
  const char* entry;  // its line in the screen table, whose close is the screen's own control
  std::function<ScreenArgs()> args;
  std::function<rt::DisplayObject*()> root;  // on the stage while the screen stands
  bool closedByTheDirectory = true;
};

ScreenArgs none() { return {}; }

const std::vector<DirectoryCase>& cases() {
  static const std::vector<DirectoryCase> table = {
      {ScreenId::Bag, "CangKu", [] { return ScreenArgs::onPage(9); }, [] { return &CangKu::getInstance(); }},
      {ScreenId::Market, "ShiJi", [] { return ScreenArgs::onPage(2); }, [] { return &ShiJi::getInstance(); }},
      {ScreenId::Furnace, "LianDan", none, [] { return &LianDan::getInstance(); }, false},
      {ScreenId::TrainingHub, "LiLian", [] { return ScreenArgs::onPage(1); }, [] { return &LiLian::getInstance(); }},
      {ScreenId::BountyHunt, "SSFEL", none, [] { return &SSFEL::getInstance(); }},
      {ScreenId::ActivityHub, "HuoDong", none, [] { return &HuoDong::getInstance(); }},
      {ScreenId::Recharge, "ChongZhi", none, [] { return &ChongZhi::getInstance(); }},
      {ScreenId::PetDetail, "ChongWuXinXi",
       [] {
         loadStandInTables({"pet_conf", "pet_list", "pet_inner_skill", "pet_item", "pet_up", "character", "base"});
         const Json& pets = rt::jget(rt::jget(rt::jget(SignedIn::record(), "info"), "pet_list"), "data");
         return ScreenArgs::of(pets.is_object() && !pets.empty() ? *pets.begin() : Json::object());
       },
       [] { return &ChongWuXinXi::getInstance(); }},
      // The sample's current child has no sect: the choice.
      {ScreenId::Sect, "MenPaiXZ", none, [] { return &MenPaiXZ::getInstance(); }},
      {ScreenId::FamilyArena, "JingJiChang_Family", none, [] { return &JingJiChang::getInstance(); }},
      {ScreenId::CharacterInfo, "RenWuXinXi", none, [] { return &RenWuXinXi::getInstance(); }},
      {ScreenId::CourtyardEncounter, "YuanZiQiYu", none, [] { return &YuanZiQiYu::getInstance(); }},
      {ScreenId::Notices, "GongGaoPai", [] { return ScreenArgs::onPage(1); }, [] { return &GongGaoPai::getInstance(); }},
      {ScreenId::GuideBook, "JHGL", none, [] { return JHGL::getInstance().view().get(); }, false},
      {ScreenId::FriendGarden, "ZhongCaiXiTong", [] { return ScreenArgs::named("10002_1", "林小月"); },
       [] { return &ZhongCaiXiTong::getInstance(); }, false},
      {ScreenId::LoginCalendar, "JiangLiDengLu", none, [] { return &JiangLiDengLu::getInstance(); }},
      {ScreenId::GiftCode, "LiPingMa", none, [] { return &LiPingMa::getInstance(); }},
  };
  return table;
}

// Every screen the directory names has its line here, once (the names end with "?").
TEST(ScreenDirectory, TheTableNamesEveryScreenOfTheDirectoryOnce) {
  int ids = 0;
  for (; std::string(screenName(static_cast<ScreenId>(ids))) != "?"; ++ids) {
    const ScreenId id = static_cast<ScreenId>(ids);
    int lines = 0;
    for (const DirectoryCase& c : cases()) lines += c.id == id ? 1 : 0;
    EXPECT_EQ(lines, 1) << screenName(id);
  }
  EXPECT_EQ(static_cast<size_t>(ids), cases().size());
  for (const DirectoryCase& c : cases()) EXPECT_NE(findScreenEntry(c.entry), nullptr) << c.entry;
}

TEST(ScreenDirectory, EachScreenOpensThroughItAndLeavesNothingBehind) {
  for (const DirectoryCase& c : cases()) {
    SCOPED_TRACE(screenName(c.id));
    TestApp app;
    ScreenDriver d(app);
    d.signIn();
    SignedIn::installScreens(&clientScreens());
    Screens& screens = SignedIn::screens("test");
    const ScreenEntry* entry = findScreenEntry(c.entry);
    ASSERT_NE(entry, nullptr);
    // The first opening makes what is kept for the run; after it, each closing leaves the
    // counts where the opening found them.
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE("opening " + std::to_string(round + 1));
      app.advance(100);
      const long long listeners = rt::EventDispatcher::liveListenerCount();
      const size_t timers = app.rt().scheduledCount();
      EXPECT_FALSE(screens.isOpen(c.id));
      screens.open(c.id, c.args());
      d.settle(700);
      rt::DisplayObject* root = c.root();
      ASSERT_NE(root, nullptr);
      EXPECT_TRUE(root->onStage()) << "the directory opened another screen";
      EXPECT_TRUE(screens.isOpen(c.id));
      if (c.closedByTheDirectory) screens.close(c.id);
      else entry->close(d, *root);
      d.settle(1000);
      EXPECT_FALSE(root->onStage());
      EXPECT_FALSE(screens.isOpen(c.id));
      // Asked to close what is not open, the directory does nothing.
      screens.close(c.id);
      EXPECT_FALSE(root->onStage());
      expectNothingLeft(app, round, listeners, timers);
    }
  }
}

}  // namespace
