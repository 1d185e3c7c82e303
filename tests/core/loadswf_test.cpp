/*
 * Exercises the LoadSwf singleton from the queueing of libraries to the symbols, pictures and
 * sounds it hands out. Most failure and index tests swap in an in-memory resource backend, start a
 * load, run frames so that the reads arrive, and then inspect events, error lists and captured
 * stderr. The loader is shared state, so tests that need a clean one make their own TestApp. The
 * index tests also carry the device's files from one start to the next, since the symbol index
 * written by one start steers how the following one reads its files.
 */
#include "core/LoadSwf.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "gevent/GameEvent.h"
#include "support/Harness.h"

using testing::HasSubstr;
using testing_support::HarnessTest;
using testing_support::TestApp;

namespace {

// Packaged files held in memory; reads arrive on the next frame like the folder backend's.
class FakeResources : public rt::ResourceBackend {
 public:
  std::map<std::string, std::string> files;  // "ui/lib/file" -> bytes
  // Files that list() still names but load() fails on, which is how an unreadable file differs
  // from a missing library.
  std::set<std::string> unreadable;
  // Paths are kept as asked for, query part included, so tests can count requests by folder
  // prefix.
  std::vector<std::string> requested;
  void load(const std::string& path, std::function<void(bool, std::string)> done) override {
    requested.push_back(path);
    // The loader adds "?v=..." to its paths, while the map is keyed by the plain path. Without a
    // question mark find() gives npos and the whole path stays.
    std::string clean = path.substr(0, path.find('?'));
    pending_.push_back([this, clean, done = std::move(done)] {
      auto it = files.find(clean);
      if (it == files.end() || unreadable.count(clean)) return done(false, "");
      done(true, it->second);
    });
  }
  // Names come back relative to the folder and, from the ordered map, sorted. Tests rely on this:
  // a file under a/ is taken before one under b/.
  std::vector<std::string> list(const std::string& folder) override {
    std::vector<std::string> out;
    for (auto& [p, b] : files)
      if (p.rfind(folder + "/", 0) == 0) out.push_back(p.substr(folder.size() + 1));
    return out;
  }
  void poll() override {
    // The queue is moved out before it runs, because a finished read can make the loader call
    // load() again and push to pending_. Those new reads wait for the next poll, and the loop does
    // not walk a vector that is growing.
    auto now = std::move(pending_);
    pending_.clear();
    for (auto& fn : now) fn();
  }

 private:
  std::vector<std::function<void()>> pending_;
};

class LoadSwfTest : public HarnessTest {
 protected:
  // Counts the completion events of type `type` on the loader.
  int* countEvents(const std::string& type) {
    // The listener keeps a pointer into counts_. Entries of a std::map do not move when others are
    // added, so the pointer stays good while the fixture lives.
    auto* n = &counts_[type];
    LoadSwf::Instance().addEventListener(type, [n](rt::Event&) { ++*n; });
    return n;
  }
  void frames(int n = 10) {
    for (int i = 0; i < n; ++i) app.frame();
  }
  FakeResources& fake() {
    auto f = std::make_unique<FakeResources>();
    auto* raw = f.get();
    app.rt().resources = std::move(f);
    return *raw;
  }
  std::map<std::string, int> counts_;
};

size_t countWithPrefix(const std::vector<std::string>& v, const std::string& prefix) {
  size_t n = 0;
  // rfind with position 0 tries only the start of the string; each match adds 1.
  for (auto& s : v) n += s.rfind(prefix, 0) == 0;
  return n;
}

}  // namespace

