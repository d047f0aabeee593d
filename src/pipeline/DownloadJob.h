// What one download needs, and how its worker reports to the front end that started it.
#pragma once

#include <memory>

#include "CString.h"

// A front end's view of its downloads. Every method may be called on a worker thread.
class DownloadReporter {
 public:
  virtual ~DownloadReporter() = default;
  // Shows one of the worker's messages and returns when it has been dismissed. Blocks only
  // the calling worker.
  virtual void ShowMessage(const CString& text, const CString& caption, unsigned int style) = 0;
  // Called by StartDownloadWorker before the worker runs, on the caller's thread.
  virtual void OnStarted(const CString& savePath) { (void)savePath; }
  // Bytes written so far, and the declared length or -1.
  virtual void OnProgress(const CString& savePath, long long written, long long total) {
    (void)savePath, (void)written, (void)total;
  }
  // The whole body has been written and the file closed (before the completion message).
  virtual void OnSaved(const CString& savePath) { (void)savePath; }
  // The worker has ended, on every path; always the last call for its job.
  virtual void OnFinished(const CString& savePath) { (void)savePath; }
};

struct DownloadJob {
  CString strUrl;       // the audio URL
  CString strSavePath;  // the full path of the file to write
  std::shared_ptr<DownloadReporter> reporter;  // never null once handed to the worker
};

// Starts the job's download on a thread of its own and returns at once; the worker owns the
// job from here on and reports through its reporter.
void StartDownloadWorker(DownloadJob job);

// The body of a download thread. `parameter` is a DownloadJob made with new, which the routine
// owns and deletes. 0 when the output file could not be created, 1 otherwise; nobody reads it.
unsigned int DownloadThreadProc(void* parameter);
