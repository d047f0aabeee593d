// The token adjustment, with the token handle closed on every path.
#include "DebugPrivilege.h"

#include "ScopedWin.h"

BOOL EnableDebugPrivilege() {
  win::UniqueHandle token;
  if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY,
                          token.put())) {
    return FALSE;
  }
  LUID luid = {};
  if (!::LookupPrivilegeValueA(nullptr, "SeDebugPrivilege", &luid)) return FALSE;
  TOKEN_PRIVILEGES privileges = {};
  privileges.PrivilegeCount = 1;
  privileges.Privileges[0].Luid = luid;
  privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
  if (!::AdjustTokenPrivileges(token.get(), FALSE, &privileges, sizeof privileges, nullptr,
                               nullptr)) {
    return FALSE;
  }
  return TRUE;
}
