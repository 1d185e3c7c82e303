#pragma once
// The bridge to the publisher's native SDK: one extension context with the id
// "com.tovan.sdklib", whose one native function "totast" takes a code and its texts.
// Every status notice of the extension is dispatched again, unchanged, from the bridge.
#include <memory>
#include <string>

#include "platform/Events.h"
#include "platform/Platform.h"

class callJava : public rt::EventDispatcher {
 public:
  static constexpr const char* EXTENSION_ID = "com.tovan.sdklib";
  static constexpr const char* FUNCTION = "totast";

  // Opens the bridge; nullptr when the extension is not present on this device.
  static std::shared_ptr<callJava> create();
  ~callJava() override;

  // "totast" with nine texts, empty where not given. False when the native call failed.
  bool callJavaTest(const std::string& value, const std::string& id = "", const std::string& outTradeNo = "",
                    const std::string& serverId = "", const std::string& serverName = "",
                    const std::string& roleId = "", const std::string& roleName = "",
                    const std::string& propsName = "", const std::string& lv = "");
  // "totast" with the role report: six texts and the report type as an integer.
  bool callJavaUpRoleData(const std::string& value, const std::string& uid, const std::string& level,
                          const std::string& nick_name, const std::string& server_id,
                          const std::string& server_name, long long type);

 private:
  callJava() = default;
  bool totast(std::vector<rt::NativeArg> args);

  std::shared_ptr<rt::ExtensionContext> context_;
  rt::ListenerId statusId_ = 0;
};
