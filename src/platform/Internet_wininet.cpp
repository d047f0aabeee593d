// CInternetSession and its streams over WinINet. The flags and context go to InternetOpenUrlA
// unchanged; the length query reads the status and Content-Length headers (the file pointer
// calls fail under some WinINet implementations, so nothing here moves it). Failures are thrown
// as CInternetException carrying the system error code.
#include <windows.h>
#include <wininet.h>

#include <cstdlib>
#include <memory>
#include <string>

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

class WinInetStream : public CHttpFile {
 public:
  explicit WinInetStream(UniqueInternetHandle request)
      : m_request(std::move(request)), m_nDeclared(DeclaredLength(m_request.get())) {}

  unsigned int Read(void* buffer, unsigned int count) override {
    if (!m_request || count == 0) return 0;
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

  void Close() override { m_request.reset(); }

 private:
  UniqueInternetHandle m_request;
  long long m_nDeclared;
  long long m_nReceived = 0;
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
