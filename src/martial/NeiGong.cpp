#include "martial/NeiGong.h"

#include "core/SignedIn.h"
#include "platform/Json.h"

NeiGong& NeiGong::getInstance() { return rt::instanceOf<NeiGong>(); }

bool NeiGong::setData() {
  return !rt::jarr(SignedIn::record(), "playerInnerSkills").empty();
}
