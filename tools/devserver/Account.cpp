/*
 * Keeps one player's own choices and coin, and lays them over the sample replies of the
 * development server. request() takes name, sexes and heirloom from the commands that set them and
 * saves them; reply() writes them into the snapshot (UserInfo) and, in part, into each poll
 * (UserEvent). Coin is followed separately: keepCoin() turns the samples' absolute amounts into
 * changes, and ReapCoin adds what the player sweeps. Coin is not written to the file, so it starts
 * again from the samples in a new process.
 */
#include "devserver/Account.h"

#include <fstream>
#include <sstream>

namespace ql::devserver {

namespace {

// Heirloom n (1 to 5) is the bag item 5046 + n.
constexpr long long kHeirloomItem = 5046;

// Reads whole numbers given as JSON integers or as decimal text. Anything else, such as 1.5, "12x"
// or a missing field, gives the fallback.
long long number(const Account::ordered& v, long long fallback) {
    if (v.is_number_integer()) return v.get<long long>();
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        char* end = nullptr;
        const long long n = std::strtoll(s.c_str(), &end, 10);
        // The test for "" is needed: strtoll stops at once on its terminator, so *end alone would
        // accept it as 0.
        if (!s.empty() && *end == '\0') return n;
    }
    return fallback;
}

// Returns a shared null for a missing key or a non-object, so calls can be chained into number()
// without checks. Otherwise the result points into o and must not outlive it or be used after that
// value is changed.
const Account::ordered& field(const Account::ordered& o, const char* key) {
    static const Account::ordered none;
    return o.is_object() && o.contains(key) ? o[key] : none;
}

// The first character of a UTF-8 name.
std::string firstCharacter(const std::string& s) {
    if (s.empty()) return "";
    // Bytes of the form 10xxxxxx continue a character, so a three-byte Chinese character moves n
    // from 1 to 3.
    std::size_t n = 1;
    while (n < s.size() && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) ++n;
    return s.substr(0, n);
}

}  // namespace

// An empty path means an account kept in memory only. An absent or unreadable file, or one without
// a text name, leaves the account as not made.
Account::Account(std::filesystem::path file) : file_(std::move(file)) {
    if (file_.empty()) return;
    std::ifstream in(file_, std::ios::binary);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, broken JSON yields a discarded value, which the object test below turns
    // away.
    const ordered saved = ordered::parse(text.str(), nullptr, false);
    if (!saved.is_object() || !field(saved, "name").is_string()) return;
    made_ = true;
    name_ = saved["name"].get<std::string>();
    sex_ = number(field(saved, "sex"), 1);
    psex_ = number(field(saved, "psex"), 1);
    heirloom_ = number(field(saved, "heirloom"), 0);
}

void Account::save() const {
    if (file_.empty()) return;
    std::ofstream out(file_, std::ios::binary | std::ios::trunc);
    // The replace handler swaps invalid UTF-8 in the name for a replacement character; the default
    // handler would throw.
    out << ordered{{"name", name_}, {"sex", sex_}, {"psex", psex_}, {"heirloom", heirloom_}}.dump(-1, ' ', false,
                                                                                              ordered::error_handler_t::replace)
        << "\n";
}

void Account::request(const std::string& command, const ordered& form) {
    if (command == "UserCreate" && field(form, "name").is_string()) {
        made_ = true;
        name_ = form["name"].get<std::string>();
        // Only 2 is kept as 2; a missing or odd value becomes 1.
        sex_ = number(field(form, "sex"), 1) == 2 ? 2 : 1;
        psex_ = number(field(form, "psex"), 1) == 2 ? 2 : 1;
        heirloom_ = 0;
        save();
    } else if (command == "SelectHeirloom" && made_) {
        const long long id = number(field(form, "id"), 0);
        if (id >= 1 && id <= 5) {
            heirloom_ = id;
            save();
        }
    }
}

