// Pixel access for the uncompressed bit depths that the module's faces and icons use.
#include "Dib.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace corvane::restest {

// Only a view of the bytes is kept, so they must outlive the Dib.
Dib::Dib(std::string_view bytes, int heightDivisor) : m_bytes(bytes) {
  BITMAPINFOHEADER h;
  if (bytes.size() < sizeof h) throw std::runtime_error("no bitmap header");
  std::memcpy(&h, bytes.data(), sizeof h);
  // Longer headers begin with the same fields and are accepted; biSize then tells where the
  // palette starts.
  if (h.biSize < sizeof h) throw std::runtime_error("not a BITMAPINFOHEADER");
  m_width = h.biWidth;
  // A negative height marks rows stored from the top down. An icon image with height 64 and
  // divisor 2 gives 32 rows.
  m_height = std::abs(h.biHeight) / heightDivisor;
  m_bottomUp = h.biHeight > 0;
  m_bitCount = h.biBitCount;
  m_compression = h.biCompression;
  // A zero biClrUsed means a full palette up to 8 bits, so 16 entries at 4 bits, and none above.
  uint32_t colours = h.biClrUsed ? h.biClrUsed : (m_bitCount <= 8 ? 1u << m_bitCount : 0u);
  m_paletteOffset = h.biSize;
  m_bitsOffset = m_paletteOffset + 4 * colours;
  // Rows are padded to 4 bytes: 29 pixels at 24 bits take 87 bytes and give a stride of 88.
  m_stride = (static_cast<size_t>(m_width) * m_bitCount + 31) / 32 * 4;
  if (m_bitsOffset + m_stride * m_height > bytes.size()) throw std::runtime_error("bitmap ends early");
}

Rgba Dib::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) throw std::out_of_range("pixel outside bitmap");
  // In a bottom-up bitmap of 29 rows, y 0 is stored row 28.
  int row = m_bottomUp ? m_height - 1 - y : y;
  const auto* p = reinterpret_cast<const uint8_t*>(m_bytes.data() + m_bitsOffset + m_stride * row);
  auto fromPalette = [&](unsigned index) {
    const auto* q = reinterpret_cast<const uint8_t*>(m_bytes.data() + m_paletteOffset + 4 * index);
    // Palette entries are stored blue, green, red; their fourth byte is not alpha.
    return Rgba{q[2], q[1], q[0], 255};
  };
  switch (m_bitCount) {
    case 32: p += 4 * x; return Rgba{p[2], p[1], p[0], p[3]};
    case 24: p += 3 * x; return Rgba{p[2], p[1], p[0], 255};
    case 8: return fromPalette(p[x]);
    case 4: return fromPalette((x % 2 == 0) ? p[x / 2] >> 4 : p[x / 2] & 0xF);
    // The leftmost pixel is the highest bit: x 10 reads byte 1 shifted right by 5.
    case 1: return fromPalette((p[x / 8] >> (7 - x % 8)) & 1);
    default: throw std::runtime_error("unsupported bit depth");
  }
}

}  // namespace corvane::restest
