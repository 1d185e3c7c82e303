// qingluo-devserver: serves the sample replies on 127.0.0.1 for running the
// client locally. Prints "listening on 127.0.0.1:PORT" once it accepts
// connections, so scripts can start it with --port 0 and read the port. With
// --camp-port it also runs the camp-war listener and then prints
// "camp war on 127.0.0.1:PORT".

#include "devserver/CampServer.h"
#include "devserver/DevServer.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <pthread.h>
#include <string>

namespace {

bool readPort(const std::string& value, int& port) {
    char* end = nullptr;
    const long n = std::strtol(value.c_str(), &end, 10);
    if (value.empty() || *end != '\0' || n < 0 || n > 65535) return false;
    port = static_cast<int>(n);
    return true;
}

// The join value the client sends, agreed through the same setting (default 1).
long long campJoinValue() {
    const char* v = std::getenv("QL_CAMP_JOIN");
    if (!v || !*v) return 1;
    char* end = nullptr;
    const long long n = std::strtoll(v, &end, 10);
    return *end == '\0' ? n : 1;
}

int usage(const char* argv0) {
    std::cerr << "usage: " << argv0 << " --port N [--camp-port N] [--replies DIR] [--log FILE] [--account FILE]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int port = 0;
    int campPort = -1;  // no camp-war listener
    std::string replies = QL_DEVSERVER_REPLIES_DIR;
    std::string log;
    std::string account;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return usage(argv[0]);
        const std::string value = argv[++i];
        if (arg == "--port") {
            if (!readPort(value, port)) return usage(argv[0]);
        } else if (arg == "--camp-port") {
            if (!readPort(value, campPort)) return usage(argv[0]);
        } else if (arg == "--replies") {
            replies = value;
        } else if (arg == "--log") {
            log = value;
        } else if (arg == "--account") {
            account = value;
        } else {
            return usage(argv[0]);
        }
    }

    // Block the stop signals before any server thread exists, so every thread
    // inherits the mask and only the sigwait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    ql::devserver::DevServer server(replies, log, account);
    try {
        server.start(port);
    } catch (const std::exception& e) {
        std::cerr << "qingluo-devserver: " << e.what() << "\n";
        return 1;
    }
    std::cout << "listening on 127.0.0.1:" << server.port() << std::endl;
    ql::devserver::CampServer camp(replies, [&server](const std::string& line) { server.logLine(line); },
                                   campJoinValue());
    if (campPort >= 0) {
        try {
            camp.start(campPort);
        } catch (const std::exception& e) {
            std::cerr << "qingluo-devserver: " << e.what() << "\n";
            return 1;
        }
        std::cout << "camp war on 127.0.0.1:" << camp.port() << std::endl;
    }

    int received = 0;
    sigwait(&stopSignals, &received);
    camp.stop();
    server.stop();
    return 0;
}
