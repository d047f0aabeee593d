// A device-independent bitmap read from resource bytes (BITMAPINFOHEADER, palette, rows).
#pragma once

#include <cstdint>
#include <string_view>

namespace corvane::restest {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
};

inline bool SameColour(Rgba p, uint32_t rgb) {
  return p.r == ((rgb >> 16) & 0xFF) && p.g == ((rgb >> 8) & 0xFF) && p.b == (rgb & 0xFF);
}

class Dib {
 public:
  // Reads the header of bytes; heightDivisor 2 for icon images, whose height counts the mask too.
  explicit Dib(std::string_view bytes, int heightDivisor = 1);

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  int BitCount() const { return m_bitCount; }
  uint32_t Compression() const { return m_compression; }
  // Pixel at (x, y), y counted from the top row; alpha is 255 below 32 bits per pixel.
  Rgba Pixel(int x, int y) const;

 private:
  std::string_view m_bytes;
  int m_width = 0, m_height = 0, m_bitCount = 0;
  bool m_bottomUp = true;
  uint32_t m_compression = 0;
  size_t m_paletteOffset = 0, m_bitsOffset = 0, m_stride = 0;
};

}  // namespace corvane::restest
