#include "sects/ShiJia.h"


ShiJia& ShiJia::getInstance() { return rt::instanceOf<ShiJia>(); }

ShiJia::ShiJia() : PlaceholderPanel("ShiJia", "世家") {}

void ShiJia::show(rt::DisplayObjectContainer& parent) {
  open(parent);
}
