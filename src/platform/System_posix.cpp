// Operating-system services for POSIX systems (Linux: /proc/self/exe).
#include <unistd.h>

#include <climits>
#include <vector>

#include "System.h"

namespace system_services {

CString ExecutablePath() {
  std::vector<char> buffer(PATH_MAX + 1);
  const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (length <= 0 || static_cast<size_t>(length) >= buffer.size() - 1) return CString();
  return CString(buffer.data(), static_cast<int>(length));
}

CString CurrentDirectory() {
  std::vector<char> buffer(PATH_MAX + 1);
  if (!getcwd(buffer.data(), buffer.size())) return CString();
  return CString(buffer.data());
}

char PathSeparator() { return '/'; }

}  // namespace system_services
