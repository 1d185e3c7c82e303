#pragma once
// The client's one user of the publisher SDK bridge: it opens the bridge when the
// asset libraries are in, turns the SDK's status codes into steps of the main class
// (splash finished, user signed in, user signed out), sends the lifecycle and role
// reports, starts a payment for an order the game server created, and confirms the
// stored order with the game server.
#include <functional>
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Events.h"
#include "platform/Json.h"

class callJava;

class AdInterface {
 public:
  AdInterface() = delete;

  // The bridge; none until initAd.
  static std::shared_ptr<callJava> bridge;
  // Opens the bridge and asks for the splash ("showSplash", then "onCreate").
  // Stops at once when the bridge cannot be opened or "showSplash" fails.
  static void initAd(rt::Stage& stage);
  // Starts the SDK sign-in ("InitPay").
  static void login();
  // A lifecycle report: the code and eight empty texts.
  static void setToast(const std::string& code);
  // A role report: type 2 created, 3 entered the game, 4 levelled up, 5 back to server choice.
  static void upUserExtraData(const std::string& uid, const std::string& level, const std::string& nick_name,
                              const std::string& server_id, const std::string& server_name, int type);
  // Stores the order (and flushes) before handing the payment to the SDK ("pay").
  // Every order handed to the SDK stays listed in the store under kOrders until the
  // game server confirms it, the ten newest at most; the newest is also kept in
  // `orderID` and `buyInt`, which older stores and the sign-in read.
  static void buy(const std::string& buyInt, const std::string& money, const std::string& orderId,
                  const std::string& sid, const std::string& serverName, const std::string& uid,
                  const std::string& nickname, const std::string& propsName, const std::string& lv);
  // Asks the game server to confirm every listed order, each on its own; a confirmed
  // one leaves the list and credits its own pack, a refused one stays for the next time.
  static void startVerifyPay();
  // Whether an order waits for its confirmation (listed, or kept in `orderID` by an
  // older store).
  static bool hasPendingOrder();
  // The waiting orders, oldest first: records of `orderID` and `buyInt`.
  static rt::Json pendingOrders();

  static constexpr const char* kOrders = "orders";
  static constexpr size_t kKeptOrders = 10;
  static void pingJia();
  // Rewarded videos are not offered.
  static void showRewardedVideoAd();

  // Brings the static state back to the start of a run.
  static void resetAll();

 private:
  static void onStatus(rt::StatusEvent& e);
  static void QuickPayVerifyPay(const std::string& orderId, const std::string& buyInt);
};
