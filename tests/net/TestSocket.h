// The few TCP calls the loopback test server needs, over BSD sockets or Winsock (one .cpp per
// platform). A Socket owns its descriptor and closes it when destroyed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace testnet {

class Socket {
 public:
  Socket() = default;
  explicit Socket(std::intptr_t handle) : m_handle(handle) {}
  ~Socket() { Close(); }
  Socket(Socket&& other) noexcept : m_handle(std::exchange(other.m_handle, kNone)) {}
  Socket& operator=(Socket&& other) noexcept {
    if (this != &other) {
      Close();
      m_handle = std::exchange(other.m_handle, kNone);
    }
    return *this;
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;

  bool IsValid() const { return m_handle != kNone; }
  std::intptr_t Handle() const { return m_handle; }
  // Closes gracefully: the peer sees the end of the stream.
  void Close();
  // Closes with a reset: the peer sees the connection broken.
  void Reset();

  static constexpr std::intptr_t kNone = -1;

 private:
  std::intptr_t m_handle = kNone;
};

// A socket listening on 127.0.0.1 at a port the system picks, stored in `port`; invalid on
// failure.
Socket ListenOnLoopback(int& port);
// The next connection to `listener`, whose receives and sends give up after ten seconds without
// progress (so a client that never sends, or stops reading without closing, cannot hold the
// server); invalid on failure.
Socket AcceptConnection(const Socket& listener);
// A connection to 127.0.0.1:`port`; invalid on failure.
Socket ConnectToLoopback(int port);
// Up to `size` bytes into `buffer`: the count, 0 at the end of the stream, -1 on failure.
int ReceiveSome(const Socket& socket, char* buffer, int size);
// Sends all of `bytes`; false when the peer has gone.
bool SendAll(const Socket& socket, const std::string& bytes);

}  // namespace testnet
