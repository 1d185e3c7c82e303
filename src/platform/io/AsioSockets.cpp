// TCP sockets on one asio io_context that the frame loop polls: every handler, and so
// every notice to a SocketSink, runs inside SocketFactory::poll() on the frame loop.
#include <asio.hpp>

#include <chrono>
#include <deque>
#include <memory>

#include "platform/Backends.h"

namespace rt {

namespace {

using asio::ip::tcp;

// Without one, a host that drops SYNs holds the attempt for the OS's two minutes.
constexpr auto kConnectTimeout = std::chrono::seconds(20);

struct Conn : std::enable_shared_from_this<Conn> {
  // Declared first so that it outlives the socket, resolver and timer below.
  std::shared_ptr<asio::io_context> io;
  tcp::resolver resolver;
  tcp::socket socket;
  asio::steady_timer timer;
  SocketSink* sink;  // null once the owner closed or dropped the connection
  std::string target;
  bool connected = false;
  bool writing = false;
  std::string sending;          // bytes handed to asio, kept alive until written
  std::string queued;           // bytes written before the connection was up or while busy
  std::array<char, 16384> buf{};

  Conn(std::shared_ptr<asio::io_context> ctx, SocketSink& s)
      : io(std::move(ctx)), resolver(*io), socket(*io), timer(*io), sink(&s) {}

  void start(const std::string& host, int port) {
    target = host + ":" + std::to_string(port);
    std::weak_ptr<Conn> self = shared_from_this();
    if (port <= 0 || port > 65535) {
      // Reported from poll() like every other notice, never inside connect().
      asio::post(*io, [self] {
        if (auto c = self.lock(); c && c->sink) c->fail("cannot connect to " + c->target + ": bad port");
      });
      return;
    }
    timer.expires_after(kConnectTimeout);
    timer.async_wait([self](const asio::error_code& ec) {
      auto c = self.lock();
      if (!c || ec || c->connected || !c->sink) return;
      c->shutdown();
      c->fail("cannot connect to " + c->target + ": timed out");
    });
    resolver.async_resolve(host, std::to_string(port),
                           [self](const asio::error_code& ec, tcp::resolver::results_type results) {
                             auto c = self.lock();
                             if (!c || !c->sink) return;
                             if (ec) return c->fail("cannot resolve " + c->target + ": " + ec.message());
                             c->connectTo(results);
                           });
  }

  void connectTo(const tcp::resolver::results_type& results) {
    std::weak_ptr<Conn> self = shared_from_this();
    asio::async_connect(socket, results, [self](const asio::error_code& ec, const tcp::endpoint&) {
      auto c = self.lock();
      if (!c || !c->sink) return;
      if (ec) return c->fail("cannot connect to " + c->target + ": " + ec.message());
      c->connected = true;
      c->timer.cancel();
      asio::error_code ignored;
      c->socket.set_option(tcp::no_delay(true), ignored);
      c->sink->socketConnected();
      if (!c->sink) return;  // closed from inside the notice
      c->pumpWrites();
      c->readMore();
    });
  }

  void readMore() {
    std::weak_ptr<Conn> self = shared_from_this();
    socket.async_read_some(asio::buffer(buf), [self](const asio::error_code& ec, size_t n) {
      auto c = self.lock();
      if (!c || !c->sink) return;
      if (n > 0) {
        c->sink->socketData(std::string(c->buf.data(), n));
        if (!c->sink) return;
      }
      if (ec == asio::error::eof) return c->peerClosed();
      if (ec) return c->fail("connection to " + c->target + " lost: " + ec.message());
      c->readMore();
    });
  }

  void write(const std::string& bytes) {
    if (!sink) return;
    queued += bytes;
    if (connected) pumpWrites();
  }

  void pumpWrites() {
    if (writing || queued.empty() || !sink) return;
    writing = true;
    sending = std::move(queued);
    queued.clear();
    std::weak_ptr<Conn> self = shared_from_this();
    asio::async_write(socket, asio::buffer(sending), [self](const asio::error_code& ec, size_t) {
      auto c = self.lock();
      if (!c) return;
      c->writing = false;
      c->sending.clear();
      if (!c->sink) return;
      if (ec) return c->fail("cannot write to " + c->target + ": " + ec.message());
      c->pumpWrites();
    });
  }

  void peerClosed() {
    SocketSink* s = sink;
    shutdown();
    s->socketClosed();
  }

  void fail(const std::string& why) {
    SocketSink* s = sink;
    shutdown();
    if (s) s->socketError(why);
  }

  // Stops everything; no notice is sent after this.
  void shutdown() {
    sink = nullptr;
    connected = false;
    asio::error_code ignored;
    timer.cancel();
    resolver.cancel();
    socket.shutdown(tcp::socket::shutdown_both, ignored);
    socket.close(ignored);
  }
};

class AsioSocket : public SocketBackend {
 public:
  AsioSocket(std::shared_ptr<asio::io_context> io, SocketSink& sink) : io_(std::move(io)), sink_(&sink) {}
  ~AsioSocket() override { close(); }

  void connect(const std::string& host, int port) override {
    close();
    conn_ = std::make_shared<Conn>(io_, *sink_);
    conn_->start(host, port);
  }
  void write(const std::string& bytes) override {
    if (conn_) conn_->write(bytes);
  }
  void close() override {
    if (conn_) conn_->shutdown();
    conn_.reset();
  }

 private:
  std::shared_ptr<asio::io_context> io_;
  SocketSink* sink_;
  std::shared_ptr<Conn> conn_;
};

class AsioSockets : public SocketFactory {
 public:
  AsioSockets() : io_(std::make_shared<asio::io_context>()) {}
  std::unique_ptr<SocketBackend> create(SocketSink& sink) override {
    return std::make_unique<AsioSocket>(io_, sink);
  }
  void poll() override {
    // An io_context that ran out of work stays stopped until restarted.
    io_->restart();
    io_->poll();
  }
  // A connection waiting for data keeps work in the context; a stopped one has none.
  bool busy() const override { return !io_->stopped(); }

 private:
  std::shared_ptr<asio::io_context> io_;
};

}  // namespace

std::unique_ptr<SocketFactory> makeAsioSockets() { return std::make_unique<AsioSockets>(); }

}  // namespace rt
