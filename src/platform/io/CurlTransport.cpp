// HTTP over one libcurl multi handle. Nothing here blocks: transfers advance only when
// the frame loop calls poll(), which also delivers the completions.
#include <curl/curl.h>

#include <map>
#include <mutex>
#include <vector>

#include "platform/Backends.h"
#include "platform/io/CurlTransport.h"

namespace rt {

namespace {

// A reply larger than this is not something the game server sends; stop reading it.
constexpr size_t kMaxBody = 64u << 20;

std::string composeGetUrl(const std::string& url, const FormFields& form) {
  if (form.empty()) return url;
  std::string out = url;
  if (out.find('?') == std::string::npos)
    out += '?';
  else if (out.back() != '?' && out.back() != '&')
    out += '&';
  out += formEncode(form);
  return out;
}

class CurlTransport : public HttpTransport {
 public:
  explicit CurlTransport(const io::CurlLimits& limits) : limits_(limits) {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
    // As a browser does: a burst of requests shares a few kept-alive connections
    // instead of opening one each (servers give each connection a worker).
    if (multi_) curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, 6L);
  }

  ~CurlTransport() override {
    for (auto& [id, t] : live_) {
      curl_multi_remove_handle(multi_, t.easy);
      cleanup(t);
    }
    curl_multi_cleanup(multi_);
  }

  RequestId send(const HttpRequest& req, std::function<void(const HttpResult&)> done) override {
    RequestId id = next_++;
    Transfer& t = live_[id];
    t.done = std::move(done);
    t.easy = curl_easy_init();
    bool post = req.method != "GET";
    std::string url = post ? req.url : composeGetUrl(req.url, req.form);
    if (!t.easy || !multi_) {
      failLater(id, "cannot create an HTTP request");
      return id;
    }
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<uintptr_t>(id)));
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, limits_.connectTimeoutMs);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, limits_.stalledSeconds);
    // Only the web: an address from a reply must never make us read local files or
    // speak other protocols, and neither may a redirect.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errbuf);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &CurlTransport::onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t.body);
    // Without this curl waits for a "100 Continue" on larger bodies, a needless pause.
    t.headers = curl_slist_append(t.headers, "Expect:");
    if (post) {
      t.headers = curl_slist_append(t.headers, "Content-Type: application/x-www-form-urlencoded");
      std::string body = formEncode(req.form);
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
      curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, body.c_str());
    } else {
      curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    }
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
    CURLMcode mc = curl_multi_add_handle(multi_, e);
    if (mc != CURLM_OK) {
      failLater(id, curl_multi_strerror(mc));
      return id;
    }
    t.added = true;
    return id;
  }

  void cancel(RequestId id) override {
    auto it = live_.find(id);
    if (it != live_.end()) {
      if (it->second.added) curl_multi_remove_handle(multi_, it->second.easy);
      cleanup(it->second);
      live_.erase(it);
    }
    ready_.erase(id);
  }

  bool busy() const override { return !live_.empty() || !ready_.empty(); }

  void poll() override {
    int running = 0;
    if (multi_ && !live_.empty()) curl_multi_perform(multi_, &running);
    int left = 0;
    while (CURLMsg* msg = multi_ ? curl_multi_info_read(multi_, &left) : nullptr) {
      if (msg->msg != CURLMSG_DONE) continue;
      void* priv = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
      auto id = static_cast<RequestId>(reinterpret_cast<uintptr_t>(priv));
      auto it = live_.find(id);
      if (it == live_.end()) continue;
      Transfer& t = it->second;
      HttpResult r;
      if (msg->data.result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        r.ok = true;
        r.status = static_cast<int>(status);
        r.body = std::move(t.body);
      } else {
        r.error = curl_easy_strerror(msg->data.result);
        if (t.errbuf[0]) r.error += std::string(": ") + t.errbuf;
      }
      curl_multi_remove_handle(multi_, t.easy);
      t.added = false;
      ready_[id] = {std::move(t.done), std::move(r)};
      cleanup(t);
      live_.erase(it);
    }
    deliver();
  }

 private:
  struct Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    char errbuf[CURL_ERROR_SIZE] = {};
    std::function<void(const HttpResult&)> done;
    bool added = false;
  };
  struct Ready {
    std::function<void(const HttpResult&)> done;
    HttpResult result;
  };

  static size_t onBody(char* data, size_t size, size_t n, void* user) {
    auto* body = static_cast<std::string*>(user);
    size_t len = size * n;
    if (body->size() + len > kMaxBody) return 0;  // curl reports a write error
    body->append(data, len);
    return len;
  }

  static void cleanup(Transfer& t) {
    if (t.easy) curl_easy_cleanup(t.easy);
    if (t.headers) curl_slist_free_all(t.headers);
    t.easy = nullptr;
    t.headers = nullptr;
  }

  // Failures found while sending still arrive on a later frame, never inside send().
  void failLater(RequestId id, const std::string& why) {
    auto it = live_.find(id);
    HttpResult r;
    r.error = why;
    ready_[id] = {std::move(it->second.done), std::move(r)};
    cleanup(it->second);
    live_.erase(it);
  }

  // A completion may send or cancel other requests, including ones that finished in
  // the same poll: take them one at a time and skip any cancelled meanwhile.
  void deliver() {
    while (!ready_.empty()) {
      auto it = ready_.begin();
      Ready r = std::move(it->second);
      ready_.erase(it);
      if (r.done) r.done(r.result);
    }
  }

  io::CurlLimits limits_;
  CURLM* multi_ = nullptr;
  RequestId next_ = 1;
  std::map<RequestId, Transfer> live_;
  std::map<RequestId, Ready> ready_;
};

}  // namespace

std::unique_ptr<HttpTransport> makeCurlTransport() { return std::make_unique<CurlTransport>(io::CurlLimits{}); }

namespace io {
std::unique_ptr<HttpTransport> makeCurlTransport(const CurlLimits& limits) {
  return std::make_unique<CurlTransport>(limits);
}
}  // namespace io

}  // namespace rt
