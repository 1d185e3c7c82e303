#pragma once
// The camp war's one long-lived connection. Each message goes both ways as a frame: a
// 4-byte big-endian unsigned byte length, then that many bytes of UTF-8 JSON text. A
// message may come as several frames whose texts are joined until they parse; a text
// that can be no message (nor the start of one) is dropped, and the next frame is read
// on its own. It
// sends the join message on each connect and a heartbeat every 60 s; the fifth beat
// without a completed arrival closes the connection. Everything it hears it reports
// to its owner as a GameEvent: SOCKETCONNECT, SOCKETDATA (`data` the message),
// SOCKETCLOSE and SOCKETERROR. It never reconnects by itself.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/Events.h"
#include "platform/Json.h"
#include "platform/Platform.h"
#include "platform/Timer.h"

class SocketQQ : public rt::EventDispatcher {
 public:
  static std::shared_ptr<SocketQQ> create();
  ~SocketQQ() override;

  // Connects to the host and port of the current server's row; the argument is not used.
  // A row that cannot be connected to reports SOCKETERROR on the next frame.
  void start(const std::string& unused = "");
  // Sends one message while connected (`data` absent when null); else drops it.
  void send(const std::string& cmd, const rt::Json& data = rt::Json());
  // Closes the connection, reporting nothing; the beat timer keeps its phase.
  void close();
  bool connected() const { return socket_ && socket_->connected(); }
  // Starts the beat timer; a running one keeps its phase.
  void startTime();

  // The beat period, and the beats without a completed arrival that close the connection.
  static constexpr double _delay = 60000;
  static constexpr int kMaxMisses = 5;
  // A frame longer than this, or joined text longer than kMaxCarry, ends the connection
  // with SOCKETERROR: the peer is broken or hostile, and nothing that size is kept.
  static constexpr std::uint32_t kMaxFrame = 4u << 20;
  static constexpr std::size_t kMaxCarry = 1u << 20;
  // The join value agreed with the camp-war server: the setting QL_CAMP_JOIN, else 1.
  static long long joinValue();

  // What the receive loop holds between arrivals (for tests).
  int missCount() const { return _isCloseTime; }
  std::uint32_t pendingLength() const { return socket_len; }
  const std::string& carryOver() const { return now_cun; }
  std::size_t buffered() const { return socket_->bytesAvailable(); }
  bool beating() const { return timer_->running(); }

 private:
  SocketQQ() = default;
  void init();
  void onConnect();
  void onData();
  void onServerClose();
  void onBeat();
  void fail();
  void notify(const char* type, rt::Json data = rt::Json());
  // Reports a text that can be no message, once, in the log (its size, not its bytes).
  static void drop(const std::string& text);

  std::shared_ptr<rt::Socket> socket_;
  std::shared_ptr<rt::Timer> timer_;
  rt::ListenerId closeId_ = 0;
  // Bumped by each start and close: work posted for an earlier connection is dropped.
  std::uint64_t generation_ = 0;
  int _isCloseTime = 0;
  std::uint32_t socket_len = 0;
  std::string now_cun;
  // Where the joined text stands, followed byte by byte, so that a text that cannot be
  // whole yet is not parsed again at every frame, and one that can be no message is
  // dropped at once.
  rt::JsonObjectStream joined_;
};
