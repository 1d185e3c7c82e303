#include "core/AdInterface.h"

#include <cstdio>

#include "core/HttpQQ.h"
#include "core/Screens.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "gdata/LocalData.h"
#include "gdata/Purse.h"
#include "platform/Runtime.h"
#include "sdklib/callJava.h"
#include "utils/GameGlobals.h"

std::shared_ptr<callJava> AdInterface::bridge;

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
  // An order paid late must still be confirmed after a newer one is made, so the
  // earlier ones stay listed beside the newest.
  rt::Json orders = pendingOrders();
  rt::Json kept = rt::Json::array();
  for (const rt::Json& o : orders)
    if (rt::jstr(o, "orderID") != orderId) kept.push_back(o);
  kept.push_back({{"orderID", orderId}, {"buyInt", buyInt}});
  while (kept.size() > kKeptOrders) kept.erase(kept.begin());
  store.data[kOrders] = std::move(kept);
  store.data["orderID"] = orderId;
  store.data["buyInt"] = buyInt;
  // On the device before the payment screen, which may see the app killed.
  store.saveDataAndWait();
  bridge->callJavaTest("pay", money, orderId, sid, serverName, uid, nickname, propsName, lv);
}

rt::Json AdInterface::pendingOrders() {
  const rt::Json& record = SignedIn::record();
  rt::Json out = rt::Json::array();
  for (const rt::Json& o : rt::jarr(record, kOrders)) {
    if (rt::jstr(o, "orderID").empty()) continue;
    out.push_back({{"orderID", rt::jstr(o, "orderID")}, {"buyInt", rt::jstr(o, "buyInt")}});
  }
  // A store written before the list holds its one order in `orderID` alone.
  const std::string newest = rt::jstr(record, "orderID");
  bool listed = false;
  for (const rt::Json& o : out) listed = listed || rt::jstr(o, "orderID") == newest;
  if (!newest.empty() && !listed) out.push_back({{"orderID", newest}, {"buyInt", rt::jstr(record, "buyInt")}});
  return out;
}

bool AdInterface::hasPendingOrder() { return !pendingOrders().empty(); }

void AdInterface::startVerifyPay() {
  for (const rt::Json& o : pendingOrders()) {
    std::string id = rt::jstr(o, "orderID");
    std::string pack = rt::jstr(o, "buyInt");
    HttpQQ::toRequest(HttpQQ::QuickPayVerifyPay, [id, pack](const rt::Json&) { QuickPayVerifyPay(id, pack); },
                      rt::Json{{"orderId", id}});
  }
}

void AdInterface::QuickPayVerifyPay(const std::string& orderId, const std::string& buyInt) {
  // No order has an empty id: the cleared `orderID` of an order already confirmed must
  // not match it.
  if (orderId.empty()) return;
  LocalData& local = SignedIn::store("AdInterface::QuickPayVerifyPay");
  rt::Json& store = local.data;
  // Each order is credited once: a second confirmation of one already taken off the
  // list (a resent request answered twice) books nothing.
  bool listed = false;
  rt::Json kept = rt::Json::array();
  for (const rt::Json& o : rt::jarr(store, kOrders)) {
    if (rt::jstr(o, "orderID") == orderId) {
      listed = true;
      continue;
    }
    kept.push_back(o);
  }
  const bool newest = rt::jstr(store, "orderID") == orderId;
  if (!listed && !newest) return;
  store[kOrders] = std::move(kept);
  if (newest) store["orderID"] = "";
  local.saveData();
  long long num = rt::jint(GameGlobals::getRecharge(rt::Json(buyInt)), "num");
  SignedIn::purse("AdInterface::QuickPayVerifyPay").book(Purse::Currency::Premium, num);
  // A confirmed purchase opens the top-up screen; the client core names no screen.
  SignedIn::screens("AdInterface::QuickPayVerifyPay").open(ScreenId::Recharge);
  TiShi::getInstance().show("恭喜,购买成功,获得元宝" + std::to_string(num), true, false);
  HttpQQ::hideLoading();
}

void AdInterface::pingJia() { TiShi::getInstance().show("好评功能暂未开启", true, false); }

void AdInterface::showRewardedVideoAd() {}
