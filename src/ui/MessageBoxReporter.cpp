// Worker messages as ownerless message boxes.
#include "MessageBoxReporter.h"

#include <windows.h>

void MessageBoxReporter::ShowMessage(const CString& text, const CString& caption,
                                     unsigned int style) {
  ::MessageBoxA(nullptr, text, caption, style);
}
