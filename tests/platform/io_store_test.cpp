// The on-disk store and app files: atomic replacement, damaged records moved aside,
// and paths that would leave the data folder refused.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/App.h"
#include "platform/Backends.h"
#include "platform/Platform.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/Checksum.h"

namespace fs = std::filesystem;
using rt::FlushResult;
using rt::Json;

namespace {

class TempDir {
 public:
  TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "ql-io-XXXXXX").string();
    path_ = mkdtemp(tmpl.data());
  }
  ~TempDir() {
    std::error_code ec;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void spit(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

std::vector<std::string> namesIn(const fs::path& dir) {
  std::vector<std::string> out;
  for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

const Json kRecord = Json::parse(R"({"first":false,"user":"张三","lvs":[0,1,1,1,1,1],
  "versions":{"item":"3a9f00c1","skill":7},"isSound":true,"nested":{"a":{"b":[{"c":null}]}}})");

// Files of this process cannot grow past 64 bytes while it lives: a disk that fills up.
class DiskFull {
 public:
  DiskFull() : oldHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &old_);
    struct rlimit tiny = old_;
    tiny.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~DiskFull() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  struct rlimit old_ {};
  void (*oldHandler_)(int);
};

class FileStoreTest : public ::testing::Test {
 protected:
  TempDir dir;
  std::unique_ptr<rt::StoreBackend> store = rt::makeFileStore(dir.path().string());
};

}  // namespace

TEST_F(FileStoreTest, FlushedRecordReadsBackAndIsJsonBelowAHeaderLineOnDisk) {
  EXPECT_FALSE(store->read("ShiLuQingLuo").has_value());
  ASSERT_EQ(store->write("ShiLuQingLuo", kRecord), FlushResult::Flushed);

  auto back = rt::makeFileStore(dir.path().string())->read("ShiLuQingLuo");
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, kRecord);
  // Key order survives: screens walk stored objects in their written order.
  EXPECT_EQ(back->begin().key(), "first");

  // One line of header, then the record's text and the slot's padding.
  fs::path file = dir.path() / "ShiLuQingLuo.json";
  std::string bytes = slurp(file);
  size_t line = bytes.find('\n');
  ASSERT_NE(line, std::string::npos);
  EXPECT_EQ(bytes.rfind("QLSTORE1 ", 0), 0u) << bytes.substr(0, line);
  EXPECT_EQ(Json::parse(bytes.substr(line + 1)), kRecord);
  EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"ShiLuQingLuo.json"});  // no temp file left

  // The next flush goes to the second slot; the first keeps the record before it.
  Json next = kRecord;
  next["user"] = "李四";
  ASSERT_EQ(store->write("ShiLuQingLuo", next), FlushResult::Flushed);
  EXPECT_EQ(rt::makeFileStore(dir.path().string())->read("ShiLuQingLuo").value_or(Json()), next);
  EXPECT_EQ(Json::parse(slurp(file).substr(line + 1)), kRecord);
  EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"ShiLuQingLuo.json", "ShiLuQingLuo.json.2"}));
  // A shorter record over a longer one: what the longer one left is padding, still JSON.
  ASSERT_EQ(store->write("ShiLuQingLuo", Json{{"a", 1}}), FlushResult::Flushed);
  EXPECT_EQ(Json::parse(slurp(file).substr(line + 1)), (Json{{"a", 1}}));
  // The record carries the player's session: nobody else on the machine may read it.
  for (const auto& slot : namesIn(dir.path()))
    EXPECT_EQ(fs::status(dir.path() / slot).permissions() & (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none)
        << slot;
}

