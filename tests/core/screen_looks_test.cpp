// Every screen of the registry as a player sees it, at a standard, a tall and a tablet
// screen: drawn into the build folder (screenshots/<w>x<h>/<screen>.png, with
// screenshots/index.html showing them all), and held to the looks checks of
// support/Looks.h: buttons a tap reaches, texts on the stage, uncovered and readable,
// panels on the stage, and a full-screen screen or a popup that leaves nothing under it
// to see or tap. The training hub's tabs are judged inside the hub, as a player meets them.
#include "platform/SourceTree.h"
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "adventures/LiLian.h"
#include "core/LoadSwf.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/Snapshot.h"
#include "platform/sdl_support.h"
#include "support/Looks.h"
#include "support/ScreenRegistry.h"
#include "support/Screens.h"
#include "support/TestPaths.h"
#include "utils/GameGlobals.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// The registry's screens that the training hub shows as its tabs, by tab.
int hubTab(const std::string& entry) {
  if (entry.rfind("MengRuJiangHu", 0) == 0 && entry.find("CW") == std::string::npos) return 1;
  if (entry == "JingJiChang") return 2;
  if (entry == "ChengZhangZhiLu") return 3;
  if (entry == "JiangHuPaiHang") return 4;
  if (entry == "JiFenDuiHuan") return 5;
  return 0;
}

// Screens that by their nature neither cover the stage nor take its taps.
const std::map<std::string, std::string> kNotCovering = {
    {"HengFuTiShi", "a banner in passing, which takes no touches"},
    {"XuanFu", "a part of the sign-in form, over the form"},
    {"JiangLi", "the HUD's slide-out panel, beside the home scene"},
};

// What a screen shows by design where the checks would see a fault: the screen, the
// child (a path from the screen's root, or its start) and why.
struct ByDesign {
  const char* screen;
  const char* child;
  const char* why;
};
const ByDesign kByDesign[] = {
    {"QingLuo", "QingLuo/middle/JiangLi/", "the HUD's reward panel waits folded beyond the right edge until it slides out"},
    {"QingLuo", "QingLuo/middle/XinShouRenWu/", "the newcomer task tab waits folded beyond the left edge until it slides out"},
    {"YongHuDengLu", "YHDL_MC/changPassword_mc/",
     "the password-reset panel waits beyond the left edge until the reset button slides it in"},
    {"ZhongCaiXiTong", "ZCXT_MC/friend_mc/", "the friends' strip waits below the bottom edge until the friends button slides it up"},
    {"QingLuo", "QingLuo/middle/WB_Bt:",
     "the first-purchase button lies over the dig button where the HUD's table puts both; the dig button takes its taps "
     "on its countdown strip"},
};
bool byDesign(const std::string& screen, const std::string& fault) {
  for (const ByDesign& b : kByDesign)
    if (screen == b.screen && fault.rfind(b.child, 0) == 0) return true;
  return false;
}

// The faults found and not mended yet, one a line: the screen size, the screen, the
// start of the fault (the child's path) and, after a tab, the issue item that will mend
// it. A fault on the list is not reported; an entry that no longer fails is, so that the
// list only shrinks.
struct Known {
  std::string size, screen, fault;
  bool seen = false;
};
std::vector<Known> knownFaults(const std::string& size) {
  std::vector<Known> out;
  std::ifstream in(fs::path(QL_RESOURCE_DIR) / "tests" / "core" / "screen_looks_known.txt");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> f;
    for (size_t at = 0, tab; at <= line.size(); at = tab + 1) {
      tab = line.find('\t', at);
      if (tab == std::string::npos) tab = line.size();
      f.push_back(line.substr(at, tab - at));
    }
    if (f.size() >= 3 && f[0] == size) out.push_back({f[0], f[1], f[2]});
  }
  return out;
}

// Screens that come in over a few seconds: judged once they are in.
const std::map<std::string, double> kComingIn = {{"PiKi", 4000}};  // the restraint banner drops in at 3.6 s