TEST_F(LoadSwfTest, LoadsLibrariesOneAfterAnotherWithOneCompletion) {
  int* done = countEvents(GameEvent::LOAD_SWF);
  // A reference, not a copy: it grows as the loader asks for more files.
  auto& req = app.resources().requested;
  // myUI is listed twice, and the file count below shows that it is still read once.
  LoadSwf::Instance().load({"myUI", "myPic", "myUI", "mySound"}, GameEvent::LOAD_SWF);

  // Only the first library is asked for until it has been read.
  EXPECT_GT(countWithPrefix(req, "ui/myUI/"), 0u);
  EXPECT_EQ(countWithPrefix(req, "ui/myPic/"), 0u);
  // One frame delivers the first library and, in the same frame, makes the loader ask for the
  // second, but not yet for the third.
  app.frame();
  EXPECT_GT(countWithPrefix(req, "ui/myPic/"), 0u);
  EXPECT_EQ(countWithPrefix(req, "ui/mySound/"), 0u);
  EXPECT_EQ(*done, 0);
  frames();
  EXPECT_EQ(*done, 1);
  EXPECT_FALSE(LoadSwf::Instance().loading());

  // Each file once, with a cache-busting random fraction.
  size_t uiFiles = app.resources().list("ui/myUI").size();
  EXPECT_EQ(countWithPrefix(req, "ui/myUI/"), uiFiles);
  for (auto& path : req) EXPECT_THAT(path, testing::MatchesRegex(R"(ui/my(UI|Pic|Sound)/.+\?v=0(\.[0-9]+)?)"));
  EXPECT_THAT(LoadSwf::Instance().dic, testing::UnorderedElementsAre("myUI", "myPic", "mySound"));

  // Libraries asked for again count as done at once.
  size_t before = req.size();
  int* again = countEvents("AGAIN");
  LoadSwf::Instance().load({"mySound", "myUI"}, "AGAIN");
  // The event is sent inside load() itself, with no frame in between, so a listener must be added
  // before the call. The frames that follow check that it is not sent a second time.
  EXPECT_EQ(*again, 1);
  frames(2);
  EXPECT_EQ(*again, 1);
  EXPECT_EQ(*done, 1);
  EXPECT_EQ(req.size(), before);
}

TEST_F(LoadSwfTest, ANewLoadTakesOverTheListButKeepsWhatWasAskedFor) {
  int* first = countEvents("FIRST");
  int* second = countEvents("SECOND");
  LoadSwf::Instance().load({"myUI", "mySound"}, "FIRST");
  // This replaces the first list before any frame has run. The reads of myUI go on and serve the
  // new list, mySound was not yet asked for and is dropped, and the first list's event is never
  // sent.
  LoadSwf::Instance().load({"myUI", "myPic"}, "SECOND");  // myUI is on its way already
  frames();
  EXPECT_EQ(*first, 0);
  EXPECT_EQ(*second, 1);
  EXPECT_TRUE(LoadSwf::Instance().hasSymbol("GYMB_MC"));
  EXPECT_TRUE(LoadSwf::Instance().hasPicture("T_1001"));
  EXPECT_FALSE(LoadSwf::Instance().hasSound("sound_dj1"));
}

TEST(LoadSwfFailures, LibraryThatCannotBeReadStopsWithoutTheEvent) {
  struct Case {
    const char* what;
    bool unreadableFile;  // else the library folder is missing
  };
  for (Case c : {Case{"missing library", false}, Case{"unreadable file", true}}) {
    SCOPED_TRACE(c.what);
    TestApp local;  // a fresh runtime and loader per case
    auto f = std::make_unique<FakeResources>();
    f->files["ui/myUI/core/A.json"] = R"({"symbols": {"A_MC": {}}})";
    // The content does not matter, because the load stops at myPic and never reaches this library.
    f->files["ui/mySound/sound_dj1.wav"] = "";
    if (c.unreadableFile) {
      f->files["ui/myPic/T_1001.png"] = "";
      f->unreadable.insert("ui/myPic/T_1001.png");
    }
    // Ownership moves to the runtime on the next line; the raw pointer stays valid as long as that
    // backend is installed.
    auto* res = f.get();
    local.rt().resources = std::move(f);
    int events = 0;
    LoadSwf::Instance().addEventListener("DONE", [&](rt::Event&) { ++events; });

    testing::internal::CaptureStderr();
    LoadSwf::Instance().load({"myUI", "myPic", "mySound"}, "DONE");
    for (int i = 0; i < 5; ++i) local.frame();
    std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ(events, 0);
    // The loader stops at the library that failed and names it. What was loaded before it stays
    // usable, and what comes after it is not asked for.
    EXPECT_EQ(LoadSwf::Instance().failed(), "myPic");
    EXPECT_THAT(err, HasSubstr("\"myPic\""));
    EXPECT_EQ(countWithPrefix(res->requested, "ui/mySound/"), 0u);
    EXPECT_TRUE(LoadSwf::Instance().hasSymbol("A_MC"));
  }
}

