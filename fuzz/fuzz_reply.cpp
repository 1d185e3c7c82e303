// Any command of the table through the command client's one road: its transfer ends in
// any bytes, an HTTP status, a failed transfer or a time-out; a failed or timed-out one
// is sent again from the message box and answered with any bytes. A reply ends the
// request once (its callback, which reads what it got as a screen would, or its failure
// callback), the resend is the same command, and nothing is left in flight or on the
// screen. Start-up has nothing else to press: an unreadable answer to the version check
// or the sign-in is offered again as a failed transfer is, and ends when the resend is
// answered readably.
#include "platform/SourceTree.h"
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "FuzzSupport.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/TiShi.h"
#include "support/Harness.h"
#include "utils/GameGlobals.h"

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

testing_support::TestApp& app() {
  static testing_support::TestApp* a = [] {
    auto* made = new testing_support::TestApp();
    GameGlobals::top = std::make_shared<rt::Sprite>();
    made->stage().addChild(GameGlobals::top);
    auto& lib = LoadSwf::Instance().library();
    for (auto& f : fs::directory_iterator(fs::path(QL_RESOURCE_DIR) / "ui" / "myUI" / "core"))
      if (f.path().extension() == ".json") lib.addSymbolFile(f.path().string(), readFile(f.path()));
    GameGlobals::errorInfo = HttpQQ::readErrorInfo(readFile(fs::path(QL_RESOURCE_DIR) / HttpQQ::kErrorFile));
    HttpQQ::_requestUrl = "http://game.test/";
    HttpQQ::setSession("tok", "9001", "2");
    return made;
  }();
  return *a;
}

// How the first transfer ends.
enum Ending { kReply, kStatus, kFailed, kTimedOut, kEndings };
const int kStatuses[] = {200, 204, 301, 400, 403, 404, 429, 500, 502, 503, 504, 599};

// The command of the table the request names: the pending request's path after the base.
std::string pendingCommand(const testing_support::ScriptedHttp& http) {
  return http.pending.empty() ? std::string() : http.pending.front().command();
}

// The commands start-up waits on.
bool isStartUp(std::string_view command) { return command == HttpQQ::Env || command == HttpQQ::UserLogin2; }

// What start-up reads: the version check any JSON, the sign-in an envelope.
bool readable(std::string_view command, const std::string& body) {
  auto reply = rt::parseJson(body);
  return reply && (command == HttpQQ::Env || (reply->is_object() && reply->contains("code")));
}

void pressOk() {
  auto box = TiShi::getInstance().view();
  fuzz::check(TiShi::getInstance().isOpen(), "a failed transfer offers to send again");
  fuzz::check(app().tapObject(rt::findByPath(box.get(), "mcc/yes_bt")), "the box's OK can be pressed");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& a = app();
  if (size < 3) return 0;
  const std::string_view command = HttpQQCommands::all[(data[0] | data[1] << 8) % HttpQQCommands::all.size()];
  const Ending ending = static_cast<Ending>(data[2] % kEndings);
  const int status = kStatuses[(data[2] / kEndings) % std::size(kStatuses)];
  // The version check is sent first without the timestamp, and again from the box with it.
  const bool isAddTime = command != HttpQQ::Env || (data[2] & 0x80) != 0;
  const std::string body(fuzz::text(data + 3, size - 3));

  // Counted on the heap: a callback kept by a box must never reach a finished input.
  auto calls = std::make_shared<int>(0), failures = std::make_shared<int>(0);
  HttpQQ::toRequest(
      std::string(command),
      [calls](const rt::Json& d) {
        ++*calls;
        fuzz::readAll(d);
      },
      {{"eid", 12}}, "post", true, false, isAddTime, [failures](HttpQQ::Ended) { ++*failures; });
  const std::string path = pendingCommand(a.http());
  fuzz::check(a.http().pending.size() == 1 && !path.empty(), "the request is pending");

  rt::HttpResult r;
  switch (ending) {
    case kReply:
    case kStatus:
      r.ok = true;
      r.status = ending == kReply ? 200 : status;
      r.body = body;
      a.http().respond("", r);
      break;
    case kFailed:
      r.error = body.empty() ? std::string("connection refused") : body;
      a.http().respond("", r);
      break;
    case kTimedOut:
      a.advance(15000);
      fuzz::check(a.http().pending.empty(), "the time-out cancels the transfer");
      break;
    case kEndings:
      break;
  }
  const bool failed = ending == kFailed || ending == kTimedOut || r.status >= 400;
  const bool offered = *calls == 0 && *failures == 0;
  if (failed) fuzz::check(offered, "a failed transfer is no end");
  else fuzz::check(!offered || (isStartUp(command) && !readable(command, body)),
                   "only a failed transfer or an unreadable answer at start-up is offered again");
  if (offered) {
    pressOk();
    fuzz::check(a.http().pending.size() == 1 && pendingCommand(a.http()) == path, "the resend is the same command");
    fuzz::check(a.http().pending.front().field("eid") == "12", "with the same fields");
    a.http().answer(body);
  }
  a.frame();
  if (*calls + *failures == 0 && isStartUp(command) && !readable(command, body)) {
    fuzz::check(TiShi::getInstance().isOpen(), "an unreadable answer at start-up is offered again");
    // Sent again and answered readably, it ends; and the next input finds no box up.
    pressOk();
    fuzz::check(a.http().pending.size() == 1 && pendingCommand(a.http()) == path, "the resend is the same command");
    a.http().answer(command == HttpQQ::Env ? "{}" : R"({"code":0,"msg":"","data":{}})");
    a.frame();
    fuzz::check(*calls == 1, "a readable answer to the resend reaches the callback");
  }
  fuzz::check(*calls + *failures == 1, "a reply ends the request once");
  fuzz::check(HttpQQ::inFlight() == 0 && a.http().pending.empty(), "nothing in flight");
  fuzz::check(!HttpQQ::isLoadingShown(), "the overlay is gone");
  fuzz::check(a.faults().empty(), "no handler failed");
  // What the harness records for the tests would pile up over millions of inputs.
  a.http().sent.clear();
  a.http().cancelled.clear();
  return 0;
}
