// Every symbol, picture and sound that the client names in its code must exist in the
// packaged libraries, and every symbol file must parse and build. New screens add their
// symbol files under ui/myUI/<subsystem>/ and are picked up here without listing them.
#include "platform/SourceTree.h"
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/LoadSwf.h"
#include "support/Harness.h"

namespace fs = std::filesystem;
using testing_support::HarnessTest;

namespace {

enum class Kind { Symbol, Picture, Sound };

struct NameUse {
  Kind kind;
  std::string name;
  std::string where;  // file:line
};

bool identChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Finds calls like `getSwfElement("CK_MC")` whose whole argument is one string literal.
std::vector<NameUse> scanSource(const std::string& text, const std::string& file) {
  static const std::pair<const char*, Kind> calls[] = {
      {"getSwfElement", Kind::Symbol}, {"getBitmapData", Kind::Picture}, {"creatBitMap", Kind::Picture},
      {"playOnceSound", Kind::Sound},  {"playLoopSound", Kind::Sound},   {"getSound", Kind::Sound},
  };
  std::vector<NameUse> out;
  for (auto& [fn, kind] : calls) {
    std::string call = fn;
    for (size_t at = text.find(call); at != std::string::npos; at = text.find(call, at + 1)) {
      if (at > 0 && identChar(text[at - 1])) continue;
      size_t i = at + call.size();
      auto skipSpace = [&] {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
      };
      skipSpace();
      if (i >= text.size() || text[i] != '(') continue;
      ++i;
      skipSpace();
      if (i >= text.size() || text[i] != '"') continue;
      std::string lit;
      for (++i; i < text.size() && text[i] != '"'; ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) ++i;
        lit += text[i];
      }
      ++i;
      skipSpace();
      // "T_" + id and the like are built at run time; only whole literals are names.
      if (i >= text.size() || (text[i] != ')' && text[i] != ',')) continue;
      if (lit.empty()) continue;
      int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
      out.push_back({kind, lit, file + ":" + std::to_string(line)});
    }
  }
  return out;
}

std::vector<NameUse> scanTree(const fs::path& root) {
  std::vector<NameUse> out;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root / "src", ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    auto ext = it->path().extension();
    if (!it->is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    std::ifstream in(it->path());
    std::stringstream ss;
    ss << in.rdbuf();
    auto found = scanSource(ss.str(), fs::relative(it->path(), root).generic_string());
    out.insert(out.end(), found.begin(), found.end());
  }
  return out;
}

class AssetNamesTest : public HarnessTest {
 protected:
  void SetUp() override {
    LoadSwf::Instance().addEventListener("READY", [this](rt::Event&) { ready = true; });
    testing::internal::CaptureStderr();
    LoadSwf::Instance().load({"myUI", "myPic", "mySound"}, "READY");
    for (int i = 0; i < 10 && !ready; ++i) app.frame();
    loaderOutput = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(ready) << loaderOutput;
  }
  bool ready = false;
  std::string loaderOutput;
};

std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (auto& l : lines) s += "\n  " + l;
  return s;
}

}  // namespace

TEST(AssetNameScan, FindsWholeLiteralArgumentsOnly) {
  auto uses = scanSource(
      "LoadSwf::Instance().getSwfElement(\"CK_MC\");\n"
      "GameSound::playOnceSound( \"sound_dj1\" , 0.5);\n"
      "creatBitMap(\"T_\" + id);\n"
      "GameGlobals::creatBitMap(\"T_coin\", 50, 50);\n"
      "mygetSound(\"nope\"); getSound(name); playLoopSound(\"\");\n"
      "getBitmapData(\n    \"T_1001\")",
      "f.cpp");
  std::vector<std::string> got;
  for (auto& u : uses) got.push_back(u.name + "@" + u.where);
  EXPECT_THAT(got, testing::UnorderedElementsAre("CK_MC@f.cpp:1", "sound_dj1@f.cpp:2", "T_coin@f.cpp:4",
                                                 "T_1001@f.cpp:6"));
}

TEST_F(AssetNamesTest, EverySymbolFileParsesAndEverySymbolBuilds) {
  auto& lib = LoadSwf::Instance().library();
  EXPECT_TRUE(lib.errors().empty()) << joined(lib.errors());
  auto refs = lib.unresolvedReferences();
  EXPECT_TRUE(refs.empty()) << joined(refs);
  std::vector<std::string> broken;
  for (auto& name : lib.symbolNames()) {
    try {
      auto mc = LoadSwf::Instance().getSwfElement(name);
      if (mc->name != name) broken.push_back(name + ": instance named " + mc->name);
    } catch (const std::exception& e) {
      broken.push_back(name + ": " + e.what());
    }
  }
  EXPECT_TRUE(broken.empty()) << joined(broken);
  EXPECT_TRUE(LoadSwf::Instance().hasPicture("T_1001"));
}

TEST_F(AssetNamesTest, EveryNameInTheCodeExistsInTheLibraries) {
  auto uses = scanTree(QL_RESOURCE_DIR);
  ASSERT_FALSE(uses.empty()) << "no names found under " << QL_RESOURCE_DIR << "/src";
  std::vector<std::string> missing;
  auto& loader = LoadSwf::Instance();
  for (auto& u : uses) {
    bool ok = u.kind == Kind::Symbol    ? loader.hasSymbol(u.name)
              : u.kind == Kind::Picture ? loader.hasPicture(u.name)
                                        : loader.hasSound(u.name);
    const char* what = u.kind == Kind::Symbol ? "symbol" : u.kind == Kind::Picture ? "picture" : "sound";
    if (!ok) missing.push_back(u.where + ": " + what + " \"" + u.name + "\"");
  }
  EXPECT_TRUE(missing.empty()) << "not in ui/myUI, ui/myPic or ui/mySound:" << joined(missing);
}

TEST_F(AssetNamesTest, EverySoundOfTheSoundTableExists) {
  const char* names[] = {
      "sound_kcbg", "sound_fjbg", "sound_qybg", "sound_hsbg", "sound_txbg", "sound_pk",   "sound_jjcbg",
      "sound_dj1",  "sound_dj2",  "sound_sj",   "sound_sl",   "sound_sb",   "sound_pkks", "sound_bf",
      "sound_dd",   "sound_ddwp", "sound_dg",   "sound_sx",   "sound_dr",   "sound_kstx", "sound_yd",
      "sound_ydsb", "sound_ydsw", "sound_fj",   "sound_gm",   "sound_jl",   "sound_jrhs", "sound_kxz",
      "sound_qhcj", "sound_xy",   "sound_tq",   "sound_xr",   "sound_ks",
  };
  auto& lib = LoadSwf::Instance().library();
  for (const char* n : names) {
    ASSERT_TRUE(lib.hasSound(n)) << n;
    double len = lib.sound(n)->lengthMs;
    bool loop = std::string(n) == "sound_pk" || std::string(n).ends_with("bg");
    if (loop) { EXPECT_NEAR(len, 2000, 50) << n; }
    else EXPECT_TRUE(len >= 50 && len <= 500) << n << " " << len;
  }
}
