// Every symbol, picture and sound that the client names in its code must exist in the
// packaged libraries, and every symbol file must parse and build. New screens add their
// symbol files under ui/myUI/<subsystem>/ and are picked up here without listing them.
#include "platform/SourceTree.h"
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "Item/BuyItem.h"
#include "Item/DressItem.h"
#include "core/LoadSwf.h"
#include "platform/Fields.h"
#include "support/Harness.h"
#include "support/ScreenRegistry.h"
#include "utils/GameGlobals.h"

namespace fs = std::filesystem;
using testing_support::HarnessTest;

namespace {

// Decides which of the loader's three lookups a name is checked against.
enum class Kind { Symbol, Picture, Sound };

struct NameUse {
  Kind kind;
  std::string name;
  std::string where;  // file:line
};

// The cast matters because the sources hold Chinese text: where char is signed those bytes are
// negative, and passing them to isalnum is undefined.
bool identChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Finds calls like `getSwfElement("CK_MC")` whose whole argument is one string literal.
std::vector<NameUse> scanSource(const std::string& text, const std::string& file) {
  // Two functions take picture names and three take sound names. A new function that takes an
  // asset name must be added here, or its names go unchecked.
  static const std::pair<const char*, Kind> calls[] = {
      {"getSwfElement", Kind::Symbol}, {"getBitmapData", Kind::Picture}, {"creatBitMap", Kind::Picture},
      {"playOnceSound", Kind::Sound},  {"playLoopSound", Kind::Sound},   {"getSound", Kind::Sound},
  };
  // Results come out grouped by function in the order of the table above, not by their place in
  // the text.
  std::vector<NameUse> out;
  for (auto& [fn, kind] : calls) {
    std::string call = fn;
    for (size_t at = text.find(call); at != std::string::npos; at = text.find(call, at + 1)) {
      // Rejects a match that is only the tail of a longer name, such as mygetSound. A dot, an
      // arrow or a scope mark before the name is accepted.
      if (at > 0 && identChar(text[at - 1])) continue;
      size_t i = at + call.size();
      auto skipSpace = [&] {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
      };
      skipSpace();
      // Also drops longer names that merely start alike, since the next character is then a letter
      // and not a bracket.
      if (i >= text.size() || text[i] != '(') continue;
      ++i;
      skipSpace();
      if (i >= text.size() || text[i] != '"') continue;
      std::string lit;
      for (++i; i < text.size() && text[i] != '"'; ++i) {
        // Drops the backslash and keeps the character after it, so an escaped quote does not end
        // the literal.
        if (text[i] == '\\' && i + 1 < text.size()) ++i;
        lit += text[i];
      }
      // Steps over the closing quote. If the text ended first, the index is now past the end,
      // which the bound checks below catch.
      ++i;
      skipSpace();
      // "T_" + id and the like are built at run time; only whole literals are names.
      if (i >= text.size() || (text[i] != ')' && text[i] != ',')) continue;
      if (lit.empty()) continue;
      // Counts the line breaks before the function's name, so a call whose literal stands on the
      // next line is reported at the line where the call begins.
      int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
      out.push_back({kind, lit, file + ":" + std::to_string(line)});
    }
  }
  return out;
}

// File system errors end the walk instead of throwing. A missing src folder therefore gives an
// empty list, which the caller has to treat as a failure.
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
    // Relative with forward slashes on every platform, so messages read like src/core/Name.cpp:12.
    auto found = scanSource(ss.str(), fs::relative(it->path(), root).generic_string());
    out.insert(out.end(), found.begin(), found.end());
  }
  return out;
}

// Loads the three libraries through the shared loader before each test and stops the test if they
// never become ready.
class AssetNamesTest : public HarnessTest {
 protected:
  void SetUp() override {
    // Registered before load() so the event cannot be missed.
    LoadSwf::Instance().addEventListener("READY", [this](rt::Event&) { ready = true; });
    testing::internal::CaptureStderr();
    LoadSwf::Instance().load({"myUI", "myPic", "mySound"}, "READY");
    // Loading moves on with the app's frames; ten is the limit, so a loader that never finishes
    // fails the test and does not hang it.
    for (int i = 0; i < 10 && !ready; ++i) app.frame();
    // Ends the capture before the assertion can return, otherwise it would stay open for the next
    // test. A fatal failure in SetUp also keeps the test body from running.
    loaderOutput = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(ready) << loaderOutput;
  }
  bool ready = false;
  std::string loaderOutput;
};

