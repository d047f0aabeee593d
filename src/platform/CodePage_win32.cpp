// Code page services over the Win32 API: the system ANSI code page's lead bytes and the
// UTF-8 to ANSI conversion through UTF-16.
#include <windows.h>

#include <vector>

#include "CodePage.h"

namespace codepage {

LeadByteSet SystemLeadBytes() {
  LeadByteSet set;
  CPINFO info{};
  if (!GetCPInfo(CP_ACP, &info)) return set;
  for (int i = 0; i + 1 < MAX_LEADBYTES && (info.LeadByte[i] || info.LeadByte[i + 1]); i += 2)
    set.AddRange(info.LeadByte[i], info.LeadByte[i + 1]);
  return set;
}

std::string Utf8ToAnsiBytes(const std::string& utf8) {
  // Measure, then convert, each time over the whole text with its terminator (length -1).
  int wide = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0);
  std::vector<wchar_t> unicode(static_cast<size_t>(wide) + 1, L'\0');
  if (wide > 0) MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, unicode.data(), wide);
  int narrow = WideCharToMultiByte(CP_ACP, 0, unicode.data(), -1, nullptr, 0, nullptr, nullptr);
  std::vector<char> ansi(static_cast<size_t>(narrow) + 1, '\0');
  if (narrow > 0)
    WideCharToMultiByte(CP_ACP, 0, unicode.data(), -1, ansi.data(), narrow, nullptr, nullptr);
  return std::string(ansi.data());
}

}  // namespace codepage
