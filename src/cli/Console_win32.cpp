// Console output on Windows. On a console the text goes through UTF-16 (WriteConsoleW), so it
// shows correctly whatever the console's output code page; redirected output gets bytes in the
// ANSI code page with "\r\n" line ends, as the C runtime's text mode writes them, so that a
// list of saved paths can be read back with -i.
#include <windows.h>

#include <vector>

#include "Console.h"

namespace console {
namespace {

// The code page the program's own Chinese texts are compiled in.
constexpr UINT kSystemTextCodePage = 936;

HANDLE Handle(Stream stream) {
  return GetStdHandle(stream == Stream::out ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
}

bool IsConsole(HANDLE handle) {
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && handle != nullptr && GetConsoleMode(handle, &mode);
}

UINT CodePageOf(Encoding encoding) {
  return encoding == Encoding::system ? kSystemTextCodePage : CP_ACP;
}

std::wstring ToWide(const std::string& bytes, UINT codePage) {
  if (bytes.empty()) return std::wstring();
  const int size = static_cast<int>(bytes.size());
  const int length = MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0);
  if (length <= 0) return std::wstring();
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(codePage, 0, bytes.data(), size, &wide[0], length);
  return wide;
}

std::string ToAnsi(const std::wstring& wide) {
  if (wide.empty()) return std::string();
  const int size = static_cast<int>(wide.size());
  const int length = WideCharToMultiByte(CP_ACP, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  if (length <= 0) return std::string();
  std::string ansi(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_ACP, 0, wide.data(), size, &ansi[0], length, nullptr, nullptr);
  return ansi;
}

// Redirected output: everything in the ANSI code page, lines ended by "\r\n".
std::string ForRedirection(const std::string& bytes, Encoding encoding) {
  const std::string ansi = encoding == Encoding::system && GetACP() != kSystemTextCodePage
                               ? ToAnsi(ToWide(bytes, kSystemTextCodePage))
                               : bytes;
  std::string text;
  text.reserve(ansi.size() + 8);
  for (size_t i = 0; i < ansi.size(); ++i) {
    if (ansi[i] == '\n' && (i == 0 || ansi[i - 1] != '\r')) text += '\r';
    text += ansi[i];
  }
  return text;
}

}  // namespace

void PrepareProcess() {}

bool IsTerminal(Stream stream) { return IsConsole(Handle(stream)); }

void Write(Stream stream, const std::string& bytes, Encoding encoding) {
  const HANDLE handle = Handle(stream);
  if (handle == INVALID_HANDLE_VALUE || handle == nullptr) return;
  if (IsConsole(handle)) {
    const std::wstring wide = ToWide(bytes, CodePageOf(encoding));
    DWORD written = 0;
    WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    return;
  }
  const std::string text = ForRedirection(bytes, encoding);
  size_t done = 0;
  while (done < text.size()) {
    DWORD written = 0;
    if (!WriteFile(handle, text.data() + done, static_cast<DWORD>(text.size() - done), &written,
                   nullptr) ||
        written == 0)
      return;
    done += written;
  }
}

}  // namespace console
