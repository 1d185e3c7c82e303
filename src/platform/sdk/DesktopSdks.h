#pragma once
// Desktop stand-ins for the two native SDKs the client talks to through extensions:
// the publisher's SDK ("com.tovan.sdklib", function "totast") and the sharing SDK.
// They answer as the phone SDKs would, on the runtime's clock, and keep a record of
// what they were asked; neither ever sees the game session's token.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/Runtime.h"
#include "platform/Services.h"

namespace rt::sdk {

struct PublisherSdkSettings {
  double splashMs = 1500;      // how long the splash stays before "finishSplash"
  std::string user = {};       // the device user id; empty = generated once and kept in the app folder
  double signOutAfterMs = 0;   // > 0: the user signs out of the SDK that long after each sign-in
  // What the player does on the payment screen: "paid" or "cancel".
  std::string pay = "paid";
  double payMs = 300;          // how long the payment screen covers the app
  // Where the publisher's payment service tells the game server that an order is paid
  // (the stand-in server's "_publisher/pay"); empty: no one is told.
  std::string payServer = {};
  // QL_SPLASH_MS, QL_SDK_USER, QL_SDK_SIGN_OUT_AFTER, QL_SDK_PAY.
  static PublisherSdkSettings fromEnvironment();
};

class DesktopPublisherSdk : public NativeExtension {
 public:
  static constexpr const char* EXTENSION_ID = "com.tovan.sdklib";
  // Where the generated device user id is kept, inside the app folder.
  static constexpr const char* USER_FILE = "sdk/user.txt";
  // One JSON line per report the client made (pay, role and lifecycle reports).
  static constexpr const char* REPORT_FILE = "sdk/reports.jsonl";

  explicit DesktopPublisherSdk(PublisherSdkSettings settings = {});
  Json call(const std::string& function, const std::vector<NativeArg>& args) override;

  // The user signed out in the SDK's own interface: reports "outLogin".
  void signOut();

  struct Report {
    std::string code;
    std::vector<std::string> args;  // as texts; the role report's type as its decimal text
  };
  const std::vector<Report>& reports() const { return reports_; }
  // The user id this device signs in with.
  std::string userId();
  // The "_"-joined user record sent with "userLoginSuccess", the user id first.
  std::string userRecord();
  int signIns() const { return signIns_; }
  // What the stand-in does; a test may change the player's choice between payments.
  PublisherSdkSettings& settings() { return settings_; }
  // Orders the payment service reported paid to the game server.
  const std::vector<std::string>& paidOrders() const { return paid_; }
  // The splash picture while it shows, front-most on the stage; nullptr otherwise.
  const DisplayObject* splash() const { return splash_ && splash_->parent() ? splash_.get() : nullptr; }

 private:
  void showSplash();
  void hideSplash();
  void signIn();
  // The payment screen: the app leaves the foreground, the order is paid (or not) and
  // the app comes back, as after a phone's payment screen. Nothing is reported to the
  // client: only the game server knows whether the order was paid.
  void pay(const std::string& amount, const std::string& order);
  void record(const std::string& code, const std::vector<NativeArg>& args);
  void later(double ms, std::function<void()> fn);

  PublisherSdkSettings settings_;
  std::string userId_;
  std::vector<Report> reports_;
  int signIns_ = 0;
  std::vector<std::string> paid_;
  std::shared_ptr<Sprite> splash_;
  ListenerId splashFront_ = 0;  // keeps the splash front-most while it shows
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// The sharing SDK: the client checks support, registers its app id, then sends a
// picture file with a title to a chat (scene 0) or the timeline (scene 1). The
// stand-in keeps what was sent and reports the configured result text with
// "onSendResult": "-2" for a cancel, else JSON with `errorCode`.
class DesktopWeChat : public NativeExtension {
 public:
  static constexpr const char* EXTENSION_ID = "com.qingluo.wechat";

  // QL_SHARE_RESULT overrides the result text.
  explicit DesktopWeChat(std::string result = R"({"errorCode":0})", double replyMs = 200);
  static std::unique_ptr<DesktopWeChat> fromEnvironment();
  Json call(const std::string& function, const std::vector<NativeArg>& args) override;

  struct Share {
    std::string path, title;
    long long scene = 0;
  };
  const std::vector<Share>& shares() const { return shares_; }
  const std::string& registeredAppId() const { return appId_; }
  std::string result;

 private:
  double replyMs_;
  std::string appId_;
  std::vector<Share> shares_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// Installs both stand-ins into the runtime's extension slots.
void installDesktopSdks(PublisherSdkSettings settings = PublisherSdkSettings::fromEnvironment());

}  // namespace rt::sdk
