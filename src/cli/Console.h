// The console the program writes to: whether a stream is a terminal, and writing text to it in
// the terminal's encoding. One backend per platform (POSIX descriptors and the locale's
// character set; the Windows console and its wide-character output).
#pragma once

#include <string>

namespace console {

enum class Stream { out, err };

// How the bytes handed to Write are encoded.
enum class Encoding {
  ansi,    // the ANSI code page: titles, paths and links as the pipeline holds them
  system,  // the program's own fixed texts as compiled into it (message captions and texts)
};

// Sets up the process for console use; called once, first thing in main. On POSIX: the locale
// from the environment, whose character set stands in for the ANSI code page (the bare C locale
// counts as C.UTF-8); and a file-size limit or a closed pipe turned into failed writes instead
// of signals that end the process.
void PrepareProcess();

// True when `stream` goes to an interactive terminal (a console on Windows).
bool IsTerminal(Stream stream);

// Writes `bytes` to `stream`, converted from `encoding` to what the stream expects: the
// terminal's own characters on a terminal, the ANSI code page when redirected. "\n" ends a
// line. Failures are ignored: there is nowhere left to report them.
void Write(Stream stream, const std::string& bytes, Encoding encoding);

}  // namespace console