// The snapshot sets the player's coin; each poll moves it by what the sample poll
// moves it by against the sample before it, so a sample sequence's gains stay added
// to what the player swept.
void Account::keepCoin(const std::string& command, ordered& info) {
    if (!info.is_object() || !info.contains("playerInfo") || !info["playerInfo"].is_object()) return;
    ordered& player = info["playerInfo"];
    const ordered& sample = field(player, "coin");
    if (!sample.is_number()) return;
    // Copied out now, because sample refers to the very field that the end of this function
    // overwrites.
    const long long s = number(sample, 0);
    madeCoin_ = number(field(player, "madeCoin"), madeCoin_);
    if (!coin_) {
        coin_ = s;
    } else if (command == "UserEvent" && sampleCoin_) {
        *coin_ += s - *sampleCoin_;
    }
    // Only polls move the baseline once it is set. Sample 100 starts coin at 100, a poll of 130
    // makes it 130, a sweep of 50 makes it 180, and a poll of 150 adds 20 for 200.
    if (command == "UserEvent" || !sampleCoin_) sampleCoin_ = s;
    player["coin"] = *coin_;
}

Account::ordered Account::reply(const std::string& command, const ordered& form, ordered reply) {
    if (!reply.is_object() || !reply.contains("data") || !reply["data"].is_object()) return reply;
    ordered& data = reply["data"];
    const bool snapshot = command == "UserInfo", poll = command == "UserEvent";
    if ((snapshot || poll) && data.contains("info") && data["info"].is_object()) {
        ordered& info = data["info"];
        keepCoin(command, info);
        if (snapshot && ybBought_ != 0) info["yb_num"] = number(field(info, "yb_num"), 0) + ybBought_;
        if (made_) {
            // A new account has its one child.
            ordered child = info.contains("babysInfo") && info["babysInfo"].is_object() && info["babysInfo"].contains("1")
                                ? info["babysInfo"]["1"]
                                : ordered::object();
            if (info.contains("babysInfo") || snapshot) {
                child["nickname"] = name_;
                child["sex"] = sex_;
                // Replaces the whole set, dropping the sample's other children. child is a copy,
                // so it survives the overwrite.
                info["babysInfo"] = ordered{{"1", child}};
            }
            if (snapshot) {
                info["curBaby"] = 1;
                info["babysNum"] = 1;
                info["masterBaby"] = 1;
                info["psex"] = psex_;
                info["familyName"] = firstCharacter(name_) + "氏";
                if (info.contains("playerInfo") && info["playerInfo"].is_object()) {
                    info["playerInfo"]["nickname"] = name_;
                    info["playerInfo"]["sex"] = sex_;
                }
                if (heirloom_ > 0) {
                    if (!info.contains("playerItems") || !info["playerItems"].is_array()) info["playerItems"] = ordered::array();
                    // Heirloom 3 becomes item 5049. It is added to each snapshot's bag, as the
                    // samples know nothing of the choice.
                    info["playerItems"].push_back({{"id", kHeirloomItem + heirloom_}, {"num", 1}});
                }
            }
        }
    } else if (command == "ReapCoin" && coin_) {
        // The tree gives what was swept, up to what it holds.
        long long swept = number(field(form, "coin"), 0);
        // Sweeping is held between 0 and madeCoin_: with 40 on the tree, asking for 100 gives 40
        // and leaves 0.
        if (swept < 0) swept = 0;
        if (swept > madeCoin_) swept = madeCoin_;
        *coin_ += swept;
        madeCoin_ -= swept;
        data["playerInfo"] = {{"modeCoin", madeCoin_}, {"coin", *coin_}};
    } else if (command == "GardenInit" && coin_ && data.contains("coin") && !field(form, "f_uidk").is_string()) {
        // A request carrying a text f_uidk keeps the sample's coin.
        data["coin"] = *coin_;
    }
    return reply;
}

}  // namespace ql::devserver
