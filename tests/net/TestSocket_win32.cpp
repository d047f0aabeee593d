// The test server's TCP calls over Winsock.
#include <winsock2.h>
#include <ws2tcpip.h>

#include <mutex>

#include "TestSocket.h"

namespace testnet {

namespace {
// Winsock is started once per process and left running until the process ends.
bool StartWinsock() {
  // call_once makes concurrent first callers wait for the startup to finish before they read
  // `started`. A failed startup is remembered and not tried again.
  static std::once_flag once;
  static bool started = false;
  std::call_once(once, [] {
    WSADATA data;
    started = WSAStartup(MAKEWORD(2, 2), &data) == 0;
  });
  return started;
}
// Address and port are stored in network byte order. ListenOnLoopback passes port 0 so that bind
// picks a free one.
sockaddr_in Loopback(int port) {
  sockaddr_in address = {};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<u_short>(port));
  return address;
}
SOCKET Raw(const Socket& socket) { return static_cast<SOCKET>(socket.Handle()); }
// Turns Winsock's failure value into an empty Socket, so callers need only test IsValid.
Socket Own(SOCKET raw) {
  return raw == INVALID_SOCKET ? Socket() : Socket(static_cast<std::intptr_t>(raw));
}
}  // namespace

void Socket::Close() {
  // The handle is emptied as it is closed, so a Reset followed by the destructor closes the socket
  // once.
  if (m_handle != kNone) closesocket(static_cast<SOCKET>(std::exchange(m_handle, kNone)));
}

void Socket::Reset() {
  if (m_handle == kNone) return;
  // Linger on with a zero timeout turns closesocket into a hard close: unsent data is dropped and
  // the peer gets a reset. It has to be set while the handle is still open.
  const linger abort = {1, 0};
  setsockopt(static_cast<SOCKET>(m_handle), SOL_SOCKET, SO_LINGER,
             reinterpret_cast<const char*>(&abort), sizeof abort);
  Close();
}

Socket ListenOnLoopback(int& port) {
  if (!StartWinsock()) return Socket();
  Socket listener = Own(::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP));
  if (!listener.IsValid()) return Socket();
  sockaddr_in address = Loopback(0);
  int length = sizeof address;
  // Port 0 went into bind, and getsockname reads back the port really assigned. On any failure
  // `listener` closes itself on return and `port` keeps its old value.
  if (bind(Raw(listener), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(Raw(listener), 16) != 0 ||
      getsockname(Raw(listener), reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    return Socket();
  }
  port = ntohs(address.sin_port);
  return listener;
}

Socket AcceptConnection(const Socket& listener) {
  // Needs no StartWinsock of its own, because a valid listener can exist only after Winsock has
  // started.
  Socket connection = Own(accept(Raw(listener), nullptr, nullptr));
  // Winsock takes these timeouts as a DWORD of milliseconds, not as a timeval, so 10000 is ten
  // seconds.
  const DWORD limitMs = 10000;
  if (connection.IsValid()) {
    setsockopt(Raw(connection), SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&limitMs),
               sizeof limitMs);
    setsockopt(Raw(connection), SOL_SOCKET, SO_SNDTIMEO, reinterpret_cast<const char*>(&limitMs),
               sizeof limitMs);
  }
  return connection;
}

Socket ConnectToLoopback(int port) {
  if (!StartWinsock()) return Socket();
  Socket socket = Own(::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP));
  if (!socket.IsValid()) return Socket();
  const sockaddr_in address = Loopback(port);
  if (connect(Raw(socket), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    return Socket();
  }
  return socket;
}

int ReceiveSome(const Socket& socket, char* buffer, int size) {
  // recv reports errors, timeouts included, as SOCKET_ERROR, which is -1 and so fits the declared
  // result.
  return recv(Raw(socket), buffer, size, 0);
}

bool SendAll(const Socket& socket, const std::string& bytes) {
  size_t sent = 0;
  while (sent < bytes.size()) {
    // Each round resumes after the bytes already taken. Windows has no SIGPIPE, so no flag is
    // needed; a lost peer shows up as an error result. An empty string sends nothing and succeeds.
    const int n = send(Raw(socket), bytes.data() + sent, static_cast<int>(bytes.size() - sent), 0);
    if (n <= 0) return false;
    sent += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace testnet
