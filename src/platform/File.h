// CFile: a file created for writing and held exclusively while open, so that a second writer of
// the same path (in this process or another) cannot create it meanwhile and never empties it.
// Failures of Write and Close are thrown as CFileException by value. One backend per platform.
#pragma once

#include <cstdint>

namespace fileio {
// The longest path the Windows programs accept, resolved or as given (MAX_PATH less the NUL).
constexpr int kMaxWindowsPath = 259;
}  // namespace fileio

class CFileException {
 public:
  enum Cause { generic = 1, diskFull = 14 };
  CFileException(int cause, long osError) : m_cause(cause), m_lOsError(osError) {}
  int m_cause;      // one of Cause
  long m_lOsError;  // the system's error code (GetLastError or errno), 0 when none
};

class CFile {
 public:
  enum OpenFlags : unsigned int { modeWrite = 0x0001, modeCreate = 0x1000 };

  CFile() = default;
  ~CFile();  // closes an open file, keeping what was written; never throws
  CFile(CFile&& other) noexcept;
  CFile& operator=(CFile&& other) noexcept;
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;

  // Creates the file at `path` (an existing one is emptied) for writing, held exclusively until
  // closed; `flags` must be modeCreate | modeWrite. False, without throwing, when it cannot be
  // created: then nothing is created and an existing file is left as it was.
  bool Open(const char* path, unsigned int flags);
  // Writes exactly `count` bytes with one system write. Throws CFileException: diskFull when
  // fewer bytes were written.
  void Write(const void* buffer, unsigned int count);
  // Closes the file. Throws CFileException when the system reports a failure (the file is closed
  // either way).
  void Close();
  bool IsOpen() const;

 private:
  // -1 stands for no file on both platforms (INVALID_HANDLE_VALUE, or no descriptor).
  static constexpr std::intptr_t kClosed = -1;
  // Closes the handle, if any, leaving the thread's last error (GetLastError or errno) as it was;
  // false with the system's error in `error` when the close failed.
  bool CloseHandleQuietly(long* error = nullptr);
  std::intptr_t m_hFile = kClosed;  // a HANDLE on Windows, a descriptor elsewhere
};
