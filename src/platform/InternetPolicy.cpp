// The URL and agent rules shared by the internet backends.
#include "InternetPolicy.h"

#include <algorithm>
#include <cctype>

#include "System.h"

namespace inet {

namespace {
bool StartsWithNoCase(const char* text, const char* prefix) {
  for (; *prefix; ++text, ++prefix) {
    if (std::tolower(static_cast<unsigned char>(*text)) != *prefix) return false;
  }
  return true;
}
}  // namespace

bool IsWebUrl(const char* url) {
  return url && (StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://"));
}

std::string ApplicationName() {
  const CString path = system_services::ExecutablePath();
  // Either separator ends the folder part (a Windows path may hold both); ReverseFind skips
  // trail bytes, so a double-byte character ending in 0x5C is not taken for a backslash.
  const int slash = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
  CString name = path.Mid(slash + 1);
  const int dot = name.ReverseFind('.');
  if (dot > 0) name = name.Left(dot);
  return name.str();
}

std::string AgentOrApplicationName(const char* agent) {
  return agent ? std::string(agent) : ApplicationName();
}

}  // namespace inet
