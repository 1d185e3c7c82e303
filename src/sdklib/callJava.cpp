/*
 * Carries calls to one native extension function and relays the extension's status events to the
 * bridge's own listeners. Both public calls pack their values into a list for totast, which turns
 * the native reply into true or false.
 */
#include "sdklib/callJava.h"

#include <cstdio>

std::shared_ptr<callJava> callJava::create() {
  auto ctx = rt::ExtensionContext::createExtensionContext(EXTENSION_ID);
  if (!ctx) return nullptr;
  // The constructor is private, so make_shared cannot reach it.
  auto bridge = std::shared_ptr<callJava>(new callJava());
  bridge->context_ = ctx;
  // The listener holds a weak pointer because the bridge owns the context; a strong one could form
  // a cycle that keeps both alive.
  std::weak_ptr<rt::EventDispatcher> self = bridge;
  bridge->statusId_ = ctx->on<rt::StatusEvent>(rt::Event::STATUS, [self](rt::StatusEvent& e) {
    auto sp = self.lock();
    if (!sp) return;
    rt::StatusEvent copy(e.code, e.level);
    sp->dispatchEvent(copy);
  });
  return bridge;
}

callJava::~callJava() {
  if (context_ && statusId_) context_->removeEventListener(statusId_);
}

bool callJava::totast(std::vector<rt::NativeArg> args) {
  if (!context_) return false;
  rt::Json r = context_->call(FUNCTION, args);
  // The native side reports a failed call as false or as {"error": why}.
  if (r.is_boolean() && !r.get<bool>()) return false;
  if (r.is_object() && !rt::jstr(r, "error").empty()) {
    std::fprintf(stderr, "callJava: %s failed: %s\n", FUNCTION, rt::jstr(r, "error").c_str());
    return false;
  }
  return true;
}

bool callJava::callJavaTest(const std::string& value, const std::string& id, const std::string& outTradeNo,
                            const std::string& serverId, const std::string& serverName, const std::string& roleId,
                            const std::string& roleName, const std::string& propsName, const std::string& lv) {
  // The values travel without names, so their order is the contract with the native side; keep
  // empty texts in place.
  return totast({value, id, outTradeNo, serverId, serverName, roleId, roleName, propsName, lv});
}

bool callJava::callJavaUpRoleData(const std::string& value, const std::string& uid, const std::string& level,
                                  const std::string& nick_name, const std::string& server_id,
                                  const std::string& server_name, long long type) {
  return totast({value, uid, level, nick_name, server_id, server_name, type});
}