TEST(LoadSwfFailures, MalformedSymbolFilesAreReportedByFileAndSkipped) {
  struct Case {
    const char* text;
    const char* report;
  };
  // Each text goes into the second file of the library, with a part of the message it must cause.
  // The last one is well formed and fails only because the first file already defines GOOD_MC.
  const Case cases[] = {
      {R"({"symbols": {"BAD_MC": )", "not a valid JSON file"},
      {R"([1, 2])", "no \"symbols\" object"},
      {R"({"symbols": {"BAD_MC": {"children": [{"name": "a"}]}}})", "no \"type\""},
      {R"({"symbols": {"BAD_MC": {"children": [{"type": "widget"}]}}})", "unknown element type \"widget\""},
      {R"({"symbols": {"BAD_MC": {"children": [{"type": "text", "color": "red"}]}}})", "not a colour"},
      {R"({"symbols": {"BAD_MC": {"kind": "movieclip", "totalFrames": 2,
           "children": [{"type": "shape", "name": "s", "frames": [2, 1]}]}}})",
       "\"s\": \"frames\""},
      {R"({"symbols": {"BAD_MC": {"shapes": [{"rect": [0, 0, 10]}]}}})", "\"rect\" needs 4 numbers"},
      {R"({"symbols": {"BAD_MC": {"children": [{"type": "symbol"}]}}})", "names no symbol"},
      {R"({"symbols": {"BAD_MC": {"kind": "button"}}})", "\"kind\" is not sprite or movieclip"},
      {R"({"symbols": {"GOOD_MC": {"shapes": []}}})", "already defined in ui/myUI/a/GOOD_MC.json"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TestApp local;
    auto f = std::make_unique<FakeResources>();
    f->files["ui/myUI/a/GOOD_MC.json"] = R"({"symbols": {"GOOD_MC": {}}})";
    f->files["ui/myUI/b/BAD_MC.json"] = c.text;
    local.rt().resources = std::move(f);
    int events = 0;
    LoadSwf::Instance().addEventListener("DONE", [&](rt::Event&) { ++events; });

    testing::internal::CaptureStderr();
    LoadSwf::Instance().load({"myUI"}, "DONE");
    // Both files belong to one library and are asked for together, so a single frame is enough.
    local.frame();
    std::string err = testing::internal::GetCapturedStderr();

    // Unlike a file that cannot be read, a malformed one does not stop the load: its error is
    // listed and printed, and the completion event still comes.
    EXPECT_EQ(events, 1);  // the rest of the library still serves
    EXPECT_TRUE(LoadSwf::Instance().hasSymbol("GOOD_MC"));
    EXPECT_FALSE(LoadSwf::Instance().hasSymbol("BAD_MC"));
    const auto& errors = LoadSwf::Instance().library().errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("ui/myUI/b/BAD_MC.json: "));
    EXPECT_THAT(errors[0], HasSubstr(c.report));
    EXPECT_THAT(err, HasSubstr(errors[0]));
  }
}

namespace {

// One start of the client on a device: the packaged symbol files `ui` and the app's files
// `device`, kept from one start to the next. Loads myUI, runs `then` on the loader, and
// gives back what the start printed.
template <class F>
std::string startWith(const std::map<std::string, std::string>& ui, std::map<std::string, std::string>& device,
                      F&& then) {
  TestApp local;
  auto f = std::make_unique<FakeResources>();
  f->files = ui;
  local.rt().resources = std::move(f);
  // The device's files are copied in here and copied back at the end, so the caller's map plays
  // the disk that outlives the app.
  local.files().files = device;
  int events = 0;
  LoadSwf::Instance().addEventListener("DONE", [&](rt::Event&) { ++events; });
  testing::internal::CaptureStderr();
  LoadSwf::Instance().load({"myUI"}, "DONE");
  local.frame();
  EXPECT_EQ(events, 1);
  // Runs while stderr is still captured, so the returned text also holds errors that appear only
  // when a symbol is made.
  then(LoadSwf::Instance());
  std::string err = testing::internal::GetCapturedStderr();
  device = local.files().files;
  return err;
}

// What a made symbol shows: its frames, and its children's names, kinds and texts.
std::string looks(LoadSwf& loader, const std::string& name) {
  // Builds a one-line fingerprint that can be compared between starts. A symbol with a single text
  // child n showing c gives "C_MC frames 1 | n text c".
  auto mc = loader.getSwfElement(name);
  std::string out = name + " frames " + std::to_string(mc->totalFrames());
  for (int i = 0; i < mc->numChildren(); ++i) {
    auto* c = mc->getChildAt(i);
    out += " | " + c->name;
    if (auto* t = dynamic_cast<rt::TextField*>(c)) out += " text " + t->text();
    if (auto* k = dynamic_cast<rt::MovieClip*>(c)) out += " frames " + std::to_string(k->totalFrames());
  }
  return out;
}

// Built to trip a careless scan for symbol boundaries: one text holds brackets, a quote and a
// backslash, and one name spells its underscore as a JSON escape, so it is B_MC only after
// decoding.
const std::map<std::string, std::string> kTwoFiles = {
    {"ui/myUI/a/A.json", R"({"symbols": {
      "A_MC": {"kind": "movieclip", "totalFrames": 2, "children": [
        {"name": "b", "type": "symbol", "symbol": "B_MC"},
        {"name": "t", "type": "text", "text": "}]{[\"\\"}]},
      "B\u005fMC": {"kind": "movieclip", "totalFrames": 3, "shapes": [{"rect": [0, 0, 10, 10]}]}}})"},
    {"ui/myUI/b/C.json", R"({"symbols": {"C_MC": {"children": [{"name": "n", "type": "text", "text": "c"}]}}})"},
};

