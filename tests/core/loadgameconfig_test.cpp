// The configuration loader: manifest and versions, cache reads and writes, the routing
// of tables into the registry, failures and their count, unsafe table names, and the
// whole load end to end against the stand-in server over loopback.
#include "core/LoadGameConfig.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "core/LoadSwf.h"
#include "core/QingLuo.h"
#include "core/TiShi.h"
#include "gevent/GameEvent.h"
#include "platform/Backends.h"
#include "support/Files.h"
#include "support/Harness.h"
#include "utils/GameGlobals.h"
#ifdef QL_HAVE_DEVSERVER
#include "devserver/DevServer.h"
#endif

namespace fs = std::filesystem;
using rt::Json;
using G = GameGlobals;

namespace {

using testing_support::readFile;

// SetUp puts this in front of every request and pendingName() cuts it off again, so what is left
// of a url is the table name as sent, percent-encoding included.
const std::string kPrefix = "http://cfg.test/Config?name=";

// Keeps the rows in the order given, which matters because the loader asks for tables in manifest
// order. {{"skill", 3}} becomes [{"key":"skill","value":3}].
Json manifestOf(std::initializer_list<std::pair<const char*, Json>> rows) {
  Json m = Json::array();
  for (auto& [k, v] : rows) m.push_back({{"key", k}, {"value", v}});
  return m;
}

// Drives the loader by hand: a test seeds versions() and files(), calls start(), then answers the
// pending requests itself. No frames are needed, because answering one request makes the loader
// send the next before the call returns.
class LoadGameConfigTest : public testing_support::HarnessTest {
 protected:
  void SetUp() override {
    // The message box is looked up and tapped below this sprite, so it has to be on the stage
    // before a failure can open the box.
    GameGlobals::top = std::make_shared<rt::Sprite>();
    app.stage().addChild(GameGlobals::top);
    // The core symbols (the request overlay, the message box and their parts) are enough.
    auto& lib = LoadSwf::Instance().library();
    // Reads the symbol files straight from disk into the library, which skips LoadSwf's own queued
    // loading and the frames it would need.
    for (auto& f : fs::directory_iterator(fs::path(QL_RESOURCE_DIR) / "ui" / "myUI" / "core"))
      if (f.path().extension() == ".json") lib.addSymbolFile(f.path().string(), readFile(f.path()));
    LoadGameConfig::Config_URL = kPrefix;
    // QingLuo::data is shared by the whole process; a new object keeps the versions one test
    // recorded out of the next.
    QingLuo::data = std::make_shared<LocalData>();
  }

  // Returns a reference into the store, so a test can set single versions or replace the whole
  // record, even with something that is not an object.
  Json& versions() { return QingLuo::data->data["versions"]; }
  auto& files() { return app.files().files; }
  auto& http() { return app.http(); }

  // Makes the loader and counts its completions.
  void start() {
    // The manifest request is already pending when this returns, so stored versions and cache
    // files must be seeded before start(). Adding the listener afterwards is early enough, since
    // completion has to wait for the manifest's answer.
    loader = std::make_shared<LoadGameConfig>();
    loader->addEventListener(GameEvent::LOAD_CONFIG_COMPLETE, [this](rt::Event&) { ++completions; });
  }
  // The table name of the oldest pending request ("version" for the manifest).
  std::string pendingName() {
    // A url that lacks the prefix comes back inside angle brackets, so it shows up in a failed
    // comparison and cannot pass for a table name.
    if (http().pending.empty()) return "";
    const std::string& url = http().pending[0].req.url;
    return url.rfind(kPrefix, 0) == 0 ? url.substr(kPrefix.size()) : "<" + url + ">";
  }
  // Answers requests one by one from `tables` (name -> body) until none is pending;
  // returns the names requested, in order.
  std::vector<std::string> serve(const std::map<std::string, std::string>& tables) {
    std::vector<std::string> asked;
    // The guard ends the loop after 200 requests, so a loader that kept asking for the same table
    // would fail the test and not hang it.
    for (int guard = 0; guard < 200 && !http().pending.empty(); ++guard) {
      EXPECT_EQ(http().pending.size(), 1u) << "one request at a time";
      std::string name = pendingName();
      asked.push_back(name);
      // A name without a reply is failed, not skipped. The loader then retries it, so an
      // unexpected download shows up as extra names in the returned list.
      auto it = tables.find(name);
      if (it == tables.end()) http().fail();
      else http().answer(it->second);
    }
    return asked;
  }
  bool boxOpen() { return TiShi::getInstance().isOpen(); }

