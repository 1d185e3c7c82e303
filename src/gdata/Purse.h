#pragma once
// The player's purse as a model: the coin (铜钱, the store's `playerInfo.coin`) and the
// premium currency (元宝, `info.yb_num`). Every screen that books a change of either
// between two snapshots books it here, by one rule; the HUD is told (the app shell's
// `setCoin`) and CHANGE tells the screens that show a count while they are open. Reached
// through `SignedIn::purse(who)`, which fails loudly without a store.
#include "platform/Events.h"
#include "platform/Json.h"
#include "platform/Runtime.h"

class Purse : public rt::EventDispatcher {
 public:
  static constexpr const char* CHANGE = "PURSE_CHANGE";
  enum class Currency { Coin, Premium };

  long long coin() const;
  long long premium() const;

  // Books a change of one currency: a balance the reply carries that reads as a number
  // (a number, or a decimal text) is taken as it stands, truncated to a whole count;
  // without one, `change` is added. The count never goes below 0. An unchanged count
  // tells nobody.
  void book(Currency currency, long long change, const rt::Json& balance = {});
  // The counts a snapshot brought (the account, the poll) are the ones to show.
  void snapshotTaken();

 private:
  Purse() = default;
  template <class T>
  friend T& rt::instanceOf();

  void told();
};
