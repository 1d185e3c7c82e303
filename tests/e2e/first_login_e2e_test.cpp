// The first-login road over real loopback HTTP: the real client in-process on the
// harness's clock, with the real curl transport, the file store in a fresh data folder,
// the desktop SDK stand-in and an in-process stand-in server. A new device goes from the
// intro clip through server choice, the child and its name, the story and the snapshot
// into the first scene; a device with a stored account whose server has a role goes
// straight to the scene.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Item/ServerFuBox.h"
#include "Item/ServerFuItem.h"
#include "core/HttpQQ.h"
#include "core/QingLuo.h"
#include "core/TiShi.h"
#include "entry/GameFace.h"
#include "entry/XuanFu.h"
#include "entry/YinDao.h"
#include "entry/ZhuCheZhangHao.h"
#include "events/PiKi.h"
#include "gevent/GameEvent.h"
#include "platform/Backends.h"
#include "platform/sdk/DesktopSdks.h"
#include "support/Files.h"
#include "support/Harness.h"
#include "support/Loopback.h"
#include "utils/GameGlobals.h"


namespace {

namespace fs = std::filesystem;
using rt::Json;
using testing_support::TestApp;

using testing_support::readFile;

class FirstLoginE2E : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!server.ok()) GTEST_SKIP() << "no stand-in server in this build";
    dataDir = server.dir() / "data";
    fs::create_directories(dataDir);
  }
  void TearDown() override {
    if (main) main->removeFromParent();
    main.reset();
    // The transport's kept-alive connections close first, so the server stops at once.
    app.rt().http.reset();
    server.stop();
  }

  // The stand-in answers `command` with this reply from now on.
  void reply(const std::string& command, const Json& envelope) { server.reply(command, envelope); }

  // Starts the server and the client on real loopback HTTP and a store in the data folder.
  void start() {
    const std::string url = server.start();
    auto& r = app.rt();
    r.http = rt::makeCurlTransport();
    r.store = rt::makeFileStore(dataDir.string());
    r.files = rt::makeDirFiles(dataDir.string());
    rt::sdk::PublisherSdkSettings sdk;
    sdk.splashMs = 200;
    sdk.user = "e2eDevice7";
    rt::sdk::installDesktopSdks(sdk);
    QingLuo::productionUrl = url;
    main = QingLuo::create();
    app.stage().addChild(main);
  }

  bool until(const std::function<bool()>& done, const char* what, int maxFrames = 0) {
    return testing_support::runUntil(app, done, what, maxFrames);
  }
  // Taps, and lets any message box that the tap opens be answered by the caller.
  bool tap(rt::DisplayObject* o) { return app.tapObject(o); }
  rt::DisplayObject* in(const rt::DisplayObject* root, const std::string& path) { return rt::findByPath(root, path); }

  std::vector<Json> requests() { return server.requests(); }
  std::vector<std::string> commands() {
    std::vector<std::string> out;
    for (auto& r : requests()) {
      std::string p = rt::jstr(r, "path");
      if (p != "/Config") out.push_back(p);
    }
    return out;
  }
  const Json* request(const std::string& path) {
    static Json found;
    for (auto& r : requests())
      if (rt::jstr(r, "path") == path) {
        found = r;
        return &found;
      }
    return nullptr;
  }
  Json storedRecord() {
    // Flushes are written beside the frame loop: what was flushed is on disk once settled.
    rt::Runtime::get().store->settle();
    return rt::makeFileStore(dataDir.string())->read("ShiLuQingLuo").value_or(Json());
  }

  // The story from its first clip to its close: taps at each waiting frame, heirloom 3,
  // both fights skipped and left.
  void playStory() {
    std::shared_ptr<YinDao> story = main->yinDao;  // kept until the end of the walk
    ASSERT_NE(story, nullptr);
    auto waitingAt = [](rt::MovieClip& clip) { return clip.isPlaying() ? 0 : clip.currentFrame(); };
    auto leaveFight = [&] {
      ASSERT_TRUE(until([] { return PiKi::getInstance().isOpen(); }, "a demo fight"));
      ASSERT_TRUE(until([] { return TestApp::shown(rt::findByPath(&PiKi::getInstance(), "ZDCJ_MC/tiaoguo_mc")); },
                        "the skip button"));
      ASSERT_TRUE(tap(in(&PiKi::getInstance(), "ZDCJ_MC/tiaoguo_mc")));
      ASSERT_TRUE(until([] { return TestApp::shown(rt::findByPath(&PiKi::getInstance(), "ZDCJ_MC/over_mc")); },
                        "the result panel"));
      ASSERT_TRUE(tap(in(&PiKi::getInstance(), "ZDCJ_MC/over_mc/back_bt")));
    };
    rt::MovieClip& first = *story->firstClip();
    while (!PiKi::getInstance().isOpen()) {
      ASSERT_TRUE(until([&] { return waitingAt(first) != 0 || PiKi::getInstance().isOpen(); }, "the first clip waits"));
      if (PiKi::getInstance().isOpen()) break;
      if (first.currentFrame() == YinDao::kChoiceFrame) { ASSERT_TRUE(tap(in(&first, "selectMc/select_mc3"))); }
      if (first.currentFrame() == first.totalFrames()) {
        app.frame();
        continue;
      }
      ASSERT_TRUE(until([] { return !HttpQQ::isLoadingShown(); }, "the request overlay goes"));
      ASSERT_TRUE(tap(in(&first, "c_1")));
      app.frame();
    }
    leaveFight();
    ASSERT_NE(story->secondClip(), nullptr);
    rt::MovieClip& second = *story->secondClip();
    // The main class drops the story when it closes.
    while (main->yinDao) {
      ASSERT_TRUE(until([&] { return waitingAt(second) != 0 || PiKi::getInstance().isOpen(); }, "the second clip waits"));
      if (PiKi::getInstance().isOpen()) {
        leaveFight();
        continue;
      }
      ASSERT_TRUE(tap(in(&second, "c_1")));
      app.frame();
    }
  }

  TestApp app;
  std::shared_ptr<QingLuo> main;
  testing_support::LoopbackServer server{"first-login"};
  fs::path dataDir;
};

