#include "social/MessageBoard.h"

MessageBoard& MessageBoard::getInstance() { return rt::instanceOf<MessageBoard>(); }

void MessageBoard::show(rt::DisplayObjectContainer& parent) { parent.addChild(ptr()); }
