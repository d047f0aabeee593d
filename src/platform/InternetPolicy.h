// Rules that both internet backends apply before they open anything: which URLs are served and
// which user agent a session without one sends. Portable; no platform header.
#pragma once

#include <string>

namespace inet {

// True when the NUL-terminated `text` begins with `prefix` (given in lower case), letters
// compared in any case.
bool StartsWithNoCase(const char* text, const char* prefix);

// True when `url` starts with "http://" or "https://" (letters in any case). Every other URL,
// a local file or a link with words in front of its scheme among them, is refused unopened.
bool IsWebUrl(const char* url);

// The agent a session sends: `agent` itself, or the application's name (the executable's file
// name without folder and extension) when it is null.
std::string AgentOrApplicationName(const char* agent);

}  // namespace inet