  std::shared_ptr<LoadGameConfig> loader;
  // Adds up over all loaders a test starts; start() does not set it back to 0.
  int completions = 0;
};

TEST_F(LoadGameConfigTest, FirstStartDownloadsEveryTableAndRecordsItsVersion) {
  start();
  // The versions mix numbers and text on purpose: the record checked below must keep 4 as a number
  // and "a1" as text.
  std::map<std::string, std::string> t = {
      {"version", manifestOf({{"server_list", 4}, {"notice_info", "a1"}, {"base", 2}}).dump()},
      {"server_list", R"([{"id":1,"name":"青萝山"}])"},
      {"notice_info", R"([{"id":1,"title":"开服"}])"},
      {"base", R"([{"key":"gain","value":5}])"}};
  auto asked = serve(t);
  EXPECT_EQ(asked, (std::vector<std::string>{"version", "server_list", "notice_info", "base"}));
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(loader->complete());
  for (const char* name : {"server_list", "notice_info", "base"})
    EXPECT_EQ(files()[std::string("config/") + name + ".json"], t[name]) << "cached byte for byte";
  EXPECT_EQ(versions(), Json({{"server_list", 4}, {"notice_info", "a1"}, {"base", 2}}));
  // versions() reads the object in memory, while this reads the records of the backing store, so
  // the two agree only once the loader has written the data out.
  EXPECT_EQ(app.store().records[LocalData::kName]["versions"], versions()) << "flushed";
  // The notice table was downloaded, but no earlier version of it was stored, so it does not count
  // as a changed notice.
  EXPECT_FALSE(G::isShowNotice);
  EXPECT_EQ(rt::jstr(rt::jat(G::serverList, 0), "name"), "青萝山");
  EXPECT_EQ(G::getKeyByConf("base", "gain"), "5");
  for (auto& req : http().sent) {
    EXPECT_EQ(req.method, "GET");
    EXPECT_TRUE(req.form.empty()) << "no token, no version";
  }
}

TEST_F(LoadGameConfigTest, CurrentVersionsComeFromTheCacheWithoutDownloads) {
  files()["config/skill.json"] = R"([{"id":101,"name":"太祖长拳"}])";
  files()["config/dress.json"] = R"([{"id":1,"img":2}])";
  // The stored types are crossed with the manifest's: number 3 meets "3", and "7" meets number 7.
  // old_table has a version and a file but no manifest row.
  versions() = Json{{"skill", 3}, {"dress", "7"}, {"old_table", 1}};
  files()["config/old_table.json"] = "[]";
  start();
  // Only the manifest has a reply here, so a download of skill or dress would fail and appear in
  // the list of names.
  auto asked = serve({{"version", manifestOf({{"skill", "3"}, {"dress", 7}}).dump()}});
  EXPECT_EQ(asked, std::vector<std::string>{"version"}) << "a number and its text are the same version";
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(rt::jstr(rt::jat(G::wuXue, 0), "name"), "太祖长拳");
  EXPECT_EQ(G::dress.size(), 1u);
  EXPECT_TRUE(files().count("config/old_table.json")) << "tables the manifest dropped stay untouched";
  EXPECT_FALSE(G::config.contains("old_table"));
}

TEST_F(LoadGameConfigTest, MissingOrDamagedCacheFileIsDownloadedAgain) {
  // All three versions equal the manifest's, so the state of the cache file alone decides. skill
  // has no file, dress does not parse, and recharge parses but is an object where an array of rows
  // is needed.
  versions() = Json{{"skill", 3}, {"dress", 3}, {"recharge", 3}};
  files()["config/dress.json"] = "[{\"id\":1,";   // truncated
  files()["config/recharge.json"] = R"({"id":1})";  // not a table
  start();
  auto asked = serve({{"version", manifestOf({{"skill", 3}, {"dress", 3}, {"recharge", 3}}).dump()},
                      {"skill", "[{\"id\":1}]"},
                      {"dress", "[{\"id\":2}]"},
                      {"recharge", "[{\"id\":3}]"}});
  EXPECT_EQ(asked, (std::vector<std::string>{"version", "skill", "dress", "recharge"}));
  EXPECT_EQ(files()["config/skill.json"], "[{\"id\":1}]");
  EXPECT_EQ(files()["config/dress.json"], "[{\"id\":2}]");
  EXPECT_EQ(completions, 1);
}

TEST_F(LoadGameConfigTest, NoticeFlagNeedsAnEarlierVersion) {
  // Each case gives the stored version, the manifest's version and the expected flag. No version,
  // 0, "" and "0" all count as never having had a notice; 1 to 2 and "v1" to "v2" are real
  // changes, and 2 to 2 is none.
  struct Case {
    Json stored;  // null = none stored
    Json manifest;
    bool flag;
  } cases[] = {{nullptr, 2, false}, {1, 2, true}, {"v1", "v2", true}, {0, 2, false},
               {"", 2, false},      {"0", 2, false}, {2, 2, false}};
  for (auto& c : cases) {
    // The cases share one fixture, so the flag and the versions are reset by hand; otherwise a
    // true from one case would carry over into the next.
    G::isShowNotice = false;
    versions() = Json::object();
    if (!c.stored.is_null()) versions()["notice_info"] = c.stored;
    // Lets the unchanged case, 2 to 2, be served from the cache; the other cases replace the file
    // by a download.
    files()["config/notice_info.json"] = "[]";
    start();
    serve({{"version", manifestOf({{"notice_info", c.manifest}}).dump()}, {"notice_info", "[]"}});
    EXPECT_EQ(G::isShowNotice, c.flag) << c.stored << " -> " << c.manifest;
  }
}

TEST_F(LoadGameConfigTest, ItemTablesJoinIntoItemInfoInTheOrderApplied) {
  start();
  // The ids expected below follow the manifest order of the four tables, not the size of the ids:
  // 2001, 30011, then 1001 and 1002 from item, then 6012.
  serve({{"version", manifestOf({{"equip_list", 1}, {"amulet_list", 1}, {"item", 1}, {"treasure_list", 1}}).dump()},
         {"equip_list", R"([{"id":2001}])"},
         {"amulet_list", R"([{"id":30011}])"},
         {"item", R"([{"id":1001},{"id":1002}])"},
         {"treasure_list", R"([{"id":6012}])"}});
  std::vector<long long> ids;
  for (auto& row : G::itemInfo) ids.push_back(rt::jint(row, "id"));
  EXPECT_EQ(ids, (std::vector<long long>{2001, 30011, 1001, 1002, 6012}));
  // The lookup runs over the joined list, so a row from the third table is found too. jstr gives
  // the numeric id as text.
  EXPECT_EQ(rt::jstr(G::getThingInfo(1002), "id"), "1002");
}

TEST_F(LoadGameConfigTest, TablesGoWhereTheRoutingSays) {
  // Every table with a global of its own, loaded together as a start does; each row
  // names its table, and each global is read as the screens read it.
  const char* const tables[] = {"skill", "arena_rank_award", "explore_rank_award", "family_arena_rank_award",
                                "login_award", "new_regist_award", "seven_award", "avt_list", "pay", "recharge",
                                "battle_list", "point_exchange", "break_body", "blessed_spot", "special_skill",
                                "notice_info", "server_list", "family_manor", "garden_drug", "dress"};
  // Tables are handed to applyTable directly; the request this loader sends for its manifest is
  // never answered.
  LoadGameConfig l;
  for (const char* t : tables)
    l.applyTable(t, Json::array({{{"id", 7}, {"type_id", 7}, {"lv", 7}, {"img", 33}, {"name", t}}, {{"id", 8}}}));
  auto nameIn = [](const Json& rows) { return rows.size() == 2 ? rt::jstr(rt::jat(rows, 0), "name") : "<none>"; };
  // The first row carries 7 as id, type_id and lv, so the getters find it with 7 whichever of
  // these they search by. The name in the row then tells which table really arrived there.
  const std::pair<const char*, std::string> received[] = {
      {"skill", rt::jstr(G::getWuGongInfo(7), "name")},
      {"avt_list", rt::jstr(G::getAvt(7), "name")},
      {"pay", rt::jstr(G::getPayList(7), "name")},
      {"recharge", rt::jstr(G::getRecharge(7), "name")},
      {"point_exchange", rt::jstr(G::getPointExchangeID(7), "name")},
      {"break_body", rt::jstr(G::getBreakBody(7), "name")},
      {"special_skill", rt::jstr(G::getSpecialSkill(7), "name")},
      {"server_list", rt::jstr(G::getServerList(7), "name")},
      {"dress", G::returnDressID(7) == 33 ? nameIn(G::dress) : "<none>"},
      {"arena_rank_award", nameIn(G::arena_rank)},
      {"explore_rank_award", nameIn(G::explore_rank)},
      {"family_arena_rank_award", nameIn(G::family_arena_rank_award)},
      {"login_award", nameIn(G::login_award)},
      {"new_regist_award", nameIn(G::new_regist_award)},
      {"seven_award", nameIn(G::seven_award)},
      {"battle_list", nameIn(G::battle_list)},
      {"blessed_spot", nameIn(G::blessedSpot)},
      {"notice_info", nameIn(G::noticeInfo)},
      {"family_manor", nameIn(G::family_manor)},
      {"garden_drug", nameIn(G::garden_drug)},
  };
  // Keeps the two lists in step: a table added to one but not to the other stops the test here.
  ASSERT_EQ(std::size(received), std::size(tables));
  for (auto& [table, got] : received) {
    EXPECT_EQ(got, table);
    EXPECT_FALSE(G::config.contains(table)) << table << " belongs to its own global";
  }
  // A table without a global of its own lands in G::config under its name. Applying it again with
  // no rows leaves none, unlike the item tables, which join.
  l.applyTable("mine_conf", Json::array({{{"key", "a"}}}));
  EXPECT_EQ(G::config["mine_conf"].size(), 1u);
  l.applyTable("mine_conf", Json::array());
  EXPECT_TRUE(G::config["mine_conf"].empty()) << "a table replaces its earlier rows";
}

TEST_F(LoadGameConfigTest, BattleDropsTheLastRowAndStudyNpcSplitsItsPairs) {
  LoadGameConfig l;
  Json battle = Json::array();
  // Ids run from 1 to 51, so with the last row dropped 50 rows remain and the last id is 50. The
  // empty table that follows must stay empty, as there is no last row to drop.
  for (int i = 1; i <= 51; ++i) battle.push_back({{"id", i}});
  l.applyTable("battle", std::move(battle));
  ASSERT_EQ(G::battle.size(), 50u);
  EXPECT_EQ(rt::jint(G::battle.back(), "id"), 50);
  l.applyTable("battle", Json::array());
  EXPECT_TRUE(G::battle.empty());

  // Pairs are split at commas and each pair at its underscore: "101_20,205_300" gives id 101 with
  // exp 20 and id 205 with exp 300, all kept as text. An empty or absent field gives an empty
  // array, and "7" without an underscore gives an empty exp.
  l.applyTable("study_npc", Json::parse(R"([{"id":1,"skill_fav_point":"101_20,205_300"},{"id":2,"skill_fav_point":""},
                                             {"id":3},{"id":4,"skill_fav_point":"7"}])"));
  EXPECT_EQ(G::tech[0]["wuxue"], Json::parse(R"([{"id":"101","exp":"20"},{"id":"205","exp":"300"}])"));
  EXPECT_EQ(G::tech[1]["wuxue"], Json::array());
  EXPECT_EQ(G::tech[2]["wuxue"], Json::array());
  EXPECT_EQ(G::tech[3]["wuxue"], Json::parse(R"([{"id":"7","exp":""}])"));
  EXPECT_EQ(G::tech[0]["skill_fav_point"], "101_20,205_300");
}

TEST_F(LoadGameConfigTest, SpeakConfigFillsThePoolsAndKeepsEveryLabel) {
  // The pool is [action - 1][label_type - 1][type]. Action 3, label_type 5, type 4 lands in
  // [2][4][4], the last pool, and the text numbers "2", "3", "2" land in [1][2][2]. The last three
  // rows each step outside one range: action 4, label_type 0 and type 5.
  LoadGameConfig::applySpeakConfig(Json::parse(R"([
    {"action":1,"label_type":1,"type":0,"speak":"今天天气真好","label":"乐观"},
    {"action":3,"label_type":5,"type":4,"speak":"娘，我回来啦","label":""},
    {"action":"2","label_type":"3","type":"2","speak":"哼","label":"乐观"},
    {"action":4,"label_type":1,"type":0,"speak":"越界","label":"孤僻"},
    {"action":1,"label_type":0,"type":0,"speak":"越界"},
    {"action":1,"label_type":1,"type":5,"speak":"越界"}])"));
  ASSERT_EQ(G::speak_config.size(), 3u);
  for (auto& a : G::speak_config) {
    ASSERT_EQ(a.size(), 5u);
    for (auto& l : a) ASSERT_EQ(l.size(), 5u);
  }
  EXPECT_EQ(G::speak_config[0][0][0], Json::array({"今天天气真好"}));
  EXPECT_EQ(G::speak_config[2][4][4], Json::array({"娘，我回来啦"}));
  EXPECT_EQ(G::speak_config[1][2][2], Json::array({"哼"}));
  // Counting the lines of all 75 pools shows that the out-of-range rows were dropped, not moved
  // into some other pool.
  int lines = 0;
  for (auto& a : G::speak_config)
    for (auto& l : a)
      for (auto& p : l) lines += static_cast<int>(p.size());
  EXPECT_EQ(lines, 3);
  // Labels are gathered apart from the pools: the out-of-range row still adds its label and
  // repeats stay, while an empty or absent label adds nothing.
  EXPECT_EQ(G::speak_label, Json::array({"乐观", "乐观", "孤僻"}));
}


TEST_F(LoadGameConfigTest, SpeakConfigRowsWithExtremeNumbersGoNowhere) {
  // The first action is the smallest 64-bit integer, where subtracting 1 for the index would
  // overflow, and the third is 2 to the 64th, past any 64-bit integer. The last row truncates to
  // 1, 1 and 0 and so lands in the first pool.
  LoadGameConfig::applySpeakConfig(Json::parse(R"([
    {"action":-9223372036854775808,"label_type":1,"type":0,"speak":"a","label":"x"},
    {"action":9223372036854775807,"label_type":-9223372036854775808,"type":0,"speak":"b"},
    {"action":18446744073709551616,"label_type":1,"type":0,"speak":"c"},
    {"action":"nan","label_type":"inf","type":1e308,"speak":"d"},
    {"action":1.5,"label_type":1.9,"type":-0.0,"speak":"kept"}])"));
  int lines = 0;
  for (auto& a : G::speak_config)
    for (auto& l : a)
      for (auto& p : l) lines += static_cast<int>(p.size());
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(G::speak_config[0][0][0], Json::array({"kept"})) << "1.5 and 1.9 read as 1";
  EXPECT_EQ(G::speak_label, Json::array({"x"}));
}
TEST_F(LoadGameConfigTest, TenthFailureAnywhereBringsUpTheNetworkBox) {
  start();
  http().answer(manifestOf({{"skill", 1}, {"dress", 1}}).dump());
  // Four failures on skill, five unreadable replies for dress and one more failure make ten. The
  // count runs across tables, is not cleared by a success, and treats a reply that does not parse
  // like a failed request.
  for (int i = 0; i < 4; ++i) http().fail();
  http().answer("[]");  // skill is in; the count is not cleared
  EXPECT_EQ(pendingName(), "dress");
  EXPECT_EQ(loader->failureCount(), 4);
  for (int i = 0; i < 5; ++i) {
    ASSERT_EQ(pendingName(), "dress") << "retried at once";
    http().answer("not json");
  }
  EXPECT_FALSE(boxOpen());
  EXPECT_EQ(loader->failureCount(), 9);
  // The tenth failure sends no retry: the loader waits on the box with its count back at 0, and
  // the tap on yes asks for the same table again, not for the manifest.
  http().fail();
  EXPECT_TRUE(http().pending.empty());
  ASSERT_TRUE(boxOpen());
  EXPECT_EQ(TiShi::getInstance().text(), "网络连接错误，请稍候再访问");
  EXPECT_EQ(loader->failureCount(), 0);
  app.tap("YXTS_MC/mcc/yes_bt", GameGlobals::top.get());
  EXPECT_EQ(pendingName(), "dress");
  http().answer("[{\"id\":9}]");
  EXPECT_EQ(completions, 1);
}

TEST_F(LoadGameConfigTest, BadManifestAsksAgainWithoutCounting) {
  start();
  // Empty text, a web page, two objects where an array is expected, and a cut-off array. Each
  // opens the box at the first failure, and the next request waits for the tap.
  const char* bad[] = {"", "<html>", "{}", R"({"code":1,"msg":"err"})", "[{\"key\":"};
  for (const char* body : bad) {
    ASSERT_EQ(pendingName(), "version");
    http().answer(body);
    ASSERT_TRUE(boxOpen()) << body;
    EXPECT_TRUE(http().pending.empty());
    app.tap("YXTS_MC/mcc/yes_bt", GameGlobals::top.get());
  }
  // Twelve is more than the ten failures that matter for tables, so a manifest failure that was
  // counted would show in failureCount().
  for (int i = 0; i < 12; ++i) {
    http().fail();
    app.tap("YXTS_MC/mcc/yes_bt", GameGlobals::top.get());
  }
  EXPECT_EQ(loader->failureCount(), 0);
  serve({{"version", "[]"}});
  EXPECT_EQ(completions, 1) << "an empty manifest completes at once";
}

TEST_F(LoadGameConfigTest, OddManifestRowsAndStoredVersionsAreTolerated) {
  // The stored versions are a string here, not an object; the loader must replace them and not
  // fail on them.
  versions() = "not a record";
  start();
  // The row without a key and the bare 7 are skipped. dress has no value, yet it is downloaded and
  // recorded with a null version.
  serve({{"version", R"([{"key":"skill","value":1}, {"value":2}, 7, {"key":"dress"}])"},
         {"skill", "[]"},
         {"dress", "[]"}});
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(versions(), Json({{"skill", 1}, {"dress", nullptr}}));
}

TEST_F(LoadGameConfigTest, TableNamesThatAreNotPlainAreAppliedButNeverCached) {
  const char* names[] = {"../../store", "config/x", "a&name=version", "表", "x.json", "a b"};
  for (const char* name : names) {
    EXPECT_EQ(LoadGameConfig::cachePath(name), "") << name;
    // The stored version equals the manifest's, which would normally send the loader to the cache;
    // with an empty cache path it has to download.
    versions()[name] = 1;  // even a tampered store cannot make it read a path
  }
  EXPECT_EQ(LoadGameConfig::cachePath("garden_drug"), "config/garden_drug.json");
  Json manifest = Json::array();
  for (const char* name : names) manifest.push_back({{"key", name}, {"value", 1}});
  start();
  std::map<std::string, std::string> replies = {{"version", manifest.dump()}};
  // The url carries the encoded name, and serve() looks replies up by what the url holds.
  for (const char* name : names) replies[rt::percentEncode(name)] = R"([{"id":1}])";
  auto asked = serve(replies);
  // One manifest and six tables. Index 0 is the manifest, so asked[3] is the third name.
  ASSERT_EQ(asked.size(), 7u);
  EXPECT_EQ(asked[3], "a%26name%3Dversion") << "the name cannot add query fields";
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(files().empty()) << "nothing written";
  for (const char* name : names) {
    EXPECT_EQ(G::config[name].size(), 1u) << name << " is applied for the run";
    EXPECT_EQ(versions()[name], 1) << "and its version is not recorded";
  }
}

TEST_F(LoadGameConfigTest, FailedCacheWriteKeepsTheTableButNotItsVersion) {
  // With no version recorded, the next start sees these tables as out of date and downloads them
  // again, so a version never stands for a file that was not written.
  app.files().failWrites = true;
  start();
  serve({{"version", manifestOf({{"skill", 5}, {"dress", 5}}).dump()}, {"skill", "[{\"id\":1}]"}, {"dress", "[]"}});
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(G::wuXue.size(), 1u);
  EXPECT_TRUE(versions().empty());
}

TEST_F(LoadGameConfigTest, DroppedLoaderHearsNothingMore) {
  start();
  // A copy of the callback outlives the loader, standing for a reply that arrives after the
  // request was cancelled.
  auto done = http().pending[0].done;
  loader.reset();
  EXPECT_EQ(http().cancelled.size(), 1u);
  rt::HttpResult r;
  r.ok = true;
  r.status = 200;
  // A valid manifest that names a table: a loader still listening would ask for skill, so the
  // empty pending list shows that the late call did nothing.
  r.body = manifestOf({{"skill", 1}}).dump();
  done(r);
  EXPECT_TRUE(http().pending.empty());
  EXPECT_EQ(completions, 0);
}

// ---------- end to end over loopback ----------

#ifdef QL_HAVE_DEVSERVER
class LoadGameConfigLoopback : public testing_support::HarnessTest {
 protected:
  void SetUp() override {
    // mkdtemp writes the unique name over the X characters in place, so it needs a writable
    // buffer.
    std::string tmpl = (fs::temp_directory_path() / "ql-config-XXXXXX").string();
    dir_ = mkdtemp(tmpl.data());
    fs::create_directories(dir_ / "replies");
    // The server reads this copy, because the test later changes a table file and must leave the
    // packaged one as it is.
    fs::copy(fs::path(QL_RESOURCE_DIR) / "tools" / "replies" / "config", dir_ / "replies" / "config");
    fs::create_directories(dir_ / "data");
    server_ = std::make_unique<ql::devserver::DevServer>(dir_ / "replies");
    // start(0) returns the port the server listens on, so the url can be built only after the
    // server is running.
    LoadGameConfig::Config_URL = "http://127.0.0.1:" + std::to_string(server_->start(0)) + "/Config?name=";
    app.rt().http = rt::makeCurlTransport();
    app.rt().files = rt::makeDirFiles((dir_ / "data").string());
    // Counts the tables a cold start has to download; .json files whose names begin with an
    // underscore are left out.
    for (auto& e : fs::directory_iterator(dir_ / "replies" / "config"))
      if (e.path().extension() == ".json" && e.path().filename().string()[0] != '_') ++tables_;
  }
  void TearDown() override {
    // The transport goes before the server, so no request is left open to a server that is gone.
    // The error code overload keeps a failed clean-up from throwing.
    app.rt().http.reset();
    server_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // One start of the client: a fresh store object over the same device, a fresh loader.
  int runLoad() {
    QingLuo::data = std::make_shared<LocalData>();
    auto loader = std::make_shared<LoadGameConfig>();
    bool done = false;
    loader->addEventListener(GameEvent::LOAD_CONFIG_COMPLETE, [&](rt::Event&) { done = true; });
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The replies cross a real socket, so each turn moves the app on and also sleeps a little. The
    // deadline turns a stuck load into a failed check that names the table.
    while (!done && std::chrono::steady_clock::now() < deadline) {
      app.advance(34);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(done) << "stuck at table \"" << loader->currentTable() << "\"";
    return loader->downloads();
  }

  fs::path dir_;
  std::unique_ptr<ql::devserver::DevServer> server_;
  int tables_ = 0;
};

TEST_F(LoadGameConfigLoopback, ColdWarmChangedAndDeletedCache) {
  // Guards the counts below: with an empty table folder, every comparison with tables_ would hold
  // at 0.
  ASSERT_GE(tables_, 27);
  EXPECT_EQ(runLoad(), tables_) << "cold: every table downloaded";
  EXPECT_EQ(rt::jobj(QingLuo::data->data, "versions").size(), static_cast<size_t>(tables_));
  EXPECT_TRUE(fs::exists(dir_ / "data" / "config" / "item.json"));
  Json firstItems = GameGlobals::itemInfo;
  ASSERT_FALSE(firstItems.empty());
  ASSERT_FALSE(GameGlobals::serverList.empty());
  ASSERT_FALSE(GameGlobals::speak_label.empty());

  EXPECT_EQ(runLoad(), 0) << "warm: nothing downloaded";
  EXPECT_EQ(GameGlobals::itemInfo, firstItems);

  {
    // The added newline leaves the JSON valid but changes the file, and the server then reports
    // another version for this one table.
    std::ofstream(dir_ / "replies" / "config" / "dress.json", std::ios::app) << "\n";  // new version
  }
  EXPECT_EQ(runLoad(), 1) << "one changed version";

  // The stored version still matches here, so it is the missing file alone that causes the one
  // download.
  fs::remove(dir_ / "data" / "config" / "skill.json");
  EXPECT_EQ(runLoad(), 1) << "a deleted cache file";
  EXPECT_TRUE(fs::exists(dir_ / "data" / "config" / "skill.json"));
  EXPECT_EQ(runLoad(), 0);
}
#endif

}  // namespace
