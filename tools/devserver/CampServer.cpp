/*
 * Runs one accept thread, a reading thread per connection, and a push thread once a connection's
 * join is agreed. A frame read by serve() goes to answer(), which builds its messages from
 * replies() and sends them under the connection's write lock, the lock pushes() also takes for its
 * timed messages. The connection list, the thread list and the sequence counters are shared under
 * mutex_. stop() ends the accept thread first, then wakes the others and joins them.
 */
#include "devserver/CampServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace ql::devserver {

namespace fs = std::filesystem;
using ordered = nlohmann::ordered_json;

struct CampServer::Conn {
    int fd = -1;
    // Guards writes and the closing of fd. Where both locks are held, mutex_ is taken first;
    // taking them the other way round could deadlock with stop().
    std::mutex writeMutex;
    bool joined = false;  // pushes start once, with the first accepted join
};

namespace {

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "";
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Message names become file names: only plain identifiers are looked up, and names
// starting with "_" are the folder's own files.
bool isLookupName(const std::string& name) {
    if (name.empty() || name.front() == '_') return false;
    return std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

bool readAll(int fd, char* out, std::size_t n) {
    while (n > 0) {
        // TCP may deliver a frame in pieces, so reading goes on until n bytes are in. A result of
        // 0 means the peer closed, and the partial data is dropped.
        const ssize_t got = ::recv(fd, out, n, 0);
        if (got <= 0) return false;
        out += got;
        n -= static_cast<std::size_t>(got);
    }
    return true;
}

std::string frameOf(const std::string& text) {
    // The length counts bytes, not characters, highest byte first: 258 bytes of text give the
    // prefix 0, 0, 1, 2.
    const auto n = static_cast<std::uint32_t>(text.size());
    std::string out{static_cast<char>(n >> 24), static_cast<char>(n >> 16), static_cast<char>(n >> 8),
                    static_cast<char>(n)};
    return out + text;
}

// Invalid UTF-8 is replaced, since the default handler would throw; indent -1 keeps the output on
// one line.
std::string dump(const ordered& v) { return v.dump(-1, ' ', false, ordered::error_handler_t::replace); }

}  // namespace

CampServer::CampServer(fs::path repliesDir, std::function<void(const std::string&)> log, long long joinValue)
    : repliesDir_(std::move(repliesDir)), log_(std::move(log)), joinValue_(joinValue) {}

// The threads use this object, and destroying a joinable std::thread ends the process, so they
// must be joined first.
CampServer::~CampServer() { stop(); }

int CampServer::start(int port) {
    if (listenFd_ >= 0) throw std::logic_error("CampServer already started");
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("cannot make a socket");
    int yes = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);  // 127.0.0.1 only
    socklen_t len = sizeof addr;
    // getsockname fills addr again, which is how the port picked by the system is learned when
    // `port` is 0.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 16) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(fd);
        throw std::runtime_error("cannot bind 127.0.0.1:" + std::to_string(port));
    }
    listenFd_ = fd;
    port_ = ntohs(addr.sin_port);
    acceptThread_ = std::thread([this] { acceptLoop(); });
    return port_;
}

void CampServer::stop() {
    if (listenFd_ < 0) return;
    stopping_ = true;
    ::shutdown(listenFd_, SHUT_RDWR);
    // Joined before the descriptor is closed and the connections are swept, so no connection can
    // be added behind the sweep.
    if (acceptThread_.joinable()) acceptThread_.join();
    ::close(listenFd_);
    listenFd_ = -1;
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(mutex_);
        for (auto& c : conns_) {
            std::lock_guard write(c->writeMutex);
            // Only shut down, which wakes a blocked recv; serve() still closes the descriptor
            // itself.
            if (c->fd >= 0) ::shutdown(c->fd, SHUT_RDWR);
        }
        threads.swap(threads_);
    }
    // stopping_ was set before mutex_ was taken above, so a push thread either sees it in its
    // check or is already waiting and gets this wake-up.
    stopped_.notify_all();
    // Joined without mutex_, because serve() needs it to take its connection off the list.
    for (auto& t : threads) t.join();
}

void CampServer::acceptLoop() {
    while (!stopping_) {
        const int fd = ::accept(listenFd_, nullptr, nullptr);
        if (fd < 0) {
            if (stopping_) return;
            continue;
        }
        int yes = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        auto conn = std::make_shared<Conn>();
        conn->fd = fd;
        std::lock_guard lock(mutex_);
        if (stopping_) {
            ::close(fd);
            return;
        }
        conns_.push_back(conn);
        threads_.emplace_back([this, conn] { serve(conn); });
    }
}

void CampServer::serve(std::shared_ptr<Conn> conn) {
    char head[4];
    while (!stopping_ && readAll(conn->fd, head, 4)) {
        std::uint32_t n = 0;
        // The cast stops bytes from 0x80 up being sign-extended into the higher bits. Bytes 0, 0,
        // 1, 2 give 258.
        for (char c : head) n = (n << 8) | static_cast<unsigned char>(c);
        // Checked before the buffer is allocated, so a huge length costs no memory.
        if (n > kMaxFrame) break;
        std::string text(n, '\0');
        if (!readAll(conn->fd, text.data(), n)) break;
        log("in", text);
        answer(*conn, text);
    }
    {
        std::lock_guard lock(conn->writeMutex);
        ::close(conn->fd);
        // Tells pushes() and stop() that the connection is gone; the system may give the old
        // number to another socket.
        conn->fd = -1;
    }
    std::lock_guard lock(mutex_);
    conns_.erase(std::remove(conns_.begin(), conns_.end(), conn), conns_.end());
}

