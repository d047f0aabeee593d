// Article page retrieval over our internet layer: one session per fetch, reads of at most 2048
// bytes, and an empty text as the only failure signal.
#include "PageFetch.h"

#include <cstring>
#include <memory>

#include "CodePage.h"
#include "Internet.h"

namespace {
constexpr unsigned int kReadSize = 2048;
// From the origin server, never stored in a cache; the transfer flag concerns FTP only.
constexpr unsigned long kPageFlags =
    inet::kFlagReload | inet::kFlagNoCacheWrite | inet::kFlagTransferAscii;
}  // namespace

CString FetchPageText(CString link) {
  try {
    // No agent: the application's name (the executable's base name) is sent.
    CInternetSession session(nullptr, 0, inet::kOpenTypePreconfig, nullptr, nullptr, 0);
    char buffer[kReadSize + 1] = {};  // one read plus the NUL put behind it
    CString page;
    std::unique_ptr<CInternetFile> stream = session.OpenURL(link, 1, kPageFlags, nullptr, 0);
    if (stream) {
      for (unsigned int count = stream->Read(buffer, kReadSize); count > 0;
           count = stream->Read(buffer, kReadSize)) {
        buffer[count] = '\0';
        page += CString(buffer, static_cast<int>(std::strlen(buffer)));
      }
      stream->Close();
    }
    session.Close();
    return page;
  } catch (const CInternetException&) {
    // Every internet failure: what was read is discarded; the stream and the session close
    // with their owners.
    return CString();
  }
}

void Utf8ToAnsi(CString& text) { text = CString(codepage::Utf8ToAnsiBytes(text.str())); }
