#pragma once
// What the files of the screen table share. Each subsystem's screens are listed in its
// own file (screens/<Subsystem>.cpp, including only the headers of its screens);
// screenEntries() joins the lists in the order declared here.
#include <functional>
#include <string>
#include <vector>

#include "support/ScreenRegistry.h"
#include "utils/GameGlobals.h"

namespace testing_support::screens {

std::vector<ScreenEntry> coreScreens();
std::vector<ScreenEntry> entryScreens();
std::vector<ScreenEntry> eventsScreens();
std::vector<ScreenEntry> inventoryScreens();
std::vector<ScreenEntry> martialScreens();
std::vector<ScreenEntry> petsScreens();
std::vector<ScreenEntry> adventuresScreens();
std::vector<ScreenEntry> sectsScreens();
std::vector<ScreenEntry> arenasScreens();
std::vector<ScreenEntry> socialScreens();

inline rt::DisplayObjectContainer& top() { return *GameGlobals::top; }

using Close = std::function<void(ScreenDriver&, rt::DisplayObject&)>;
// Closes by tapping the screen's own control: a path of names from the screen's root,
// or the first descendant of that name.
Close tapping(std::string name);
// The help page the screen opens over itself is closed first.
Close afterHelp(Close close);

// A file of the stand-in server's replies (tools/replies/<rel>), "" when there is none.
std::string readRepliesFile(const std::string& rel);
// The data of a command's first sample reply.
rt::Json sampleData(const std::string& command);

}  // namespace testing_support::screens
