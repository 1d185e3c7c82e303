/*
 * Joins the subsystems' walk lists into one, in a fixed order, built on the first call and handed
 * out by reference from then on.
 */
#include "support/SweepWalks.h"

#include "support/walks/Walk.h"

namespace testing_support {

const std::vector<SweepWalk>& sweepWalks() {
  static const std::vector<SweepWalk> walks = [] {
    std::vector<SweepWalk> all;
    // A subsystem's walks reach the sweep only if its function is named here.
    for (auto* part : {walks::coreWalks, walks::entryWalks, walks::eventsWalks, walks::inventoryWalks, walks::martialWalks,
                       walks::petsWalks, walks::adventuresWalks, walks::sectsWalks, walks::arenasWalks, walks::socialWalks})
      for (SweepWalk& w : part()) all.push_back(std::move(w));
    return all;
  }();
  return walks;
}

}  // namespace testing_support
