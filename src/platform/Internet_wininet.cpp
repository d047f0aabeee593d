// CInternetSession and its streams over WinINet. The flags and context go to InternetOpenUrlA
// unchanged; the length query reads the status and Content-Length headers (the file pointer
// calls fail under some WinINet implementations, so nothing here moves it). Failures are thrown
// as CInternetException carrying the system error code.
#include <windows.h>
#include <wininet.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Internet.h"
#include "InternetPolicy.h"
#include "WinInetHandle.h"

namespace {

[[noreturn]] void Fail(DWORD error, const std::string& message) {
  throw CInternetException(error, message + " (error " + std::to_string(error) + ")");
}

// The declared Content-Length of `request`, or -1 when the response declares none.
long long DeclaredLength(HINTERNET request) {
  char text[32] = {};
  DWORD size = sizeof text;
  if (!HttpQueryInfoA(request, HTTP_QUERY_CONTENT_LENGTH, text, &size, nullptr)) return -1;
  char* end = nullptr;
  const long long length = std::strtoll(text, &end, 10);
  return end != text && length >= 0 ? length : -1;
}

// Bodies are read from the platform in blocks of this size and handed out in the pieces the
// caller asks for: small reads cost one platform call each, which some WinINet implementations
// make very slow. A synchronous read waits until its block is full or the body ends.
constexpr DWORD kBlockSize = 128 * 1024;

class WinInetStream : public CHttpFile {
 public:
  explicit WinInetStream(UniqueInternetHandle request)
      : m_request(std::move(request)), m_nDeclared(DeclaredLength(m_request.get())) {}

  unsigned int Read(void* buffer, unsigned int count) override {
    if (!m_request || count == 0) return 0;
    if (m_nBlockPos == m_nBlockEnd) {
      // A request as large as a block goes straight into the caller's buffer.
      if (count >= kBlockSize) return ReadFromPlatform(buffer, count);
      if (m_block.empty()) m_block.resize(kBlockSize);
      m_nBlockPos = m_nBlockEnd = 0;  // nothing to hand out should the read fail
      m_nBlockEnd = ReadFromPlatform(m_block.data(), kBlockSize);
      if (m_nBlockEnd == 0) return 0;
    }
    const size_t n = std::min<size_t>(count, m_nBlockEnd - m_nBlockPos);
    std::memcpy(buffer, m_block.data() + m_nBlockPos, n);
    m_nBlockPos += n;
    return static_cast<unsigned int>(n);
  }

  long long QueryLength() override {
    if (!m_request) Fail(ERROR_INVALID_HANDLE, "stream closed");
    DWORD status = 0;
    DWORD size = sizeof status;
    if (!HttpQueryInfoA(m_request.get(), HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status,
                        &size, nullptr)) {
      Fail(GetLastError(), "status query failed");
    }
    if (status >= 400) Fail(ERROR_INTERNET_INVALID_OPERATION, "status " + std::to_string(status));
    return m_nDeclared;
  }

  void Close() override {
    m_request.reset();
    std::vector<char>().swap(m_block);
    m_nBlockPos = m_nBlockEnd = 0;
  }

 private:
  // One InternetReadFile of up to `count` bytes; 0 at the end of the body.
  unsigned int ReadFromPlatform(void* buffer, DWORD count) {
    DWORD got = 0;
    if (!InternetReadFile(m_request.get(), buffer, count, &got)) {
      Fail(GetLastError(), "InternetReadFile failed");
    }
    // The platform may report a connection cut short as the end of the body.
    if (got == 0 && m_nDeclared >= 0 && m_nReceived < m_nDeclared) {
      Fail(ERROR_INTERNET_CONNECTION_ABORTED, "body ended before its declared length");
    }
    m_nReceived += got;
    return got;
  }

  UniqueInternetHandle m_request;
  long long m_nDeclared;
  long long m_nReceived = 0;
  std::vector<char> m_block;  // read ahead; bytes m_nBlockPos to m_nBlockEnd are still to hand out
  size_t m_nBlockPos = 0;
  size_t m_nBlockEnd = 0;
};

}  // namespace

struct CInternetSession::Impl {
  UniqueInternetHandle m_session;
  unsigned long m_nContext;
};

CInternetSession::CInternetSession(const char* agent, unsigned long context,
                                   unsigned long accessType, const char* proxyName,
                                   const char* proxyBypass, unsigned long flags) {
  const std::string name = inet::AgentOrApplicationName(agent);
  UniqueInternetHandle session(InternetOpenA(name.c_str(), accessType, proxyName, proxyBypass, flags));
  if (!session) Fail(GetLastError(), "InternetOpenA failed");
  m_impl.reset(new Impl{std::move(session), context});
}

CInternetSession::~CInternetSession() = default;

std::unique_ptr<CInternetFile> CInternetSession::OpenURL(const char* url, unsigned long context,
                                                         unsigned long flags, const char* headers,
                                                         unsigned long headersLength) {
  if (!m_impl->m_session) Fail(ERROR_INVALID_HANDLE, "session closed");
  // Only the web: a link must never open a local file or reach another kind of server.
  if (!inet::IsWebUrl(url)) Fail(ERROR_INTERNET_UNRECOGNIZED_SCHEME, "not an http or https URL");
  // Context 1 stands for the session's own context, as the class library has it.
  const DWORD_PTR requestContext = context == 1 ? m_impl->m_nContext : context;
  // A headers block without a length runs to its terminating NUL.
  const DWORD length = !headers ? 0 : headersLength ? headersLength : static_cast<DWORD>(-1);
  UniqueInternetHandle request(
      InternetOpenUrlA(m_impl->m_session.get(), url, headers, length, flags, requestContext));
  if (!request) Fail(GetLastError(), "InternetOpenUrlA failed");
  return std::make_unique<WinInetStream>(std::move(request));
}

void CInternetSession::Close() { m_impl->m_session.reset(); }
