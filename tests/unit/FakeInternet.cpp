// The in-memory internet layer described in FakeInternet.h, linked in place of the real one.
#include "FakeInternet.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <thread>

#include "Internet.h"

namespace {

std::map<std::string, long long> ParseFakeUrl(const std::string& url) {
  std::map<std::string, long long> fields;
  std::istringstream in(url.substr(url.find(':') + 1));
  std::string pair;
  while (std::getline(in, pair, '&')) {
    const size_t eq = pair.find('=');
    const std::string value = pair.substr(eq + 1);
    fields[pair.substr(0, eq)] = value == "fail" ? -2 : value == "none" ? -3 : std::atoll(value.c_str());
  }
  return fields;
}

long long Field(const std::map<std::string, long long>& fields, const char* name, long long fallback) {
  const auto it = fields.find(name);
  return it == fields.end() ? fallback : it->second;
}

class FakeStream : public CHttpFile {
 public:
  explicit FakeStream(const std::map<std::string, long long>& fields)
      : m_nSize(Field(fields, "size", 0)),
        m_nDeclared(Field(fields, "declared", m_nSize)),
        m_nStatus(Field(fields, "status", 200)),
        m_nEnd(std::min(m_nSize, Field(fields, "cut", m_nSize))),
        m_bCutFails(Field(fields, "cutfails", 0) != 0),
        m_nDelayMs(Field(fields, "delay", 0)) {}

  unsigned int Read(void* buffer, unsigned int count) override {
    if (m_bClosed) return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(m_nDelayMs));
    if (m_nPos == m_nEnd && m_nEnd < m_nSize && m_bCutFails) {
      throw CInternetException(12030, "connection cut");
    }
    const long long n = std::min<long long>(count, m_nEnd - m_nPos);
    for (long long i = 0; i < n; ++i) static_cast<char*>(buffer)[i] = FakeBodyByte(m_nPos + i);
    m_nPos += n;
    return static_cast<unsigned int>(n);
  }
  long long QueryLength() override {
    if (m_nStatus >= 400) throw CInternetException(0, "error status");
    return m_nDeclared;
  }
  void Close() override { m_bClosed = true; }

 private:
  long long m_nSize, m_nDeclared, m_nStatus, m_nEnd;
  bool m_bCutFails;
  long long m_nDelayMs;
  long long m_nPos = 0;
  bool m_bClosed = false;
};

}  // namespace

struct CInternetSession::Impl {
  bool m_bAudioAgent;
};

CInternetSession::CInternetSession(const char* agent, unsigned long, unsigned long, const char*,
                                   const char*, unsigned long)
    : m_impl(new Impl{agent && std::strcmp(agent, "ByTorlen") == 0}) {}

CInternetSession::~CInternetSession() = default;

std::unique_ptr<CInternetFile> CInternetSession::OpenURL(const char* url, unsigned long,
                                                         unsigned long flags, const char*,
                                                         unsigned long) {
  const auto fields = ParseFakeUrl(url);
  const long long open = Field(fields, "open", 0);
  if (!m_impl->m_bAudioAgent || flags != inet::kFlagTransferAscii || open == -2) {
    throw CInternetException(12007, "cannot open");
  }
  if (open == -3) return nullptr;
  return std::make_unique<FakeStream>(fields);
}

void CInternetSession::Close() {}
