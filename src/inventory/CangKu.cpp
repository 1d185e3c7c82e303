#include "inventory/CangKu.h"

#include "core/QingLuo.h"
#include "gdata/LocalData.h"

CangKu& CangKu::getInstance() { return rt::instanceOf<CangKu>(); }

void CangKu::setData(bool) {}

void CangKu::changeItem(long long id, long long count, bool refresh) {
  if (!QingLuo::data) return;
  rt::Json& items = QingLuo::data->data["items"];
  if (!items.is_array()) items = rt::Json::array();
  bool found = false;
  for (size_t i = 0; i < items.size(); ++i) {
    if (!items[i].is_object() || rt::jint(items[i], "id") != id) continue;
    found = true;
    long long n = rt::jint(items[i], "num") + count;
    if (n == 0) items.erase(items.begin() + static_cast<long>(i));
    else items[i]["num"] = n;
    break;
  }
  if (!found) items.push_back({{"id", id}, {"num", count}});
  setData(refresh);
}
