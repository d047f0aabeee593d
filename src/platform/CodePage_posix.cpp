// Code page services for POSIX systems: the locale's character set stands in for the ANSI code
// page; iconv converts UTF-8 into it.
#include <iconv.h>
#include <langinfo.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "CodePage.h"

namespace codepage {
namespace {

std::string UpperCodeset() {
  std::string name = nl_langinfo(CODESET);
  for (char& c : name)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return name;
}

bool IsUtf8(const std::string& codeset) { return codeset == "UTF-8" || codeset == "UTF8"; }

// Closes an iconv descriptor when it goes out of scope.
class IconvHandle {
 public:
  IconvHandle(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
  ~IconvHandle() {
    if (valid()) iconv_close(m_cd);
  }
  IconvHandle(const IconvHandle&) = delete;
  IconvHandle& operator=(const IconvHandle&) = delete;
  bool valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
  iconv_t get() const { return m_cd; }

 private:
  iconv_t m_cd;
};

}  // namespace

LeadByteSet SystemLeadBytes() {
  const std::string codeset = UpperCodeset();
  LeadByteSet set;
  if (codeset == "GBK" || codeset == "GB2312" || codeset == "GB18030" || codeset == "CP936" ||
      codeset == "BIG5" || codeset == "BIG5-HKSCS" || codeset == "EUC-KR" || codeset == "CP949") {
    set.AddRange(0x81, 0xFE);
  } else if (codeset == "SHIFT_JIS" || codeset == "SJIS" || codeset == "CP932") {
    set.AddRange(0x81, 0x9F);
    set.AddRange(0xE0, 0xFC);
  }
  return set;
}

std::string Utf8ToAnsiBytes(const std::string& utf8) {
  const std::string source(utf8.c_str());  // up to the first NUL, as the Windows conversion does
  const std::string codeset = UpperCodeset();
  const bool toUtf8 = IsUtf8(codeset);
  const std::string target = toUtf8 ? std::string("UTF-8") : codeset + "//TRANSLIT";
  const char* replacement = toUtf8 ? "\xEF\xBF\xBD" : "?";

  IconvHandle cd(target.c_str(), "UTF-8");
  if (!cd.valid()) return source;

  std::string out;
  out.reserve(source.size());
  char* in = const_cast<char*>(source.data());
  size_t inLeft = source.size();
  char chunk[4096];
  while (inLeft > 0) {
    char* outPtr = chunk;
    size_t outLeft = sizeof chunk;
    size_t rc = iconv(cd.get(), &in, &inLeft, &outPtr, &outLeft);
    out.append(chunk, static_cast<size_t>(outPtr - chunk));
    if (rc != static_cast<size_t>(-1)) continue;
    if (errno == E2BIG) continue;
    // Ill-formed or cut-off input (or a character with no mapping at all): substitute one byte
    // and go on with the rest.
    out += replacement;
    ++in;
    --inLeft;
    iconv(cd.get(), nullptr, nullptr, nullptr, nullptr);
  }
  char* outPtr = chunk;
  size_t outLeft = sizeof chunk;
  iconv(cd.get(), nullptr, nullptr, &outPtr, &outLeft);
  out.append(chunk, static_cast<size_t>(outPtr - chunk));
  return out;
}

}  // namespace codepage
