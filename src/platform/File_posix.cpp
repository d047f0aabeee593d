// CFile over POSIX descriptors. Windows' exclusive create is rebuilt from an open that never
// truncates, an exclusive non-blocking lock on the open file description (flock), and only then
// the truncation: a second writer fails at the lock and leaves the holder's bytes alone.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "File.h"

namespace {

// Opens `path` for writing without truncating it; `created` tells whether this call made it.
int OpenWithoutTruncating(const char* path, bool& created) {
  for (;;) {
    int fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd >= 0 || errno != EEXIST) {
      created = fd >= 0;
      return fd;
    }
    fd = open(path, O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd >= 0 || errno != ENOENT) {  // ENOENT: removed in between; try creating again
      created = false;
      return fd;
    }
  }
}

// Closes `fd`, keeping errno as the failure that led here left it.
void CloseKeepingErrno(int fd) {
  const int saved = errno;
  close(fd);
  errno = saved;
}

}  // namespace

bool CFile::Open(const char* path, unsigned int flags) {
  if (IsOpen() || flags != (modeCreate | modeWrite) || !path || !*path) return false;
  bool created = false;
  const int fd = OpenWithoutTruncating(path, created);
  if (fd < 0) return false;
  // A regular file only: a FIFO or device would block or swallow the download.
  struct stat status = {};
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || fcntl(fd, F_SETFL, 0) != 0) {
    CloseKeepingErrno(fd);
    return false;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Held by another writer, which may have opened the file we just made: it is theirs now.
    CloseKeepingErrno(fd);
    return false;
  }
  // Truncate only a file that holds bytes: ext4 flushes a file truncated to nothing when it is
  // closed (its guard for rewrite-by-truncate), which would cost a large download a stall.
  if ((fstat(fd, &status) != 0 || status.st_size != 0) && ftruncate(fd, 0) != 0) {
    if (created) unlink(path);
    CloseKeepingErrno(fd);
    return false;
  }
  m_hFile = fd;
  return true;
}

void CFile::Write(const void* buffer, unsigned int count) {
  if (!IsOpen()) throw CFileException(CFileException::generic, EBADF);
  ssize_t written;
  do {
    written = write(static_cast<int>(m_hFile), buffer, count);
  } while (written < 0 && errno == EINTR);
  if (written < 0) {
    const int error = errno;
    const bool full = error == ENOSPC || error == EFBIG || error == EDQUOT;
    throw CFileException(full ? CFileException::diskFull : CFileException::generic, error);
  }
  if (static_cast<size_t>(written) != count) throw CFileException(CFileException::diskFull, 0);
}

void CFile::Close() {
  long error = 0;
  if (!CloseHandleQuietly(&error)) throw CFileException(CFileException::generic, error);
}

bool CFile::CloseHandleQuietly(long* error) {
  if (!IsOpen()) return true;
  const int saved = errno;
  // Linux releases the descriptor even when close reports an error; never retry it.
  const bool closed = close(static_cast<int>(std::exchange(m_hFile, kClosed))) == 0;
  if (!closed && error) *error = errno;
  errno = saved;
  return closed;
}
