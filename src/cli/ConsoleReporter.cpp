// Counting, waiting and the messages of the console programs.
#include "ConsoleReporter.h"

#include "MessageStyle.h"
#include "ProgressText.h"
#include "System.h"

namespace cli {
namespace {

// Several downloads share the one progress line; together they redraw it at most this often.
constexpr std::chrono::milliseconds kDrawInterval{100};
constexpr int kNameBytes = 40;

}  // namespace

// Compares the whole masked icon value instead of testing single bits, so an icon that merely
// shares a bit with one of these two does not match.
bool IsErrorOrWarningStyle(unsigned int style) {
  const unsigned int icon = style & message_style::kIconMask;
  return icon == message_style::kError || icon == message_style::kWarning;
}

ConsoleReporter::ConsoleReporter(std::shared_ptr<ConsoleOutput> output, bool showProgress)
    : m_output(std::move(output)), m_bShowProgress(showProgress) {}

void ConsoleReporter::ShowMessage(const CString& text, const CString& caption,
                                  unsigned int style) {
  // The lock covers the flag alone and is released before the output call, so slow console writes
  // do not hold up threads that update the counts.
  if (IsErrorOrWarningStyle(style)) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bProblemShown = true;
  }
  m_output->Message(caption, text);
}

// Downloads to the same path share one entry, and a second one joining leaves the start time
// alone. WaitForAll knows only of downloads counted here.
void ConsoleReporter::OnStarted(const CString& savePath) {
  std::lock_guard<std::mutex> lock(m_mutex);
  ++m_nStarted;
  Running& running = m_running[savePath.str()];
  if (running.count++ == 0) running.start = Clock::now();
}

void ConsoleReporter::OnProgress(const CString& savePath, long long written, long long total) {
  if (!m_bShowProgress) return;
  std::string line;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    const Clock::time_point now = Clock::now();
    // The interval is shared by all downloads: if one draws at 0 ms, another's report at 40 ms is
    // dropped, not queued.
    if (now - m_lastDrawn < kDrawInterval) return;
    m_lastDrawn = now;
    const auto found = m_running.find(savePath.str());
    // Zero seconds for a path with no entry makes FormatProgress leave out the rate.
    const double seconds =
        found == m_running.end()
            ? 0.0
            : std::chrono::duration<double>(now - found->second.start).count();
    line = FormatProgress(DisplayName(savePath, system_services::PathSeparator(), kNameBytes),
                          written, total, seconds);
  }
  m_output->Progress(line);
}

void ConsoleReporter::OnSaved(const CString& savePath) {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_nSaved;
  }
  m_output->SavedPath(savePath);
}

void ConsoleReporter::OnFinished(const CString& savePath) {
  bool lastOne = false;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_running.find(savePath.str());
    // The entry goes with its last download, so a later one to the same path starts a new clock.
    if (found != m_running.end() && --found->second.count <= 0) m_running.erase(found);
    ++m_nFinished;
    // Decided under the lock, used after it. It holds whenever finishes catch up with starts,
    // which can also happen between two links.
    lastOne = m_nFinished == m_nStarted;
  }
  if (m_bShowProgress && lastOne) m_output->ClearProgress();
  m_finished.notify_all();
}

void ConsoleReporter::WaitForAll() {
  std::unique_lock<std::mutex> lock(m_mutex);
  // The condition is tested before sleeping and after each wake-up, so with nothing started this
  // returns at once.
  m_finished.wait(lock, [this] { return m_nFinished >= m_nStarted; });
}

bool ConsoleReporter::AllSucceeded() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  // With 3 started, 3 finished and 2 saved the run fails even if no message was shown. With none
  // started, the problem flag alone decides.
  return !m_bProblemShown && m_nSaved == m_nStarted && m_nFinished == m_nStarted;
}

}  // namespace cli
