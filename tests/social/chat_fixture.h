/*
 * Puts a chat or friends test into a known signed-in state and gives it the means to drive a
 * screen. The constructor fills process-wide holders (the store, the session, the tables in
 * GameGlobals) before the test body runs. A test then acts on the screen, looks up the waiting
 * request with sent, answers it through http, and reads or dismisses the message box. The free
 * functions build reply data: message makes one entry and batch wraps entries in the "info" object
 * of a fetch reply.
 */
#pragma once
// The chat and friends screens on the harness: the real symbols on the layers, a signed-in
// store with one child, the session of player 10001 on server 1, and the tables the rows
// read (titles, costumes, the red packet's price).
#include "platform/SourceTree.h"
#include <gtest/gtest.h>

#include <filesystem>

#include <string>

#include "core/HttpQQ.h"
#include "core/QingLuo.h"
#include "core/TiShi.h"
#include "gdata/LocalData.h"
#include "support/Files.h"
#include "support/Screens.h"
#include "utils/GameGlobals.h"

namespace chat_test {

using rt::Json;
namespace fs = std::filesystem;

class SocialTest : public testing_support::ScreenTest {
 protected:
  // The store object has to exist before the lines that fill it, since store() dereferences
  // QingLuo::data.
  SocialTest() {
    QingLuo::data = std::make_shared<LocalData>();
    HttpQQ::setSession("tok", "10001", "1");
    store()["playerInfo"] = {{"nickname", "林小妹"}, {"coin", 5000}, {"sex", 2}, {"lv", 6}};
    store()["info"] = Json::parse(R"({"curBaby": "1", "babysNum": 1, "babysInfo": {"1": {"nickname": "林小妹", "lv": 6}}})");
    GameGlobals::avt_list = Json::parse(R"([{"id": 1, "name": "初出茅庐"}, {"id": 10001, "name": "武者"},
                                           {"id": 10100, "name": "宗师"}])");
    GameGlobals::dress = Json::parse(R"([{"id": 7, "img": 3}])");
    GameGlobals::config["base"] = Json::parse(R"([{"key": "speed_red_coin", "value": "100000"}])");
    GameGlobals::isString = true;
    GameGlobals::errorInfo = HttpQQ::readErrorInfo(testing_support::readFile(fs::path(QL_RESOURCE_DIR) / HttpQQ::kErrorFile));
  }

  Json& store() { return QingLuo::data->data; }
  testing_support::ScriptedHttp& http() { return app.http(); }
  const testing_support::ScriptedHttp::Pending* sent(const std::string& command) { return http().find(command); }
  bool shownAt(const std::string& path) { return testing_support::TestApp::shown(app.find(path)); }

  bool boxOpen() { return TiShi::getInstance().isOpen(); }
  std::string boxText() { return TiShi::getInstance().text(); }
  // Runs 600 ms before the tap. A failed ASSERT here ends this helper but not the test that called
  // it.
  void tapBox(const std::string& button) {
    run(600);
    ASSERT_TRUE(app.tap(testing_support::tishi(button)));
  }
};

// One ChatMessage.
inline Json message(const Json& uid, const std::string& text, double t, int type = 0, const Json& sid = 1) {
  return {{"uid", uid}, {"sid", sid}, {"nick", "侠客"}, {"msg", text}, {"t", t}, {"type", type}, {"f_sex", 1},
          {"avt_id", 0}, {"title", Json::array()}};
}
inline Json batch(const Json& world, const Json& notice = Json::array(), const std::string& last = "9",
                  const Json& sect = Json::array()) {
  return {{"info", {{"world", world}, {"sect", sect}, {"camp", Json::array()}, {"notice", notice}, {"last", last}}}};
}

}  // namespace chat_test