// A crash of the machine part way through a flush leaves the slot being written torn in any
// way: the store then opens with the record before it, never with a broken or older one, and
// the next flush writes over the torn slot, not over that record.
TEST_F(FileStoreTest, ATornWriteOfTheNewestSlotFallsBackToThePreviousRecord) {
  auto numbered = [](int n) {
    Json r = kRecord;
    r["n"] = n;
    r["pad"] = std::string(4000 + 3000 * n, static_cast<char>('a' + n));
    return r;
  };
  const fs::path first = dir.path() / "ShiLuQingLuo.json", second = dir.path() / "ShiLuQingLuo.json.2";
  ASSERT_EQ(store->write("ShiLuQingLuo", numbered(1)), FlushResult::Flushed);
  const std::string firstAfter1 = slurp(first);
  ASSERT_EQ(store->write("ShiLuQingLuo", numbered(2)), FlushResult::Flushed);
  ASSERT_EQ(store->write("ShiLuQingLuo", numbered(3)), FlushResult::Flushed);
  const std::string newest = slurp(first), previous = slurp(second);
  const size_t header = newest.find('\n') + 1;
  ASSERT_EQ(rt::makeFileStore(dir.path().string())->read("ShiLuQingLuo").value_or(Json()), numbered(3));

  auto zeroed = [&](size_t from, size_t n) {
    std::string b = newest;
    std::fill_n(b.begin() + static_cast<long>(from), n, '\0');
    return b;
  };
  std::string flipped = newest;
  flipped[header + 5000] ^= 0x01;
  const struct {
    const char* what;
    std::string bytes;
  } tears[] = {
      {"cut inside the text", newest.substr(0, header + 7000)},
      {"a byte of the text changed", flipped},
      {"a page of the text not written", zeroed(header + 4096, 4096)},
      {"the header not written", zeroed(0, header)},
      {"the new header over the older text", newest.substr(0, header) + firstAfter1.substr(header)},
      {"the new text under the older header", firstAfter1.substr(0, header) + newest.substr(header)},
      {"nothing written into a file made empty", ""},
  };
  for (const auto& tear : tears) {
    SCOPED_TRACE(tear.what);
    spit(first, tear.bytes);
    auto s = rt::makeFileStore(dir.path().string());
    EXPECT_EQ(s->read("ShiLuQingLuo").value_or(Json()), numbered(2));
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"ShiLuQingLuo.json", "ShiLuQingLuo.json.2"}))
        << "a torn slot beside a whole one is not set aside";
    ASSERT_EQ(s->write("ShiLuQingLuo", numbered(4)), FlushResult::Flushed);
    EXPECT_EQ(slurp(second), previous) << "the flush went over the torn slot";
    EXPECT_EQ(rt::makeFileStore(dir.path().string())->read("ShiLuQingLuo").value_or(Json()), numbered(4));
  }

  // A device updated from the one-file layout: its file is read, and kept whole until a
  // flush in the new layout is.
  TempDir updated;
  const fs::path old = updated.path() / "ShiLuQingLuo.json";
  const std::string oldText = numbered(0).dump();
  spit(old, oldText);
  auto s = rt::makeFileStore(updated.path().string());
  EXPECT_EQ(s->read("ShiLuQingLuo").value_or(Json()), numbered(0));
  ASSERT_EQ(s->write("ShiLuQingLuo", numbered(1)), FlushResult::Flushed);
  EXPECT_EQ(slurp(old), oldText) << "the first flush leaves the earlier file alone";
  EXPECT_EQ(rt::makeFileStore(updated.path().string())->read("ShiLuQingLuo").value_or(Json()), numbered(1));
  spit(updated.path() / "ShiLuQingLuo.json.2", slurp(updated.path() / "ShiLuQingLuo.json.2").substr(0, 500));
  EXPECT_EQ(rt::makeFileStore(updated.path().string())->read("ShiLuQingLuo").value_or(Json()), numbered(0));
  // Once both slots hold the new layout, the earlier file is gone and reads stay the newest.
  s = rt::makeFileStore(updated.path().string());
  ASSERT_TRUE(s->read("ShiLuQingLuo").has_value());
  ASSERT_EQ(s->write("ShiLuQingLuo", numbered(2)), FlushResult::Flushed);
  ASSERT_EQ(s->write("ShiLuQingLuo", numbered(3)), FlushResult::Flushed);
  EXPECT_EQ(slurp(old).rfind("QLSTORE1 ", 0), 0u);
  EXPECT_EQ(rt::makeFileStore(updated.path().string())->read("ShiLuQingLuo").value_or(Json()), numbered(3));
}

