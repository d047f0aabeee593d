// Resource module and string loading.
#include "Module.h"

#include <string>

HINSTANCE AfxGetResourceHandle() { return ::GetModuleHandleW(nullptr); }

BOOL AfxLoadString(UINT id, CString& text) {
  text.Empty();
  // With a zero buffer size LoadStringW hands out a read-only pointer to the resource text.
  const wchar_t* wide = nullptr;
  const int length = ::LoadStringW(AfxGetResourceHandle(), id, reinterpret_cast<LPWSTR>(&wide), 0);
  if (length <= 0 || !wide) return FALSE;
  const int bytes =
      ::WideCharToMultiByte(CP_THREAD_ACP, 0, wide, length, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return FALSE;
  std::string ansi(static_cast<size_t>(bytes), '\0');
  ::WideCharToMultiByte(CP_THREAD_ACP, 0, wide, length, &ansi[0], bytes, nullptr, nullptr);
  text = CString(std::move(ansi));
  return TRUE;
}
