// The poll reply applied to a signed-in client: any bytes answered to the poll, then
// what the client sends next answered empty and the clock run past the next poll.
#include "FuzzSupport.h"
#include "core/qingluo_fixture.h"

namespace {

// The start-up road of the client tests, walked once per process.
class SignedIn : public qingluo_test::QingLuoTest {
 public:
  SignedIn() {
    enterGame();
    answerPoll();
    answerEvent();
    saved_ = store();
  }
  void TestBody() override {}
  void one(const std::string& reply, bool pastNextPoll) {
    store() = saved_;  // each input starts from the same snapshot
    main->loadUserEvent(true);
    app.http().answer("UserEvent", reply);
    app.frame();
    fuzz::Drain::all();
    // Half a minute is 900 frames of the home scene, some thirty times the cost of the rest
    // of an input: one input in sixty-four runs the clock that far.
    if (pastNextPoll) {
      app.advance(30000);
      fuzz::Drain::all();
    }
    fuzz::check(app.http().pending.size() <= 2, "no requests piling up");
    // What the harness records for the tests would pile up over millions of inputs.
    app.http().pending.clear();
    app.http().sent.clear();
    app.http().cancelled.clear();
    std::erase_if(app.audio().plays, [](const auto& p) { return p.second.stopped; });
    app.audio().log.clear();
    sdk().calls.clear();
  }

 private:
  rt::Json saved_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static SignedIn* client = new SignedIn();
  client->one(std::string(fuzz::text(data, size)), size % 64 == 0);
  return 0;
}
