#pragma once
// A main object on the harness: the recording SDK bridge, the scripted server and the
// steps of start-up as helpers, so each test begins where its case begins.
#include "platform/SourceTree.h"
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/HttpQQ.h"
#include "core/QingLuo.h"
#include "gdata/LocalData.h"
#include "sdklib/callJava.h"
#include "support/Harness.h"
#include "utils/GameGlobals.h"

namespace qingluo_test {

using rt::Json;
using testing_support::RecordingExtension;

inline Json readSample(const std::string& command) {
  std::ifstream in(std::string(QL_RESOURCE_DIR) + "/tools/replies/commands/" + command + ".json", std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  auto j = rt::parseJson(ss.str());
  return j ? *j : Json();
}

// The sample snapshot `info` of the stand-in server: two children, items, skills, equipment.
inline Json sampleInfo() { return readSample("UserInfo")["data"]["info"]; }
// The first reply of the stand-in server's poll sequence: the snapshot's states, no events.
inline Json samplePoll() {
  Json reply = readSample("UserEvent");
  if (reply.contains("sequence")) reply = reply["sequence"][0];
  return reply["data"]["info"];
}

class QingLuoTest : public ::testing::Test {
 protected:
  explicit QingLuoTest(int w = 640, int h = 960) : app(w, h) {}

  RecordingExtension& sdk() { return app.extension(callJava::EXTENSION_ID); }
  testing_support::ScriptedHttp& http() { return app.http(); }
  Json& store() { return QingLuo::data->data; }

  // A device that has signed in before: `first` set and an account stored.
  void storeAccount(const Json& more = Json::object()) {
    Json rec = {{"first", false}, {"user", "u1"}, {"sid", "1"}, {"isSound", true}};
    for (auto& [k, v] : more.items()) rec[k] = v;
    app.store().records[LocalData::kName] = rec;
  }

  // Construction, then frames until the libraries are in and the bridge has asked for the splash.
  void boot() {
    sdk();
    main = QingLuo::create();
    app.stage().addChild(main);
    for (int i = 0; i < 120 && sdk().calls.empty(); ++i) app.frame();
    ASSERT_FALSE(sdk().calls.empty()) << "the libraries never came in";
  }
  void finishSplash() {
    sdk().sendStatus("finishSplash", "");
    app.frame();
  }
  void answerEnv(const std::string& body = "{}") { ASSERT_TRUE(http().answer("Env?", body)); }
  void answerConfig() {
    ASSERT_TRUE(http().answer("Config", "[]"));
    app.frame();
  }
  // Everything up to the SDK sign-in ("InitPay" sent).
  void toSdkSignIn() {
    boot();
    finishSplash();
    answerEnv();
    answerConfig();
  }
  void sdkSignedIn(const std::string& record = "u1_desktop_1767225600") {
    sdk().sendStatus("userLoginSuccess", record);
    app.frame();
  }
  void answerLogin(const std::string& sid = "1") {
    ASSERT_TRUE(http().ok("UserLogin2", {{"token", "tok-9"}, {"uid", "10001"}, {"sid", sid}, {"state", 1}}));
  }
  void answerSnapshot(const Json& info = sampleInfo()) { ASSERT_TRUE(http().ok("UserInfo", {{"info", info}})); }
  void answerPoll(const Json& info = samplePoll()) { ASSERT_TRUE(http().ok("UserEvent", {{"info", info}})); }
  void answerEvent() { ASSERT_TRUE(http().ok("Event", readSample("Event")["data"])); }

  // A stored account through sign-in and the first snapshot to the first poll's replies.
  void enterGame(const Json& info = sampleInfo()) {
    GameGlobals::serverList = Json::parse(R"([{"id": 1, "name": "青萝山"}, {"id": 2, "name": "落霞谷"}])");
    storeAccount();
    toSdkSignIn();
    sdkSignedIn();
    answerLogin();
    answerSnapshot(info);
  }

  size_t sent(const std::string& command) { return app.http().sentCount(command); }
  std::vector<std::string> sentCommands() {
    std::vector<std::string> out;
    for (auto& r : app.http().sent) out.push_back(testing_support::ScriptedHttp::Pending{0, r, nullptr}.command());
    return out;
  }

  testing_support::TestApp app;
  std::shared_ptr<QingLuo> main;
};

}  // namespace qingluo_test
