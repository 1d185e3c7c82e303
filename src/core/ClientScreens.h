#pragma once
// The client's screen directory, which the app shell installs at start-up
// (`SignedIn::installScreens`). Its source is, beside the app shell's, the one file of the
// client core that names screens.
#include "core/Screens.h"

Screens& clientScreens();
