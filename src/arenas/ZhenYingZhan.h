#pragma once
// The camp war. This class holds what a snapshot load needs while the camp war is
// open: joining its socket again, to the host and port of the player's server row.
// The war map, moves, fights and the socket frames come with the camp war itself.
#include <memory>

#include "platform/Platform.h"
#include "platform/Runtime.h"

class ZhenYingZhan {
 public:
  static ZhenYingZhan& getInstance();
  void initSocket();
  const std::shared_ptr<rt::Socket>& socket() const { return socket_; }

 private:
  ZhenYingZhan() = default;
  template <class T>
  friend T& rt::instanceOf();
  std::shared_ptr<rt::Socket> socket_;
};
