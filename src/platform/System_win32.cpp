// Operating-system services over the Win32 API.
#include <windows.h>

#include "System.h"

namespace system_services {

CString ExecutablePath() {
  char path[260] = {};
  const DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
  // A path that does not fit is truncated by the system; it is no use as a folder, so treat it
  // as unreadable and let the caller fall back to the current directory.
  if (length == 0 || length >= sizeof path) return CString();
  return CString(path, static_cast<int>(length));
}

CString CurrentDirectory() {
  char path[144] = {};
  // Leaves room for the separator the caller appends and the terminator.
  const DWORD length = GetCurrentDirectoryA(sizeof path - 1, path);
  if (length == 0 || length >= sizeof path - 1) return CString();
  return CString(path, static_cast<int>(length));
}

char PathSeparator() { return '\\'; }

}  // namespace system_services
