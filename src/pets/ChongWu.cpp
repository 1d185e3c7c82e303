#include "pets/ChongWu.h"

ChongWu& ChongWu::getInstance() { return rt::instanceOf<ChongWu>(); }

void ChongWu::setData() {}
