// CInternetSession and its streams over libcurl's multi interface. Each stream runs its transfer
// on a receiver thread of its own, which hands the body to a bounded pipe and waits while the
// pipe is full, so receiving overlaps whatever the reader does with the bytes and memory stays
// flat however large the body. OpenURL returns once the final response's headers are in; Read
// takes the body piece by piece and, once the pipe is drained, reports how the transfer ended.
// Every failure is thrown as CInternetException carrying the CURLcode. Proxies always come from
// the environment (http_proxy, https_proxy, no_proxy), libcurl's counterpart of the system's
// settings.
#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

#include "BoundedPipe.h"
#include "Internet.h"
#include "InternetPolicy.h"

namespace {

constexpr long kMaxRedirects = 10;
constexpr long kConnectTimeoutSeconds = 30;
constexpr long kStallSeconds = 60;            // abort after this long without a byte
// With receiving on a thread of its own, 16 KB to 128 KB of receive buffer and 64 KB to 256 KB
// of pipe ran equally fast here; the small end keeps the least resident.
constexpr long kReceiveBufferSize = 32 * 1024;
constexpr size_t kPipeCapacity = 64 * 1024;  // received bytes not yet read, at most
constexpr int kPollMilliseconds = 1000;

struct EasyDeleter {
  void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct MultiDeleter {
  void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
struct ShareDeleter {
  void operator()(CURLSH* share) const { curl_share_cleanup(share); }
};
struct ListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using UniqueEasy = std::unique_ptr<CURL, EasyDeleter>;
using UniqueMulti = std::unique_ptr<CURLM, MultiDeleter>;
using UniqueList = std::unique_ptr<curl_slist, ListDeleter>;

// Initialises libcurl once per process, before the first handle is made.
void EnsureCurlInitialised() {
  static std::once_flag once;
  static CURLcode result = CURLE_OK;
  std::call_once(once, [] { result = curl_global_init(CURL_GLOBAL_DEFAULT); });
  if (result != CURLE_OK) throw CInternetException(result, curl_easy_strerror(result));
}

[[noreturn]] void Fail(CURLcode code, const char* detail) {
  std::string message = curl_easy_strerror(code);
  if (detail && *detail) message = message + ": " + detail;
  throw CInternetException(static_cast<unsigned long>(code), message);
}

// Extra request headers, one line each, from a block of CRLF-separated lines.
UniqueList HeaderList(const char* headers, unsigned long length) {
  UniqueList list;
  if (!headers) return list;
  const std::string block(headers, length && length != ~0UL ? length : std::strlen(headers));
  size_t start = 0;
  while (start < block.size()) {
    size_t end = block.find('\n', start);
    if (end == std::string::npos) end = block.size();
    std::string line = block.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) {
      curl_slist* grown = curl_slist_append(list.get(), line.c_str());
      if (!grown) throw CInternetException(CURLE_OUT_OF_MEMORY, "out of memory");
      list.release();
      list.reset(grown);
    }
    start = end + 1;
  }
  return list;
}

// The statuses whose Location libcurl follows.
bool IsFollowedRedirect(long status) {
  return status == 300 || status == 301 || status == 302 || status == 303 || status == 307 ||
         status == 308;
}

class CurlStream : public CHttpFile {
 public:
  explicit CurlStream(std::shared_ptr<CURLSH> cookies)
      : m_cookies(std::move(cookies)), m_pipe(kPipeCapacity) {}
  ~CurlStream() override { Close(); }
  CurlStream(const CurlStream&) = delete;
  CurlStream& operator=(const CurlStream&) = delete;

  // Starts the GET on the receiver thread and returns once the final response's headers are
  // in. Throws when the transfer fails before that.
  void Open(const char* url, const std::string& agent, UniqueList headers) {
    m_headers = std::move(headers);
    m_multi.reset(curl_multi_init());
    m_easy.reset(curl_easy_init());
    if (!m_multi || !m_easy) Fail(CURLE_FAILED_INIT, "no handle");
    Configure(url, agent);
    if (curl_multi_add_handle(m_multi.get(), m_easy.get()) != CURLM_OK) {
      Fail(CURLE_FAILED_INIT, "cannot start the transfer");
    }
    m_bAdded = true;
    try {
      m_receiver = std::thread(&CurlStream::Receive, this);
    } catch (const std::system_error&) {
      Fail(CURLE_FAILED_INIT, "no receiver thread");
    }
    m_bOpen = true;
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return m_shared.headersReady || m_shared.ended; });
    if (!m_shared.headersReady) {
      const CURLcode code = m_shared.ended ? m_shared.result : CURLE_RECV_ERROR;
      const std::string text = m_shared.errorText;
      lock.unlock();
      Fail(code, text.c_str());
    }
    m_nStatus = m_shared.status;
    m_nDeclared = m_shared.declared;
  }

