#include "devserver/DevServer.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdint>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace ql::devserver {

namespace fs = std::filesystem;
using nlohmann::json;
// Keeps keys in the order written, so refusals and log lines read naturally.
using ordered = nlohmann::ordered_json;

namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kJsonType = "application/json; charset=utf-8";

std::optional<std::string> readFile(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Names become file names, so only plain identifiers are looked up: this keeps
// requests like "name=../commands/X" inside the replies folder. Names starting
// with "_" are reserved for the folder's own control files.
bool isLookupName(const std::string& name) {
    if (name.empty() || name.front() == '_') return false;
    return std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-';
    });
}

// Short and stable across runs and machines, so a table's version only
// changes when its file does (the client re-downloads on any change).
std::string contentVersion(const std::string& text) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    char buf[9];
    std::snprintf(buf, sizeof buf, "%08x", h);
    return buf;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string decodeFormPart(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out += ' ';
        } else if (s[i] == '%' && i + 2 < s.size() && hexValue(s[i + 1]) >= 0 && hexValue(s[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(s[i + 1]) * 16 + hexValue(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

// Decodes "a=1&b=2" into a JSON object for the log; a repeated name keeps all
// its values as an array. Every `token` value is replaced so that the log can
// be shared without leaking a session.
ordered decodeFields(const std::string& text) {
    ordered fields = ordered::object();
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find('&', pos);
        if (end == std::string::npos) end = text.size();
        std::string part = text.substr(pos, end - pos);
        pos = end + 1;
        if (part.empty()) continue;
        std::size_t eq = part.find('=');
        std::string name = decodeFormPart(part.substr(0, eq));
        std::string value = eq == std::string::npos ? "" : decodeFormPart(part.substr(eq + 1));
        // The session token, passwords, SMS codes, phone numbers and e-mail addresses never reach the log.
        if (name == "token" || name == "pass" || name == "pwd" || name == "code" || name == "mobile" ||
            name == "email")
            value = "<" + name + ">";
        if (!fields.contains(name)) {
            fields[name] = value;
        } else {
            ordered& slot = fields[name];
            if (!slot.is_array()) slot = ordered::array({slot});
            slot.push_back(value);
        }
    }
    return fields;
}

void replyJson(httplib::Response& res, const std::string& body) {
    res.status = 200;
    res.set_content(body, kJsonType);
}

void refuse(httplib::Response& res, const std::string& msg) {
    ordered envelope = {{"code", 1}, {"msg", msg}, {"data", ordered::object()}};
    replyJson(res, envelope.dump(-1, ' ', false, ordered::error_handler_t::replace));
}

}  // namespace

DevServer::DevServer(fs::path repliesDir, fs::path logFile, fs::path accountFile)
    : repliesDir_(std::move(repliesDir)),
      logPath_(std::move(logFile)),
      account_(std::move(accountFile)),
      orders_(static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                             std::chrono::system_clock::now().time_since_epoch())
                                             .count())) {}

DevServer::~DevServer() { stop(); }

int DevServer::start(int port) {
    if (server_) throw std::logic_error("DevServer already started");
    if (!logPath_.empty()) {
        log_.open(logPath_, std::ios::out | std::ios::trunc | std::ios::binary);
        if (!log_) throw std::runtime_error("cannot open log file " + logPath_.string());
    }
    auto server = std::make_unique<httplib::Server>();
    // httplib's default also sets SO_REUSEPORT, which would let a second
    // server share a busy port and take some of its requests.
    server->set_socket_options([](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // Replies go out as a header write and a body write; without this, Nagle's
    // algorithm holds the body back ~40 ms on a kept-alive connection.
    server->set_tcp_nodelay(true);
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); };
    server->Get(".*", handler);
    server->Post(".*", handler);

    int bound = port == 0 ? server->bind_to_any_port(kHost) : (server->bind_to_port(kHost, port) ? port : -1);
    if (bound <= 0) throw std::runtime_error("cannot bind " + std::string(kHost) + ":" + std::to_string(port));

    server_ = std::move(server);
    port_ = bound;
    thread_ = std::thread([s = server_.get()] { s->listen_after_bind(); });
    // httplib's stop() is a no-op until the accept loop has started, so wait
    // for it here; otherwise an early stop() would leave the thread running.
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return port_;
}

void DevServer::stop() {
    if (!server_) return;
    server_->stop();
    if (thread_.joinable()) thread_.join();
    server_.reset();
    std::lock_guard lock(mutex_);
    if (log_.is_open()) log_.close();
}

