// The download worker: one thread per audio that requests its URL, streams the body into a new
// file at the save path in pieces of at most 4096 bytes, and tells the user how it ended.
#include <chrono>
#include <memory>
#include <new>

#include "DownloadJob.h"
#include "File.h"
#include "Internet.h"
#include "MessageStyle.h"
#include "Thread.h"

namespace {

constexpr const char kAudioAgent[] = "ByTorlen";
constexpr unsigned int kPieceSize = 4096;

// The worker's two messages: complete (M5) and failed (M6).
constexpr const char kSavedText[] = "文件下载完成!";
constexpr const char* const kSavedCaption = message_style::kNoticeCaption;
constexpr unsigned int kSavedStyle = message_style::kQuestion;
constexpr const char kFailedText[] = "文件下载出错了";
constexpr const char* const kFailedCaption = message_style::kErrorCaption;
constexpr unsigned int kFailedStyle = message_style::kError;

// Exit codes: 0 when the output file could not be created, 1 on every other path.
constexpr unsigned int kExitFileNotCreated = 0;
constexpr unsigned int kExitOther = 1;

// Thrown when a body that declared its length ends short of it.
struct ShortBody {};

// Passes the bytes written so far to the reporter at most ten times a second.
class ProgressThrottle {
 public:
  ProgressThrottle(DownloadReporter& reporter, const CString& savePath, long long total)
      : m_reporter(reporter), m_strSavePath(savePath), m_nTotal(total),
        m_next(Clock::now() + kInterval) {}

  void Written(long long written) {
    const Clock::time_point now = Clock::now();
    if (now < m_next) return;
    m_next = now + kInterval;
    m_reporter.OnProgress(m_strSavePath, written, m_nTotal);
  }
  void Final(long long written) { m_reporter.OnProgress(m_strSavePath, written, m_nTotal); }

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kInterval{100};
  DownloadReporter& m_reporter;
  const CString& m_strSavePath;
  long long m_nTotal;
  Clock::time_point m_next;
};

// Copies the whole body into `file`, one write per piece read. A declared length that the body
// falls short of is a failure, whatever the internet layer made of the early end.
void CopyBody(CInternetFile& stream, CFile& file, long long declaredLength,
              ProgressThrottle& progress) {
  char buffer[kPieceSize] = {};  // zero-filled once, before the first read
  long long written = 0;
  for (unsigned int count = stream.Read(buffer, kPieceSize); count > 0;
       count = stream.Read(buffer, kPieceSize)) {
    file.Write(buffer, count);
    written += count;
    progress.Written(written);
  }
  progress.Final(written);
  if (declaredLength >= 0 && written < declaredLength) throw ShortBody();
}

void ShowFailed(DownloadReporter& reporter) {
  reporter.ShowMessage(kFailedText, kFailedCaption, kFailedStyle);
}

// Ends the stream, if one was opened; a failure to close it changes nothing.
void CloseStream(std::unique_ptr<CInternetFile>& stream) {
  if (!stream) return;
  try {
    stream->Close();
  } catch (...) {
  }
  stream.reset();
}

// Runs the download within an open session; the exit code of the thread.
unsigned int DownloadWithSession(const DownloadJob& job, CInternetSession& session) {
  DownloadReporter& reporter = *job.reporter;
  std::unique_ptr<CInternetFile> stream;
  CFile file;
  try {
    stream = session.OpenURL(job.strUrl, 1, inet::kFlagTransferAscii);
    if (!stream) return kExitOther;  // no stream: no message, no file
    // The length query comes before the file, so a response that fails it (an error status
    // among others) leaves the disk as it was.
    const long long declaredLength = stream->QueryLength();
    if (!file.Open(job.strSavePath, CFile::modeCreate | CFile::modeWrite)) {
      // Nothing was created or emptied; the user still learns that nothing was saved.
      CloseStream(stream);
      ShowFailed(reporter);
      return kExitFileNotCreated;
    }
    ProgressThrottle progress(reporter, job.strSavePath, declaredLength);
    CopyBody(*stream, file, declaredLength, progress);
    file.Close();
    CloseStream(stream);
    reporter.OnSaved(job.strSavePath);
    reporter.ShowMessage(kSavedText, kSavedCaption, kSavedStyle);
  } catch (...) {
    // Every failure, whatever its kind: the file keeps what was written, then the message.
    file = CFile();
    ShowFailed(reporter);
    CloseStream(stream);
  }
  return kExitOther;
}

// The whole download: session first, closed last.
unsigned int RunDownload(const DownloadJob& job) {
  std::unique_ptr<CInternetSession> session;
  try {
    session = std::make_unique<CInternetSession>(kAudioAgent, 0, inet::kOpenTypePreconfig,
                                                 nullptr, nullptr, 0);
  } catch (...) {
    ShowFailed(*job.reporter);
    return kExitOther;
  }
  const unsigned int exitCode = DownloadWithSession(job, *session);
  try {
    session->Close();
  } catch (...) {
  }
  return exitCode;
}

// Releases the job, then tells its reporter that the worker has ended.
void FinishJob(std::unique_ptr<DownloadJob> job) {
  const std::shared_ptr<DownloadReporter> reporter = std::move(job->reporter);
  const CString savePath = job->strSavePath;
  job.reset();
  reporter->OnFinished(savePath);
}

}  // namespace

// The start routine of a download thread; owns the job it is given.
unsigned int DownloadThreadProc(void* parameter) {
  std::unique_ptr<DownloadJob> job(static_cast<DownloadJob*>(parameter));
  unsigned int exitCode = kExitOther;
  try {
    exitCode = RunDownload(*job);
  } catch (...) {
    // Only a reporter's own failure lands here; the worker still ends in order.
  }
  FinishJob(std::move(job));
  return exitCode;
}

void StartDownloadWorker(DownloadJob job) {
  const std::shared_ptr<DownloadReporter> reporter = job.reporter;
  const CString savePath = job.strSavePath;
  reporter->OnStarted(savePath);
  std::unique_ptr<DownloadJob> owned(new (std::nothrow) DownloadJob(std::move(job)));
  if (owned && system_services::StartDetachedThread(DownloadThreadProc, owned.get())) {
    owned.release();  // the thread owns it now
    return;
  }
  owned.reset();
  reporter->OnFinished(savePath);
}
