#pragma once
// The client's only road to the game server. A screen calls
//
//   HttpQQ::toRequest(HttpQQ::EquipTakeOn, [](const rt::Json& data) { ... },
//                     {{"eid", eid}, {"baby", baby}});
//
// and the client shows the request overlay, adds the sign-in token and the client
// version, sends one form-encoded request and hands the reply's `data` to the callback;
// a refusal shows its error text in the message box and drops the callback. A reply
// that does not come within 15 seconds, or a network failure, is offered for sending
// again. All members are static; the class is never instantiated.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/HttpQQCommands.h"
#include "platform/Json.h"
#include "utils/GameGlobals.h"

class HttpQQ : public HttpQQCommands {
 public:
  HttpQQ() = delete;

  // Receives the reply's `data` (null when the reply has none), or the whole reply for
  // a request sent with isAddTime false.
  using Callback = std::function<void(const rt::Json&)>;
  // Form fields, name -> value, in the order given: an object such as
  // {{"eid", 12}, {"baby", "1"}}. Scalars travel as their text (numbers as the phone
  // runtime writes them); a list or record travels as its JSON text; null as "".
  using Fields = rt::Json;

  // ----- addresses and the sign-in fields -----
  static const std::string HTTP;       // "http://"
  static std::string _requestUrl;      // "http://" + host + "/"; set by the main class
  static std::string tokenID;
  static std::string uid;
  static std::string sid;
  static std::string usid;             // uid + "_" + sid
  static std::string serverName;
  // Writes the sign-in fields from a sign-in reply (`usid` follows uid and sid).
  static void setSession(const std::string& token, const std::string& uid, const std::string& sid);

  // ----- requests -----
  // Called once when a request ends without its reply callback: after a refusal's
  // message box is shown (Refused), or for a reply that is no envelope (Dropped). A
  // time-out or a network failure is no end while its box offers to send again; the
  // resend carries the failure on. It takes a callable of how the request ended, or of
  // nothing.
  enum class Ended { Refused, Dropped };
  class Failure {
   public:
    Failure() = default;
    template <class F, std::enable_if_t<!std::is_same_v<F, Failure> && std::is_invocable_v<F&, Ended>, int> = 0>
    Failure(F fn) : fn_(std::move(fn)) {}
    template <class F, std::enable_if_t<!std::is_same_v<F, Failure> && !std::is_invocable_v<F&, Ended> &&
                                            std::is_invocable_v<F&>,
                                        int> = 0>
    Failure(F fn) : fn_([fn = std::move(fn)](Ended) mutable { fn(); }) {}
    explicit operator bool() const { return static_cast<bool>(fn_); }
    void operator()(Ended how) const { fn_(how); }

   private:
    std::function<void(Ended)> fn_;
  };

  static void toRequest(const std::string& command, Callback callback, Fields fields = {},
                        const std::string& method = "post", bool token = true, bool isFullLoad = false,
                        bool isAddTime = true, Failure failure = {});
  static void showLoading();
  static void hideLoading();
  // The address with "timestamp=<epoch ms>&" appended after "?" (or "&" when it has one).
  static std::string timestamp(const std::string& address);
  // The text shown for a refusal's `msg`: the error text of that code, "\n" pairs made
  // line breaks, or the `msg` itself when no code matches.
  static std::string getErrorInfo(const std::string& msg);

  // Refusal actions that belong to screens outside the command client; the main class
  // and those screens install them. Unset ones are skipped.
  static std::function<void()> showLogin;        // a refused UserLogin: poll stops, login form opens
  static std::function<void()> closeYuanZiQiYu;  // the courtyard NPC has gone
  static std::function<void()> goToMountain2;    // the tomb has closed: back to the mountain

  // ----- error texts -----
  static constexpr const char* kErrorFile = "xml/LocalConfig.xml";
  // The `item`s under `error` below the root, in file order; missing elements read as
  // empty texts, a file that does not parse gives none.
  static std::vector<ErrorInfoRow> readErrorInfo(std::string_view xmlText);
  // Reads the packaged error file into GameGlobals::errorInfo; `done(ok)` follows on the
  // frame loop. An unreadable file leaves the list empty (codes are then shown as sent).
  static void loadErrorInfo(std::function<void(bool)> done = {});

  // ----- debug output -----
  // Request lines go to `logSink` when one is set, else to stderr when the environment
  // variable QL_HTTP_DEBUG is set, else nowhere. The token and the values of fields
  // named token, pass, pwd, code (the SMS code) or mobile are never written.
  static std::function<void(const std::string&)> logSink;

  // ----- state, for the main class and tests -----
  static bool isLoadingShown();
  static bool isTimeoutRunning();
  // Requests sent and not yet answered, failed or cancelled.
  static int inFlight();

  // Restores the initial state (runs at every runtime reset).
  static void resetAll();
};