TEST_F(FirstLoginE2E, ANewDeviceWalksFromTheIntroToTheFirstScene) {
  // The chosen server holds no role for this device yet.
  reply("UserLogin2", {{"code", 0}, {"msg", ""}, {"data", {{"token", "e2e-token"}, {"uid", "10001"}, {"sid", "1"}, {"state", 0}}}});
  start();

  // Intro clip, held at its frame 755 until a tap.
  ASSERT_TRUE(until([&] { return main->dh && main->dh->currentFrame() == QingLuo::INTRO_HOLD_FRAME; }, "the intro holds",
                    3000));
  EXPECT_TRUE(main->isFrist);
  EXPECT_EQ(main->fristXM, nullptr);
  ASSERT_TRUE(tap(main->dh.get()));
  ASSERT_TRUE(until([&] { return main->fristXM != nullptr; }, "the account screen"));
  EXPECT_EQ(main->fristXM->parent(), GameGlobals::middle.get());

  // Server choice: the stand-in's first server.
  ServerFuBox* servers = XuanFu::getInstance().fuBox(0);
  ASSERT_NE(servers, nullptr);
  ASSERT_GT(servers->shownCount(), 0u);
  ASSERT_TRUE(tap(servers->row(0)));
  ASSERT_TRUE(TiShi::getInstance().isOpen());
  EXPECT_EQ(TiShi::getInstance().text(), "您选择的服务器是" + servers->row(0)->serverName() + "，确定吗？");
  ASSERT_TRUE(tap(in(TiShi::getInstance().view().get(), "mcc/yes_bt")));
  rt::DisplayObject* screen = main->fristXM.get();
  ASSERT_TRUE(until([&] { return in(screen, "CJYXJS_MC/xb_mc")->x == 0; }, "the parent-and-child panel"));

  // A girl, and a name that holds the form's own separators.
  ASSERT_TRUE(tap(in(screen, "CJYXJS_MC/xb_mc/chen_2")));
  ASSERT_TRUE(tap(in(screen, "CJYXJS_MC/xb_mc/xb2")));
  auto* girl = dynamic_cast<rt::MovieClip*>(in(screen, "CJYXJS_MC/xb_mc/nv"));
  ASSERT_TRUE(until([&] { return girl->currentFrame() == 40; }, "the girl's pick"));
  ASSERT_TRUE(tap(in(screen, "CJYXJS_MC/xb_mc/xb2")));
  ASSERT_TRUE(until([&] { return in(screen, "CJYXJS_MC/xm_mc")->x == 0; }, "the name panel"));
  auto* name = dynamic_cast<rt::TextField*>(in(screen, "CJYXJS_MC/xm_mc/txt"));
  name->setText("");
  name->typeText("林&sid=9 妹");
  ASSERT_TRUE(tap(in(screen, "CJYXJS_MC/xm_mc/qd")));
  ASSERT_TRUE(until([&] { return main->fristXM == nullptr; }, "the role is created"));

  // The intro plays on and the story follows 8 s later, then the snapshot and the room.
  ASSERT_TRUE(until([&] { return main->yinDao != nullptr; }, "the story", 400));
  EXPECT_EQ(main->dh, nullptr);
  playStory();
  ASSERT_TRUE(until([&] { return GameGlobals::nowPage == "room"; }, "the first scene"));
  EXPECT_EQ(main->yinDao, nullptr);
  ASSERT_NE(main->gameFace, nullptr);
  EXPECT_NE(main->room, nullptr);

  // What went over the wire, in order.
  std::vector<std::string> seen = commands();
  std::vector<std::string> road;
  for (auto& p : seen)
    if (p == "/UserLogin2" || p == "/UserCreate" || p == "/SelectHeirloom" || p == "/UserInfo") road.push_back(p);
  ASSERT_GE(road.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(road.begin(), road.begin() + 4),
            (std::vector<std::string>{"/UserLogin2", "/UserCreate", "/SelectHeirloom", "/UserInfo"}));
  const Json* login = request("/UserLogin2");
  ASSERT_NE(login, nullptr);
  EXPECT_EQ(rt::jstr((*login)["form"], "user"), "e2eDevice7");
  EXPECT_EQ(rt::jstr((*login)["form"], "sid"), "1");
  EXPECT_FALSE(rt::jobj((*login), "form").contains("token"));
  const Json* create = request("/UserCreate");
  ASSERT_NE(create, nullptr);
  const Json& form = (*create)["form"];
  EXPECT_EQ(rt::jstr(form, "name"), "林&sid=9 妹") << "the name travels as one field";
  EXPECT_EQ(rt::jstr(form, "sid"), "") << "no field smuggled in by the name";
  EXPECT_EQ(rt::jstr(form, "sex"), "2");
  EXPECT_EQ(rt::jstr(form, "psex"), "2");
  EXPECT_EQ(rt::jstr(form, "yqid"), "");
  EXPECT_EQ(rt::jstr(form, "token"), "<token>");
  EXPECT_EQ(rt::jstr((*request("/SelectHeirloom"))["form"], "id"), "3");

  // The device keeps the account; the next start signs it in.
  Json rec = storedRecord();
  EXPECT_EQ(rt::jstr(rec, "user"), "e2eDevice7");
  EXPECT_EQ(rt::jstr(rec, "sid"), "1");
  EXPECT_EQ(rt::jint(rec, "sex"), 2);
  EXPECT_EQ(rec.dump().find("e2e-token"), std::string::npos) << "the session token is not stored";
  std::string reports = readFile(dataDir / "sdk" / "reports.jsonl");
  EXPECT_NE(reports.find("upUserExtraData"), std::string::npos);
}