// An absent index file gives an empty index, so callers can count entries without checking for the
// file first.
rt::SymbolIndex storedIndex(const std::map<std::string, std::string>& device) {
  auto it = device.find(LoadSwf::kSymbolIndexFile);
  return it == device.end() ? rt::SymbolIndex() : rt::readSymbolIndex(it->second);
}

}  // namespace

TEST(LoadSwfIndex, ALaterStartTakesTheSymbolFilesByNameAndMakesTheSameSymbols) {
  std::map<std::string, std::string> device;
  std::string first[3];
  std::string err = startWith(kTwoFiles, device, [&](LoadSwf& loader) {
    EXPECT_TRUE(loader.library().errors().empty());
    first[0] = looks(loader, "A_MC"), first[1] = looks(loader, "B_MC"), first[2] = looks(loader, "C_MC");
  });
  EXPECT_EQ(err, "");
  EXPECT_EQ(first[0], "A_MC frames 2 | b frames 3 | t text }]{[\"\\");
  rt::SymbolIndex index = storedIndex(device);
  ASSERT_EQ(index.size(), 2u);
  // Checks that the stored entry belongs to this exact text. The two spans are those of A_MC and
  // B_MC, which share the file.
  EXPECT_TRUE(rt::indexedFrom(index["ui/myUI/a/A.json"], kTwoFiles.at("ui/myUI/a/A.json")));
  ASSERT_EQ(index["ui/myUI/a/A.json"].spans.size(), 2u);

  // The second start is the first to find an index; the third checks that using it left it
  // unchanged and still usable.
  for (int start = 2; start <= 3; ++start) {
    SCOPED_TRACE(start);
    err = startWith(kTwoFiles, device, [&](LoadSwf& loader) {
      // All three names are known before any symbol has been made in this start.
      EXPECT_EQ(loader.library().symbolCount(), 3u);
      EXPECT_TRUE(loader.hasSymbol("B_MC"));
      EXPECT_FALSE(loader.hasSymbol("D_MC"));
      EXPECT_EQ(looks(loader, "A_MC"), first[0]);
      EXPECT_EQ(looks(loader, "B_MC"), first[1]);
      EXPECT_EQ(looks(loader, "C_MC"), first[2]);
      EXPECT_EQ(loader.library().symbol("C_MC")->file, "ui/myUI/b/C.json");
      EXPECT_TRUE(loader.library().errors().empty());
    });
    EXPECT_EQ(err, "");
    EXPECT_EQ(storedIndex(device), index);
  }
}

TEST(LoadSwfIndex, AFileChangedSinceTheIndexWasMadeIsParsedWholeAndReportedAtEveryStart) {
  std::map<std::string, std::string> device;
  startWith(kTwoFiles, device, [](LoadSwf&) {});
  auto changed = kTwoFiles;
  // The new text keeps C_MC, adds a symbol of a bad kind and repeats A_MC from the other file, so
  // exactly two errors are due.
  changed["ui/myUI/b/C.json"] = R"({"symbols": {"C_MC": {}, "BAD_MC": {"kind": "button"}, "A_MC": {}}})";
  for (int start = 2; start <= 3; ++start) {
    SCOPED_TRACE(start);
    std::string err = startWith(changed, device, [](LoadSwf& loader) {
      const auto& errors = loader.library().errors();
      ASSERT_EQ(errors.size(), 2u);  // at the load, before any symbol is made
      EXPECT_THAT(errors[0], HasSubstr("ui/myUI/b/C.json: symbol \"BAD_MC\": \"kind\" is not sprite or movieclip"));
      EXPECT_THAT(errors[1], HasSubstr("ui/myUI/b/C.json: symbol \"A_MC\" is already defined in ui/myUI/a/A.json"));
      EXPECT_FALSE(loader.hasSymbol("BAD_MC"));
      // C_MC has lost its text child, so the new text was used and not the old index entry. A_MC
      // still comes from the file that defined it first.
      EXPECT_EQ(looks(loader, "C_MC"), "C_MC frames 1");
      EXPECT_EQ(looks(loader, "A_MC"), "A_MC frames 2 | b frames 3 | t text }]{[\"\\");
    });
    EXPECT_THAT(err, HasSubstr("LoadSwf: ui/myUI/b/C.json: symbol \"BAD_MC\""));
    rt::SymbolIndex index = storedIndex(device);
    // A file with errors gets no index entry, and for that reason the next start parses it whole
    // and reports the same errors again. The file without errors keeps its entry.
    EXPECT_EQ(index.count("ui/myUI/b/C.json"), 0u);
    EXPECT_EQ(index.count("ui/myUI/a/A.json"), 1u);
  }
}

