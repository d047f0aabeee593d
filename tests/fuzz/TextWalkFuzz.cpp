// Differential fuzz target: CString's Find, Replace and ReverseFind against a plain walker that
// steps through the text one character at a time, under code page 936 and a single-byte set.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "CString.h"
#include "CodePage.h"

namespace {

using codepage::LeadByteSet;

// Bytes taken by the character that starts at `pos`.
size_t CharWidth(const std::string& text, size_t pos, const LeadByteSet& leads) {
  return leads.Contains(static_cast<unsigned char>(text[pos])) && pos + 1 < text.size() ? 2 : 1;
}

int ReferenceFind(const std::string& text, const std::string& needle, size_t from,
                  const LeadByteSet& leads) {
  if (needle.empty()) return static_cast<int>(from);
  for (size_t pos = from; pos < text.size(); pos += CharWidth(text, pos, leads)) {
    if (text.size() - pos < needle.size()) return -1;
    // A lead byte with nothing behind it ends the scan.
    if (pos + 1 == text.size() && leads.Contains(static_cast<unsigned char>(text[pos]))) return -1;
    if (text.compare(pos, needle.size(), needle) == 0) return static_cast<int>(pos);
  }
  return -1;
}

std::string ReferenceReplace(const std::string& text, const std::string& from,
                             const std::string& to, const LeadByteSet& leads, int* count) {
  *count = 0;
  if (from.empty()) return text;
  std::string out;
  size_t pos = 0;
  while (pos < text.size()) {
    const bool loneLead = pos + 1 == text.size() && leads.Contains(static_cast<unsigned char>(text[pos]));
    if (!loneLead && text.size() - pos >= from.size() && text.compare(pos, from.size(), from) == 0) {
      out += to;
      pos += from.size();
      ++*count;
      continue;
    }
    const size_t width = CharWidth(text, pos, leads);
    out.append(text, pos, width);
    pos += width;
  }
  return out;
}

int ReferenceReverseFind(const std::string& text, char ch, const LeadByteSet& leads) {
  int found = -1;
  for (size_t pos = 0; pos < text.size(); pos += CharWidth(text, pos, leads)) {
    if (CharWidth(text, pos, leads) == 1 && text[pos] == ch) found = static_cast<int>(pos);
  }
  return found;
}

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const LeadByteSet leads = (data[0] & 1) ? LeadByteSet::Cp936() : LeadByteSet::SingleByte();
  codepage::ScopedLeadBytes scope(leads);
  // Keep needles short and drawn from a small alphabet so that matches actually happen.
  const size_t needleLength = 1 + data[1] % 3;
  if (size < 2 + needleLength) return 0;
  auto pick = [](uint8_t b) -> char {
    static const char alphabet[] = {'a', '|', '\\', '\x81', '\xB0', '\x5C', '\x7C', '\xFE'};
    return alphabet[b % sizeof alphabet];
  };
  std::string needle;
  for (size_t i = 0; i < needleLength; ++i) needle += pick(data[2 + i]);
  std::string text;
  for (size_t i = 2 + needleLength; i < size; ++i) text += (data[i] & 0x80) ? static_cast<char>(data[i]) : pick(data[i]);
  const std::string replacement = needle.substr(0, needleLength - 1) + "x";

  const CString subject(text);
  Check(subject.Find(needle.c_str()) == ReferenceFind(text, needle, 0, leads));
  Check(subject.ReverseFind(needle[0]) == ReferenceReverseFind(text, needle[0], leads));
  CString replaced(text);
  int expectedCount = 0;
  const std::string expected = ReferenceReplace(text, needle, replacement, leads, &expectedCount);
  Check(replaced.Replace(needle.c_str(), replacement.c_str()) == expectedCount);
  Check(replaced.str() == expected);
  return 0;
}
