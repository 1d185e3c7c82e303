#pragma once

// The stand-in's camp-war listener: a TCP server on 127.0.0.1 speaking the camp war's
// frames (a 4-byte big-endian byte length, then that many bytes of UTF-8 JSON). Each
// message is answered from camp/<cmd>.json of the replies folder; the join message
// must carry the agreed join value, and then the timed pushes of camp/_pushes.json
// follow on that connection. Heartbeats are answered. Layout in tools/README.md.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ql::devserver {

class CampServer {
public:
    // `log` receives one JSON line per frame either way (token masked); may be empty.
    // `joinValue` is what the join message's data must hold.
    CampServer(std::filesystem::path repliesDir, std::function<void(const std::string&)> log,
               long long joinValue = 1);
    ~CampServer();  // stops the server if it still runs

    CampServer(const CampServer&) = delete;
    CampServer& operator=(const CampServer&) = delete;

    // Binds 127.0.0.1:`port` (0 = any free port) and accepts on a background thread.
    // Returns the bound port; throws std::runtime_error when it cannot bind.
    int start(int port = 0);
    // Idempotent: closes every connection and waits for the threads.
    void stop();
    int port() const { return port_; }

    // A frame's length limit: a longer one closes the connection.
    static constexpr std::uint32_t kMaxFrame = 4u << 20;

private:
    struct Conn;
    void acceptLoop();
    void serve(std::shared_ptr<Conn> conn);
    void pushes(std::shared_ptr<Conn> conn);
    void answer(Conn& conn, const std::string& text);
    std::vector<std::string> replies(const std::string& cmd);
    void log(const char* way, const std::string& text);

    std::filesystem::path repliesDir_;
    std::function<void(const std::string&)> log_;
    long long joinValue_;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread acceptThread_;

    std::mutex mutex_;  // guards the members below
    std::condition_variable stopped_;
    std::vector<std::shared_ptr<Conn>> conns_;
    std::vector<std::thread> threads_;
    std::map<std::string, std::size_t> served_;  // sequence replies served, per cmd
};

}  // namespace ql::devserver
