// The in-memory page server and recording worker of FakePages.h, linked in place of the real
// internet layer and download worker. Single-threaded: the request runs on the test's thread.
#include "FakePages.h"

#include <algorithm>
#include <cstring>

#include "Internet.h"

namespace {

std::map<std::string, std::string>* g_pages = nullptr;

class PageStream : public CHttpFile {
 public:
  explicit PageStream(std::string body) : m_body(std::move(body)) {}
  unsigned int Read(void* buffer, unsigned int count) override {
    const size_t n = std::min<size_t>(count, m_body.size() - m_pos);
    std::memcpy(buffer, m_body.data() + m_pos, n);
    m_pos += n;
    return static_cast<unsigned int>(n);
  }
  long long QueryLength() override { return static_cast<long long>(m_body.size()); }
  void Close() override {}

 private:
  std::string m_body;
  size_t m_pos = 0;
};

}  // namespace

ScopedPages::ScopedPages(std::map<std::string, std::string> pages) {
  g_pages = new std::map<std::string, std::string>(std::move(pages));
  OpenedUrls().clear();
  StartedJobs().clear();
}

ScopedPages::~ScopedPages() {
  delete g_pages;
  g_pages = nullptr;
}

std::vector<std::string>& OpenedUrls() {
  static std::vector<std::string> urls;
  return urls;
}

std::vector<DownloadJob>& StartedJobs() {
  static std::vector<DownloadJob> jobs;
  return jobs;
}

struct CInternetSession::Impl {};

CInternetSession::CInternetSession(const char*, unsigned long, unsigned long, const char*,
                                   const char*, unsigned long) {}
CInternetSession::~CInternetSession() = default;

std::unique_ptr<CInternetFile> CInternetSession::OpenURL(const char* url, unsigned long,
                                                         unsigned long, const char*,
                                                         unsigned long) {
  OpenedUrls().push_back(url);
  const auto it = g_pages ? g_pages->find(url) : decltype(g_pages->end()){};
  if (!g_pages || it == g_pages->end()) throw CInternetException(12007, "cannot open");
  return std::make_unique<PageStream>(it->second);
}

void CInternetSession::Close() {}

void StartDownloadWorker(DownloadJob job) { StartedJobs().push_back(std::move(job)); }
