// The loopback test server: an accept loop on its own thread, one canned reply per path.
#include "LoopbackServer.h"

#include <cctype>
#include <chrono>

namespace {

constexpr auto kHoldLimit = std::chrono::seconds(5);
constexpr size_t kMaxRequestHead = 64 * 1024;

// The target of a request line: "GET /path HTTP/1.1" gives "/path".
std::string RequestTarget(const std::string& head) {
  const size_t first = head.find(' ');
  const size_t second = first == std::string::npos ? first : head.find(' ', first + 1);
  if (second == std::string::npos) return std::string();
  return head.substr(first + 1, second - first - 1);
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string Hex(size_t value) {
  std::string digits;
  do {
    digits.insert(digits.begin(), "0123456789abcdef"[value % 16]);
    value /= 16;
  } while (value > 0);
  return digits;
}

}  // namespace

LoopbackServer::LoopbackServer() : m_listener(testnet::ListenOnLoopback(m_nPort)) {
  if (m_listener.IsValid()) m_thread = std::thread([this] { Run(); });
}

LoopbackServer::~LoopbackServer() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bStopping = true;
    m_bReleased = true;
  }
  m_released.notify_all();
  // Wake the blocked accept with a connection of our own.
  if (m_thread.joinable()) {
    testnet::ConnectToLoopback(m_nPort);
    m_thread.join();
  }
}

std::string LoopbackServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(m_nPort) + path;
}

void LoopbackServer::Serve(const std::string& path, Reply reply) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_replies[path] = std::move(reply);
}

void LoopbackServer::ReleaseBody() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bReleased = true;
  }
  m_released.notify_all();
}

bool LoopbackServer::HoldTimedOut() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_bHoldTimedOut;
}

std::vector<std::string> LoopbackServer::Requests() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_requests;
}

void LoopbackServer::Run() {
  for (;;) {
    testnet::Socket connection = testnet::AcceptConnection(m_listener);
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      if (m_bStopping) return;
    }
    if (connection.IsValid()) Answer(std::move(connection));
  }
}

void LoopbackServer::Answer(testnet::Socket connection) {
  std::string head;
  char buffer[4096];
  while (head.find("\r\n\r\n") == std::string::npos && head.size() < kMaxRequestHead) {
    const int n = testnet::ReceiveSome(connection, buffer, sizeof buffer);
    if (n <= 0) return;
    head.append(buffer, static_cast<size_t>(n));
  }
  head.erase(head.find("\r\n\r\n") + 2);
  Reply reply = HttpReply(404, "no such path");
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_requests.push_back(head);
    const auto it = m_replies.find(RequestTarget(head));
    if (it != m_replies.end()) reply = it->second;
  }
  if (!testnet::SendAll(connection, reply.head)) return;
  if (reply.holdBody) {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_released.wait_for(lock, kHoldLimit, [this] { return m_bReleased; })) {
      m_bHoldTimedOut = true;
    }
  }
  testnet::SendAll(connection, reply.body);
  if (reply.ending == Ending::kReset) {
    connection.Reset();
  } else {
    connection.Close();
  }
}

LoopbackServer::Reply HttpReply(int status, const std::string& body, long long declared,
                                const std::string& extraHeaders) {
  const long long length = declared == -2 ? static_cast<long long>(body.size()) : declared;
  LoopbackServer::Reply reply;
  reply.head = "HTTP/1.1 " + std::to_string(status) + " Status\r\nConnection: close\r\n" +
               "Content-Type: application/octet-stream\r\n" + extraHeaders;
  if (length >= 0) reply.head += "Content-Length: " + std::to_string(length) + "\r\n";
  reply.head += "\r\n";
  reply.body = body;
  return reply;
}

LoopbackServer::Reply ChunkedReply(const std::string& body, size_t chunkSize) {
  LoopbackServer::Reply reply = HttpReply(200, "", -1, "Transfer-Encoding: chunked\r\n");
  for (size_t at = 0; at < body.size(); at += chunkSize) {
    const std::string chunk = body.substr(at, chunkSize);
    reply.body += Hex(chunk.size()) + "\r\n" + chunk + "\r\n";
  }
  reply.body += "0\r\n\r\n";
  return reply;
}

std::string HeaderValue(const std::string& head, const std::string& name) {
  const std::string wanted = "\r\n" + Lower(name) + ":";
  const std::string lowered = Lower(head);
  const size_t at = lowered.find(wanted);
  if (at == std::string::npos) return std::string();
  size_t start = at + wanted.size();
  while (start < head.size() && head[start] == ' ') ++start;
  return head.substr(start, head.find("\r\n", start) - start);
}
