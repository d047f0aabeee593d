// The console programs' reporter: shows the messages of the request and of the workers on
// standard error, the saved paths on standard output, progress on a terminal, and keeps count
// of the downloads so that the program can wait for them and tell how the run went.
#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>

#include "ConsoleOutput.h"
#include "DownloadJob.h"

namespace cli {

class ConsoleReporter : public DownloadReporter {
 public:
  // `showProgress`: draw progress lines (standard error is a terminal and -q was not given).
  ConsoleReporter(std::shared_ptr<ConsoleOutput> output, bool showProgress);

  // One "caption: text" line; an error or warning style makes the run a failed one.
  void ShowMessage(const CString& text, const CString& caption, unsigned int style) override;
  void OnStarted(const CString& savePath) override;
  void OnProgress(const CString& savePath, long long written, long long total) override;
  void OnSaved(const CString& savePath) override;
  void OnFinished(const CString& savePath) override;

  // Returns when every download started so far has finished.
  void WaitForAll();
  // True when no error or warning was shown and every started download saved its file.
  bool AllSucceeded() const;

 private:
  using Clock = std::chrono::steady_clock;
  struct Running {
    int count = 0;             // downloads of this path still running
    Clock::time_point start;  // when the first of them started
  };

  std::shared_ptr<ConsoleOutput> m_output;
  const bool m_bShowProgress;
  mutable std::mutex m_mutex;
  std::condition_variable m_finished;
  int m_nStarted = 0;
  int m_nFinished = 0;
  int m_nSaved = 0;
  bool m_bProblemShown = false;
  std::map<std::string, Running> m_running;  // by save path, for the rate of progress lines
  Clock::time_point m_lastDrawn;
};

// True for the message styles that report an error or a warning (their icon bits).
bool IsErrorOrWarningStyle(unsigned int style);

}  // namespace cli
