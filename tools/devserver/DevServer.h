#pragma once

// A local stand-in for the game server, so the client can be run and tested
// without the real one. It answers every request from sample files kept in a
// replies folder (layout in tools/README.md) and can log what the client sent.

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "devserver/Account.h"
#include "devserver/Orders.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace ql::devserver {

class DevServer {
public:
    // `logFile` empty means nothing is logged. The replies folder is read on
    // every request, so sample files can be edited while the server runs.
    // `accountFile` keeps the account made by the client across restarts; empty,
    // the server keeps it only while it runs.
    explicit DevServer(std::filesystem::path repliesDir, std::filesystem::path logFile = {},
                       std::filesystem::path accountFile = {});
    ~DevServer();  // stops the server if it still runs

    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Binds 127.0.0.1:`port` (0 = any free port) and serves on a background
    // thread; connections are accepted once this returns. Returns the bound
    // port. Throws std::runtime_error if the port or the log file can't be opened.
    int start(int port = 0);
    // Idempotent; waits for the serving thread to finish.
    void stop();
    int port() const { return port_; }
    // Appends one line to the log (nothing without a log): the camp-war listener's frames.
    void logLine(const std::string& line);

private:
    void handle(const httplib::Request& req, httplib::Response& res);
    void serveConfig(const httplib::Request& req, httplib::Response& res);
    void serveCommand(const std::string& command, const httplib::Request& req, httplib::Response& res);
    void logRequest(const httplib::Request& req);
    // The orders' own commands; false for any other command.
    bool serveOrder(const std::string& command, const nlohmann::ordered_json& form, httplib::Response& res);
    void servePayment(const httplib::Request& req, httplib::Response& res);

    std::filesystem::path repliesDir_;
    std::filesystem::path logPath_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;

    std::mutex mutex_;  // guards the four members below
    std::ofstream log_;
    std::map<std::string, std::size_t> served_;  // replies served so far, per command
    Account account_;
    Orders orders_;
};

}  // namespace ql::devserver
