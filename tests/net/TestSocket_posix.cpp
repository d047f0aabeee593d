// The test server's TCP calls over BSD sockets.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

#include "TestSocket.h"

namespace testnet {

namespace {
// Both the port and the address go in network byte order. Port 0 is valid here and makes bind pick
// a free port.
sockaddr_in Loopback(int port) {
  sockaddr_in address = {};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<uint16_t>(port));
  return address;
}
// An empty Socket gives -1, which the system calls reject with an error.
int Fd(const Socket& socket) { return static_cast<int>(socket.Handle()); }
}  // namespace

void Socket::Close() {
  // The exchange empties the handle as it is closed, so a later Close, or the destructor, does
  // nothing. Closing twice could hit a descriptor that has since been reused.
  if (m_handle != kNone) ::close(static_cast<int>(std::exchange(m_handle, kNone)));
}

void Socket::Reset() {
  if (m_handle == kNone) return;
  // Linger on with zero seconds makes close drop unsent data and send a reset instead of a normal
  // end, so the option must be set before Close.
  const linger abort = {1, 0};
  setsockopt(static_cast<int>(m_handle), SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
  Close();
}

Socket ListenOnLoopback(int& port) {
  // A client that hangs up early must not end the test program.
  std::signal(SIGPIPE, SIG_IGN);
  // On failure socket returns -1, the same value as kNone, so the wrapper is then already empty.
  Socket listener(::socket(AF_INET, SOCK_STREAM, 0));
  if (Fd(listener) < 0) return Socket();
  sockaddr_in address = Loopback(0);
  socklen_t length = sizeof address;
  // getsockname overwrites the requested port 0 with the one bind chose. `port` is written only
  // after all three calls succeed.
  if (bind(Fd(listener), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(Fd(listener), 16) != 0 ||
      getsockname(Fd(listener), reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    return Socket();
  }
  port = ntohs(address.sin_port);
  return listener;
}

Socket AcceptConnection(const Socket& listener) {
  const int fd = accept(Fd(listener), nullptr, nullptr);
  if (fd < 0) return Socket();
  // Seconds and microseconds. A timed-out recv or send then returns -1, which callers see as an
  // ordinary failure.
  const timeval limit = {10, 0};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
  return Socket(fd);
}

Socket ConnectToLoopback(int port) {
  Socket socket(::socket(AF_INET, SOCK_STREAM, 0));
  if (Fd(socket) < 0) return Socket();
  const sockaddr_in address = Loopback(port);
  if (connect(Fd(socket), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    return Socket();
  }
  return socket;
}

int ReceiveSome(const Socket& socket, char* buffer, int size) {
  return static_cast<int>(recv(Fd(socket), buffer, static_cast<size_t>(size), 0));
}

bool SendAll(const Socket& socket, const std::string& bytes) {
  size_t sent = 0;
  while (sent < bytes.size()) {
    // send may take only part: of 10 bytes it might take 6, and the next round sends 4 from offset
    // 6. MSG_NOSIGNAL keeps this call from raising SIGPIPE even where ListenOnLoopback has not
    // run.
    const ssize_t n = send(Fd(socket), bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace testnet