void DevServer::handle(const httplib::Request& req, httplib::Response& res) {
    logRequest(req);
    if (req.path == "/Env") {
        // Served as-is: the version check reads a plain object, not an envelope.
        replyJson(res, readFile(repliesDir_ / "Env.json").value_or("{}"));
    } else if (req.path == "/Config") {
        serveConfig(req, res);
    } else if (req.path == "/_publisher/pay") {
        servePayment(req, res);
    } else {
        serveCommand(req.path.substr(1), req, res);
    }
}

void DevServer::serveConfig(const httplib::Request& req, httplib::Response& res) {
    const fs::path dir = repliesDir_ / "config";
    const std::string name = req.get_param_value("name");

    if (name != "version") {
        auto table = isLookupName(name) ? readFile(dir / (name + ".json")) : std::nullopt;
        if (!table) {
            res.status = 404;
            res.set_content("no such table: " + name, "text/plain; charset=utf-8");
            return;
        }
        replyJson(res, *table);
        return;
    }

    json manifest = json::array();
    const fs::path listed = dir / "_manifest.json";
    if (auto text = readFile(listed)) {
        // An explicit manifest sets the order and may pin versions; entries
        // without a value get the content version. A listed table need not
        // exist, which lets the client's download failures be exercised.
        json rows = json::parse(*text, nullptr, false);
        if (!rows.is_array()) {
            res.status = 500;
            res.set_content("config/_manifest.json is not a JSON array", "text/plain; charset=utf-8");
            return;
        }
        for (const json& row : rows) {
            const bool isObject = row.is_object() && row.contains("key") && row["key"].is_string();
            if (!isObject && !row.is_string()) continue;
            const std::string key = isObject ? row["key"].get<std::string>() : row.get<std::string>();
            if (key.empty()) continue;
            auto text = isLookupName(key) ? readFile(dir / (key + ".json")) : std::nullopt;
            json value = isObject && row.contains("value") ? row["value"] : json(contentVersion(text.value_or("")));
            manifest.push_back({{"key", key}, {"value", value}});
        }
    } else {
        std::vector<std::string> names;
        std::error_code ec;
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            const fs::path& p = it->path();
            if (p.extension() == ".json" && isLookupName(p.stem().string()) && it->is_regular_file(ec))
                names.push_back(p.stem().string());
        }
        std::sort(names.begin(), names.end());
        for (const std::string& key : names)
            manifest.push_back({{"key", key}, {"value", contentVersion(readFile(dir / (key + ".json")).value_or(""))}});
    }
    replyJson(res, manifest.dump(-1, ' ', false, json::error_handler_t::replace));
}

// The commands whose replies follow what the server keeps of the player.
static bool followsAccount(const std::string& command) {
    return command == "UserInfo" || command == "UserEvent" || command == "ReapCoin" || command == "GardenInit";
}

void DevServer::serveCommand(const std::string& command, const httplib::Request& req, httplib::Response& res) {
    const std::size_t q = req.target.find('?');
    ordered form = decodeFields(q == std::string::npos ? "" : req.target.substr(q + 1));
    const ordered body = decodeFields(req.body);
    for (auto it = body.begin(); it != body.end(); ++it) form[it.key()] = it.value();
    {
        std::lock_guard lock(mutex_);
        account_.request(command, form);
    }
    if (serveOrder(command, form, res)) return;

    const std::string fileName = "commands/" + command + ".json";
    auto text = isLookupName(command) ? readFile(repliesDir_ / fileName) : std::nullopt;
    if (!text) return refuse(res, "没有该命令的示例回复：" + command);

    ordered reply = ordered::parse(*text, nullptr, false);
    if (reply.is_discarded()) return refuse(res, "示例回复文件无法解析：" + fileName);
    if (reply.is_object() && reply.contains("byField")) {
        // The reply is picked by one form field: its value's entry, else "*".
        const ordered& field = reply["byField"];
        const ordered& replies = reply.contains("replies") ? reply["replies"] : ordered();
        if (!field.is_string() || !replies.is_object())
            return refuse(res, "示例回复文件的 byField 应为字段名、replies 应为对象：" + fileName);
        const ordered& value = form.contains(field.get<std::string>()) ? form[field.get<std::string>()] : ordered("");
        const std::string key = value.is_string() ? value.get<std::string>() : value.dump();
        if (replies.contains(key)) return replyJson(res, replies[key].dump(-1, ' ', false, ordered::error_handler_t::replace));
        if (replies.contains("*")) return replyJson(res, replies["*"].dump(-1, ' ', false, ordered::error_handler_t::replace));
        return refuse(res, "示例回复文件没有 " + field.get<std::string>() + "=" + key + " 的回复：" + fileName);
    }
    const bool isSequence = reply.is_object() && reply.contains("sequence");
    if (!isSequence && !followsAccount(command)) return replyJson(res, *text);

    if (isSequence) {
        const ordered& sequence = reply["sequence"];
        if (!sequence.is_array() || sequence.empty())
            return refuse(res, "示例回复文件的 sequence 应为非空数组：" + fileName);
        std::lock_guard lock(mutex_);
        const std::size_t index = std::min(served_[command]++, sequence.size() - 1);
        reply = ordered(sequence[index]);
    }
    if (followsAccount(command)) {
        ordered kept;
        {
            std::lock_guard lock(mutex_);
            kept = account_.reply(command, form, reply);
        }
        // A single reply the account leaves as it is still goes out byte for byte.
        if (!isSequence && kept == reply) return replyJson(res, *text);
        reply = std::move(kept);
    }
    replyJson(res, reply.dump(-1, ' ', false, ordered::error_handler_t::replace));
}