TEST(LoadSwfIndex, AnIndexThatDoesNotFitItsFilesIsNotTrusted) {
  std::map<std::string, std::string> made;
  startWith(kTwoFiles, made, [](LoadSwf&) {});
  const rt::SymbolIndex good = storedIndex(made);
  const std::string a = kTwoFiles.at("ui/myUI/a/A.json");
  struct Case {
    const char* what;
    std::string index;
  };
  // Takes a copy of the good index, lets the caller damage the entry of A.json, and returns the
  // text to store; good itself stays intact for the later comparisons.
  auto with = [&](auto spoil) {
    rt::SymbolIndex index = good;
    spoil(index["ui/myUI/a/A.json"]);
    return rt::symbolIndexText(index);
  };
  // Cut-off JSON, a span as long as the whole file that starts after its beginning and so runs
  // past the end, and a checksum with one bit flipped. None of them may cause an error: the files
  // are parsed whole and the index is written anew.
  const Case ignored[] = {
      {"not an index", "{\"format\": 1, \"files\": {\"ui/myUI/a/A.json\": "},
      {"a span past the file's end", with([&](rt::IndexedSymbolFile& e) { e.spans[0].size = a.size(); })},
      {"made from another text", with([&](rt::IndexedSymbolFile& e) { e.sum ^= 1; })},
  };
  for (const Case& c : ignored) {
    SCOPED_TRACE(c.what);
    std::map<std::string, std::string> device = {{LoadSwf::kSymbolIndexFile, c.index}};
    std::string err = startWith(kTwoFiles, device, [](LoadSwf& loader) {
      EXPECT_EQ(looks(loader, "A_MC"), "A_MC frames 2 | b frames 3 | t text }]{[\"\\");
      EXPECT_TRUE(loader.library().errors().empty());
    });
    EXPECT_EQ(err, "");
    EXPECT_EQ(storedIndex(device), good);  // made again
  }

  // An index that fits the file by its checksum but points into the middle of a symbol: the
  // symbol is reported and missing when made, and the next start parses the file whole.
  std::map<std::string, std::string> device = {
      {LoadSwf::kSymbolIndexFile, with([&](rt::IndexedSymbolFile& e) {
         // The span now covers 12 characters, the quoted word children with its colon and space,
         // which is no JSON value. The checksum still fits, so the loader cannot notice this at
         // the load.
         e.spans[0].at = a.find("\"children\"");
         e.spans[0].size = 12;
       })}};
  std::string err = startWith(kTwoFiles, device, [](LoadSwf& loader) {
    EXPECT_TRUE(loader.library().errors().empty());  // nothing of A_MC was parsed at the load
    // The fault surfaces when the symbol is first made: the call throws and the error joins the
    // list. B_MC has its own span in the same file and is not affected.
    EXPECT_THROW(loader.getSwfElement("A_MC"), rt::MissingSymbol);
    ASSERT_EQ(loader.library().errors().size(), 1u);
    EXPECT_THAT(loader.library().errors()[0], HasSubstr("ui/myUI/a/A.json: symbol \"A_MC\" is not valid JSON"));
    EXPECT_EQ(looks(loader, "B_MC"), "B_MC frames 3");
  });
  EXPECT_THAT(err, HasSubstr("LoadSwf: ui/myUI/a/A.json: symbol \"A_MC\""));
  // The failed symbol also removes the file's entry from the stored index, which makes the next
  // start parse the file whole and recover.
  EXPECT_EQ(storedIndex(device).count("ui/myUI/a/A.json"), 0u);
  err = startWith(kTwoFiles, device, [](LoadSwf& loader) {
    EXPECT_EQ(looks(loader, "A_MC"), "A_MC frames 2 | b frames 3 | t text }]{[\"\\");
  });
  EXPECT_EQ(err, "");
  EXPECT_EQ(storedIndex(device), good);
}

