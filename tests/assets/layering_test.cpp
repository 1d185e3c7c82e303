// The layers of the source tree, read from its includes: the runtime includes nothing
// above it, the client core names no screen (the app shell and its screen directory alone
// assemble them), and each subsystem folder includes only the folders below it in one
// order, so that none depend on each other, directly or round a longer circle.
#include "platform/SourceTree.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::set<std::string> kCore = {"core", "utils", "gevent", "gdata", "sdklib"};
const std::set<std::string> kSubsystems = {"entry",      "events", "inventory", "martial", "pets",
                                           "adventures", "sects",  "arenas",    "social",  "Item"};
const char* const kShell = "core/QingLuo.cpp";
// The files of the client core that name screens: the app shell and its screen directory
// (with the one reset list of the screens' static members).
const std::set<std::string> kScreenNamers = {kShell, "core/ClientScreens.cpp"};
// The viewers that half the client opens: every subsystem may include them, so their
// headers name no screen themselves.
const std::set<std::string> kSharedViewers = {"events/PiKi.h",   "events/ZhangDouJiLu.h", "inventory/HuoDeWuPing.h",
                                              "events/ShiJianCraftCards.h", "entry/TiShiGL.h", "entry/YinDao2.h"};
// The subsystem folders from the bottom up: a folder includes only folders of a lower
// rank (the shared viewers aside); folders of one rank include neither each other. A
// screen that must reach one above it goes through the screen directory
// (`core/Screens.h`) or the app shell.
const std::map<std::string, int> kRank = {{"Item", 0},   {"martial", 1}, {"inventory", 2},  {"sects", 3},
                                          {"social", 3}, {"events", 4},  {"pets", 5},       {"arenas", 5},
                                          {"adventures", 6}, {"entry", 7}};

struct Include {
  std::string file;    // relative to src/, e.g. "core/AdInterface.cpp"
  std::string folder;  // the including file's top folder
  std::string target;  // the included header, e.g. "social/ChongZhi.h"
};

std::string topFolder(const std::string& path) { return path.substr(0, path.find('/')); }

// What a line includes between quotes ("#include \"a/b.h\"", spaces allowed around the
// '#'); empty for any other line.
std::string quotedInclude(const std::string& line) {
  auto skip = [&line](size_t p) {
    while (p < line.size() && std::isspace(static_cast<unsigned char>(line[p]))) ++p;
    return p;
  };
  size_t p = skip(0);
  if (p >= line.size() || line[p] != '#') return {};
  p = skip(p + 1);
  if (line.compare(p, 7, "include") != 0) return {};
  p = skip(p + 7);
  if (p >= line.size() || line[p] != '"') return {};
  const size_t end = line.find('"', p + 1);
  return end == std::string::npos ? std::string() : line.substr(p + 1, end - p - 1);
}

// Every project include ("folder/..." between quotes) of every source under src/.
std::vector<Include> projectIncludes() {
  const fs::path src = fs::path(QL_RESOURCE_DIR) / "src";
  std::vector<Include> out;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    const std::string file = fs::relative(entry.path(), src).generic_string();
    if (file.find('/') == std::string::npos) continue;  // main.cpp stands above every layer
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) {
      const std::string target = quotedInclude(line);
      if (target.find('/') != std::string::npos) out.push_back({file, topFolder(file), target});
    }
  }
  return out;
}

TEST(Layering, TheSourceTreeIsRead) {
  auto includes = projectIncludes();
  EXPECT_GT(includes.size(), 500u);
  // A rule that finds nothing to judge holds trivially: make sure each sees its folders.
  std::set<std::string> folders;
  for (auto& i : includes) folders.insert(i.folder);
  for (std::string f : {"platform", "core", "entry", "events"}) EXPECT_TRUE(folders.count(f)) << f;
}

TEST(Layering, TheRuntimeIncludesNothingAboveIt) {
  for (const Include& i : projectIncludes()) {
    if (i.folder == "platform") {
      EXPECT_EQ(topFolder(i.target), "platform") << i.file << " includes " << i.target;
    }
  }
}

