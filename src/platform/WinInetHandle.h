// The one owner of a WinINet handle (a session or a request): movable, not copyable, closed
// with InternetCloseHandle when reset or destroyed, without disturbing GetLastError. Windows only.
#pragma once

#include <windows.h>
#include <wininet.h>

#include "win32/ScopedWin.h"

struct InternetHandleTraits {
  using pointer = HINTERNET;
  static pointer Invalid() { return nullptr; }
  static void Close(pointer value) { ::InternetCloseHandle(value); }
};

using UniqueInternetHandle = win::UniqueAny<InternetHandleTraits>;