  unsigned int Read(void* buffer, unsigned int count) override {
    if (!m_bOpen || count == 0) return 0;
    const size_t n = m_pipe.Take(buffer, count);
    if (n > 0) return static_cast<unsigned int>(n);
    // The transfer has ended and everything it delivered has been read.
    std::unique_lock<std::mutex> lock(m_mutex);
    const CURLcode result = m_shared.result;
    const std::string text = m_shared.errorText;
    const long long delivered = m_shared.delivered;
    lock.unlock();
    if (result != CURLE_OK) Fail(result, text.c_str());
    if (m_nDeclared >= 0 && delivered < m_nDeclared) Fail(CURLE_PARTIAL_FILE, "body ended early");
    return 0;
  }

  long long QueryLength() override {
    if (m_nStatus >= 400) {
      Fail(CURLE_HTTP_RETURNED_ERROR, ("status " + std::to_string(m_nStatus)).c_str());
    }
    return m_nDeclared;
  }

  void Close() override {
    m_bOpen = false;
    if (m_receiver.joinable()) {
      m_bStopping = true;
      m_pipe.Abandon();
      curl_multi_wakeup(m_multi.get());
      m_receiver.join();
    }
    if (m_bAdded) curl_multi_remove_handle(m_multi.get(), m_easy.get());
    m_bAdded = false;
    m_easy.reset();
    m_multi.reset();
    m_headers.reset();
  }

 private:
  // What the receiver thread tells the reading thread, guarded by m_mutex.
  struct Shared {
    bool headersReady = false;  // status and declared length are known
    bool ended = false;         // the transfer is over; result tells how
    CURLcode result = CURLE_OK;
    std::string errorText;
    long status = 0;
    long long declared = -1;
    long long delivered = 0;
  };

