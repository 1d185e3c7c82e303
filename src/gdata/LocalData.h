#pragma once
// The one persistent record of the client on the device, "ShiLuQingLuo": the account
// stored here, the last account snapshot and the records copied from it, the event
// queue, tutorial and first-visit flags, the pending order, the daily riddle, the sound
// switch and the versions of the cached configuration tables.
//
// Screens read and write its keys directly on `data` (through the tolerant readers:
// a key may hold anything an older client or a damaged file left there). Only the
// operations marked below write the record to the device; everything else stays in
// memory until the next of them.
#include <memory>
#include <string>

#include "platform/Json.h"
#include "platform/Platform.h"

class LocalData {
  // Declared first: `data` refers into it.
  std::shared_ptr<rt::SharedObject> so_;

 public:
  static constexpr const char* kName = "ShiLuQingLuo";

  // Opens the record and writes the first-run defaults when it has never stored an
  // account (the `first` key is absent); does not flush.
  LocalData();
  LocalData(const LocalData&) = delete;
  LocalData& operator=(const LocalData&) = delete;

  // The live record: changes take effect at once and reach the device with the next flush.
  rt::Json& data;

  // Writes the whole record to the device, beside the frame loop; false when the store
  // refused it.
  bool saveData();
  // The same, returning once the record is on the device: for what must survive the app
  // being killed at once (an order handed to the payment screen).
  bool saveDataAndWait();

  // Each of these flushes.
  void setUser(const std::string& user, const std::string& sid);  // also `first` = false
  void setName(const std::string& str);
  void setSex(int n);
  void setMySex(int n);
  void setNewPlayer(int n);  // isNewPlayers[n] = 1; lower unset indices read as not done
  void changeSound(bool bo);
  void setFristPub();
  void setFristExport();
  // Does not flush: the invitations reach the device with the next flush of anything else.
  void setFriendVes(const rt::Json& ary);

  // The first-run defaults, key by key, as a fresh device gets them.
  static rt::Json firstRunDefaults();
};
