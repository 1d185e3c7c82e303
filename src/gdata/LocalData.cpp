#include "gdata/LocalData.h"

#include <iostream>

#include "platform/Runtime.h"

namespace {
// Flags are client code's own small indices; a larger one is a mistake, not a flag.
constexpr int kMaxFlagIndex = 4096;
}  // namespace

rt::Json LocalData::firstRunDefaults() {
  using rt::Json;
  return Json{
      {"user", ""},
      {"nickname", ""},
      {"sex", 1},
      {"mySex", 1},
      {"info", Json::object()},
      {"playerInfo", Json::object()},
      {"playerBag", Json::object()},
      {"playerEvents", Json::array()},
      {"items", Json::array()},
      {"wuXue", Json::array()},
      {"fragments", Json::array()},
      {"tianji", 0},
      {"state", 0},
      {"babysInfo", Json::object()},
      {"lvs", Json::array({0, 1, 1, 1, 1, 1})},
      {"everydayFind", Json::array({0, 0})},
      {"familyName", ""},
      {"isNewPlayers", Json::array()},
      {"isFirstReady", true},
      {"isFirstPub", true},
      {"isFirstExport", true},
      {"isFirstOverOut", false},
      {"has_speed_time", 0},
      {"friendVes", Json::array()},
      {"isSound", true},
      {"orderID", ""},
      {"buyInt", ""},
      {"ankDate", 1},
      {"ankInt", 0},
      {"ankIsOk", false},
      {"isShareAnk", false},
      {"dressID", Json::array({1, 1})},
      {"emojiID", Json::array({0, 0})},
  };
}

LocalData::LocalData() : so_(rt::SharedObject::getLocal(kName)), data(so_->data) {
  if (!data.contains("first")) {
    // Until server choice has stored an account, every start begins from the defaults;
    // the versions of the cached tables and the copied records are kept.
    rt::Json defaults = firstRunDefaults();
    for (auto& [key, value] : defaults.items()) data[key] = std::move(value);
  } else {
    data["first"] = false;
    // The next snapshot recomputes both from the children's costumes.
    data["dressID"] = rt::Json::array({1, 1});
    data["emojiID"] = rt::Json::array({0, 0});
  }
}

bool LocalData::saveData() {
  if (so_->flush() != rt::FlushResult::Failed) return true;
  std::cerr << "LocalData: the store refused the write of \"" << kName << "\"\n";
  return false;
}

bool LocalData::saveDataAndWait() {
  if (!saveData()) return false;
  auto* backend = rt::Runtime::get().store.get();
  if (!backend || backend->settle()) return true;
  std::cerr << "LocalData: the write of \"" << kName << "\" failed\n";
  return false;
}

void LocalData::setUser(const std::string& user, const std::string& sid) {
  data["user"] = user;
  data["sid"] = sid;
  data["first"] = false;
  saveData();
}

void LocalData::setName(const std::string& str) {
  data["nickname"] = str;
  saveData();
}

void LocalData::setSex(int n) {
  data["sex"] = n;
  saveData();
}

void LocalData::setMySex(int n) {
  data["mySex"] = n;
  saveData();
}

void LocalData::setNewPlayer(int n) {
  if (n < 0 || n > kMaxFlagIndex) return;
  rt::Json& flags = data["isNewPlayers"];
  if (!flags.is_array()) flags = rt::Json::array();
  // Indices below n that were never set stay null, which reads as not done.
  while (flags.size() <= static_cast<size_t>(n)) flags.push_back(nullptr);
  flags[static_cast<size_t>(n)] = 1;
  saveData();
}

void LocalData::changeSound(bool bo) {
  data["isSound"] = bo;
  saveData();
}

void LocalData::setFristPub() {
  data["isFirstPub"] = false;
  saveData();
}

void LocalData::setFristExport() {
  data["isFirstExport"] = false;
  saveData();
}

void LocalData::setFriendVes(const rt::Json& ary) { data["friendVes"] = ary; }
