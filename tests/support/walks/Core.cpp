// The sweep's walks in the client core.
#include "support/walks/Walk.h"

namespace testing_support::walks {

std::vector<SweepWalk> coreWalks() {
  return {
      {{"QingLuo_PayWaiting",
        [](ScreenDriver& d) { return startClient(d, {{"orderID", "Q5"}}); }, nullptr, true, 12},
       {"QuickPayVerifyPay"}},
  };
}

}  // namespace testing_support::walks
