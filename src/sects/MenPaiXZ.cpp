#include "sects/MenPaiXZ.h"


MenPaiXZ& MenPaiXZ::getInstance() { return rt::instanceOf<MenPaiXZ>(); }

MenPaiXZ::MenPaiXZ() : PlaceholderPanel("MenPaiXZ", "选择门派") {}

void MenPaiXZ::show(rt::DisplayObjectContainer& parent) {
  open(parent);
}