void CampServer::answer(Conn& conn, const std::string& text) {
    // Parsing does not throw here: bad JSON leaves cmd empty, and replies() answers that with
    // nothing.
    const ordered msg = ordered::parse(text, nullptr, false);
    const std::string cmd = msg.is_object() && msg.contains("cmd") && msg["cmd"].is_string() ? msg["cmd"].get<std::string>() : "";
    std::vector<std::string> out;
    if (cmd == "BeatHeat") {
        out.push_back(R"({"cmd":"BeatHeat"})");
    } else if (cmd == "CampJoin") {
        const ordered& data = msg.contains("data") ? msg["data"] : ordered();
        const bool agreed = data.is_object() && data.contains("data") && data["data"].is_number_integer() &&
                            data["data"].get<long long>() == joinValue_;
        if (!agreed) {
            out.push_back(R"({"cmd":"Err","msg":"加入战场失败：版本不符#1"})");
        } else {
            out = replies(cmd);
            std::lock_guard lock(mutex_);
            // Checked under mutex_, so a new push thread is either in threads_ before stop() takes
            // the list or not started at all.
            if (!conn.joined && !stopping_) {
                conn.joined = true;
                // The list is searched for the shared pointer, which keeps the Conn alive for the
                // push thread after serve() ends.
                for (auto& c : conns_)
                    if (c.get() == &conn) threads_.emplace_back([this, c] { pushes(c); });
            }
        }
    } else {
        out = replies(cmd);
    }
    // Held for the whole batch, so a push cannot land between two messages of one answer.
    std::lock_guard lock(conn.writeMutex);
    for (const std::string& reply : out) {
        const std::string bytes = frameOf(reply);
        // MSG_NOSIGNAL makes a vanished peer an error instead of a SIGPIPE. A short send ends the
        // batch too.
        if (::send(conn.fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(bytes.size())) return;
        log("out", reply);
    }
}

// camp/<cmd>.json: one message, a list of messages, or {"sequence": [...]} of those, each
// request taking the next and the last repeating.
std::vector<std::string> CampServer::replies(const std::string& cmd) {
    if (!isLookupName(cmd)) return {};
    ordered reply = ordered::parse(readFile(repliesDir_ / "camp" / (cmd + ".json")), nullptr, false);
    // A missing file reads as empty text, which does not parse, so the command gets no reply.
    if (reply.is_discarded()) return {};
    if (reply.is_object() && reply.contains("sequence")) {
        const ordered& seq = reply["sequence"];
        if (!seq.is_array() || seq.empty()) return {};
        std::lock_guard lock(mutex_);
        // With three entries the requests get indexes 0, 1, 2, 2 and so on. The counter is per
        // command and shared by all connections.
        reply = ordered(seq[std::min(served_[cmd]++, seq.size() - 1)]);
    }
    std::vector<std::string> out;
    if (reply.is_array()) {
        for (const ordered& m : reply) out.push_back(dump(m));
    } else {
        out.push_back(dump(reply));
    }
    return out;
}

// camp/_pushes.json: [{"after": ms since the join, "message": {...}}, ...].
void CampServer::pushes(std::shared_ptr<Conn> conn) {
    const ordered list = ordered::parse(readFile(repliesDir_ / "camp" / "_pushes.json"), nullptr, false);
    if (!list.is_array()) return;
    std::vector<std::pair<long long, std::string>> due;
    for (const ordered& p : list)
        if (p.is_object() && p.contains("after") && p["after"].is_number() && p.contains("message"))
            due.emplace_back(p["after"].get<long long>(), dump(p["message"]));
    // Stable, so messages with equal times keep their file order.
    std::stable_sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.first < b.first; });
    // Each delay counts from this one instant: 100 and 250 go out 100 and 250 ms after it, not 100
    // and 350.
    const auto from = std::chrono::steady_clock::now();
    for (const auto& [after, text] : due) {
        {
            std::unique_lock lock(mutex_);
            if (stopped_.wait_until(lock, from + std::chrono::milliseconds(after), [this] { return stopping_.load(); }))
                return;
        }
        std::lock_guard lock(conn->writeMutex);
        if (conn->fd < 0) return;  // the client has gone
        const std::string bytes = frameOf(text);
        if (::send(conn->fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(bytes.size())) return;
        log("out", text);
    }
}

// The session token never reaches the log.
void CampServer::log(const char* way, const std::string& text) {
    // Connection threads call this without a common lock, so the callback must accept concurrent
    // calls.
    if (!log_) return;
    ordered msg = ordered::parse(text, nullptr, false);
    if (msg.is_object() && msg.contains("token")) msg["token"] = "<token>";
    ordered line = {{"socket", way}, {"frame", msg.is_discarded() ? ordered("<not json>") : msg}};
    log_(dump(line));
}

}  // namespace ql::devserver
