// Formatting of progress lines.
#include "ProgressText.h"

#include <cstdio>

#include "CodePage.h"

namespace cli {

std::string FormatBytes(long long bytes) {
  static const char* const kUnits[] = {"KB", "MB", "GB", "TB"};
  if (bytes < 1024) return std::to_string(bytes < 0 ? 0 : bytes) + " B";
  double value = static_cast<double>(bytes) / 1024.0;
  size_t unit = 0;
  // For 1572864 bytes the value starts as 1536.0 KB and one more division gives "1.5 MB". The
  // bound on unit keeps larger values in TB.
  while (value >= 1024.0 && unit + 1 < sizeof kUnits / sizeof kUnits[0]) {
    value /= 1024.0;
    ++unit;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.1f %s", value, kUnits[unit]);
  return text;
}

std::string DisplayName(const CString& savePath, char separator, int maxBytes) {
  // Without a separator ReverseFind gives -1, so Mid starts at 0 and takes the whole path.
  const std::string name = savePath.Mid(savePath.ReverseFind(separator) + 1).str();
  if (static_cast<int>(name.size()) <= maxBytes) return name;
  static const std::string kEllipsis = "...";
  const int room = maxBytes - static_cast<int>(kEllipsis.size());
  // Walk whole characters: double-byte ones by the code page's lead bytes, UTF-8 sequences by
  // their continuation bytes.
  const codepage::LeadByteSet& leads = codepage::ActiveLeadBytes();
  // end stays on a character boundary. With maxBytes 40, room is 37: a double-byte character at
  // offset 36 would end at 38, so the cut falls at 36. The name is longer than room, which keeps
  // the index in range.
  int end = 0;
  for (;;) {
    int next = end + 1;
    const unsigned char byte = static_cast<unsigned char>(name[static_cast<size_t>(end)]);
    if (leads.Contains(byte)) {
      // Lead bytes take precedence; the UTF-8 rule applies only when the active code page has
      // none.
      next = end + 2;
    } else if (leads.IsEmpty() && byte >= 0xC0) {
      while (next < static_cast<int>(name.size()) &&
             (static_cast<unsigned char>(name[static_cast<size_t>(next)]) & 0xC0) == 0x80)
        ++next;
    }
    if (next > room) break;
    end = next;
  }
  return name.substr(0, static_cast<size_t>(end)) + kEllipsis;
}

std::string FormatProgress(const std::string& name, long long written, long long total,
                           double seconds) {
  std::string line = name + "  " + FormatBytes(written);
  if (total > 0) {
    // Integer division rounds down, so 999 of 1000 shows 99%. The comparison caps the figure at
    // 100 when more arrives than total announced.
    const long long percent = written >= total ? 100 : written * 100 / total;
    line += "  " + std::to_string(percent) + "%";
  }
  if (seconds > 0) {
    line += "  " + FormatBytes(static_cast<long long>(static_cast<double>(written) / seconds)) +
            "/s";
  }
  return line;
}

}  // namespace cli
