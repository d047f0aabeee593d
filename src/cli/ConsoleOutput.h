// All output of a run, from any thread, one whole line at a time: messages on standard error,
// saved paths on standard output, and one transient progress line at the foot of a terminal
// that any other line first wipes away.
#pragma once

#include <mutex>
#include <string>

#include "CString.h"

namespace cli {

class ConsoleOutput {
 public:
  ConsoleOutput() = default;
  ConsoleOutput(const ConsoleOutput&) = delete;
  ConsoleOutput& operator=(const ConsoleOutput&) = delete;

  // "caption: text" on standard error; both are the program's own texts.
  void Message(const CString& caption, const CString& text);
  // A saved file's path (ANSI) on standard output.
  void SavedPath(const CString& path);
  // A line of the program's own (ASCII) on standard error.
  void Note(const std::string& line);
  // Replaces the progress line (ANSI, no line end) on standard error; call only when standard
  // error is a terminal.
  void Progress(const std::string& line);
  // Wipes the progress line, if one shows.
  void ClearProgress();

 private:
  void ClearProgressLocked();
  std::mutex m_mutex;
  size_t m_nProgressWidth = 0;  // bytes of the progress line on screen; 0 when none shows
};

}  // namespace cli
