// CFile on POSIX systems: a file-size limit reads as a full disk, and the hold on a path
// reaches other processes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "File.h"

namespace {

namespace fs = std::filesystem;
const unsigned int kWriteMode = CFile::modeCreate | CFile::modeWrite;

std::string TempPath(const char* name) { return (fs::temp_directory_path() / name).string(); }

// Lowers the process's file-size limit, with SIGXFSZ ignored, until destroyed.
class ScopedFileSizeLimit {
 public:
  explicit ScopedFileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &m_saved);
    m_previousHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = m_saved;
    lowered.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~ScopedFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &m_saved);
    signal(SIGXFSZ, m_previousHandler);
  }
  ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
  ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

 private:
  rlimit m_saved{};
  void (*m_previousHandler)(int);
};

TEST(FilePosix, FileSizeLimitIsADiskFullAndKeepsTheBytesWritten) {
  const std::string path = TempPath("corvane-limit.mp3");
  const char piece[4096] = {};
  int cause[2] = {};
  {
    ScopedFileSizeLimit limit(10000);
    CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), kWriteMode));
    file.Write(piece, sizeof piece);
    file.Write(piece, sizeof piece);
    for (int& c : cause) {  // a short write, then a refused one
      try {
        file.Write(piece, sizeof piece);
      } catch (const CFileException& e) {
        c = e.m_cause;
      }
    }
    file.Close();
  }
  EXPECT_EQ(cause[0], CFileException::diskFull);
  EXPECT_EQ(cause[1], CFileException::diskFull);
  EXPECT_EQ(fs::file_size(path), 10000u);
  fs::remove(path);
}

TEST(FilePosix, AnotherProcessCannotOpenAHeldPath) {
  const std::string path = TempPath("corvane-held.mp3");
  CFile holder;
  ASSERT_TRUE(holder.Open(path.c_str(), kWriteMode));
  holder.Write("held", 4);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    CFile other;
    _exit(other.Open(path.c_str(), kWriteMode) ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  holder.Close();
  EXPECT_EQ(fs::file_size(path), 4u);
  fs::remove(path);
}

}  // namespace
