// How the dialog program hears of its downloads: each worker's completion or failure message
// is a message box with no owner, shown on the worker's own thread.
#pragma once

#include "DownloadJob.h"

class MessageBoxReporter : public DownloadReporter {
 public:
  // MessageBoxA(nullptr, text, caption, style); returns when the box is dismissed.
  void ShowMessage(const CString& text, const CString& caption, unsigned int style) override;
};
