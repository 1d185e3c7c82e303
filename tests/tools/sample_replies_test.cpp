// Every command the client's screens send has a sample reply in the stand-in server,
// so a walk through the client against it never meets "no sample reply".
#include "platform/SourceTree.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/Json.h"
#include "support/SentCommands.h"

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
  // Named only in a comment (HttpQQ.h) and in a comparison (HttpQQ.cpp): neither is a send.
  EXPECT_FALSE(sent.count("EquipTakeOn"));
  EXPECT_FALSE(sent.count("ExploreMove"));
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

}  // namespace
