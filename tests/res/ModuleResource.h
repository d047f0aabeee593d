// Raw bytes of one resource of the running module, as the loader maps them.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string_view>

namespace corvane::restest {

// The bytes of resource (type, id) in language lang (0: whatever FindResource picks); empty if absent.
std::string_view ResourceBytes(LPCSTR type, int id, WORD lang = 0);

// True when the module holds resource (type, id) in exactly language lang.
bool HasResourceInLanguage(LPCSTR type, int id, WORD lang);

// Little-endian reader over resource bytes; reading past the end throws std::out_of_range.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : m_bytes(bytes) {}
  uint8_t U8();
  uint16_t U16();
  uint32_t U32();
  int16_t S16() { return static_cast<int16_t>(U16()); }
  int32_t S32() { return static_cast<int32_t>(U32()); }
  // Skips to the next multiple of n bytes from the start.
  void Align(size_t n);
  size_t Offset() const { return m_pos; }
  size_t Left() const { return m_bytes.size() - m_pos; }

 private:
  std::string_view m_bytes;
  size_t m_pos = 0;
};

}  // namespace corvane::restest
