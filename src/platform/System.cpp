// The portable part of the system services: names derived from the executable's path.
#include <algorithm>

#include "System.h"

namespace system_services {

CString ExecutableName() {
  const CString path = ExecutablePath();
  // Either separator ends the folder part (a Windows path may hold both); ReverseFind skips
  // trail bytes, so a double-byte character ending in 0x5C is not taken for a backslash.
  const int slash = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
  CString name = path.Mid(slash + 1);
  const int dot = name.ReverseFind('.');
  if (dot > 0) name = name.Left(dot);
  return name;
}

}  // namespace system_services