TEST_F(FileStoreTest, HandSeededFileOpensThroughSharedObject) {
  spit(dir.path() / "ShiLuQingLuo.json", R"({"first": false, "sid": "12"})");
  rt::Runtime::reset();
  rt::Runtime::get().store = rt::makeFileStore(dir.path().string());

  auto so = rt::SharedObject::getLocal("ShiLuQingLuo");
  EXPECT_EQ(rt::jstr(so->data, "sid"), "12");
  so->data["nickname"] = "李四";
  EXPECT_EQ(so->flush(), FlushResult::Queued);
  EXPECT_EQ(rt::jstr(rt::SharedObject::getLocal("ShiLuQingLuo")->data, "nickname"), "李四");
  rt::Runtime::reset();
}

TEST_F(FileStoreTest, DamagedRecordIsMovedAsideUntouchedAndStoreOpensEmpty) {
  const std::vector<std::string> damaged = {"{\"first\":false,\"user\":\"ab", "", "not json", "[1,2,3]",
                                            "\"text\"", "null", std::string("{\"a\":1}\0junk", 12)};
  for (const auto& bytes : damaged) {
    SCOPED_TRACE(::testing::PrintToString(bytes));
    TempDir d;
    auto s = rt::makeFileStore(d.path().string());
    spit(d.path() / "ShiLuQingLuo.json", bytes);

    EXPECT_FALSE(s->read("ShiLuQingLuo").has_value());
    auto names = namesIn(d.path());
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].rfind("ShiLuQingLuo.json.bad-", 0), 0u) << names[0];
    EXPECT_EQ(slurp(d.path() / names[0]), bytes);

    // The next flush starts a fresh record and keeps the damaged copy.
    EXPECT_EQ(s->write("ShiLuQingLuo", kRecord), FlushResult::Flushed);
    EXPECT_EQ(s->read("ShiLuQingLuo").value_or(Json()), kRecord);
    EXPECT_EQ(namesIn(d.path()).size(), 2u);
  }
}

TEST_F(FileStoreTest, SecondDamagedCopyInTheSameMillisecondDoesNotReplaceTheFirst) {
  for (int i = 0; i < 3; ++i) {
    spit(dir.path() / "S.json", "broken " + std::to_string(i));
    EXPECT_FALSE(store->read("S").has_value());
  }
  std::vector<std::string> kept;
  for (auto& n : namesIn(dir.path())) kept.push_back(slurp(dir.path() / n));
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"broken 0", "broken 1", "broken 2"}));
}

TEST_F(FileStoreTest, FailedFlushKeepsThePreviousRecordAndSaysSo) {
  ASSERT_EQ(store->write("ShiLuQingLuo", kRecord), FlushResult::Flushed);
  Json next = kRecord;
  next["user"] = "changed";

  // The slot the flush goes to cannot be opened (a folder is in its way).
  fs::create_directory(dir.path() / "ShiLuQingLuo.json.2");
  EXPECT_EQ(store->write("ShiLuQingLuo", next), FlushResult::Failed);
  EXPECT_EQ(store->read("ShiLuQingLuo").value_or(Json()), kRecord);
  fs::remove(dir.path() / "ShiLuQingLuo.json.2");

  // The disk fills up part way through the write.
  {
    DiskFull full;
    EXPECT_EQ(store->write("ShiLuQingLuo", next), FlushResult::Failed);
  }
  EXPECT_EQ(store->read("ShiLuQingLuo").value_or(Json()), kRecord);
  EXPECT_EQ(rt::makeFileStore(dir.path().string())->read("ShiLuQingLuo").value_or(Json()), kRecord);
  // The half-written slot stays, no other file: the next flush writes over it.
  EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"ShiLuQingLuo.json", "ShiLuQingLuo.json.2"}));
  ASSERT_EQ(store->write("ShiLuQingLuo", next), FlushResult::Flushed);
  EXPECT_EQ(rt::makeFileStore(dir.path().string())->read("ShiLuQingLuo").value_or(Json()), next);

  // The record's place is taken by a folder: nothing to keep, but no false success.
  fs::create_directory(dir.path() / "Other.json");
  EXPECT_EQ(store->write("Other", kRecord), FlushResult::Failed);
  EXPECT_TRUE(fs::is_directory(dir.path() / "Other.json"));
}

