// Pixels of a window's client area as they are on the screen, read back for checks.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace corvane::guitest {

class Frame {
 public:
  // Repaints hwnd (and its children) at once and copies its client area from the window DC.
  static Frame OfClient(HWND hwnd);

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  // Colour at (x, y) as 0xRRGGBB.
  uint32_t At(int x, int y) const;
  // Number of pixels of colour rgb in [left, right) x [top, bottom).
  int Count(uint32_t rgb, RECT area) const;
  // Smallest rectangle holding every pixel that differs from rgb; empty if none.
  RECT BoundsOfAllBut(uint32_t rgb) const;
  // Writes the frame as a binary PPM (for looking at a failure).
  bool Save(const std::string& path) const;

 private:
  int m_width = 0, m_height = 0;
  std::vector<uint32_t> m_pixels;  // top-down rows of 0x00RRGGBB
};

// "#RRGGBB" of a colour, for messages.
std::string Hex(uint32_t rgb);

}  // namespace corvane::guitest
