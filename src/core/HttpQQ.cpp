#include "core/HttpQQ.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <vector>
#include <pugixml.hpp>

#include "core/LoadSwf.h"
#include "core/TiShi.h"
#include "platform/Platform.h"
#include "platform/Runtime.h"

const std::string HttpQQ::HTTP = "http://";
std::string HttpQQ::_requestUrl;
std::string HttpQQ::tokenID;
std::string HttpQQ::uid;
std::string HttpQQ::sid;
std::string HttpQQ::usid;
std::string HttpQQ::serverName;
std::function<void()> HttpQQ::showLogin;
std::function<void()> HttpQQ::closeYuanZiQiYu;
std::function<void()> HttpQQ::goToMountain2;
std::function<void(const std::string&)> HttpQQ::logSink;

namespace {

constexpr double kTimeoutMs = 15000;
const char* const kTimeoutText = "服务器正被六大门派围攻，请稍候再访问";
const char* const kFailureText = "服务器繁忙";

// One call of toRequest: its arguments (kept for a resend) and its transfer.
struct Request {
  std::string command;
  HttpQQ::Callback callback;
  HttpQQ::Failure failure;
  rt::Json fields;
  std::string method;
  bool token = true;
  bool isFullLoad = false;
  bool isAddTime = true;
  rt::RequestId loader = 0;
  // Answered, failed or cancelled: nothing more is handled for it.
  bool finished = false;
};
using RequestPtr = std::shared_ptr<Request>;

struct State {
  std::shared_ptr<rt::MovieClip> overlay;
  rt::MovieClip* loadMc = nullptr;
  bool overlayBroken = false;  // the symbol is missing: requests go on without it
  rt::TimerId timeout = 0;
  RequestPtr current;  // the most recent call: the one the time-out cancels and resends
  int inFlight = 0;
  // Transfers of an earlier runtime must not touch this one.
  unsigned epoch = 0;
};

State& state() {
  static State s;
  return s;
}

bool isSecretField(const std::string& name) {
  // code: the SMS code; mobile and email: the player's phone number and address, personal data
  return name == "token" || name == "pass" || name == "pwd" || name == "code" || name == "mobile" || name == "email";
}

bool debugWanted() { return HttpQQ::logSink || std::getenv("QL_HTTP_DEBUG") != nullptr; }

std::string fieldText(const rt::Json& v) {
  if (v.is_null()) return "";
  if (v.is_array() || v.is_object()) return rt::toJsonText(v);
  return rt::jstr(v);
}

bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The text with every secret masked as "***". By name: the value after "name=" of each
// secret field, wherever the pair stands (an address's query, a transport's error text
// that quotes the form). By value, wherever they stand: the session token and what
// the request sends in its secret fields, as typed and form-encoded.
std::string redact(std::string text, const rt::Json& fields) {
  std::vector<std::string> values;
  if (!HttpQQ::tokenID.empty()) values.push_back(HttpQQ::tokenID);
  if (fields.is_object()) {
    for (auto& [k, v] : fields.items()) {
      if (!isSecretField(k)) continue;
      const std::string t = fieldText(v);
      if (t.empty()) continue;
      values.push_back(t);
      values.push_back(rt::percentEncode(t));
    }
  }
  // The longest first, so that a value holding another is masked whole.
  std::sort(values.begin(), values.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  for (const std::string& v : values)
    for (size_t at = text.find(v); at != std::string::npos; at = text.find(v, at + 3)) text.replace(at, v.size(), "***");
  for (size_t eq = text.find('='); eq != std::string::npos; eq = text.find('=', eq + 1)) {
    size_t from = eq;
    while (from > 0 && isNameChar(text[from - 1])) --from;
    std::string name = text.substr(from, eq - from);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (!isSecretField(name)) continue;
    const size_t end = std::min(text.find_first_of("&;?#,\"'<>()[]{} \t\r\n", eq + 1), text.size());
    text.replace(eq + 1, end - eq - 1, "***");
  }
  return text;
}

// Every line is redacted, whatever wrote it.
void debugLog(const std::string& line, const rt::Json& fields = rt::Json()) {
  if (!debugWanted()) return;
  const std::string safe = redact(line, fields);
  if (HttpQQ::logSink) HttpQQ::logSink(safe);
  else std::cerr << "HttpQQ: " << safe << "\n";
}

std::string describeFields(const rt::FormFields& form) {
  std::string out;
  for (auto& [k, v] : form) {
    if (!out.empty()) out += " ";
    out += k + "=" + (isSecretField(k) ? std::string("***") : v);
  }
  return out;
}

void stopTimeout() {
  auto& s = state();
  if (s.timeout) rt::Runtime::get().cancel(s.timeout);
  s.timeout = 0;
}

void showBox(const std::string& text, std::function<void()> onOk = {}) {
  try {
    TiShi::getInstance().show(text, true, false, std::move(onOk));
  } catch (const std::exception& e) {
    rt::Runtime::get().reportFault(std::string("HttpQQ: cannot show the message box: ") + e.what());
  }
}

void resend(const Request& r) {
  debugLog("resend " + r.command);
  // The timestamp flag is not kept: a resend always carries the timestamp.
  HttpQQ::toRequest(r.command, r.callback, r.fields, r.method, r.token, r.isFullLoad, true, r.failure);
}

void runCallback(const Request& r, const rt::Json& value) {
  if (!r.callback) return;
  try {
    r.callback(value);
  } catch (const std::exception& e) {
    // Nothing is thrown across modules: a broken reply handler is reported, not fatal.
    rt::Runtime::get().reportFault("HttpQQ: the reply handler of " + r.command + " failed: " + e.what());
  }
}

void runFailure(const Request& r, HttpQQ::Ended how) {
  if (!r.failure) return;
  try {
    r.failure(how);
  } catch (const std::exception& e) {
    rt::Runtime::get().reportFault("HttpQQ: the failure handler of " + r.command + " failed: " + e.what());
  }
}

void onTimeout() {
  auto& s = state();
  s.timeout = 0;
  RequestPtr r = s.current;
  HttpQQ::hideLoading();
  if (!r) return;
  debugLog("time-out " + r->command);
  if (!r->finished) {
    r->finished = true;
    --s.inFlight;
    rt::httpCancel(r->loader);
  }
  // The box resends the request that was cancelled, even when a newer one has been
  // sent by the time OK is pressed.
  Request copy = *r;
  showBox(kTimeoutText, [copy] { resend(copy); });
}

void handleRefusal(const Request& r, const rt::Json& reply) {
  const std::string msg = rt::jstr(reply, "msg");
  const std::string& cmd = r.command;
  if (cmd == HttpQQ::UserLogin) {
    if (msg == "该服暂未开通") {
      showBox("该服暂未开通");
      return;
    }
    showBox(msg == "err_user" || msg == "err_pass" ? std::string("用户名或密码错误") : HttpQQ::getErrorInfo(msg));
    if (HttpQQ::showLogin) HttpQQ::showLogin();
    return;
  }
  if (cmd == HttpQQ::ForecourtNpc && msg == "该npc已消失") {
    if (HttpQQ::closeYuanZiQiYu) HttpQQ::closeYuanZiQiYu();
    showBox(HttpQQ::getErrorInfo(msg));
    return;
  }
  if (cmd == HttpQQ::ExploreMove && msg == "开放时间未到") {
    showBox("古墓现已关闭，请点确定按钮退出古墓", [] {
      if (HttpQQ::goToMountain2) HttpQQ::goToMountain2();
    });
    return;
  }
  if (cmd == HttpQQ::Env) {
    runCallback(r, reply);
    return;
  }
  showBox(HttpQQ::getErrorInfo(msg));
}

void onResult(const RequestPtr& r, unsigned epoch, const rt::HttpResult& res) {
  auto& s = state();
  if (epoch != s.epoch || r->finished) return;
  r->finished = true;
  --s.inFlight;
  stopTimeout();
  HttpQQ::hideLoading();

  // The phone platform reports an HTTP error status as a failed transfer.
  if (!res.ok || res.status >= 400) {
    debugLog("failed " + r->command + ": " + (res.ok ? "HTTP " + std::to_string(res.status) : res.error), r->fields);
    Request copy = *r;
    showBox(kFailureText, [copy] { resend(copy); });
    return;
  }
  auto reply = rt::parseJson(res.body);
  // The version check's reply is a plain object, not an envelope, whether it was sent
  // first (without the timestamp) or again from the resend box (with it).
  if (reply && (!r->isAddTime || r->command == HttpQQ::Env)) {
    runCallback(*r, *reply);
    return;
  }
  // Text that is not JSON, or JSON that is no envelope, is dropped: no box, no callback.
  // Start-up waits on the version check and the sign-in with nothing to press: an
  // unreadable answer to either is offered again as a failed transfer is.
  if (!reply || !reply->is_object() || !reply->contains("code")) {
    if (r->command == HttpQQ::Env || r->command == HttpQQ::UserLogin2) {
      debugLog("unreadable " + r->command + ": offered again");
      Request copy = *r;
      showBox(kFailureText, [copy] { resend(copy); });
      return;
    }
    debugLog("dropped " + r->command + ": the reply is not a JSON envelope");
    runFailure(*r, HttpQQ::Ended::Dropped);
    return;
  }
  const rt::Json& code = (*reply)["code"];
  if (rt::looseEquals(code, rt::Json(0))) {
    debugLog("ok " + r->command);
    runCallback(*r, rt::jget(*reply, "data"));
    return;
  }
  debugLog("refused " + r->command + ": " + rt::jstr(code) + " " + rt::jstr(*reply, "msg"), r->fields);
  handleRefusal(*r, *reply);
  if (r->command != HttpQQ::Env) runFailure(*r, HttpQQ::Ended::Refused);
}

struct ResetHook {
  ResetHook() { rt::onEveryRuntimeReset(&HttpQQ::resetAll); }
} g_resetHook;

}  // namespace

void HttpQQ::setSession(const std::string& token, const std::string& u, const std::string& s) {
  tokenID = token;
  uid = u;
  sid = s;
  usid = u + "_" + s;
}

std::string HttpQQ::timestamp(const std::string& address) {
  auto ms = static_cast<long long>(std::floor(rt::Runtime::get().epochMs()));
  return address + (address.find('?') != std::string::npos ? "&" : "?") + "timestamp=" + std::to_string(ms) + "&";
}

void HttpQQ::showLoading() {
  auto& s = state();
  if (!s.overlay && !s.overlayBroken) {
    try {
      s.overlay = LoadSwf::Instance().getSwfElement("YXJZYC_MC");
      s.loadMc = rt::child<rt::MovieClip>(s.overlay.get(), "loadMc");
    } catch (const std::exception& e) {
      std::cerr << "HttpQQ: no request overlay: " << e.what() << "\n";
      s.overlay.reset();
      s.loadMc = nullptr;
      s.overlayBroken = true;
    }
  }
  if (!s.overlay) return;
  // The dimmed backdrop covers the whole visible band, whatever the screen's ratio.
  if (auto* bg = s.overlay->getChildByName("bg")) {
    double h = GameGlobals::fullHeight > 0 ? GameGlobals::fullHeight : 960;
    bg->y = (960 - h) / 2;
    bg->scaleY = h / 960;
  }
  rt::DisplayObjectContainer* layer = GameGlobals::top ? static_cast<rt::DisplayObjectContainer*>(GameGlobals::top.get())
                                                       : &rt::Runtime::get().stage();
  if (s.overlay->parent()) s.overlay->removeFromParent();
  layer->addChild(s.overlay);
  s.loadMc->gotoAndPlay(1);
}

void HttpQQ::hideLoading() {
  auto& s = state();
  if (!s.overlay || !s.overlay->parent()) return;
  s.overlay->removeFromParent();
  s.loadMc->stop();
}

bool HttpQQ::isLoadingShown() { return state().overlay && state().overlay->parent(); }
bool HttpQQ::isTimeoutRunning() { return state().timeout != 0; }
int HttpQQ::inFlight() { return state().inFlight; }

void HttpQQ::toRequest(const std::string& command, Callback callback, Fields fields, const std::string& method,
                       bool token, bool isFullLoad, bool isAddTime, Failure failure) {
  auto& s = state();
  if (!isFullLoad) showLoading();

  auto r = std::make_shared<Request>();
  r->command = command;
  r->callback = std::move(callback);
  r->failure = std::move(failure);
  r->isFullLoad = isFullLoad;
  r->isAddTime = isAddTime;

  std::string url = _requestUrl + command;
  if (isAddTime) url = timestamp(url);

  if (!fields.is_object()) fields = rt::Json::object();
  if (token) fields["token"] = tokenID;
  fields["version"] = GameGlobals::version;
  r->method = method;
  r->token = token;
  r->fields = fields;

  rt::HttpRequest req;
  req.method = method == "get" ? "GET" : "POST";
  req.url = url;
  for (auto& [k, v] : fields.items()) req.form.emplace_back(k, fieldText(v));

  s.current = r;
  ++s.inFlight;
  if (!s.timeout) s.timeout = rt::Runtime::get().schedule(kTimeoutMs, &onTimeout);

  if (debugWanted()) debugLog(req.method + " " + url + " " + describeFields(req.form), fields);
  unsigned epoch = s.epoch;
  r->loader = rt::httpSend(req, [r, epoch](const rt::HttpResult& res) { onResult(r, epoch, res); });
}

std::string HttpQQ::getErrorInfo(const std::string& msg) {
  if (msg.empty()) return msg;
  for (auto& row : GameGlobals::errorInfo) {
    if (row.name != msg) continue;
    std::string out;
    out.reserve(row.intr.size());
    for (size_t i = 0; i < row.intr.size(); ++i) {
      if (row.intr[i] == '\\' && i + 1 < row.intr.size() && row.intr[i + 1] == 'n') {
        out += '\n';
        ++i;
      } else {
        out += row.intr[i];
      }
    }
    return out;
  }
  return msg;
}

std::vector<ErrorInfoRow> HttpQQ::readErrorInfo(std::string_view xmlText) {
  std::vector<ErrorInfoRow> rows;
  pugi::xml_document doc;
  if (!doc.load_buffer(xmlText.data(), xmlText.size(), pugi::parse_default, pugi::encoding_auto)) return rows;
  for (auto item : doc.document_element().child("error").children("item"))
    rows.push_back({item.child("name").text().get(), item.child("intr").text().get()});
  return rows;
}

void HttpQQ::loadErrorInfo(std::function<void(bool)> done) {
  auto* res = rt::Runtime::get().resources.get();
  if (!res) {
    if (done) rt::Runtime::get().post([done] { done(false); });
    return;
  }
  unsigned epoch = state().epoch;
  res->load(kErrorFile, [done, epoch](bool ok, std::string bytes) {
    if (epoch != state().epoch) return;
    if (ok) GameGlobals::errorInfo = readErrorInfo(bytes);
    if (!ok) std::cerr << "HttpQQ: cannot read " << kErrorFile << "; error codes are shown as sent\n";
    if (done) done(ok);
  });
}

void HttpQQ::resetAll() {
  auto& s = state();
  unsigned epoch = s.epoch + 1;
  s = State{};
  s.epoch = epoch;
  _requestUrl.clear();
  tokenID.clear();
  uid.clear();
  sid.clear();
  usid.clear();
  serverName.clear();
  showLogin = nullptr;
  closeYuanZiQiYu = nullptr;
  goToMountain2 = nullptr;
  logSink = nullptr;
}
