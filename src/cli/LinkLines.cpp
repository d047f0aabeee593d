// Line splitting for lists of links.
#include "LinkLines.h"

namespace cli {

bool LinkLines::Next(std::string& line) {
  for (;;) {
    line.clear();
    int ch;
    bool any = false;
    while ((ch = std::fgetc(m_stream)) != EOF) {
      any = true;
      if (ch == '\n') break;
      line += static_cast<char>(ch);
    }
    // A blank line sets any and so loops on to the next one; only a pass that read no character at
    // all ends the input.
    if (!any) return false;
    if (ch == '\n' && !line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) return true;
  }
}

InputFile::InputFile(const std::string& path) : m_file(std::fopen(path.c_str(), "rb")) {}

}  // namespace cli
