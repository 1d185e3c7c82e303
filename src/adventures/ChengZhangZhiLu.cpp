#include "adventures/ChengZhangZhiLu.h"

ChengZhangZhiLu& ChengZhangZhiLu::getInstance() { return rt::instanceOf<ChengZhangZhiLu>(); }

ChengZhangZhiLu::ChengZhangZhiLu() : PlaceholderPanel("ChengZhangZhiLu", "成长之路") {}

void ChengZhangZhiLu::show(rt::DisplayObjectContainer& parent) { open(parent); }
