// The active ANSI code page: its lead-byte set, which decides how text is walked character by
// character, and the conversion of UTF-8 text into it.
#pragma once

#include <array>
#include <string>

namespace codepage {

// The set of bytes that start a double-byte character. Empty for UTF-8 and single-byte sets.
class LeadByteSet {
 public:
  LeadByteSet() : m_bits{} {}
  // Marks first..last (inclusive) as lead bytes.
  void AddRange(unsigned char first, unsigned char last);
  bool Contains(unsigned char byte) const { return m_bits[byte]; }
  bool IsEmpty() const;

  static LeadByteSet SingleByte() { return LeadByteSet(); }
  // Code page 936: lead bytes 0x81 to 0xFE.
  static LeadByteSet Cp936();

 private:
  std::array<bool, 256> m_bits;
};

// The lead-byte set of the process's ANSI code page, read from the system on first use.
const LeadByteSet& ActiveLeadBytes();

// Test hook: makes `set` the active lead-byte set until the object is destroyed. Not thread-safe;
// tests use it on one thread while nothing else walks text.
class ScopedLeadBytes {
 public:
  explicit ScopedLeadBytes(const LeadByteSet& set);
  ~ScopedLeadBytes();
  ScopedLeadBytes(const ScopedLeadBytes&) = delete;
  ScopedLeadBytes& operator=(const ScopedLeadBytes&) = delete;

 private:
  const LeadByteSet* m_previous;
  LeadByteSet m_set;
};

// Reads the lead-byte set from the platform (the system ANSI code page on Windows, the locale's
// character set elsewhere). One implementation per platform.
LeadByteSet SystemLeadBytes();

// Converts UTF-8 bytes into the ANSI code page. Ill-formed input and characters the code page
// lacks are substituted, never a reason to stop. Stops at the first NUL of the input. One
// implementation per platform.
std::string Utf8ToAnsiBytes(const std::string& utf8);

}  // namespace codepage
