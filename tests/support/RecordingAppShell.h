#pragma once
// The app shell for tests that open screens without the main object: it records what
// the screens ask of it, one text per call ("setCoin", "loadUserInfo(true)",
// "goTanXian(ChongWu)"), and answers the two reads from fields the test may set. It is
// the installed shell while it lives; make it after the TestApp (a fresh runtime starts
// without a shell).
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/AppShell.h"
#include "core/SignedIn.h"
#include "platform/Runtime.h"

namespace testing_support {

class RecordingAppShell : public AppShell {
 public:
  RecordingAppShell() { SignedIn::installShell(this); }
  ~RecordingAppShell() override {
    if (SignedIn::installedShell() == this) SignedIn::installShell(nullptr);
  }
  RecordingAppShell(const RecordingAppShell&) = delete;
  RecordingAppShell& operator=(const RecordingAppShell&) = delete;

  std::vector<std::string> calls;
  // The server clock it reports; unset, the device clock (as the main object's before
  // the first server time).
  std::optional<double> now;
  const rt::DisplayObject* intro = nullptr;

  size_t count(const std::string& call) const {
    return static_cast<size_t>(std::count(calls.begin(), calls.end(), call));
  }

  void initGame() override { calls.push_back("initGame"); }
  void startLoagn() override { calls.push_back("startLoagn"); }
  void showXM() override { calls.push_back("showXM"); }
  void loadUserInfo(bool isAddGame = false) override {
    calls.push_back(isAddGame ? "loadUserInfo(true)" : "loadUserInfo");
  }
  void setCoin() override { calls.push_back("setCoin"); }
  void setRenWu() override { calls.push_back("setRenWu"); }
  void setLuckTxt(const std::string& text) override { calls.push_back("setLuckTxt(" + text + ")"); }
  void setLuckSpeed() override { calls.push_back("setLuckSpeed"); }
  void markNewAccount() override { calls.push_back("markNewAccount"); }
  void showGuideTask() override { calls.push_back("showGuideTask"); }
  void guideTaskAward() override { calls.push_back("guideTaskAward"); }
  const rt::DisplayObject* introClip() const override { return intro; }
  void loadUserEvent(bool withVisitor = false) override {
    calls.push_back(withVisitor ? "loadUserEvent(true)" : "loadUserEvent");
  }
  void loadUserEvent2() override { calls.push_back("loadUserEvent2"); }
  void resumePoll() override { calls.push_back("resumePoll"); }
  void zhaoCha() override { calls.push_back("zhaoCha"); }
  double serverNow() const override { return now ? *now : rt::Runtime::get().epochMs(); }
  void refreshScenes() override { calls.push_back("refreshScenes"); }
  void refreshEncounter() override { calls.push_back("refreshEncounter"); }
  void refreshMeal() override { calls.push_back("refreshMeal"); }
  void childStatesChanged() override { calls.push_back("childStatesChanged"); }
  void tapHourglass() override { calls.push_back("tapHourglass"); }
  void startRoomGuide() override { calls.push_back("startRoomGuide"); }
  void showVisitor() override { calls.push_back("showVisitor"); }
  void goOut() override { calls.push_back("goOut"); }
  void updataJiangLi() override { calls.push_back("updataJiangLi"); }
  void setFirstRecharge() override { calls.push_back("setFirstRecharge"); }
  void loadAward() override { calls.push_back("loadAward"); }
  void goCaiYuanZi() override { calls.push_back("goCaiYuanZi"); }
  void goTanXian(const std::string& type = "gumo") override { calls.push_back("goTanXian(" + type + ")"); }
};

}  // namespace testing_support