TEST_F(LoadSwfTest, MissingSymbolsAreReportedByName) {
  auto& lib = LoadSwf::Instance().library();
  // One symbol nests a missing one, two nest each other, and one shows a missing picture beside a
  // known one. The file itself is accepted, since references are not checked when it is added.
  ASSERT_TRUE(lib.addSymbolFile("t/nest.json", R"({"symbols": {
    "OUTER_MC": {"children": [{"name": "inner", "type": "symbol", "symbol": "GONE_MC"}]},
    "LOOP_A_MC": {"children": [{"type": "symbol", "symbol": "LOOP_B_MC"}]},
    "LOOP_B_MC": {"children": [{"type": "symbol", "symbol": "LOOP_A_MC"}]},
    "PIC_MC": {"children": [{"type": "bitmap", "picture": "GONE_PIC"}, {"type": "bitmap", "picture": "T_1001"}]}
  }})"));
  // Registers T_1001 by name, so GONE_PIC is the single missing picture in the list below.
  lib.addPictureInfo("T_1001", {});

  try {
    LoadSwf::Instance().getSwfElement("NO_SUCH_MC");
    ADD_FAILURE() << "no error";
  } catch (const rt::MissingSymbol& e) {
    EXPECT_THAT(e.what(), HasSubstr("\"NO_SUCH_MC\""));
  }
  // The same call is caught above as MissingSymbol, so that type derives from MissingChild, and
  // code that handles missing children handles missing symbols too.
  EXPECT_THROW(LoadSwf::Instance().getSwfElement("NO_SUCH_MC"), rt::MissingChild);
  // The inner catch checks the message and throws again, so that the macro still sees the
  // exception. The error names the nested symbol, not the one asked for.
  EXPECT_THROW(
      try { LoadSwf::Instance().getSwfElement("OUTER_MC"); } catch (const rt::MissingSymbol& e) {
        EXPECT_THAT(e.what(), HasSubstr("\"GONE_MC\""));
        throw;
      },
      rt::MissingSymbol);
  // Two symbols that contain each other end in an error and not in endless recursion.
  EXPECT_THROW(LoadSwf::Instance().getSwfElement("LOOP_A_MC"), rt::MissingSymbol);

  auto refs = lib.unresolvedReferences();
  EXPECT_THAT(refs, testing::Contains(HasSubstr("OUTER_MC (t/nest.json): nests the missing symbol \"GONE_MC\"")));
  EXPECT_THAT(refs, testing::Contains(HasSubstr("LOOP_A_MC (t/nest.json): contains itself")));
  EXPECT_THAT(refs, testing::Contains(HasSubstr("LOOP_B_MC (t/nest.json): contains itself")));
  EXPECT_THAT(refs, testing::Contains(HasSubstr("PIC_MC (t/nest.json): shows the missing picture \"GONE_PIC\"")));
  // One entry for the nested symbol, two for the loop, one for the picture. T_1001 is known and
  // adds none.
  EXPECT_EQ(refs.size(), 4u);
}

