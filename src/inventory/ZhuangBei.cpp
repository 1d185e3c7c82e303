#include "inventory/ZhuangBei.h"

ZhuangBei& ZhuangBei::getInstance() { return rt::instanceOf<ZhuangBei>(); }

void ZhuangBei::init() {}
