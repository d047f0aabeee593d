// Finds and maps resources of the test program itself, where the resource object is linked.
#include "ModuleResource.h"

#include <stdexcept>

namespace corvane::restest {

namespace {
std::string_view MapResource(HRSRC found) {
  if (!found) return {};
  HGLOBAL loaded = LoadResource(nullptr, found);  // module resources stay mapped; nothing to free
  const void* data = loaded ? LockResource(loaded) : nullptr;
  if (!data) return {};
  return {static_cast<const char*>(data), static_cast<size_t>(SizeofResource(nullptr, found))};
}
}  // namespace

std::string_view ResourceBytes(LPCSTR type, int id, WORD lang) {
  HRSRC found = lang ? FindResourceExA(nullptr, type, MAKEINTRESOURCEA(id), lang)
                     : FindResourceA(nullptr, MAKEINTRESOURCEA(id), type);
  return MapResource(found);
}

bool HasResourceInLanguage(LPCSTR type, int id, WORD lang) {
  return FindResourceExA(nullptr, type, MAKEINTRESOURCEA(id), lang) != nullptr;
}

uint8_t ByteReader::U8() {
  if (Left() < 1) throw std::out_of_range("resource ends early");
  return static_cast<uint8_t>(m_bytes[m_pos++]);
}

uint16_t ByteReader::U16() {
  uint16_t low = U8();
  return static_cast<uint16_t>(low | (U8() << 8));
}

uint32_t ByteReader::U32() {
  uint32_t low = U16();
  return low | (static_cast<uint32_t>(U16()) << 16);
}

void ByteReader::Align(size_t n) {
  size_t next = (m_pos + n - 1) / n * n;
  m_pos = next < m_bytes.size() ? next : m_bytes.size();
}

}  // namespace corvane::restest
