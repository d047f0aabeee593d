// CString operations. Find uses a plain byte search and then checks that a hit starts a
// character: a hit is a character start when the run of lead-set bytes just before it (back to
// the last known character start) has even length, since a byte outside the lead set always
// ends a character.
#include "CString.h"

#include <cstdarg>
#include <cstdio>
#include <string_view>
#include <vector>

#include "CodePage.h"

namespace textwalk {

int FindAtCharacterStart(const std::string& text, const std::string& needle, int from) {
  const codepage::LeadByteSet& leads = codepage::ActiveLeadBytes();
  const std::string_view haystack(text);
  const size_t length = text.size();
  if (needle.empty()) return from <= static_cast<int>(length) ? from : -1;

  size_t knownStart = static_cast<size_t>(from);  // a position known to start a character
  size_t pos = haystack.find(needle, knownStart);
  while (pos != std::string_view::npos) {
    size_t back = pos;
    while (back > knownStart && leads.Contains(static_cast<unsigned char>(text[back - 1]))) --back;
    const bool atStart = ((pos - back) % 2) == 0;
    // A lead byte with nothing behind it is no character to match: the scan ends there.
    const bool loneLead = pos + 1 == length && leads.Contains(static_cast<unsigned char>(text[pos]));
    if (atStart) return loneLead ? -1 : static_cast<int>(pos);
    // pos is the trail byte of the character that starts at pos - 1, so pos + 1 starts one.
    knownStart = pos + 1;
    pos = haystack.find(needle, knownStart);
  }
  return -1;
}

}  // namespace textwalk

int CString::Find(const char* needle) const {
  return textwalk::FindAtCharacterStart(m_text, needle ? needle : "");
}

CString CString::Mid(int first, int count) const {
  const int length = GetLength();
  if (first < 0) first = 0;
  if (count < 0) count = 0;
  if (static_cast<long long>(first) + count > length) count = length - first;
  if (first > length) count = 0;
  if (count <= 0) return CString();
  return CString(m_text.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::Mid(int first) const {
  return Mid(first, GetLength() - first);
}

CString CString::Left(int count) const {
  if (count <= 0) return CString();
  if (count >= GetLength()) return *this;
  return CString(m_text.substr(0, static_cast<size_t>(count)));
}

int CString::Replace(const char* oldText, const char* newText) {
  const std::string from = oldText ? oldText : "";
  const std::string to = newText ? newText : "";
  if (from.empty()) return 0;
  std::string result;
  int replaced = 0;
  int copiedUpTo = 0;
  int pos = textwalk::FindAtCharacterStart(m_text, from, 0);
  while (pos >= 0) {
    result.append(m_text, static_cast<size_t>(copiedUpTo), static_cast<size_t>(pos - copiedUpTo));
    result += to;
    ++replaced;
    copiedUpTo = pos + static_cast<int>(from.size());
    // The byte right behind a match starts a character, since the match itself is whole ASCII
    // or whole characters; scanning resumes there in the original text.
    pos = textwalk::FindAtCharacterStart(m_text, from, copiedUpTo);
  }
  if (replaced == 0) return 0;
  result.append(m_text, static_cast<size_t>(copiedUpTo), std::string::npos);
  m_text.swap(result);
  return replaced;
}

int CString::ReverseFind(char ch) const {
  const codepage::LeadByteSet& leads = codepage::ActiveLeadBytes();
  int found = -1;
  const int length = GetLength();
  for (int i = 0; i < length;) {
    const unsigned char byte = static_cast<unsigned char>(m_text[static_cast<size_t>(i)]);
    if (leads.Contains(byte) && i + 1 < length) {
      i += 2;
      continue;
    }
    if (m_text[static_cast<size_t>(i)] == ch) found = i;
    ++i;
  }
  return found;
}

void CString::Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list measure;
  va_copy(measure, args);
  const int needed = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  if (needed < 0) {
    va_end(args);
    m_text.clear();
    return;
  }
  std::vector<char> buffer(static_cast<size_t>(needed) + 1);
  std::vsnprintf(buffer.data(), buffer.size(), format, args);
  va_end(args);
  m_text.assign(buffer.data(), static_cast<size_t>(needed));
}
