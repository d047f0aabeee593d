// The download worker over the in-memory internet layer: what each kind of response leaves on
// disk and which message it shows, and workers racing for one path.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "DownloadJob.h"
#include "FakeInternet.h"
#include "TempFolder.h"

namespace {

namespace fs = std::filesystem;

const std::string kSaved = "message 文件下载完成!|提示|0x20";
const std::string kFailed = "message 文件下载出错了|错误|0x10";

// Records what a worker tells its front end; the message function of the test.
class RecordingReporter : public DownloadReporter {
 public:
  void ShowMessage(const CString& text, const CString& caption, unsigned int style) override {
    CString line;
    line.Format("message %s|%s|0x%x", text.GetString(), caption.GetString(), style);
    Add(line.str());
  }
  void OnStarted(const CString&) override { Add("started"); }
  void OnProgress(const CString&, long long written, long long total) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nWritten = written;
    m_nTotal = total;
  }
  void OnSaved(const CString&) override { Add("saved"); }
  void OnFinished(const CString&) override { Add("finished"); }

  // Waits until the worker has ended; false after `limit`.
  bool WaitFinished(std::chrono::seconds limit = std::chrono::seconds(60)) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, limit,
                              [this] { return !m_events.empty() && m_events.back() == "finished"; });
  }
  std::vector<std::string> Events() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_events;
  }
  std::pair<long long, long long> LastProgress() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return {m_nWritten, m_nTotal};
  }

 private:
  void Add(const std::string& event) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events.push_back(event);
    m_changed.notify_all();
  }
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<std::string> m_events;
  long long m_nWritten = -2, m_nTotal = -2;
};

class DownloadWorkerTest : public TempFolderTest {};

TEST_F(DownloadWorkerTest, EachResponseEndsWithItsFileAndMessage) {
  const std::string missing = "<missing>";
  struct Case {
    const char* url;
    const char* existing;  // the file's bytes before the download, or null for none
    std::vector<std::string> events;
    std::string file;  // what must be on disk afterwards
    unsigned int exitCode;
  };
  const std::string whole = FakeBody(10000);
  const Case cases[] = {
      {"fake:size=10000", "old bytes", {"saved", kSaved, "finished"}, whole, 1},
      {"fake:size=10000&declared=-1", nullptr, {"saved", kSaved, "finished"}, whole, 1},
      {"fake:size=0", "old", {"saved", kSaved, "finished"}, "", 1},
      {"fake:size=10&status=404", "old", {kFailed, "finished"}, "old", 1},
      {"fake:size=10&status=500", nullptr, {kFailed, "finished"}, missing, 1},
      {"fake:size=10000&cut=5000", nullptr, {kFailed, "finished"}, whole.substr(0, 5000), 1},
      {"fake:size=10000&cut=5000&cutfails=1", "old", {kFailed, "finished"},
       whole.substr(0, 5000), 1},
      {"fake:open=fail", "old", {kFailed, "finished"}, "old", 1},
      {"fake:open=none", nullptr, {"finished"}, missing, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    const std::string path = PathOf("a.mp3");
    fs::remove(path);
    if (c.existing) std::ofstream(path, std::ios::binary) << c.existing;
    auto reporter = std::make_shared<RecordingReporter>();
    EXPECT_EQ(DownloadThreadProc(new DownloadJob{c.url, path.c_str(), reporter}), c.exitCode);
    EXPECT_EQ(reporter->Events(), c.events);
    if (c.file == missing) {
      EXPECT_FALSE(fs::exists(path));
    } else {
      EXPECT_EQ(ReadAll(path), c.file);
    }
  }
}

TEST_F(DownloadWorkerTest, ProgressEndsWithTheBytesWrittenAndTheDeclaredLength) {
  const struct {
    const char* url;
    std::pair<long long, long long> last;
  } cases[] = {{"fake:size=9000", {9000, 9000}}, {"fake:size=9000&declared=-1", {9000, -1}}};
  for (const auto& c : cases) {
    auto reporter = std::make_shared<RecordingReporter>();
    DownloadThreadProc(new DownloadJob{c.url, PathOf("p.mp3").c_str(), reporter});
    EXPECT_EQ(reporter->LastProgress(), c.last) << c.url;
  }
}

TEST_F(DownloadWorkerTest, FileThatCannotBeCreatedShowsTheFailure) {
  const std::string sep(1, '/');
  for (const std::string& path :
       {PathOf("missing") + "/a.mp3", PathOf(std::string(300, 'n') + ".mp3")}) {
    auto reporter = std::make_shared<RecordingReporter>();
    EXPECT_EQ(DownloadThreadProc(new DownloadJob{"fake:size=10", path.c_str(), reporter}), 0u);
    EXPECT_EQ(reporter->Events(), (std::vector<std::string>{kFailed, "finished"}));
  }
  EXPECT_TRUE(fs::is_empty(m_dir));
}

TEST_F(DownloadWorkerTest, SecondWorkerOfAHeldPathFailsAndTheFirstWritesItWhole) {
  const std::string path = PathOf("same.mp3");
  auto first = std::make_shared<RecordingReporter>();
  StartDownloadWorker(DownloadJob{"fake:size=40960&delay=30", path.c_str(), first});
  // The first worker holds the file once it exists; it reads for about 300 ms more.
  for (int i = 0; i < 6000 && !fs::exists(path); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  auto second = std::make_shared<RecordingReporter>();
  StartDownloadWorker(DownloadJob{"fake:size=10", path.c_str(), second});
  ASSERT_TRUE(second->WaitFinished());
  ASSERT_TRUE(first->WaitFinished());
  EXPECT_EQ(second->Events(), (std::vector<std::string>{"started", kFailed, "finished"}));
  EXPECT_EQ(first->Events(), (std::vector<std::string>{"started", "saved", kSaved, "finished"}));
  EXPECT_EQ(ReadAll(path), FakeBody(40960));
}

TEST_F(DownloadWorkerTest, SeveralWorkersRunAtOnce) {
  std::vector<std::shared_ptr<RecordingReporter>> reporters;
  for (int i = 0; i < 8; ++i) {
    reporters.push_back(std::make_shared<RecordingReporter>());
    const std::string url = "fake:delay=5&size=" + std::to_string(5000 * (i + 1));
    StartDownloadWorker(
        DownloadJob{url.c_str(), PathOf(std::to_string(i) + ".mp3").c_str(), reporters.back()});
  }
  for (int i = 0; i < 8; ++i) {
    ASSERT_TRUE(reporters[i]->WaitFinished());
    EXPECT_EQ(reporters[i]->Events().back(), "finished");
    EXPECT_EQ(reporters[i]->Events().size(), 4u);
    EXPECT_EQ(ReadAll(PathOf(std::to_string(i) + ".mp3")), FakeBody(5000 * (i + 1)));
  }
}

}  // namespace
