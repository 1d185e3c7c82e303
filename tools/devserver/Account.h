#pragma once

// What the stand-in server keeps of the player between its sample replies: the
// account made in this run (child's name and sex, the player's sex, the heirloom)
// and the player's coin. The sample snapshot and polls are answered with them, so
// the client shows the child just created, and coins gained or swept stay.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace ql::devserver {

class Account {
public:
    using ordered = nlohmann::ordered_json;

    // `file` empty: the account lives as long as the server. Otherwise it is read from
    // there at start (a missing or unreadable file is no account) and written on change.
    explicit Account(std::filesystem::path file = {});

    // Notes what a request changes: `UserCreate` (form `name`, `sex`, `psex`) and
    // `SelectHeirloom` (form `id`).
    void request(const std::string& command, const ordered& form);
    // The reply to send for `command` instead of the sample `reply` (an envelope).
    ordered reply(const std::string& command, const ordered& form, ordered reply);

    bool made() const { return made_; }
    // Premium currency bought and confirmed while the server runs: added to the
    // snapshot's balance from then on.
    void addYb(long long num) { ybBought_ += num; }

private:
    void save() const;
    void keepCoin(const std::string& command, ordered& info);

    std::filesystem::path file_;
    bool made_ = false;
    std::string name_;
    long long sex_ = 1, psex_ = 1, heirloom_ = 0;
    std::optional<long long> coin_, sampleCoin_;
    long long madeCoin_ = 0;
    long long ybBought_ = 0;
};

}  // namespace ql::devserver