TEST_F(LoadSwfTest, SymbolsBuildNestedClipsWithTimelineChildrenPerFrame) {
  auto& lib = LoadSwf::Instance().library();
  // A bad symbol is refused alone; the good ones of its file are kept.
  EXPECT_FALSE(lib.addSymbolFile("t/badge.json", R"({"symbols": {
    "BADGE_MC": {"kind": "movieclip", "totalFrames": 3, "labels": {"gold": 3},
                 "children": [{"name": "num_txt", "type": "text", "text": "7", "size": 18, "color": "#ff0000"}]},
    "BROKEN_MC": {"children": [{"name": "name_txt", "type": "input"}]}
  }})"));
  EXPECT_TRUE(lib.hasSymbol("BADGE_MC"));
  EXPECT_FALSE(lib.hasSymbol("BROKEN_MC"));

  // Children without "frames" stay on all frames, the others only within their range, both ends
  // included: badge on 2 and 3, box on 1 alone. The stop on frame 1 is why a new card does not
  // play.
  ASSERT_TRUE(lib.addSymbolFile("t/card.json", R"({"symbols": {
    "CARD_MC": {
      "kind": "movieclip", "totalFrames": 3, "labels": {"open": 2}, "stops": [1, 3],
      "shapes": [{"rect": [0, 0, 200, 100], "fill": "#336699"}],
      "children": [
        {"name": "always", "type": "shape", "shapes": [{"circle": [10, 10, 5], "fill": "#ffffff"}]},
        {"name": "badge", "type": "symbol", "symbol": "BADGE_MC", "x": 12, "y": 34, "frames": [2, 3]},
        {"name": "box", "type": "sprite", "frames": [1, 1], "alpha": 0.5, "children": [
          {"name": "name_txt", "type": "text", "input": true, "maxChars": 6, "width": 150}
        ]}
      ]
    }
  }})"));

  auto card = LoadSwf::Instance().getSwfElement("CARD_MC");
  EXPECT_EQ(card->name, "CARD_MC");
  EXPECT_EQ(card->totalFrames(), 3);
  EXPECT_EQ(card->frameOfLabel("open"), 2);
  EXPECT_FALSE(card->isPlaying());
  // Lists the current children in display order, so a string comparison checks both who is present
  // and the order.
  auto names = [&] {
    std::string s;
    for (auto& c : card->children()) s += c->name + ",";
    return s;
  };
  EXPECT_EQ(names(), "always,box,");
  auto* input = rt::child<rt::TextField>(card.get(), "box/name_txt");
  EXPECT_EQ(input->type, "input");
  EXPECT_EQ(input->maxChars, 6);
  EXPECT_TRUE(input->mouseEnabled);
  EXPECT_DOUBLE_EQ(input->width(), 150);

  card->gotoAndStop("open");
  EXPECT_EQ(names(), "always,badge,");
  auto* badge = rt::child<rt::MovieClip>(card.get(), "badge");
  EXPECT_EQ(badge->totalFrames(), 3);
  EXPECT_EQ(badge->frameOfLabel("gold"), 3);
  EXPECT_DOUBLE_EQ(badge->x, 12);
  auto* num = rt::child<rt::TextField>(card.get(), "badge/num_txt");
  EXPECT_EQ(num->text(), "7");
  EXPECT_EQ(num->textColor(), 0xFF0000u);
  EXPECT_FALSE(num->mouseEnabled);  // plain texts never take a tap from what lies below

  // Playing from frame 2 runs on to the stop on frame 3.
  card->play();
  // One tick goes from frame 2 to frame 3, where the stop ends the playing.
  card->tickFrame();
  EXPECT_EQ(card->currentFrame(), 3);
  EXPECT_FALSE(card->isPlaying());

  // Every call makes a fresh tree: changing one instance leaves the next untouched.
  num->setText("changed");
  card->removeChild(card->getChildByName("always"));
  auto second = LoadSwf::Instance().getSwfElement("CARD_MC");
  EXPECT_NE(second.get(), card.get());
  EXPECT_EQ(second->currentFrame(), 1);
  second->gotoAndStop(2);
  EXPECT_EQ(rt::child<rt::TextField>(second.get(), "badge/num_txt")->text(), "7");
  EXPECT_NE(second->getChildByName("always"), nullptr);
}

TEST_F(LoadSwfTest, ButtonsFromTheRealLibraryAreTappable) {
  LoadSwf::Instance().load({"myUI", "myPic"}, "DONE");
  // Libraries are read one after another, so a single frame would not bring in both.
  frames(3);
  auto panel = LoadSwf::Instance().getSwfElement("GYMB_MC");
  app.stage().addChild(panel);

  int yes = 0, close = 0, tab = 0;
  auto* yesBt = rt::child<rt::Sprite>(panel.get(), "yes_bt");
  yesBt->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { ++yes; });
  rt::child<rt::Sprite>(panel.get(), "close_bt")->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { ++close; });
  rt::child<rt::MovieClip>(panel.get(), "tab_mc")->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { ++tab; });

  EXPECT_TRUE(yesBt->buttonMode);
  auto* label = rt::child<rt::TextField>(panel.get(), "yes_bt/label");
  EXPECT_EQ(label->text(), "确定");
  EXPECT_FALSE(label->mouseEnabled);
  // A touch on the label lands on its button.
  rt::Point mid = label->localToGlobal({label->width() / 2, label->height() / 2});
  EXPECT_EQ(rt::hitTarget(app.stage(), mid), yesBt);
  EXPECT_TRUE(app.tap("GYMB_MC/yes_bt"));
  EXPECT_TRUE(app.tap("GYMB_MC/close_bt"));
  EXPECT_TRUE(app.tap("GYMB_MC/tab_mc"));
  // Each count is exactly 1, so no tap reached a second button or fired twice.
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(close, 1);
  EXPECT_EQ(tab, 1);

  // The picture of the panel comes from the picture library, scaled to its box.
  auto* icon = rt::child<rt::Bitmap>(panel.get(), "icon");
  ASSERT_TRUE(icon->bitmapData());
  EXPECT_EQ(icon->bitmapData()->name(), "T_1001");
  EXPECT_DOUBLE_EQ(icon->width(), 80);
}

