// Links read from a file or standard input, one a line, handed out as they arrive so that a
// link typed on a terminal runs at once.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace cli {

class LinkLines {
 public:
  // Reads from `stream`, which the caller keeps open for as long as this object lives.
  explicit LinkLines(std::FILE* stream) : m_stream(stream) {}

  // The next non-empty line without its end ("\n" or "\r\n"; the last line may have none),
  // otherwise kept exactly as it stands. False at the end of the input or on a read failure.
  bool Next(std::string& line);

 private:
  std::FILE* m_stream;
};

// A file opened for reading, closed when the object goes.
class InputFile {
 public:
  // Opens `path` (in the ANSI code page) for reading bytes; IsOpen tells whether it worked.
  explicit InputFile(const std::string& path);
  bool IsOpen() const { return m_file != nullptr; }
  std::FILE* get() const { return m_file.get(); }

 private:
  struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  std::unique_ptr<std::FILE, Closer> m_file;
};

}  // namespace cli
