#include "core/AdInterface.h"

#include <cstdio>

#include "core/HttpQQ.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "gdata/LocalData.h"
#include "platform/Runtime.h"
#include "sdklib/callJava.h"
#include "utils/GameGlobals.h"

std::shared_ptr<callJava> AdInterface::bridge;
std::function<void()> AdInterface::showRecharge;

namespace {
const bool kResetRegistered = [] {
  rt::onEveryRuntimeReset([] { AdInterface::resetAll(); });
  return true;
}();

std::vector<std::string> splitUnderscore(const std::string& s) {
  std::vector<std::string> out;
  size_t from = 0;
  while (true) {
    size_t at = s.find('_', from);
    out.push_back(s.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  return out;
}
}  // namespace

void AdInterface::resetAll() {
  bridge.reset();
  showRecharge = nullptr;
}

void AdInterface::initAd(rt::Stage&) {
  auto b = callJava::create();
  if (!b) {
    std::fprintf(stderr, "AdInterface: the native SDK bridge is not present\n");
    return;
  }
  bridge = b;
  bridge->on<rt::StatusEvent>(rt::Event::STATUS, [](rt::StatusEvent& e) { onStatus(e); });
  if (!bridge->callJavaTest("showSplash")) {
    std::fprintf(stderr, "AdInterface: the splash could not be shown\n");
    return;
  }
  bridge->callJavaTest("onCreate");
  // Ambient playback (mixing with other apps, silenced by the ring switch) is what a
  // desktop's audio does anyway, so there is nothing to switch here.
}

void AdInterface::onStatus(rt::StatusEvent& e) {
  if (e.code == "finishSplash") {
    SignedIn::shell("AdInterface::onStatus").initGame();
  } else if (e.code == "userLoginSuccess") {
    // The record is the SDK's text: only its first field is used, as the account's user.
    GameGlobals::qvUser = splitUnderscore(e.level);
    SignedIn::shell("AdInterface::onStatus").startLoagn();
  } else if (e.code == "outLogin") {
    SignedIn::shell("AdInterface::onStatus").showXM();
    if (bridge) bridge->callJavaTest("onlyLogin");
  } else if (e.code == "nativeCallbackSuccess" || e.code == "nativeCallbackFailed") {
    std::fprintf(stderr, "AdInterface: %s %s\n", e.code.c_str(), e.level.c_str());
  }
}

void AdInterface::login() {
  if (bridge) bridge->callJavaTest("InitPay");
}

void AdInterface::setToast(const std::string& code) {
  if (bridge) bridge->callJavaTest(code);
}

void AdInterface::upUserExtraData(const std::string& uid, const std::string& level, const std::string& nick_name,
                                  const std::string& server_id, const std::string& server_name, int type) {
  if (bridge) bridge->callJavaUpRoleData("upUserExtraData", uid, level, nick_name, server_id, server_name, type);
}

void AdInterface::buy(const std::string& buyInt, const std::string& money, const std::string& orderId,
                      const std::string& sid, const std::string& serverName, const std::string& uid,
                      const std::string& nickname, const std::string& propsName, const std::string& lv) {
  if (!bridge) return;
  LocalData& store = SignedIn::store("AdInterface::buy");
  store.data["orderID"] = orderId;
  store.data["buyInt"] = buyInt;
  store.saveData();
  bridge->callJavaTest("pay", money, orderId, sid, serverName, uid, nickname, propsName, lv);
}

void AdInterface::startVerifyPay() {
  std::string order = rt::jstr(SignedIn::record(), "orderID");
  HttpQQ::toRequest(HttpQQ::QuickPayVerifyPay, [](const rt::Json& data) { QuickPayVerifyPay(data); },
                    rt::Json{{"orderId", order}});
}

void AdInterface::QuickPayVerifyPay(const rt::Json&) {
  LocalData& local = SignedIn::store("AdInterface::QuickPayVerifyPay");
  rt::Json& store = local.data;
  std::string buyInt = rt::jstr(store, "buyInt");
  store["orderID"] = "";
  local.saveData();
  long long num = rt::jint(GameGlobals::getRecharge(rt::Json(buyInt)), "num");
  rt::Json& info = store["info"];
  if (!info.is_object()) info = rt::Json::object();
  info["yb_num"] = rt::jint(info, "yb_num") + num;
  if (showRecharge) showRecharge();
  TiShi::getInstance().show("恭喜,购买成功,获得元宝" + std::to_string(num), true, false);
  HttpQQ::hideLoading();
}

void AdInterface::pingJia() { TiShi::getInstance().show("好评功能暂未开启", true, false); }

void AdInterface::showRewardedVideoAd() {}
