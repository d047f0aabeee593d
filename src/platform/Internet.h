// Our internet classes: a session that opens http and https URLs as pull-style streams. One
// backend per platform (WinINet on Windows, libcurl elsewhere); callers never know which.
// Failures are thrown as CInternetException by value and caught by const reference.
#pragma once

#include <memory>
#include <string>

namespace inet {
// The open and request flags, with the values the Windows internet client gives them.
constexpr unsigned long kOpenTypePreconfig = 0;          // the system's proxy settings
constexpr unsigned long kFlagReload = 0x80000000UL;      // from the origin, never from a cache
constexpr unsigned long kFlagNoCacheWrite = 0x04000000UL;  // never stored in a cache
constexpr unsigned long kFlagTransferAscii = 0x00000001UL;  // FTP only; no effect on HTTP
}  // namespace inet

class CInternetException {
 public:
  CInternetException(unsigned long error, std::string message)
      : m_dwError(error), m_message(std::move(message)) {}
  const std::string& Message() const { return m_message; }
  unsigned long m_dwError;

 private:
  std::string m_message;
};

// One open response. Closing (or destroying) it ends the request.
class CInternetFile {
 public:
  virtual ~CInternetFile() = default;
  // Reads up to `count` bytes of the body into `buffer`; 0 at its end. Throws
  // CInternetException when a read fails, including a body that ends short of the length its
  // response declared.
  virtual unsigned int Read(void* buffer, unsigned int count) = 0;
  // The declared length of the body, or -1 when the response declares none. Reads nothing of
  // the body. Throws CInternetException when the response carries an error status (400 or
  // above, after redirects) or cannot be measured.
  virtual long long QueryLength() = 0;
  // Ends the request; further reads return 0. Safe to call twice.
  virtual void Close() = 0;
};

// The stream of an http or https URL.
class CHttpFile : public CInternetFile {};

class CInternetSession {
 public:
  // Opens a session. `agent` is the user agent; null means the application's name (the
  // executable's file name without folder and extension). Throws CInternetException.
  explicit CInternetSession(const char* agent = nullptr, unsigned long context = 1,
                            unsigned long accessType = inet::kOpenTypePreconfig,
                            const char* proxyName = nullptr, const char* proxyBypass = nullptr,
                            unsigned long flags = 0);
  ~CInternetSession();
  CInternetSession(const CInternetSession&) = delete;
  CInternetSession& operator=(const CInternetSession&) = delete;

  // Sends a GET for `url` (http or https only; any other scheme fails) and returns its stream
  // once the response headers have arrived; null when the platform gives no stream. Throws
  // CInternetException when the URL cannot be opened.
  std::unique_ptr<CInternetFile> OpenURL(const char* url, unsigned long context = 1,
                                         unsigned long flags = inet::kFlagTransferAscii,
                                         const char* headers = nullptr,
                                         unsigned long headersLength = 0);
  // Closes the session; streams must be closed first. Safe to call twice.
  void Close();

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};
