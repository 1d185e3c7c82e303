#include "martial/LianZhao.h"

LianZhao& LianZhao::getInstance() { return rt::instanceOf<LianZhao>(); }

void LianZhao::setData() {}
