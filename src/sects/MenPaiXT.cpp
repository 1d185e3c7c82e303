#include "sects/MenPaiXT.h"


MenPaiXT& MenPaiXT::getInstance() { return rt::instanceOf<MenPaiXT>(); }

MenPaiXT::MenPaiXT() : PlaceholderPanel("MenPaiXT", "门派大殿") {}

void MenPaiXT::show(rt::DisplayObjectContainer& parent) {
  open(parent);
}
