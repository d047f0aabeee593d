// CFile over the Win32 file API: CreateFileA with no sharing, so the file stays ours while open.
#include <windows.h>

#include <cstring>
#include <utility>

#include "File.h"

namespace {

HANDLE AsHandle(std::intptr_t value) { return reinterpret_cast<HANDLE>(value); }

// True when `path`, as given and as the system resolves it, fits the ANSI path limit.
bool FitsPathLimit(const char* path) {
  if (std::strlen(path) > static_cast<size_t>(fileio::kMaxWindowsPath)) return false;
  char full[MAX_PATH] = {};
  const DWORD length = GetFullPathNameA(path, sizeof full, full, nullptr);
  return length != 0 && length <= static_cast<DWORD>(fileio::kMaxWindowsPath);
}

int CauseOf(DWORD error) {
  return error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL ? CFileException::diskFull
                                                                      : CFileException::generic;
}

}  // namespace

bool CFile::Open(const char* path, unsigned int flags) {
  if (IsOpen() || flags != (modeCreate | modeWrite) || !path || !FitsPathLimit(path)) return false;
  // Share mode 0: no other open succeeds while this one lasts, and CREATE_ALWAYS empties an
  // existing file only once that open has been granted. The handle is not inherited, so a
  // program the user starts from ours cannot keep the file locked.
  SECURITY_ATTRIBUTES security = {sizeof security, nullptr, FALSE};
  const HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, &security, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  m_hFile = reinterpret_cast<std::intptr_t>(file);
  return true;
}

void CFile::Write(const void* buffer, unsigned int count) {
  if (!IsOpen()) throw CFileException(CFileException::generic, ERROR_INVALID_HANDLE);
  DWORD written = 0;
  if (!WriteFile(AsHandle(m_hFile), buffer, count, &written, nullptr)) {
    const DWORD error = GetLastError();
    throw CFileException(CauseOf(error), static_cast<long>(error));
  }
  if (written != count) throw CFileException(CFileException::diskFull, ERROR_DISK_FULL);
}

void CFile::Close() {
  long error = 0;
  if (!CloseHandleQuietly(&error)) throw CFileException(CFileException::generic, error);
}

bool CFile::CloseHandleQuietly(long* error) {
  if (!IsOpen()) return true;
  const DWORD saved = GetLastError();
  const bool closed = CloseHandle(AsHandle(std::exchange(m_hFile, kClosed))) != FALSE;
  if (!closed && error) *error = static_cast<long>(GetLastError());
  SetLastError(saved);
  return closed;
}
