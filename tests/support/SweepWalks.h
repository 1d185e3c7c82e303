#pragma once
// Walks of the hostile-reply sweep beyond the registry's screens: the roads a player
// takes to a control that sends a command and that a walk of every button does not
// find by itself (a screen made for one showing, a control off the screen in a
// panorama, a choice made in another screen first). Each walk is there for the
// commands it names: the sweep answers only those hostilely, the rest as the samples.
//
// The walks are kept per subsystem, in support/walks/<Subsystem>.cpp (sweepWalks() joins
// them). A command that no walk reaches is listed in the sweep's kNotReached with the reason.
#include <set>
#include <string>
#include <vector>

#include "support/ScreenRegistry.h"

namespace testing_support {

struct SweepWalk {
  ScreenEntry entry;               // `open` leads to the control; `close` is unused
  std::set<std::string> commands;  // what the walk is there for
};

const std::vector<SweepWalk>& sweepWalks();

}  // namespace testing_support
