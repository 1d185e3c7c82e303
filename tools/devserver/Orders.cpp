/*
 * Tracks orders in memory from creation through payment to confirmation; it takes no lock itself,
 * so callers must.
 */
#include "devserver/Orders.h"

namespace ql::devserver {

Orders::Orders(std::uint64_t startMs) : prefix_("QL" + std::to_string(startMs) + "-") {}

std::string Orders::create(const std::string& pack) {
    // With startMs 1700 the ids run QL1700-1, QL1700-2.
    std::string id = prefix_ + std::to_string(next_++);
    orders_[id] = Order{pack};
    return id;
}

bool Orders::pay(const std::string& id) {
    auto it = orders_.find(id);
    if (it == orders_.end()) return false;
    // A repeated payment also returns true but leaves `confirmed` set, so no second confirm
    // succeeds.
    it->second.paid = true;
    return true;
}

std::optional<std::string> Orders::confirm(const std::string& id) {
    auto it = orders_.find(id);
    if (it == orders_.end() || !it->second.paid || it->second.confirmed) return std::nullopt;
    it->second.confirmed = true;
    return it->second.pack;
}

}  // namespace ql::devserver
