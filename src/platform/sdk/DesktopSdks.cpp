#include "platform/sdk/DesktopSdks.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "platform/Platform.h"

namespace rt::sdk {

namespace {

std::string argText(const NativeArg& a) {
  if (auto* s = std::get_if<std::string>(&a)) return *s;
  if (auto* n = std::get_if<long long>(&a)) return std::to_string(*n);
  if (auto* d = std::get_if<double>(&a)) return numText(*d);
  return std::get<bool>(a) ? "true" : "false";
}

std::string envText(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

double envMs(const char* name, double fallback) {
  std::string v = envText(name);
  if (v.empty()) return fallback;
  char* end = nullptr;
  double ms = std::strtod(v.c_str(), &end);
  if (end == v.c_str() || ms < 0) return fallback;
  return ms;
}

// A user id the SDK would hand out: letters and digits only, so it never carries
// the record's "_" separator.
std::string makeUserId() {
  std::random_device rd;
  std::uniform_int_distribution<int> hex(0, 15);
  std::string id = "dev";
  for (int i = 0; i < 16; ++i) id += "0123456789abcdef"[hex(rd)];
  return id;
}

bool validUserId(const std::string& id) {
  if (id.empty() || id.size() > 64) return false;
  for (char c : id)
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

PublisherSdkSettings PublisherSdkSettings::fromEnvironment() {
  PublisherSdkSettings s;
  s.splashMs = envMs("QL_SPLASH_MS", s.splashMs);
  s.user = envText("QL_SDK_USER");
  s.signOutAfterMs = envMs("QL_SDK_SIGN_OUT_AFTER", 0);
  if (envText("QL_SDK_PAY") == "cancel") s.pay = "cancel";
  return s;
}

DesktopPublisherSdk::DesktopPublisherSdk(PublisherSdkSettings settings) : settings_(std::move(settings)) {}

void DesktopPublisherSdk::later(double ms, std::function<void()> fn) {
  std::weak_ptr<int> alive = alive_;
  Runtime::get().schedule(ms, [alive, fn = std::move(fn)] {
    if (alive.lock()) fn();
  });
}

std::string DesktopPublisherSdk::userId() {
  if (!userId_.empty()) return userId_;
  if (!settings_.user.empty()) {
    userId_ = settings_.user;
    return userId_;
  }
  if (auto kept = files::read(USER_FILE)) {
    std::string id = *kept;
    while (!id.empty() && (id.back() == '\n' || id.back() == '\r' || id.back() == ' ')) id.pop_back();
    if (validUserId(id)) userId_ = id;
  }
  if (userId_.empty()) {
    userId_ = makeUserId();
    if (!files::write(USER_FILE, userId_ + "\n"))
      std::fprintf(stderr, "sdk: could not keep the device user id; a new one is made next run\n");
  }
  return userId_;
}

std::string DesktopPublisherSdk::userRecord() {
  return userId() + "_desktop_" + std::to_string(static_cast<long long>(Runtime::get().epochMs() / 1000));
}

void DesktopPublisherSdk::signIn() {
  ++signIns_;
  notify("userLoginSuccess", userRecord());
  if (settings_.signOutAfterMs > 0) later(settings_.signOutAfterMs, [this] { signOut(); });
}

void DesktopPublisherSdk::signOut() { notify("outLogin", ""); }

// The phone SDK covers the app with the publisher's picture while the app starts; this
// one draws its own over the whole stage (tall screens included) until "finishSplash".
void DesktopPublisherSdk::showSplash() {
  if (!splash_) {
    splash_ = std::make_shared<Sprite>();
    splash_->name = "sdkSplash";
    Graphics& g = splash_->graphics;
    g.beginFill(0xF3E2C0);
    g.drawRect(-320, -960, 1280, 2880);
    g.beginFill(0x3C8D5A);
    g.drawCircle(320, 400, 120);
    g.beginFill(0xF3E2C0);
    g.drawCircle(320, 400, 96);
    g.beginFill(0x5FB26A);
    g.drawEllipse(250, 340, 90, 50);
    g.drawEllipse(300, 400, 90, 50);
    g.endFill();
    auto title = std::make_shared<TextField>();
    title->setWidth(640);
    title->setHeight(80);
    title->y = 560;
    title->defaultTextFormat.align = "center";
    title->defaultTextFormat.bold = true;
    title->setSize(56);
    title->setTextColor(0x4A2C10);
    title->setText("青萝");
    splash_->addChild(title);
  }
  Stage& stage = Runtime::get().stage();
  stage.addChild(splash_);
  // Whatever the app adds to the stage meanwhile stays under the splash. Only while it
  // shows: a frame listener left on the stage would wake the app every frame for good.
  if (!splashFront_) {
    std::weak_ptr<Sprite> weak = splash_;
    splashFront_ = stage.addEventListener(
        Event::ENTER_FRAME,
        [weak](Event&) {
          auto s = weak.lock();
          if (!s || !s->parent()) return;
          Stage& st = Runtime::get().stage();
          if (st.getChildAt(st.numChildren() - 1) != s.get()) st.addChild(s);
        },
        splash_);
  }
}

void DesktopPublisherSdk::hideSplash() {
  if (splashFront_) Runtime::get().stage().removeEventListener(splashFront_);
  splashFront_ = 0;
  if (splash_) splash_->removeFromParent();
}

void DesktopPublisherSdk::record(const std::string& code, const std::vector<NativeArg>& args) {
  Report r;
  r.code = code;
  for (size_t i = 1; i < args.size(); ++i) r.args.push_back(argText(args[i]));
  reports_.push_back(r);
  Json line = {{"code", r.code}, {"args", r.args}};
  std::string log = files::read(REPORT_FILE).value_or("");
  files::write(REPORT_FILE, log + toJsonText(line) + "\n");
}

void DesktopPublisherSdk::pay(const std::string& amount, const std::string& order) {
  std::fprintf(stderr, "sdk: payment of %s for order %s asked\n", amount.c_str(), order.c_str());
  // The payment screen comes up after the call returns, as the phone's does.
  later(0, [this, amount, order] {
    Runtime::get().setActive(false);
    auto back = [this] { later(settings_.payMs, [] { Runtime::get().setActive(true); }); };
    if (settings_.pay != "paid" || settings_.payServer.empty() || order.empty()) {
      back();
      return;
    }
    HttpRequest req;
    req.url = settings_.payServer + "_publisher/pay";
    req.form = {{"outTradeNo", order}, {"amount", amount}};
    std::weak_ptr<int> alive = alive_;
    httpSend(req, [this, alive, order, back](const HttpResult& r) {
      if (!alive.lock()) return;
      if (r.ok && r.status == 200) {
        paid_.push_back(order);
      } else {
        std::fprintf(stderr, "sdk: the payment service could not report order %s paid\n", order.c_str());
      }
      back();
    });
  });
}

Json DesktopPublisherSdk::call(const std::string& function, const std::vector<NativeArg>& args) {
  if (function != "totast") return Json{{"error", "no native function " + function}};
  if (args.empty()) return Json{{"error", "totast needs a code"}};
  const std::string code = argText(args[0]);
  if (code == "showSplash") {
    showSplash();
    later(settings_.splashMs, [this] {
      hideSplash();
      notify("finishSplash", "");
    });
  } else if (code == "InitPay" || code == "onlyLogin") {
    record(code, args);
    signIn();
  } else if (code == "pay" || code == "upUserExtraData" || code == "onCreate" || code == "onStop" ||
             code == "onRestart" || code == "onStart" || code == "onResume") {
    record(code, args);
    if (code == "pay") pay(args.size() > 1 ? argText(args[1]) : "", args.size() > 2 ? argText(args[2]) : "");
  } else {
    record(code, args);
  }
  return true;
}

// ---------- sharing ----------

DesktopWeChat::DesktopWeChat(std::string result, double replyMs) : result(std::move(result)), replyMs_(replyMs) {}

std::unique_ptr<DesktopWeChat> DesktopWeChat::fromEnvironment() {
  auto w = std::make_unique<DesktopWeChat>();
  std::string r = envText("QL_SHARE_RESULT");
  if (!r.empty()) w->result = r;
  return w;
}

Json DesktopWeChat::call(const std::string& function, const std::vector<NativeArg>& args) {
  if (function == "isSupported") return true;
  if (function == "registerApp") {
    appId_ = args.empty() ? "" : argText(args[0]);
    return true;
  }
  if (function == "sendImage") {
    Share s;
    if (args.size() > 0) s.path = argText(args[0]);
    if (args.size() > 1) s.title = argText(args[1]);
    if (args.size() > 2) {
      if (auto* n = std::get_if<long long>(&args[2])) s.scene = *n;
      else s.scene = static_cast<long long>(jnum(Json(argText(args[2]))));
    }
    shares_.push_back(s);
    std::weak_ptr<int> alive = alive_;
    Runtime::get().schedule(replyMs_, [this, alive] {
      if (alive.lock()) notify("onSendResult", result);
    });
    return true;
  }
  return Json{{"error", "no native function " + function}};
}

void installDesktopSdks(PublisherSdkSettings settings) {
  auto& r = Runtime::get();
  r.extensions[DesktopPublisherSdk::EXTENSION_ID] = std::make_unique<DesktopPublisherSdk>(std::move(settings));
  r.extensions[DesktopWeChat::EXTENSION_ID] = DesktopWeChat::fromEnvironment();
}

}  // namespace rt::sdk
