#pragma once

// The premium-currency orders of the stand-in server: `Recharge` makes a fresh order
// for a pack, the publisher's payment service (played on the desktop by the SDK
// stand-in) marks it paid, and `QuickPayVerifyPay` confirms a paid order exactly once.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace ql::devserver {

class Orders {
public:
    // Ids carry the server's start time, so that an order a client kept from an
    // earlier run of the server is never taken for one of this run.
    explicit Orders(std::uint64_t startMs);

    // A fresh order id for the pack.
    std::string create(const std::string& pack);
    // Marks a known order paid; false for an order this server never made.
    bool pay(const std::string& id);
    // The pack of a paid order not confirmed before, which is now confirmed; nothing
    // for an unknown, unpaid or already confirmed order.
    std::optional<std::string> confirm(const std::string& id);

private:
    struct Order {
        std::string pack;
        bool paid = false;
        bool confirmed = false;
    };
    std::string prefix_;
    std::uint64_t next_ = 1;
    std::map<std::string, Order> orders_;
};

}  // namespace ql::devserver
