// One download request: the link test, the page fetch, the marker searches and file naming, the
// request record, at most one message, and one started download per audio found (voice first).
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "CString.h"
#include "DownloadJob.h"

// Shows one message (text, caption, message-box style) and returns when it has been dismissed.
using MessageBoxFunction =
    std::function<void(const CString& text, const CString& caption, unsigned int style)>;

// Where a request's downloads go and who hears of them.
struct DownloadTarget {
  std::shared_ptr<DownloadReporter> reporter;  // handed to every job; never null
  std::optional<CString> folder;  // ends in the path separator; none: the executable's folder
};

// Runs one request for the whole link text. `m_strAudioUrl` and `m_strTitle` are the request
// record, kept by the caller from one request to the next; `pfnMessageBox` shows the request's
// one message, if any, as its last action.
void ProcessDownloadRequest(const CString& link, CString& m_strAudioUrl, CString& m_strTitle,
                            const MessageBoxFunction& pfnMessageBox, const DownloadTarget& target);
