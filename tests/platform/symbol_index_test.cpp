#include "platform/SymbolIndex.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Json.h"
#include "platform/SourceTree.h"
#include "platform/SymbolLibrary.h"

namespace fs = std::filesystem;

namespace {

// Every span names a symbol the JSON reader finds, in the reader's order, and holds the
// text of exactly that symbol's value.
void expectSpansMatchTheReader(const std::string& text) {
  auto doc = rt::parseJson(text);
  ASSERT_TRUE(doc);
  const rt::Json& symbols = (*doc)["symbols"];
  auto spans = rt::symbolSpans(text);
  ASSERT_TRUE(spans);
  std::vector<std::string> read, found;
  for (auto it = symbols.begin(); it != symbols.end(); ++it) read.push_back(it.key());
  for (const auto& s : *spans) {
    found.push_back(s.name);
    ASSERT_LE(s.at + s.size, text.size()) << s.name;
    auto value = rt::parseJson(std::string_view(text).substr(s.at, s.size));
    ASSERT_TRUE(value) << s.name;
    EXPECT_EQ(*value, symbols[s.name]) << s.name;
  }
  EXPECT_EQ(found, read);
}

}  // namespace

TEST(SymbolSpans, EachSymbolIsFoundAsTheJsonReaderReadsIt) {
  const char* cases[] = {
      R"({"symbols": {}})",
      R"({"symbols": {"A_MC": {}, "B_MC": {"kind": "movieclip", "totalFrames": 2}}})",
      // Strings that hold brackets, braces, quotes and escapes; keys with escapes.
      R"({"symbols": {"A_MC": {"children": [{"type": "text", "text": "}]{[\"\\"}]}, "B\u005fMC": {},
          "C\"MC": {"label": "a,b:c"}}})",
      // Other members around it, numbers, literals and nesting of every kind.
      ("{\"version\": [1, {\"x\": null}], \"symbols\":\n\t{\"A_MC\" :\r\n {\"x\": -1.5e3, \"visible\": false,"
       " \"stops\": [1, [2, [3]]], \"mouseEnabled\": true}}, \"after\": \"}\"}"),
      // A name given twice: the reader keeps the last definition, in the first one's place.
      R"({"symbols": {"A_MC": {"x": 1}, "B_MC": {}, "A_MC": {"x": 2}}})",
      // "symbols" given twice: the last one holds.
      R"({"symbols": {"OLD_MC": {}}, "symbols": {"NEW_MC": {}}})",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    expectSpansMatchTheReader(text);
  }
}

TEST(SymbolSpans, EverySymbolFileOfTheClientIsFoundWhole) {
  size_t files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(QL_RESOURCE_DIR) / "ui" / "myUI")) {
    if (entry.path().extension() != ".json") continue;
    SCOPED_TRACE(entry.path().string());
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    expectSpansMatchTheReader(ss.str());
    ++files;
  }
  EXPECT_GT(files, 10u);
}

TEST(SymbolSpans, TextThatHoldsNoSymbolsObjectHasNoSpans) {
  for (const char* text : {"", "[1, 2]", "{}", R"({"symbols": 3})", R"({"symbols": [{"A_MC": {}}]})",
                           R"({"symbols": {"A_MC": {}}, "symbols": 5})", R"({"symbols": {"A_MC": {)",
                           R"({"symbols": {"A_MC": {]}})", R"({"symbols": {"A_MC": "})",
                           R"({"symbols": {"A_MC": {}}} {})", R"({"symbols": {A_MC: {}}})"}) {
    EXPECT_FALSE(rt::symbolSpans(text)) << text;
  }
}

