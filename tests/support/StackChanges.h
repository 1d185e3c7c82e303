#pragma once
// What the counts of one of the store's stack lists ({id, num} records: "items",
// "playerInnerBooks", "MeridiansBooks", …) changed by since it was last taken: a test
// that books through a model looks at the store it leaves, not at the call it made.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/SignedIn.h"
#include "platform/Json.h"

namespace testing_support {

class StackChanges {
 public:
  explicit StackChanges(std::string key) : key_(std::move(key)) {}
  // The counts as they stand become the ones the next changes are measured from.
  void take() { before_ = counts(); }
  // Each id whose count differs, with the difference, by id.
  std::vector<std::pair<long long, long long>> operator()() const {
    std::map<long long, long long> diff;
    for (const auto& [id, n] : counts()) diff[id] += n;
    for (const auto& [id, n] : before_) diff[id] -= n;
    std::vector<std::pair<long long, long long>> out;
    for (const auto& [id, n] : diff)
      if (n != 0) out.emplace_back(id, n);
    return out;
  }

 private:
  std::map<long long, long long> counts() const {
    std::map<long long, long long> out;
    for (const rt::Json& e : rt::jarr(SignedIn::record(), key_)) out[rt::jint(e, "id")] += rt::jint(e, "num");
    return out;
  }
  std::string key_;
  std::map<long long, long long> before_;
};

}  // namespace testing_support
