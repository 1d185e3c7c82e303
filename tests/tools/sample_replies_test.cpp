// Every command the client's screens send has a sample reply in the stand-in server,
// so a walk through the client against it never meets "no sample reply".
#include "platform/SourceTree.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "core/HttpQQCommands.h"
#include "platform/Json.h"
#include "support/ScreenRegistry.h"
#include "support/SentCommands.h"
#include "utils/GameGlobals.h"

namespace {

namespace fs = std::filesystem;

// Commands answered by a route of their own rather than commands/<Command>.json.
const std::map<std::string, std::string> kAnsweredElsewhere = {
    {"Env?", "the version check is served from replies/Env.json by its own route"},
};

std::string readReplies(const std::string& rel) {
  std::ifstream in(fs::path(QL_RESOURCE_DIR) / "tools" / "replies" / rel, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(SampleReplies, TheScanFindsTheCommandsScreensSend) {
  auto sent = testing_support::sentCommands();
  // Sent across a line break, from two screens.
  ASSERT_TRUE(sent.count("BabyGet"));
  EXPECT_EQ(sent["BabyGet"], (std::set<std::string>{"src/events/ShiJian.cpp", "src/events/ShouYangWa.cpp"}));
  EXPECT_TRUE(sent.count("Env?"));
  EXPECT_TRUE(sent.count("Event")) << "the path, not the constant's name (NewEvent)";
  // Named in a comment (HttpQQ.h) besides its one sender: the comment is no send.
  EXPECT_EQ(sent["EquipTakeOn"], (std::set<std::string>{"src/inventory/ZhuangBeiXinXi.cpp"}));
  // Sent through a conditional, and through a helper that takes the command.
  EXPECT_EQ(sent["FamilyArenaPK"], (std::set<std::string>{"src/arenas/JingJiChang.cpp"}));
  EXPECT_EQ(sent["ArenaPK"], (std::set<std::string>{"src/arenas/JingJiChang.cpp"}));
  EXPECT_EQ(sent["EquipForge"], (std::set<std::string>{"src/inventory/ZhuangBeiXinXiForge.cpp"}));
  // Every command sent is one of the table's; a constant no code names is sent by none.
  const auto table = testing_support::tableCommands();
  EXPECT_EQ(table.size(), HttpQQCommands::all.size());
  for (auto& [command, files] : sent) EXPECT_TRUE(table.count(command)) << command;
  EXPECT_FALSE(sent.count("VerifyPayTest"));
}

TEST(SampleReplies, EveryCommandSentHasOne) {
  for (auto& [command, files] : testing_support::sentCommands()) {
    SCOPED_TRACE(command + " (sent from " + *files.begin() + ")");
    auto elsewhere = kAnsweredElsewhere.find(command);
    const std::string file = elsewhere != kAnsweredElsewhere.end() ? "Env.json" : "commands/" + command + ".json";
    ASSERT_TRUE(fs::exists(fs::path(QL_RESOURCE_DIR) / "tools" / "replies" / file)) << "no sample reply " << file;
    auto reply = rt::parseJson(readReplies(file));
    ASSERT_TRUE(reply) << file << " does not parse";
    if (elsewhere != kAnsweredElsewhere.end()) continue;
    // One envelope, or a sequence of them; code 0, so the walk goes on.
    rt::Json replies = reply->contains("sequence") ? (*reply)["sequence"] : rt::Json::array({*reply});
    if (reply->contains("byField")) {
      // Picked by a form field: every reply it can pick.
      replies = rt::Json::array();
      for (auto& r : rt::jobj(*reply, "replies")) replies.push_back(r);
      EXPECT_TRUE(rt::jget(*reply, "byField").is_string()) << file;
    }
    ASSERT_TRUE(replies.is_array() && !replies.empty()) << file;
    for (auto& r : replies) {
      ASSERT_TRUE(r.is_object() && r.contains("code") && r.contains("data")) << file << ": " << r.dump();
    }
  }
}

// The rankings name a ranked pet by its row of "pet_list" and each of its skills by its row
// of "pet_inner_skill": the stand-in's ranked pets are rows of its own tables, so that a
// walk against it shows names and pictures, not empty rows.
TEST(SampleReplies, RankedPetsAndTheirSkillsAreRowsOfTheTables) {
  auto ids = [](const std::string& table) {
    std::set<std::string> out;
    auto rows = rt::parseJson(readReplies("config/" + table + ".json"));
    EXPECT_TRUE(rows && rows->is_array()) << table;
    if (rows) {
      for (const auto& r : rt::jarr(*rows)) out.insert(rt::jstr(r, "id"));
    }
    return out;
  };
  const std::set<std::string> pets = ids("pet_list"), skills = ids("pet_inner_skill");
  auto reply = rt::parseJson(readReplies("commands/PetRank.json"));
  ASSERT_TRUE(reply);
  const rt::Json& entries = rt::jarr(*reply, "data");
  ASSERT_FALSE(entries.empty());
  for (const auto& e : entries) {
    const rt::Json& info = rt::jget(e, "info");
    SCOPED_TRACE("rank " + rt::jstr(e, "rank"));
    EXPECT_TRUE(pets.count(rt::jstr(info, "pid"))) << "pet " << rt::jstr(info, "pid") << " is no row of pet_list";
    for (const auto& k : rt::jarr(info, "skills")) EXPECT_TRUE(skills.count(rt::jstr(k))) << "skill " << rt::jstr(k);
  }
  // The player's own pets, too: a pet of the snapshot that no table row has would show the
  // table's first pet instead.
  auto user = rt::parseJson(readReplies("commands/UserInfo.json"));
  ASSERT_TRUE(user);
  const rt::Json& own = rt::jobj(rt::jget(rt::jget(rt::jget(*user, "data"), "info"), "pet_list"), "data");
  EXPECT_FALSE(own.empty());
  for (const auto& [key, pet] : own.items()) EXPECT_TRUE(pets.count(rt::jstr(pet, "pid"))) << "own pet " << key;
}

// The camp-war listener's samples: each file one message, a list or a sequence of those,
// every message with its `cmd`; the pushes timed; the join answered with the map and the
// player's own state, and the war's end among the pushes.
TEST(SampleReplies, CampWarSamplesAreMessages) {
  std::set<std::string> cmds;
  auto messages = [&cmds](const rt::Json& reply, const std::string& file) {
    rt::Json list = reply.is_array() ? reply : rt::Json::array({reply});
    for (auto& m : list) {
      EXPECT_TRUE(m.is_object() && rt::jget(m, "cmd").is_string()) << file << ": " << m.dump();
      cmds.insert(rt::jstr(m, "cmd"));
    }
  };
  const fs::path dir = fs::path(QL_RESOURCE_DIR) / "tools" / "replies" / "camp";
  for (auto& f : fs::directory_iterator(dir)) {
    const std::string file = "camp/" + f.path().filename().string();
    SCOPED_TRACE(file);
    auto reply = rt::parseJson(readReplies(file));
    ASSERT_TRUE(reply) << "does not parse";
    if (f.path().stem() == "_pushes") {
      ASSERT_TRUE(reply->is_array());
      for (auto& p : *reply) {
        EXPECT_TRUE(rt::jget(p, "after").is_number());
        messages(rt::jget(p, "message"), file);
      }
    } else if (reply->is_object() && reply->contains("sequence")) {
      ASSERT_TRUE((*reply)["sequence"].is_array() && !(*reply)["sequence"].empty());
      for (auto& r : (*reply)["sequence"]) messages(r, file);
    } else {
      messages(*reply, file);
    }
  }
  ASSERT_TRUE(fs::exists(dir / "CampJoin.json"));
  for (const char* cmd : {"CampMap_initInfo", "CampMap_uInfo", "CampMap_gameEnd", "Err"})
    EXPECT_TRUE(cmds.count(cmd)) << "no sample " << cmd;
}

}  // namespace

// The stand-in's tables are read once for the whole test program: a test that changes a
// table it loaded changes its own copy, and the next test gets the table as written.
TEST(SampleReplies, ATestChangesItsOwnCopyOfATable) {
  const std::string written = readReplies("config/base.json");
  ASSERT_FALSE(written.empty());
  {
    testing_support::TestApp app;
    testing_support::loadStandInTables({"base"});
    GameGlobals::config["base"] = rt::Json::array({rt::Json{{"key", "changed"}}});
  }
  testing_support::TestApp app;
  testing_support::loadStandInTables({"base"});
  EXPECT_EQ(GameGlobals::config["base"], rt::parseJson(written).value_or(rt::Json()));
}