TEST(Layering, OnlyTheAppShellIncludesScreensFromTheClientCore) {
  for (const Include& i : projectIncludes()) {
    if (kCore.count(i.folder) && kSubsystems.count(topFolder(i.target))) {
      EXPECT_TRUE(kScreenNamers.count(i.file)) << i.file << " includes the screen " << i.target;
    }
  }
}

TEST(Layering, EachSubsystemFolderIncludesOnlyTheFoldersBelowIt) {
  ASSERT_EQ(kRank.size(), kSubsystems.size());
  int judged = 0;
  for (const Include& i : projectIncludes()) {
    const std::string to = topFolder(i.target);
    if (!kSubsystems.count(i.folder) || !kSubsystems.count(to) || to == i.folder || kSharedViewers.count(i.target))
      continue;
    ++judged;
    EXPECT_LT(kRank.at(to), kRank.at(i.folder)) << i.file << " includes " << i.target << ", a folder not below "
                                                 << i.folder;
  }
  EXPECT_GT(judged, 50) << "the rule judged almost nothing";
}

TEST(Layering, NoSubsystemFoldersIncludeEachOtherInACircle) {
  std::map<std::string, std::map<std::string, std::string>> uses;  // folder -> folder -> an example
  for (const Include& i : projectIncludes()) {
    std::string to = topFolder(i.target);
    if (kSubsystems.count(i.folder) && kSubsystems.count(to) && to != i.folder && !kSharedViewers.count(i.target))
      uses[i.folder].emplace(to, i.file + " includes " + i.target);
  }
  // Depth-first from each folder; a folder met again on the current path closes a circle.
  std::vector<std::string> path;
  std::set<std::string> done;
  std::function<void(const std::string&)> visit = [&](const std::string& f) {
    path.push_back(f);
    for (auto& [to, example] : uses[f]) {
      auto at = std::find(path.begin(), path.end(), to);
      if (at != path.end()) {
        std::string circle;
        for (auto it = at; it != path.end(); ++it) circle += *it + " -> ";
        ADD_FAILURE() << "circle: " << circle << to << " (" << example << ")";
      } else if (!done.count(to)) {
        visit(to);
      }
    }
    path.pop_back();
    done.insert(f);
  };
  for (const std::string& f : kSubsystems)
    if (!done.count(f)) visit(f);
}

TEST(Layering, TheSharedViewersHeadersNameNoScreen) {
  std::set<std::string> seen;
  for (const Include& i : projectIncludes()) {
    if (!kSharedViewers.count(i.file)) continue;
    seen.insert(i.file);
    EXPECT_FALSE(kSubsystems.count(topFolder(i.target))) << i.file << " includes " << i.target;
  }
  EXPECT_EQ(seen.size(), kSharedViewers.size()) << "a shared viewer's header is gone or includes nothing";
}

// The main object and the store are reached through core/SignedIn.h, which fails loudly,
// never by their raw pointers behind a silent check. Only the client core's own start-up
// and readers touch the store's pointer; only the shell names the main object.
TEST(Layering, ScreensReachTheShellAndTheStoreOnlyThroughSignedIn) {
  const std::set<std::string> mainAllowed = {"core/QingLuo.h", kShell};
  const fs::path src = fs::path(QL_RESOURCE_DIR) / "src";
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    const std::string file = fs::relative(entry.path(), src).generic_string();
    std::ifstream in(entry.path());
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      if (line.find("QingLuo::_main") != std::string::npos && !mainAllowed.count(file))
        ADD_FAILURE() << file << ":" << n << " names QingLuo::_main: use SignedIn::shell(who)";
      if (line.find("QingLuo::data") != std::string::npos && !kCore.count(topFolder(file)))
        ADD_FAILURE() << file << ":" << n << " names QingLuo::data: use SignedIn::store(who) or record()";
    }
    ++files;
  }
  EXPECT_GT(files, 100);
}

}  // namespace
