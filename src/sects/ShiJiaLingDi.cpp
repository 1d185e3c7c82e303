#include "sects/ShiJiaLingDi.h"

ShiJiaLingDi& ShiJiaLingDi::getInstance() { return rt::instanceOf<ShiJiaLingDi>(); }

void ShiJiaLingDi::startLoadFamilyManorList() { ++refreshAsked; }
