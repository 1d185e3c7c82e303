#include "martial/BaiShi.h"

BaiShi& BaiShi::getInstance() { return rt::instanceOf<BaiShi>(); }

void BaiShi::setData() {}

void BaiShi::clickAll() { ++closes; }