// A state a player reaches from a screen by a few taps, judged as well: what the screen
// shows only after them (the board behind an entry panel, a tab's panel or list).
struct Later {
  const char* entry;              // the registry entry opened first
  const char* name;               // the view's name in the faults, the screenshots and the known list
  // Paths of names from the screen's root (or the first of that name), in turn; one that
  // starts with "/" is a path from the stage.
  std::vector<std::string> taps;
};
const Later kLater[] = {
    {"SSFEL", "SSFEL+board", {"SSFEL_MC/join_mc/join_bt"}},
    {"MenPaiXZ", "MenPaiXZ+npcSects", {"sect_bt1"}},
    {"MenPaiXZ", "MenPaiXZ+foundedSects", {"sect_bt2"}},
    {"ShangCheng", "ShangCheng+shelves", {"YBSC_MC/buy_mc/buy_bt1", "YBSC_MC/buy_mc/buy_bt2"}},
    {"WaBao", "WaBao+map", {"/top/BZX_MC/close_mc"}},
    {"MoTongJiangShi", "MoTongJiangShi+boss", {"WHZ_MC/shuoMing_mc/jinRu_mc"}},
    {"YaoShen", "YaoShen+board", {"YS_MC/join_mc/join_bt"}},
};

// What is judged: every registry entry as it opens, and the later states.
struct View {
  const ScreenEntry* entry;
  std::string name;
  std::vector<std::string> taps;
};
std::vector<View> views() {
  std::vector<View> out;
  for (const ScreenEntry& s : screenEntries()) out.push_back({&s, s.name, {}});
  for (const Later& l : kLater) {
    const ScreenEntry* e = findScreenEntry(l.entry);
    EXPECT_TRUE(e) << "no registry entry " << l.entry << " for " << l.name;
    if (e) out.push_back({e, l.name, l.taps});
  }
  return out;
}

// QL_LOOKS_SCREENS, a list of view names joined by commas, judges those views only (while
// mending a few screens); unset, every view is judged.
std::set<std::string> onlyViews() {
  std::set<std::string> out;
  const char* env = std::getenv("QL_LOOKS_SCREENS");
  if (!env) return out;
  std::string list = env;
  for (size_t at = 0, comma; at <= list.size(); at = comma + 1) {
    comma = list.find(',', at);
    if (comma == std::string::npos) comma = list.size();
    if (comma > at) out.insert(list.substr(at, comma - at));
  }
  return out;
}

// The pictures of ui/myPic, known at their sizes as the client's loader knows them, so
// that icons and scene pictures are drawn and judged as a player sees them.
void knowAllPictures() {
  for (auto& e : fs::directory_iterator(fs::path(QL_RESOURCE_DIR) / "ui" / "myPic")) {
    if (e.path().extension() != ".png") continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LoadSwf::Instance().library().addPicture(e.path().stem().string(), "ui/myPic/" + e.path().filename().string(), bytes);
  }
}

struct Size {
  int w, h;
};

std::string sizeName(const Size& s) { return std::to_string(s.w) + "x" + std::to_string(s.h); }

class ScreenLooks : public ::testing::TestWithParam<Size> {};

