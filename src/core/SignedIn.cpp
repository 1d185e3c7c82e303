#include "core/SignedIn.h"

#include <stdexcept>
#include <string>

#include "core/QingLuo.h"
#include "gdata/LocalData.h"

namespace SignedIn {

bool hasStore() { return QingLuo::data != nullptr; }

LocalData& store(const char* who) {
  if (!QingLuo::data) throw std::logic_error(std::string(who) + ": no signed-in store");
  return *QingLuo::data;
}

QingLuo& main(const char* who) {
  if (!QingLuo::_main) throw std::logic_error(std::string(who) + ": no main object");
  return *QingLuo::_main;
}

const rt::Json& record() {
  static const rt::Json none;
  return QingLuo::data ? QingLuo::data->data : none;
}

}  // namespace SignedIn
