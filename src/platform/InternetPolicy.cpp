// The URL and agent rules shared by the internet backends.
#include "InternetPolicy.h"

#include <cctype>

#include "System.h"

namespace inet {

bool StartsWithNoCase(const char* text, const char* prefix) {
  for (; *prefix; ++text, ++prefix) {
    if (std::tolower(static_cast<unsigned char>(*text)) != *prefix) return false;
  }
  return true;
}

bool IsWebUrl(const char* url) {
  return url && (StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://"));
}

std::string AgentOrApplicationName(const char* agent) {
  return agent ? std::string(agent) : system_services::ExecutableName().str();
}

}  // namespace inet
