// CString: a byte string in the active ANSI code page. Searches walk characters (a lead byte and
// the byte after it are one character); cuts count bytes. Positions and lengths are int, and a
// search that finds nothing gives -1.
#pragma once

#include <string>

class CString {
 public:
  CString() = default;
  CString(const char* text) : m_text(text ? text : "") {}  // NOLINT: implicit, as texts are used
  CString(const char* bytes, int length) : m_text(bytes, length > 0 ? length : 0) {}
  explicit CString(std::string bytes) : m_text(std::move(bytes)) {}

  int GetLength() const { return static_cast<int>(m_text.size()); }
  bool IsEmpty() const { return m_text.empty(); }
  void Empty() { m_text.clear(); }
  const char* GetString() const { return m_text.c_str(); }
  operator const char*() const { return m_text.c_str(); }  // NOLINT: as the class library does
  const std::string& str() const { return m_text; }
  char GetAt(int index) const { return m_text[static_cast<size_t>(index)]; }

  // Position of the first occurrence of `needle` at a character start, or -1.
  int Find(const char* needle) const;
  // Count bytes from `first`; negative values count as 0 and the cut is clamped to the text.
  CString Mid(int first, int count) const;
  // Everything from `first` to the end; empty when `first` lies past the end.
  CString Mid(int first) const;
  // The first `count` bytes; negative counts give an empty text.
  CString Left(int count) const;
  // Replaces every occurrence of `oldText` (found as Find does, never in inserted text) by
  // `newText`; returns the number of replacements.
  int Replace(const char* oldText, const char* newText);
  // Position of the last single-byte character equal to `ch` (never a trail byte), or -1.
  int ReverseFind(char ch) const;
  // Sets the text to the printf-style formatting of `format` and its arguments.
  void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));

  CString& operator+=(const CString& other) {
    m_text += other.m_text;
    return *this;
  }
  CString& operator+=(char ch) {
    m_text += ch;
    return *this;
  }
  friend CString operator+(CString left, const CString& right) { return left += right; }
  friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
  friend bool operator!=(const CString& a, const CString& b) { return a.m_text != b.m_text; }

 private:
  std::string m_text;
};

namespace textwalk {
// Character-aware search over raw bytes with the active lead-byte set: the first position at or
// after `from` (a character start) where `needle` begins at a character start, or -1.
int FindAtCharacterStart(const std::string& text, const std::string& needle, int from = 0);
}  // namespace textwalk