TEST(SymbolIndex, ReadsBackWhatItWroteAndLeavesOutEntriesThatDoNotFit) {
  const std::string text = R"({"symbols": {"A_MC": {}, "B_MC": {"x": 1}}})";
  rt::SymbolIndex index;
  index["ui/myUI/a/A.json"] = rt::indexEntry(text, *rt::symbolSpans(text));
  index["ui/myUI/b/B.json"] = rt::indexEntry("{}", {});
  const std::string stored = rt::symbolIndexText(index);
  EXPECT_EQ(rt::readSymbolIndex(stored), index);
  EXPECT_TRUE(rt::indexedFrom(index["ui/myUI/a/A.json"], text));
  EXPECT_FALSE(rt::indexedFrom(index["ui/myUI/a/A.json"], R"({"symbols": {"A_MC": {}, "B_MC": {"x": 2}}})"));
  EXPECT_FALSE(rt::indexedFrom(index["ui/myUI/a/A.json"], text + " "));

  // Each change spoils the entry of A.json alone, or (the format, the files) the whole index.
  auto doc = *rt::parseJson(stored);
  struct Case {
    const char* what;
    void (*spoil)(rt::Json&);
    bool wholeIndex;
  };
  const Case cases[] = {
      {"another format", [](rt::Json& d) { d["format"] = 2; }, true},
      {"no format", [](rt::Json& d) { d.erase("format"); }, true},
      {"files not an object", [](rt::Json& d) { d["files"] = rt::Json::array(); }, true},
      {"entry not an object", [](rt::Json& d) { d["files"]["ui/myUI/a/A.json"] = 1; }, false},
      {"sum too short", [](rt::Json& d) { d["files"]["ui/myUI/a/A.json"]["sum"] = "12ab"; }, false},
      {"sum not hexadecimal", [](rt::Json& d) { d["files"]["ui/myUI/a/A.json"]["sum"] = "0123456789abcdeg"; }, false},
      {"sum a number", [](rt::Json& d) { d["files"]["ui/myUI/a/A.json"]["sum"] = 5; }, false},
      {"size negative", [](rt::Json& d) { d["files"]["ui/myUI/a/A.json"]["size"] = -1; }, false},
      {"size a text", [](rt::Json& d) { d["files"]["ui/myUI/a/A.json"]["size"] = "44"; }, false},
      {"span past the end", [](rt::Json& d) { d["files"]["ui/myUI/a/A.json"]["symbols"][1][2] = 100; }, false},
      {"span start past the end", [](rt::Json& d) { d["files"]["ui/myUI/a/A.json"]["symbols"][0][1] = 1000; }, false},
      {"span of two fields", [](rt::Json& d) { d["files"]["ui/myUI/a/A.json"]["symbols"][0].erase(2); }, false},
      {"span name a number", [](rt::Json& d) { d["files"]["ui/myUI/a/A.json"]["symbols"][0][0] = 7; }, false},
      {"span start a fraction", [](rt::Json& d) { d["files"]["ui/myUI/a/A.json"]["symbols"][0][1] = 1.5; }, false},
      {"symbols not a list", [](rt::Json& d) { d["files"]["ui/myUI/a/A.json"]["symbols"] = rt::Json::object(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rt::Json spoilt = doc;
    c.spoil(spoilt);
    rt::SymbolIndex read = rt::readSymbolIndex(rt::toJsonText(spoilt));
    EXPECT_EQ(read.count("ui/myUI/a/A.json"), 0u);
    EXPECT_EQ(read.count("ui/myUI/b/B.json"), c.wholeIndex ? 0u : 1u);
  }
  for (const char* text : {"", "not an index", "[]", "{\"format\": 1}"}) EXPECT_TRUE(rt::readSymbolIndex(text).empty());
}

// A file taken by name: nothing of it is parsed until a symbol is asked for; a malformed one
// is reported then, by its file, and is missing as a file parsed whole would leave it.
TEST(SymbolLibraryDeferred, ASymbolIsParsedWhenFirstAskedForAndAMalformedOneReportedThen) {
  const std::string t = R"({"symbols": {
    "A_MC": {"kind": "movieclip", "totalFrames": 2, "children": [{"name": "b", "type": "symbol", "symbol": "B_MC"}]},
    "B_MC": {"children": [{"type": "widget"}]},
    "C_MC": {"children": [{"name": "n", "type": "text", "text": "c"}]}}})";
  auto text = std::make_shared<const std::string>(t);
  auto spans = rt::symbolSpans(t);
  ASSERT_TRUE(spans);
  rt::SymbolLibrary lib;
  std::vector<std::string> told;
  lib.onReport = [&](const std::string& file, const std::string& line) { told.push_back(file + " | " + line); };
  EXPECT_TRUE(lib.addSymbolFileDeferred("f.json", text, *spans));
  EXPECT_EQ(lib.symbolCount(), 3u);
  EXPECT_TRUE(lib.errors().empty());
  EXPECT_EQ(lib.create("C_MC")->numChildren(), 1);
  EXPECT_TRUE(lib.errors().empty());

  EXPECT_THROW(lib.create("A_MC"), rt::MissingSymbol);  // the symbol it nests is malformed
  ASSERT_EQ(lib.errors().size(), 1u);
  EXPECT_EQ(lib.errors()[0], "f.json: symbol \"B_MC\" > child 1: unknown element type \"widget\"");
  EXPECT_EQ(told, std::vector<std::string>{"f.json | " + lib.errors()[0]});
  EXPECT_FALSE(lib.hasSymbol("B_MC"));
  EXPECT_EQ(lib.symbolNames(), (std::vector<std::string>{"A_MC", "C_MC"}));
  EXPECT_EQ(lib.errors().size(), 1u);  // reported once

  // Names are known before anything is parsed: defined twice either way is reported at once.
  rt::SymbolLibrary other;
  EXPECT_TRUE(other.addSymbolFileDeferred("f.json", text, *spans));
  EXPECT_FALSE(other.addSymbolFile("g.json", R"({"symbols": {"A_MC": {}, "D_MC": {}}})"));
  EXPECT_FALSE(other.addSymbolFileDeferred("h.json", text, {{"D_MC", 0, 2}, {"E_MC", t.size(), 1}}));
  ASSERT_EQ(other.errors().size(), 3u);
  EXPECT_EQ(other.errors()[0], "g.json: symbol \"A_MC\" is already defined in f.json");
  EXPECT_EQ(other.errors()[1], "h.json: symbol \"D_MC\" is already defined in g.json");
  EXPECT_EQ(other.errors()[2], "h.json: symbol \"E_MC\" lies past the end of the file");
  // Every deferred symbol is parsed for the checks over the whole library.
  EXPECT_EQ(other.unresolvedReferences(),
            std::vector<std::string>{"A_MC (f.json): nests the missing symbol \"B_MC\""});
  EXPECT_EQ(other.errors().size(), 4u);  // B_MC, now parsed
  EXPECT_EQ(other.symbolNames(), (std::vector<std::string>{"A_MC", "C_MC", "D_MC"}));
}
