// Serialised console output.
#include "ConsoleOutput.h"

#include "Console.h"

namespace cli {

using console::Encoding;
using console::Stream;

// The lock spans both the wipe and the write; otherwise another thread could draw progress between
// them and this text would land on that line.
void ConsoleOutput::Message(const CString& caption, const CString& text) {
  std::lock_guard<std::mutex> lock(m_mutex);
  ClearProgressLocked();
  console::Write(Stream::err, caption.str() + ": " + text.str() + "\n", Encoding::system);
}

void ConsoleOutput::SavedPath(const CString& path) {
  std::lock_guard<std::mutex> lock(m_mutex);
  ClearProgressLocked();
  console::Write(Stream::out, path.str() + "\n", Encoding::ansi);
}

void ConsoleOutput::Note(const std::string& line) {
  std::lock_guard<std::mutex> lock(m_mutex);
  ClearProgressLocked();
  console::Write(Stream::err, line + "\n", Encoding::ansi);
}

void ConsoleOutput::Progress(const std::string& line) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // Overwrite in place; blanks cover what a longer previous line left behind.
  std::string text = "\r" + line;
  // If 30 bytes were on screen and the new line has 22, 8 blanks are added. The width stored below
  // leaves them out, since blanks need no wiping.
  if (line.size() < m_nProgressWidth) text += std::string(m_nProgressWidth - line.size(), ' ');
  console::Write(Stream::err, text, Encoding::ansi);
  m_nProgressWidth = line.size();
}

void ConsoleOutput::ClearProgress() {
  std::lock_guard<std::mutex> lock(m_mutex);
  ClearProgressLocked();
}

// The caller must hold m_mutex. It is not recursive, so the other methods call this one rather
// than ClearProgress.
void ConsoleOutput::ClearProgressLocked() {
  if (m_nProgressWidth == 0) return;
  console::Write(Stream::err, "\r" + std::string(m_nProgressWidth, ' ') + "\r", Encoding::ansi);
  m_nProgressWidth = 0;
}

}  // namespace cli
