// A small HTTP server on 127.0.0.1 for the internet layer's tests. Each path serves one canned
// reply, given as raw bytes, so a test can send any status, framing or broken body it likes;
// one request per connection. It records the head of every request it receives.
#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "TestSocket.h"

class LoopbackServer {
 public:
  // How the connection ends after the reply's bytes.
  enum class Ending { kClose, kReset };
  struct Reply {
    std::string head;      // status line and headers, with the blank line
    std::string body;      // sent after the head, as given (framing included)
    Ending ending = Ending::kClose;
    bool holdBody = false;  // wait for ReleaseBody() (or a few seconds) between head and body
  };

  // Starts listening and serving on a thread of its own.
  LoopbackServer();
  // Stops the thread and closes the listener.
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  bool IsListening() const { return m_listener.IsValid(); }
  int Port() const { return m_nPort; }
  // "http://127.0.0.1:PORT" followed by `path`.
  std::string Url(const std::string& path) const;

  // Serves `reply` for requests of `path` from now on. Unknown paths get a 404.
  void Serve(const std::string& path, Reply reply);
  // Lets a held body go out.
  void ReleaseBody();
  // True when a held body went out only because nobody released it in time.
  bool HoldTimedOut();
  // The head (request line and headers) of every request received so far, in order.
  std::vector<std::string> Requests();

 private:
  void Run();
  void Answer(testnet::Socket connection);

  int m_nPort = 0;  // set by the listener's construction, so declared before it
  testnet::Socket m_listener;
  std::mutex m_mutex;
  std::condition_variable m_released;
  std::map<std::string, Reply> m_replies;
  std::vector<std::string> m_requests;
  bool m_bReleased = false;
  bool m_bHoldTimedOut = false;
  bool m_bStopping = false;
  std::thread m_thread;
};

// A reply with status `status` and `body`, declaring the body's length unless `declared` says
// otherwise (-1: no Content-Length at all).
LoopbackServer::Reply HttpReply(int status, const std::string& body, long long declared = -2,
                                const std::string& extraHeaders = "");
// The same body framed as chunks of `chunkSize` bytes.
LoopbackServer::Reply ChunkedReply(const std::string& body, size_t chunkSize);
// The value of header `name` in a request head, or empty.
std::string HeaderValue(const std::string& head, const std::string& name);
