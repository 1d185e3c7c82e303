#include "martial/NeiGong.h"

#include "core/QingLuo.h"
#include "gdata/LocalData.h"
#include "platform/Json.h"

NeiGong& NeiGong::getInstance() { return rt::instanceOf<NeiGong>(); }

bool NeiGong::setData() {
  if (!QingLuo::data) return false;
  return !rt::jarr(QingLuo::data->data, "playerInnerSkills").empty();
}
