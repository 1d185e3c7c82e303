#include "martial/NeiGong.h"

#include "core/SignedIn.h"
#include "platform/Json.h"

NeiGong& NeiGong::getInstance() { return rt::instanceOf<NeiGong>(); }

NeiGong::NeiGong() : PlaceholderPanel("NeiGong", "内功") {}

bool NeiGong::setData() {
  return !rt::jarr(SignedIn::record(), "playerInnerSkills").empty();
}

void NeiGong::show(rt::DisplayObjectContainer& parent) { open(parent); }