// What the publisher's payment service tells the game server once the player paid:
// on the desktop the SDK stand-in sends it when its payment screen is "paid".
void DevServer::servePayment(const httplib::Request& req, httplib::Response& res) {
    const ordered form = decodeFields(req.body);
    const std::string id = form.contains("outTradeNo") && form["outTradeNo"].is_string() ? form["outTradeNo"].get<std::string>() : "";
    bool known = false;
    {
        std::lock_guard lock(mutex_);
        known = orders_.pay(id);
    }
    res.status = known ? 200 : 404;
    res.set_content(known ? R"({"paid":true})" : R"({"paid":false})", kJsonType);
}

bool DevServer::serveOrder(const std::string& command, const ordered& form, httplib::Response& res) {
    if (command != "Recharge" && command != "QuickPayVerifyPay") return false;
    auto text = [&](const char* key) {
        return form.contains(key) && form[key].is_string() ? form[key].get<std::string>() : std::string();
    };
    if (command == "Recharge") {
        const std::string pack = text("id");
        if (pack.empty()) {
            refuse(res, "err_args");
            return true;
        }
        std::string id;
        {
            std::lock_guard lock(mutex_);
            id = orders_.create(pack);
        }
        ordered envelope = {{"code", 0}, {"msg", ""}, {"data", {{"orderId", id}}}};
        replyJson(res, envelope.dump(-1, ' ', false, ordered::error_handler_t::replace));
        return true;
    }
    const std::string id = text("orderId");
    std::optional<std::string> pack;
    {
        std::lock_guard lock(mutex_);
        pack = orders_.confirm(id);
    }
    if (!pack) {
        refuse(res, "订单尚未支付或已确认");
        return true;
    }
    // The pack's premium currency stays in the snapshots from now on.
    long long num = 0;
    const ordered table = ordered::parse(readFile(repliesDir_ / "config" / "recharge.json").value_or(""), nullptr, false);
    if (table.is_array()) {
        for (const ordered& row : table) {
            if (!row.is_object() || !row.contains("type_id")) continue;
            const ordered& t = row["type_id"];
            const std::string typeId = t.is_string() ? t.get<std::string>() : t.dump();
            if (typeId != *pack) continue;
            if (row.contains("num") && row["num"].is_number_integer()) num = row["num"].get<long long>();
            break;
        }
    }
    {
        std::lock_guard lock(mutex_);
        account_.addYb(num);
    }
    ordered envelope = {{"code", 0}, {"msg", ""}, {"data", {{"orderId", id}, {"status", 1}}}};
    replyJson(res, envelope.dump(-1, ' ', false, ordered::error_handler_t::replace));
    return true;
}

void DevServer::logLine(const std::string& line) {
    std::lock_guard lock(mutex_);
    if (log_.is_open()) log_ << line << "\n" << std::flush;
}

void DevServer::logRequest(const httplib::Request& req) {
    if (logPath_.empty()) return;
    const std::size_t q = req.target.find('?');
    const std::string query = q == std::string::npos ? "" : req.target.substr(q + 1);
    const std::string contentType = req.get_header_value("Content-Type");
    const bool isForm = contentType.rfind("application/x-www-form-urlencoded", 0) == 0 ||
                        (contentType.empty() && !req.body.empty());
    ordered line = {{"method", req.method},
                    {"path", req.path},
                    {"query", decodeFields(query)},
                    {"form", isForm ? decodeFields(req.body) : ordered::object()}};
    const std::string text = line.dump(-1, ' ', false, ordered::error_handler_t::replace) + "\n";
    std::lock_guard lock(mutex_);
    if (log_.is_open()) log_ << text << std::flush;
}

}  // namespace ql::devserver