  void Configure(const char* url, const std::string& agent) {
    CURL* easy = m_easy.get();
    curl_easy_setopt(easy, CURLOPT_URL, url);
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, agent.c_str());
    if (m_headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, m_headers.get());
    // Only the web: neither the link nor a redirect may reach a local file or another scheme.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kReceiveBufferSize);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // A proxy's answer to CONNECT is not the response.
    curl_easy_setopt(easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    // The session's cookie store: an empty file name turns the engine on without reading one.
    curl_easy_setopt(easy, CURLOPT_SHARE, m_cookies.get());
    curl_easy_setopt(easy, CURLOPT_COOKIEFILE, "");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, m_errorText);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &CurlStream::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlStream::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  }

  // The receiver thread: runs the whole transfer, handing the body to the pipe, then records
  // how it ended. Only this thread touches the handles until Close has joined it.
  void Receive() {
    CURLcode result = CURLE_OK;
    const char* failure = nullptr;
    bool done = false;
    while (!done && !m_bStopping) {
      int running = 0;
      const CURLMcode performed = curl_multi_perform(m_multi.get(), &running);
      if (performed != CURLM_OK) {
        result = CURLE_FAILED_INIT;
        failure = curl_multi_strerror(performed);
        break;
      }
      int left = 0;
      while (CURLMsg* message = curl_multi_info_read(m_multi.get(), &left)) {
        if (message->msg == CURLMSG_DONE) {
          done = true;
          result = message->data.result;
        }
      }
      if (m_bHeaderEnd) PublishHeaders();
      if (done || m_bStopping) break;
      const CURLMcode polled = curl_multi_poll(m_multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
      if (polled != CURLM_OK) {
        result = CURLE_FAILED_INIT;
        failure = curl_multi_strerror(polled);
        break;
      }
    }
    if (!done && result == CURLE_OK) result = CURLE_ABORTED_BY_CALLBACK;  // closed midway
    // A transfer that ended without a body line still had its headers.
    if (result == CURLE_OK) PublishHeaders();
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_shared.ended = true;
      m_shared.result = result;
      m_shared.errorText = failure ? failure : m_errorText;
      m_shared.delivered = m_nDelivered;
      m_changed.notify_all();
    }
    m_pipe.Finish();
  }

  // Tells the reading thread the final response's status and declared length, once.
  void PublishHeaders() {
    if (m_bPublished) return;
    m_bPublished = true;
    long status = 0;
    curl_easy_getinfo(m_easy.get(), CURLINFO_RESPONSE_CODE, &status);
    curl_off_t declared = -1;
    curl_easy_getinfo(m_easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &declared);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_shared.headersReady = true;
    m_shared.status = status;
    m_shared.declared = declared;
    m_changed.notify_all();
  }

  // Watches each header block for its end. The block of the final response ends the open;
  // an interim (1xx) block and a redirect that libcurl is about to follow do not.
  static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* self = static_cast<CurlStream*>(user);
    const size_t length = size * count;
    const std::string line(data, length);
    if (inet::StartsWithNoCase(line.c_str(), "http/")) {
      self->m_bLocation = false;  // a new response begins
    } else if (inet::StartsWithNoCase(line.c_str(), "location:")) {
      self->m_bLocation = true;
    } else if (line == "\r\n" || line == "\n") {
      long status = 0;
      curl_easy_getinfo(self->m_easy.get(), CURLINFO_RESPONSE_CODE, &status);
      const bool interim = status >= 100 && status < 200;
      if (!interim && !(self->m_bLocation && IsFollowedRedirect(status))) {
        self->m_bHeaderEnd = true;
      }
    }
    return length;
  }

  // Hands the delivered bytes to the pipe, waiting while it is full; refuses them (which ends
  // the transfer) once the reader has closed the stream.
  static size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* self = static_cast<CurlStream*>(user);
    const size_t length = size * count;
    self->PublishHeaders();  // before any wait, so the open never waits on the reader
    if (!self->m_pipe.Put(data, length)) return 0;
    self->m_nDelivered += static_cast<long long>(length);
    return length;
  }

  std::shared_ptr<CURLSH> m_cookies;
  UniqueMulti m_multi;
  UniqueEasy m_easy;
  UniqueList m_headers;
  bool m_bAdded = false;
  // The reading thread's own.
  bool m_bOpen = false;
  long m_nStatus = 0;
  long long m_nDeclared = -1;
  // The receiver thread's own while it runs.
  bool m_bHeaderEnd = false;  // the final response's header block has ended
  bool m_bPublished = false;
  bool m_bLocation = false;  // the current header block carries a Location
  long long m_nDelivered = 0;
  char m_errorText[CURL_ERROR_SIZE] = {};
  // Between the two.
  BoundedPipe m_pipe;
  std::atomic<bool> m_bStopping{false};
  std::mutex m_mutex;
  std::condition_variable m_changed;
  Shared m_shared;
  std::thread m_receiver;  // last: started once everything above exists, joined by Close
};

}  // namespace

struct CInternetSession::Impl {
  std::string m_strAgent;
  std::shared_ptr<CURLSH> m_cookies;  // shared with the streams, which may outlive Close
};

CInternetSession::CInternetSession(const char* agent, unsigned long, unsigned long,
                                   const char*, const char*, unsigned long) {
  EnsureCurlInitialised();
  std::shared_ptr<CURLSH> cookies(curl_share_init(), ShareDeleter());
  if (!cookies) throw CInternetException(CURLE_FAILED_INIT, "no cookie store");
  curl_share_setopt(cookies.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
  m_impl.reset(new Impl{inet::AgentOrApplicationName(agent), std::move(cookies)});
}

CInternetSession::~CInternetSession() = default;

std::unique_ptr<CInternetFile> CInternetSession::OpenURL(const char* url, unsigned long,
                                                         unsigned long, const char* headers,
                                                         unsigned long headersLength) {
  if (!m_impl->m_cookies) throw CInternetException(CURLE_FAILED_INIT, "session closed");
  if (!inet::IsWebUrl(url)) throw CInternetException(CURLE_UNSUPPORTED_PROTOCOL, "not an http or https URL");
  auto stream = std::make_unique<CurlStream>(m_impl->m_cookies);
  stream->Open(url, m_impl->m_strAgent, HeaderList(headers, headersLength));
  return stream;
}

void CInternetSession::Close() { m_impl->m_cookies.reset(); }
