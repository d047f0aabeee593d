// Console output on POSIX systems. The locale's character set is both the ANSI code page and
// the terminal's encoding, so ANSI text is written as it is; the program's own texts are UTF-8
// and are converted into that character set when it is another one.
#include <signal.h>
#include <unistd.h>
#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

#include <cerrno>
#include <clocale>
#include <cstring>

#include "CodePage.h"
#include "Console.h"

namespace console {
namespace {

int Descriptor(Stream stream) { return stream == Stream::out ? STDOUT_FILENO : STDERR_FILENO; }

}  // namespace

void PrepareProcess() {
  std::setlocale(LC_ALL, "");
  // The bare C locale knows no characters beyond ASCII, which would turn every Chinese title
  // into question marks; take it as its UTF-8 form, where the system has one.
  const char* ctype = std::setlocale(LC_CTYPE, nullptr);
  if (ctype && (std::strcmp(ctype, "C") == 0 || std::strcmp(ctype, "POSIX") == 0))
    std::setlocale(LC_CTYPE, "C.UTF-8");
  // Past a file-size limit a write then fails (and the download reports it) instead of the
  // signal ending the whole program; likewise a reader that closed our output pipe.
  signal(SIGXFSZ, SIG_IGN);
  signal(SIGPIPE, SIG_IGN);
#ifdef M_ARENA_MAX
  // One heap for all threads: the program's few threads allocate little, and each extra heap
  // (one per thread by default) would keep its own pages resident.
  mallopt(M_ARENA_MAX, 1);
#endif
}

bool IsTerminal(Stream stream) { return isatty(Descriptor(stream)) == 1; }

void Write(Stream stream, const std::string& bytes, Encoding encoding) {
  const std::string text = encoding == Encoding::system ? codepage::Utf8ToAnsiBytes(bytes) : bytes;
  const int fd = Descriptor(stream);
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

}  // namespace console