TEST_F(LoadSwfTest, PicturesAndSoundsByName) {
  LoadSwf::Instance().load({"myPic", "mySound"}, "DONE");
  frames(3);
  auto& loader = LoadSwf::Instance();

  auto coin = loader.getBitmapData("T_coin");
  ASSERT_TRUE(coin);
  EXPECT_EQ(coin->name(), "T_coin");
  EXPECT_EQ(coin->sourcePath(), "ui/myPic/T_coin.png");
  EXPECT_EQ(coin->width(), 80);
  EXPECT_EQ(coin->height(), 80);
  // Two calls give two objects, so a caller that changes or drops its picture does not touch
  // another's.
  EXPECT_NE(loader.getBitmapData("T_coin"), coin);  // fresh data each time

  // An unknown name, an empty one and one shaped like a path all give the picture T_1001, so
  // callers get something to show and no null.
  for (const char* missing : {"T_987654", "", "../secret"}) {
    auto b = loader.getBitmapData(missing);
    ASSERT_TRUE(b) << missing;
    EXPECT_EQ(b->name(), "T_1001") << missing;
  }

  // Sound lengths come from the WAV headers and are known to the silent player.
  ASSERT_TRUE(loader.hasSound("sound_dj1"));
  EXPECT_NEAR(loader.library().sound("sound_dj1")->lengthMs, 80, 1);
  EXPECT_NEAR(app.audio().lengthMs("sound_qybg"), 2000, 5);
  auto s = loader.getSound("sound_qybg");
  ASSERT_TRUE(s);
  EXPECT_TRUE(s->exists());
  EXPECT_EQ(loader.getSound("sound_nothing"), nullptr);
}

TEST(AssetHeaders, PngAndWavHeadersAreReadWithoutDecoding) {
  // The explicit lengths are needed because the bytes contain zeros, which would end a plain
  // literal. Width 0x012c is 300 and height 0x50 is 80, highest byte first.
  std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + std::string("\0\0\0\x0dIHDR", 8) +
                    std::string("\0\0\x01\x2c\0\0\0\x50", 8);
  EXPECT_EQ(rt::pngSize(png), std::make_pair(300, 80));
  // Empty input, a header cut off after the width, a wrong signature, and a size of 0 by 0 must
  // each give no result.
  for (std::string bad : {std::string(), png.substr(0, 20), "GIF89a" + png.substr(6),
                          png.substr(0, 16) + std::string(8, '\0')})
    EXPECT_FALSE(rt::pngSize(bad)) << bad.size();

  // WAV numbers are stored lowest byte first: le(44100, 4) gives the bytes 44 AC 00 00.
  auto le = [](std::uint32_t v, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
  };
  // dataSize is what the header claims and have is how many bytes really follow, so a truncated
  // file can be made by letting the two differ.
  auto wav = [&](std::uint32_t byteRate, std::uint32_t dataSize, size_t have, bool extraChunk) {
    std::string fmt = le(1, 2) + le(1, 2) + le(22050, 4) + le(byteRate, 4) + le(2, 2) + le(16, 2);
    std::string body = "WAVEfmt " + le(16, 4) + fmt;
    // The chunk is 3 bytes long and so gets a padding byte that its length does not count. A
    // reader that skipped only 3 would look for the data chunk one byte too early.
    if (extraChunk) body += "LIST" + le(3, 4) + "abc" + std::string(1, '\0');
    body += "data" + le(dataSize, 4) + std::string(have, '\0');
    return "RIFF" + le(static_cast<std::uint32_t>(body.size()), 4) + body;
  };
  // Length is data bytes over byte rate: 44100 / 44100 is 1000 ms and 22050 / 44100 is 500 ms. The
  // third header claims 441000 bytes but 4410 are there, which gives 100 ms and not 10000.
  EXPECT_DOUBLE_EQ(*rt::wavLengthMs(wav(44100, 44100, 44100, false)), 1000);
  EXPECT_DOUBLE_EQ(*rt::wavLengthMs(wav(44100, 22050, 22050, true)), 500);   // odd chunk padded
  EXPECT_DOUBLE_EQ(*rt::wavLengthMs(wav(44100, 441000, 4410, false)), 100);  // truncated: what it holds
  // A byte rate of 0 would mean dividing by zero, so no length is given.
  EXPECT_FALSE(rt::wavLengthMs(wav(0, 100, 100, false)));
  EXPECT_FALSE(rt::wavLengthMs("RIFF\0\0\0\0WAVE"));
  EXPECT_FALSE(rt::wavLengthMs(std::string(64, 'x')));
}