TEST_F(FirstLoginE2E, AStoredAccountWithARoleLandsStraightInTheScene) {
  Json rec = {{"first", false}, {"user", "e2eDevice7"}, {"sid", "1"}, {"isNewPlayers", {1}}, {"isSound", true}};
  std::ofstream(dataDir / "ShiLuQingLuo.json", std::ios::trunc) << rec.dump();
  start();
  ASSERT_TRUE(until([&] { return GameGlobals::nowPage == "forecourt"; }, "the courtyard"));
  EXPECT_EQ(main->dh, nullptr) << "no intro clip";
  EXPECT_EQ(main->fristXM, nullptr) << "no account screen";
  EXPECT_EQ(main->yinDao, nullptr);
  ASSERT_NE(main->gameFace, nullptr);
  std::vector<std::string> seen = commands();
  ASSERT_GE(seen.size(), 3u);
  EXPECT_EQ(seen[0], "/Env");
  auto at = std::find(seen.begin(), seen.end(), "/UserLogin2");
  ASSERT_NE(at, seen.end());
  ASSERT_NE(at + 1, seen.end());
  EXPECT_EQ(*(at + 1), "/UserInfo");
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "/UserCreate"), 0);
  EXPECT_EQ(rt::jstr((*request("/UserLogin2"))["form"], "user"), "e2eDevice7");
}

}  // namespace