// The client's flushes are written beside the frame loop: the record as it stood when
// handed over, the last of several, and a failure still told and the old record kept.
TEST_F(FileStoreTest, QueuedRecordsAreWrittenAsHandedOverAndInOrder) {
  auto onDisk = [&] { return rt::makeFileStore(dir.path().string())->read("ShiLuQingLuo").value_or(Json()); };
  Json rec = kRecord;
  ASSERT_EQ(store->writeSoon("ShiLuQingLuo", rec), FlushResult::Queued);
  rec["user"] = "changed after the flush";  // not what the flush wrote
  EXPECT_EQ(store->read("ShiLuQingLuo").value_or(Json()), kRecord) << "a read waits for the writer";

  for (int i = 0; i < 50; ++i) {
    rec["n"] = i;
    ASSERT_EQ(store->writeSoon("ShiLuQingLuo", rec), FlushResult::Queued);
  }
  EXPECT_TRUE(store->settle());
  EXPECT_EQ(rt::jint(onDisk(), "n"), 49);
  EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"ShiLuQingLuo.json", "ShiLuQingLuo.json.2"}));

  // A write the disk refuses: the next settle says so, and the record on disk stays.
  Json next = kRecord;
  next["user"] = "not written";
  {
    DiskFull full;
    ASSERT_EQ(store->writeSoon("ShiLuQingLuo", next), FlushResult::Queued);
    EXPECT_FALSE(store->settle());
  }
  EXPECT_TRUE(store->settle()) << "told once";
  EXPECT_EQ(rt::jint(store->read("ShiLuQingLuo").value_or(Json()), "n"), 49);
  EXPECT_EQ(rt::jint(onDisk(), "n"), 49);

  // What is queued when the store goes is written before it goes.
  next["user"] = "last";
  ASSERT_EQ(store->writeSoon("ShiLuQingLuo", next), FlushResult::Queued);
  store.reset();
  EXPECT_EQ(rt::jstr(onDisk(), "user"), "last");
  EXPECT_EQ(rt::makeFileStore(dir.path().string())->writeSoon("a/b", kRecord), FlushResult::Failed);
}

TEST_F(FileStoreTest, DataFolderIsCreatedOnFirstFlush) {
  auto nested = rt::makeFileStore((dir.path() / "a" / "b").string());
  EXPECT_FALSE(nested->read("S").has_value());
  EXPECT_EQ(nested->write("S", kRecord), FlushResult::Flushed);
  EXPECT_TRUE(fs::exists(dir.path() / "a" / "b" / "S.json"));
}

TEST_F(FileStoreTest, RecordNamesThatAreNotOnePlainFileNameAreRefused) {
  TempDir outside;
  auto inner = rt::makeFileStore((outside.path() / "data").string());
  const std::vector<std::string> names = {"../escape", "a/b", "", "..", "/tmp/x", "a\\b", std::string("a\0b", 3)};
  for (const auto& name : names) {
    SCOPED_TRACE(::testing::PrintToString(name));
    EXPECT_EQ(inner->write(name, kRecord), FlushResult::Failed);
    EXPECT_FALSE(inner->read(name).has_value());
  }
  EXPECT_EQ(namesIn(outside.path()), std::vector<std::string>{});
}

// Records written on one device are read on the next one it is updated to: the checksum is
// the reference algorithm's, over every length class of its loops.
TEST(StoreChecksum, MatchesTheReferenceValues) {
  const struct {
    std::string text;
    std::uint64_t sum;
  } cases[] = {
      {"", 0xef46db3751d8e999ull},
      {"a", 0xd24ec4f1a98c6e5bull},
      {"abc", 0x44bc2cf5ad770999ull},
      {"0123456789abcdef0123456789abcde", 0x1fdfc63febacfde7ull},
      {"0123456789abcdef0123456789abcdef", 0x642a94958e71e6c5ull},
      {"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef0", 0x833cd5aa4efe57a5ull},
  };
  for (const auto& c : cases) EXPECT_EQ(rt::io::checksum64(c.text), c.sum) << c.text.size() << " bytes";
}

// ---------- app files ----------

namespace {
class DirFilesTest : public ::testing::Test {
 protected:
  TempDir root;
  fs::path data = root.path() / "data";
  std::unique_ptr<rt::FileBackend> files = rt::makeDirFiles(data.string());
};
}  // namespace

