// The text of one download's progress line: its file name, the bytes so far, the percentage when
// the length is known, and the rate.
#pragma once

#include <string>

#include "CString.h"

namespace cli {

// "1023 B", "1.5 KB", "12.0 MB", ... (1024-based, one decimal above bytes).
std::string FormatBytes(long long bytes);

// The file name of `savePath` (what follows its last path separator), at most `maxBytes` long
// and never cut inside a character; a shortened name ends in "...".
std::string DisplayName(const CString& savePath, char separator, int maxBytes);

// "name  1.5 MB  37%  820.0 KB/s": `total` is -1 when the length is unknown; `seconds` is the
// time since the download started (no rate while it is 0).
std::string FormatProgress(const std::string& name, long long written, long long total,
                           double seconds);

}  // namespace cli
