// An in-memory page server and a recording worker for download-request tests: pages are
// registered by URL for the life of a ScopedPages object, and StartDownloadWorker records the
// jobs it is given instead of starting threads.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "DownloadJob.h"

// Pages served while the object lives; a URL without a page fails to open.
class ScopedPages {
 public:
  explicit ScopedPages(std::map<std::string, std::string> pages);
  ~ScopedPages();
  ScopedPages(const ScopedPages&) = delete;
  ScopedPages& operator=(const ScopedPages&) = delete;
};

// The URLs the fake was asked to open, in order, and the jobs handed to StartDownloadWorker.
std::vector<std::string>& OpenedUrls();
std::vector<DownloadJob>& StartedJobs();
