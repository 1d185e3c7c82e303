// The reply envelope through the command client: any bytes answered to a command,
// as the first send or a resend, reach at most the callback, which reads them as a
// screen would; a refusal shows its box; nothing is left pending.
#include "platform/SourceTree.h"
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "FuzzSupport.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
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

struct Send {
  const char* command;
  bool isAddTime;
};
// Plain commands, the version check (first send and resend), and the commands whose
// refusals take their own roads.
const Send kSends[] = {{HttpQQ::UserInfo, true},   {HttpQQ::Env, false},          {HttpQQ::Env, true},
                       {HttpQQ::UserLogin, true},  {HttpQQ::ForecourtNpc, true}, {HttpQQ::ExploreMove, true},
                       {HttpQQ::GuideTaskAward, true}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& a = app();
  const Send& s = kSends[size % (sizeof kSends / sizeof kSends[0])];
  int calls = 0;
  HttpQQ::toRequest(
      s.command,
      [&calls](const rt::Json& d) {
        ++calls;
        fuzz::readAll(d);
      },
      {}, "post", true, false, s.isAddTime);
  fuzz::check(a.http().answer(std::string(fuzz::text(data, size))), "the request was pending");
  a.frame();
  fuzz::check(calls <= 1, "one callback at most");
  fuzz::check(HttpQQ::inFlight() == 0, "nothing in flight");
  fuzz::check(!HttpQQ::isLoadingShown(), "the overlay is gone");
  // What the harness records for the tests would pile up over millions of inputs.
  a.http().sent.clear();
  a.http().cancelled.clear();
  return 0;
}