// Puts each entry on an indented line of its own; an empty list gives an empty text.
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
  // Compared without order because the scan groups by function: T_1001 is found before T_coin
  // although it stands later in the text.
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
    // Caught for each symbol, so that one broken symbol does not hide the others and the report
    // lists them all.
    try {
      auto mc = LoadSwf::Instance().getSwfElement(name);
      if (mc->name != name) broken.push_back(name + ": instance named " + mc->name);
    } catch (const std::exception& e) {
      broken.push_back(name + ": " + e.what());
    }
  }
  EXPECT_TRUE(broken.empty()) << joined(broken);
  // This is the fallback picture. The tests below rely on it to recognise rows that lack a picture
  // of their own.
  EXPECT_TRUE(LoadSwf::Instance().hasPicture("T_1001"));
}

TEST_F(AssetNamesTest, EveryNameInTheCodeExistsInTheLibraries) {
  auto uses = scanTree(QL_RESOURCE_DIR);
  // With no names found the loop below would pass without checking anything.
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

// The stand-in server's files: its configuration tables and its sample replies.
static std::vector<std::pair<std::string, std::string>> standInFiles() {
  std::vector<std::pair<std::string, std::string>> out;
  // Throws if the folder is missing, which fails the calling test.
  for (auto& e : fs::recursive_directory_iterator(fs::path(QL_RESOURCE_DIR) / "tools" / "replies")) {
    if (!e.is_regular_file() || e.path().extension() != ".json") continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    // The relative path doubles as a key: the snapshot is found by it later.
    out.emplace_back(fs::relative(e.path(), QL_RESOURCE_DIR).generic_string(), ss.str());
  }
  return out;
}

// Every item, equipment piece, treasure, amulet, book, art, pet item, egg, scroll and gem
// that the stand-in's tables and samples name shows its own icon (the icon the client
// picks for that kind and id), never the fallback picture.
TEST_F(AssetNamesTest, EveryThingTheTablesAndSamplesNameHasItsIcon) {
  // Fills GameGlobals::config, which the loops below read.
  testing_support::loadStandInTables({"item", "equip_list", "treasure_list", "amulet_list", "pet_item", "skill", "inner_skill",
                     "meridians_book", "pet_inner_skill"});
  // Gathering by icon means that each picture is looked up once however many things share it, and
  // a missing one is reported with the first place in sorted order.
  std::map<std::string, std::set<std::string>> uses;  // icon -> where a thing of it is named
  // Kinds outside this set are ignored. walk() can therefore offer every text with a colon in it,
  // and what is not one of these things is dropped in named().
  const std::set<std::string> things = {"item",  "equip", "treasure", "amulet",        "pitem",         "egg",
                                        "gem",   "fid",   "skill",    "skill_fragment", "equipFragment", "book",
                                        "pbook", "meridians", "mbook", "bid", "mid"};
  auto named = [&](const AwardRecord& a, const std::string& where) {
    if (things.count(a.award) && !a.id.empty()) uses[GameGlobals::getAwardIcon(a)].insert(where + " (" + a.award + ":" + a.id + ")");
  };
  // The tables of things, each row by its kind.
  const std::pair<const char*, const char*> tables[] = {
      {"item", "item"}, {"equip_list", "equip"}, {"treasure_list", "treasure"}, {"amulet_list", "amulet"},
      {"pet_item", "pitem"}, {"skill", "skill"}, {"inner_skill", "book"}, {"meridians_book", "meridians"},
      {"meridians_book", "mbook"}};
  // The meridians_book table is listed twice because its rows are checked under two kinds, and
  // inner_skill rows count as books.
  for (auto& [table, kind] : tables)
    for (const rt::Json& row : rt::jarr(GameGlobals::config[table]))
      named({kind, rt::jstr(row, "id"), 1}, std::string("table ") + table);
  // Kinds whose icon is named by a digit of the id: every fragment grade, gem kind and egg
  // colour, whether or not a sample names it.
  for (int g = 1; g <= 9; ++g) named({"skill_fragment", std::to_string(g), 1}, "fragment grade");
  // Gem ids are written as the kind, a hash and a second number; the loop varies only the kind,
  // from 1#1 to 5#1.
  for (int k = 1; k <= 5; ++k) named({"gem", std::to_string(k) + "#1", 1}, "gem kind");
  // Gives 101, 201 and so on up to 501: the first digit is the colour.
  for (int c = 1; c <= 5; ++c) named({"egg", std::to_string(c) + "01", 1}, "egg colour");
  // Awards and loot in the samples and tables: "kind:id_count" texts (lists of them
  // joined by ","), "kind:id" tallies and {award, id} records.
  const auto files = standInFiles();
  // A std::function because the lambda calls itself by name, once for each nested value.
  std::function<void(const rt::Json&, const std::string&)> walk = [&](const rt::Json& v, const std::string& file) {
    // A text like "gem:1#1_2,egg:101_1" is cut at the comma and gives two things; pieces without a
    // colon are passed over.
    auto texts = [&](const std::string& t) {
      for (const std::string& piece : rt::splitText(t, ","))
        if (piece.find(':') != std::string::npos) named(GameGlobals::getAwardObj(piece), file);
    };
    if (v.is_string()) texts(v.get<std::string>());
    if (v.is_object()) {
      if (v.contains("award") && v.contains("id")) named(AwardRecord::fromJson(v), file);
      for (auto& [k, x] : v.items()) {
        // The keys are read too, because tallies carry the thing in the key and only its number in
        // the value.
        texts(k);
        walk(x, file);
      }
    }
    if (v.is_array())
      for (auto& x : v) walk(x, file);
  };
  // Bodies that do not parse as JSON are skipped here; only the snapshot is required to parse.
  for (auto& [file, body] : files)
    if (auto j = rt::parseJson(body)) walk(*j, file);
  std::optional<rt::Json> snapshot;
  for (auto& [file, body] : files)
    if (file == "tools/replies/commands/UserInfo.json") snapshot = rt::parseJson(body);
  // Fails both when the file is gone and when its body does not parse, before the value is used.
  ASSERT_TRUE(snapshot);
  const rt::Json& info = rt::jget(rt::jget(*snapshot, "data"), "info");
  const std::string bag = "the snapshot's bag";
  // The bag's lists hold bare ids without a kind, so walk() cannot recognise them. Each list is
  // named here with its kind and with the field that holds the id the icon goes by.
  for (const rt::Json& e : rt::jarr(info, "playerItems")) named({"item", rt::jstr(e, "id"), 1}, bag);
  for (const rt::Json& e : rt::jarr(info, "EquipList")) named({"equip", rt::jstr(e, "tpl_eid"), 1}, bag);
  for (const rt::Json& e : rt::jarr(info, "TreasureList")) named({"treasure", rt::jstr(e, "tpl_tid"), 1}, bag);
  for (const rt::Json& e : rt::jarr(info, "AmuletList")) named({"amulet", rt::jstr(e, "tpl_id"), 1}, bag);
  for (const rt::Json& e : rt::jarr(info, "playerFragments")) named({"fid", rt::jstr(e, "id"), 1}, bag);
  // These three are objects keyed by id or type, so the key is used and the value ignored.
  for (auto& [id, n] : rt::jobj(info, "pet_item").items()) named({"pitem", id, 1}, bag);
  for (auto& [id, n] : rt::jobj(info, "pet_egg").items()) named({"egg", id, 1}, bag);
  // The key is only the gem's type, so the second part is added to get the same form of id as
  // above.
  for (auto& [type, n] : rt::jobj(info, "gem_list").items()) named({"gem", type + "#1", 1}, bag);
  // Guards against tables or samples that loaded nearly empty, which would leave little to check.
  ASSERT_GT(uses.size(), 100u);
  std::vector<std::string> missing;
  for (auto& [icon, where] : uses)
    if (!LoadSwf::Instance().hasPicture(icon)) missing.push_back(icon + ", for " + *where.begin());
  EXPECT_TRUE(missing.empty()) << "icons not in ui/myPic (tools/assets/make_icons.py draws them):" << joined(missing);
}

// The pictures the costume, emoji and mall rows ask for by a field of their table rows.
TEST_F(AssetNamesTest, EveryCostumeFaceAndPackOfTheTablesHasItsPicture) {
  testing_support::loadStandInTables({"dress", "emoji", "pay"});
  // Collects the names of all bitmaps at any depth below a row, so the check does not depend on
  // how the row is laid out.
  auto picture = [](rt::DisplayObject& row) {
    std::vector<std::string> names;
    std::function<void(rt::DisplayObject&)> walk = [&](rt::DisplayObject& o) {
      // Bitmaps that hold no picture are passed over; a row with nothing else then fails the
      // emptiness check below.
      if (auto* b = dynamic_cast<rt::Bitmap*>(&o); b && b->bitmapData()) names.push_back(b->bitmapData()->name());
      if (o.isContainer())
        for (auto& c : static_cast<rt::DisplayObjectContainer&>(o).children()) walk(*c);
    };
    walk(row);
    return names;
  };
  std::vector<std::string> fallbacks;
  // A row fails in two ways: it shows no picture at all, or one of its pictures is the fallback.
  auto check = [&](rt::DisplayObject& row, const std::string& what) {
    auto names = picture(row);
    EXPECT_FALSE(names.empty()) << what;
    for (auto& n : names)
      if (n == "T_1001") fallbacks.push_back(what);
  };
  for (const rt::Json& row : rt::jarr(GameGlobals::config["dress"])) {
    // A new cell for each row, so a picture left from the row before cannot hide a missing one.
    DressItem cell;
    cell.setItem(row);
    check(cell, "costume " + rt::jstr(row, "name"));
  }
  for (const rt::Json& row : rt::jarr(GameGlobals::config["emoji"])) {
    DressItem cell;
    // Emoji use the same cell class as costumes but are filled through another method.
    cell.setFace(row);
    check(cell, "emoji " + rt::jstr(row, "name"));
  }
  for (const rt::Json& row : rt::jarr(GameGlobals::config["pay"])) {
    BuyItem pack;
    pack.setThing(row);
    check(pack, "mall pack " + rt::jstr(row, "name2"));
  }
  EXPECT_TRUE(fallbacks.empty()) << "shown as the fallback picture:" << joined(fallbacks);
}

TEST_F(AssetNamesTest, EverySoundOfTheSoundTableExists) {
  // The source scan sees only names written as literals in the call. This list also covers sounds
  // whose name reaches the player through a variable.
  const char* names[] = {
      "sound_kcbg", "sound_fjbg", "sound_qybg", "sound_hsbg", "sound_txbg", "sound_pk",   "sound_jjcbg",
      "sound_dj1",  "sound_dj2",  "sound_sj",   "sound_sl",   "sound_sb",   "sound_pkks", "sound_bf",
      "sound_dd",   "sound_ddwp", "sound_dg",   "sound_sx",   "sound_dr",   "sound_kstx", "sound_yd",
      "sound_ydsb", "sound_ydsw", "sound_fj",   "sound_gm",   "sound_jl",   "sound_jrhs", "sound_kxz",
      "sound_qhcj", "sound_xy",   "sound_tq",   "sound_xr",   "sound_ks",
  };
  auto& lib = LoadSwf::Instance().library();
  for (const char* n : names) {
    // Fatal, because the next line reads the sound's length through the result of the lookup.
    ASSERT_TRUE(lib.hasSound(n)) << n;
    double len = lib.sound(n)->lengthMs;
    // Background loops end in bg, and sound_pk is the one loop that does not. The comparison is
    // exact, so sound_pkks counts as a short sound.
    bool loop = std::string(n) == "sound_pk" || std::string(n).ends_with("bg");
    // Loops must last between 1950 and 2050 ms, the other sounds between 50 and 500 ms with both
    // ends allowed.
    if (loop) { EXPECT_NEAR(len, 2000, 50) << n; }
    else EXPECT_TRUE(len >= 50 && len <= 500) << n << " " << len;
  }
}
