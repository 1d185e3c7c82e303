#include "sects/MenPaiZJ.h"

#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "utils/GameGlobals.h"

MenPaiZJ& MenPaiZJ::getInstance() { return rt::instanceOf<MenPaiZJ>(); }

MenPaiZJ::MenPaiZJ() : PlaceholderPanel("MenPaiZJ", "门派驻地") {}

void MenPaiZJ::show(rt::DisplayObjectContainer& parent) {
  open(parent);
  GameGlobals::isString = false;
  HttpQQ::toRequest(HttpQQ::SectBuildInfo, open_.guard([](const rt::Json&) {}));
  DianJiBangZhu::getInstance().show(*GameGlobals::top, 28);
}

void MenPaiZJ::close() {
  PlaceholderPanel::close();
  GameGlobals::isString = true;
}