TEST_P(ScreenLooks, EveryScreenIsPlacedUncoveredAndReadable) {
  ASSERT_TRUE(sdl_support::sharedFonts()->usable()) << "the CJK font (fonts-wqy-microhei) is needed";
  const Size size = GetParam();
  const fs::path dir = fs::path(testpaths::screenshotDir()) / sizeName(size);
  fs::create_directories(dir);
  std::vector<Known> known = knownFaults(sizeName(size));
  rt::sdl::SdlSnapshotter snap(sdl_support::sharedFonts(), std::make_shared<rt::sdl::PictureCache>(QL_RESOURCE_DIR));
  const std::set<std::string> only = onlyViews();
  for (const View& v : views()) {
    if (!only.empty() && !only.count(v.name)) continue;
    const ScreenEntry& s = *v.entry;
    SCOPED_TRACE(v.name + " at " + sizeName(size));
    TestApp app(size.w, size.h);
    rt::sdl::installTextMeasurer(sdl_support::sharedFonts());
    ScreenDriver d(app);
    if (!s.startsTheClient) d.signIn();
    else fitLayoutToScreen();
    knowAllPictures();
    looks::TapCatcher catcher(app.stage());
    rt::DisplayObject* root = s.open(d);
    ASSERT_TRUE(root);
    d.settle(kComingIn.count(s.name) ? kComingIn.at(s.name) : 700);
    // A tab is judged as the hub shows it, the hub's controls being another screen's.
    if (int tab = hubTab(s.name)) {
      LiLian::getInstance().show(*GameGlobals::top, tab);
      d.settle(700);
    }
    // A view whose way is lost is reported and left; the other views are judged all the same.
    bool reached = true;
    for (const std::string& tap : v.taps) {
      reached = tap[0] == '/' ? d.app.tap(tap.substr(1)) : d.tapNamed(*root, tap);
      if (!reached) break;
      d.settle(700);
    }
    if (!reached) {
      ADD_FAILURE() << "the way to " << v.name << " is lost";
      rt::setTextMeasurer(nullptr);
      continue;
    }
    rt::DisplayObject& judged = s.startsTheClient ? static_cast<rt::DisplayObject&>(app.stage()) : *root;

    auto drawn = snap.drawStage(app.stage());
    ASSERT_TRUE(drawn);
    auto png = snap.encodePng(*drawn);
    ASSERT_TRUE(png);
    std::ofstream(dir / (v.name + ".png"), std::ios::binary) << *png;
    std::shared_ptr<rt::BitmapData> behind;
    {
      looks::TextsHidden hidden(app.stage());
      behind = snap.drawStage(app.stage());
    }
    ASSERT_TRUE(behind);

    std::vector<std::string> faults = looks::layoutFaults(app.stage(), judged);
    for (auto& f : looks::contrastFaults(app.stage(), judged, *behind)) faults.push_back(f);
    if (!kNotCovering.count(v.name))
      for (auto& f : looks::coverFaults(app.stage(), catcher, *drawn)) faults.push_back(f);
    for (auto& f : faults) {
      if (byDesign(v.name, f)) continue;
      bool listed = false;
      for (Known& k : known)
        if (k.screen == v.name && f.rfind(k.fault, 0) == 0) listed = k.seen = true;
      if (!listed) ADD_FAILURE() << v.name << " at " << sizeName(size) << ": " << f;
    }
    rt::setTextMeasurer(nullptr);
  }
  for (const Known& k : known)
    if (only.empty() || only.count(k.screen)) {
      EXPECT_TRUE(k.seen) << k.screen << " at " << k.size << ": \"" << k.fault
                        << "\" no longer fails: take it out of tests/core/screen_looks_known.txt";
    }
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, ScreenLooks, ::testing::Values(Size{640, 960}, Size{1080, 2160}, Size{1536, 2048}),
                         [](const ::testing::TestParamInfo<Size>& i) { return sizeName(i.param); });

// One page that shows every screenshot, by screen and size.
TEST(ScreenLooksIndex, OnePageShowsEveryScreenshot) {
  const fs::path root = testpaths::screenshotDir();
  fs::create_directories(root);
  std::ofstream html(root / "index.html");
  html << "<!doctype html><meta charset=\"utf-8\"><title>QingLuo screens</title>\n"
          "<style>body{font:14px sans-serif;background:#444;color:#eee}td{vertical-align:top;padding:4px}"
          "img{height:320px;border:1px solid #888}</style>\n<table>\n<tr><th>screen</th>";
  const Size sizes[] = {{640, 960}, {1080, 2160}, {1536, 2048}};
  for (const Size& z : sizes) html << "<th>" << sizeName(z) << "</th>";
  html << "</tr>\n";
  for (const View& v : views()) {
    html << "<tr><td>" << v.name << "</td>";
    for (const Size& z : sizes) html << "<td><a href=\"" << sizeName(z) << "/" << v.name << ".png\"><img src=\"" << sizeName(z) << "/" << v.name << ".png\"></a></td>";
    html << "</tr>\n";
  }
  html << "</table>\n";
  html.close();
  EXPECT_TRUE(html) << "the index cannot be written in " << root;
}

}  // namespace