TEST_F(DirFilesTest, TextAndBytesRoundTripInCreatedSubfolders) {
  const std::string table = R"([{"id":1,"name":"青锋剑"}])";
  const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff", 17);
  EXPECT_FALSE(files->read("config/item.json").has_value());
  EXPECT_FALSE(files->exists("config/item.json"));

  ASSERT_TRUE(files->write("config/item.json", table));
  ASSERT_TRUE(files->write("temp.png", png));
  EXPECT_EQ(files->read("config/item.json").value_or(""), table);
  EXPECT_EQ(files->read("temp.png").value_or(""), png);
  EXPECT_EQ(slurp(data / "config" / "item.json"), table);
  EXPECT_EQ(files->nativePath("temp.png"), (data / "temp.png").string());
  EXPECT_TRUE(files->exists("config/item.json"));

  ASSERT_TRUE(files->write("config/item.json", "[]"));  // replaces, leaves no temp file
  EXPECT_EQ(files->read("config/item.json").value_or(""), "[]");
  EXPECT_EQ(namesIn(data / "config"), std::vector<std::string>{"item.json"});

  EXPECT_TRUE(files->remove("config/item.json"));
  EXPECT_FALSE(files->exists("config/item.json"));
  EXPECT_FALSE(files->remove("config/item.json"));
  EXPECT_FALSE(files->remove("config"));  // folders are not files
  EXPECT_TRUE(fs::is_directory(data / "config"));
}

TEST_F(DirFilesTest, PathsLeavingTheFolderAreRefused) {
  spit(root.path() / "secret.txt", "keep");
  spit(data / "ok.txt", "fine");
  const std::vector<std::string> unsafe = {"../secret.txt", "config/../../secret.txt", "/etc/passwd",
                                           (root.path() / "secret.txt").string(), "", ".", "./ok.txt",
                                           "a//b", "config\\..\\..\\secret.txt", std::string("ok.txt\0x", 8),
                                           "C:/x"};
  for (const auto& p : unsafe) {
    SCOPED_TRACE(::testing::PrintToString(p));
    EXPECT_FALSE(files->write(p, "overwritten"));
    EXPECT_FALSE(files->read(p).has_value());
    EXPECT_FALSE(files->exists(p));
    EXPECT_FALSE(files->remove(p));
    EXPECT_EQ(files->nativePath(p), "");
  }
  EXPECT_EQ(slurp(root.path() / "secret.txt"), "keep");
  EXPECT_EQ(slurp(data / "ok.txt"), "fine");
  EXPECT_EQ(namesIn(root.path()), (std::vector<std::string>{"data", "secret.txt"}));
}

TEST_F(DirFilesTest, FailedWriteReportsFalseAndKeepsTheOldFile) {
  ASSERT_TRUE(files->write("config/item.json", "old"));
  fs::create_directory(data / "config" / "item.json.tmp");
  EXPECT_FALSE(files->write("config/item.json", "new"));
  EXPECT_EQ(files->read("config/item.json").value_or(""), "old");
  // A file where a folder must go.
  spit(data / "blocked", "x");
  EXPECT_FALSE(files->write("blocked/inner.json", "y"));
}

TEST(DataDir, DefaultFollowsXdgThenHome) {
  auto keep = [](const char* k) { const char* v = std::getenv(k); return v ? std::optional<std::string>(v) : std::nullopt; };
  auto xdg = keep("XDG_DATA_HOME"), home = keep("HOME");
  struct Case {
    const char *xdg, *home, *want;
  } cases[] = {
      {"/x/share", "/home/u", "/x/share/qingluo"},
      {nullptr, "/home/u", "/home/u/.local/share/qingluo"},
      {"relative/share", "/home/u", "/home/u/.local/share/qingluo"},  // a relative XDG path is ignored
      {nullptr, "relative/home", "qingluo-data"},  // so is a relative home
      {nullptr, nullptr, "qingluo-data"},
  };
  for (auto& c : cases) {
    c.xdg ? setenv("XDG_DATA_HOME", c.xdg, 1) : unsetenv("XDG_DATA_HOME");
    c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
    EXPECT_EQ(rt::io::defaultDataDir(), c.want);
    EXPECT_EQ(rt::defaultDataDir(), c.want) << "the app's default is the store's";
  }
  xdg ? setenv("XDG_DATA_HOME", xdg->c_str(), 1) : unsetenv("XDG_DATA_HOME");
  home ? setenv("HOME", home->c_str(), 1) : unsetenv("HOME");
}
