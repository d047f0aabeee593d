// Copies client areas through a 32-bit top-down DIB section, so colours come back unconverted.
#include "Frame.h"

#include <cstdio>

#include "GdiHandles.h"

namespace corvane::guitest {

namespace {

// A 32-bit top-down DIB section and its bits.
GdiObject<HBITMAP> MakeDib(HDC hdc, int width, int height, void** bits) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height makes the DIB top-down: row 0 of the bits is the top row, which is the order
  // At indexes.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return GdiObject<HBITMAP>(CreateDIBSection(hdc, &info, DIB_RGB_COLORS, bits, nullptr, 0));
}

}  // namespace

Frame Frame::OfClient(HWND hwnd) {
  // RDW_UPDATENOW has the painting done before the call returns, so the copy below reads fresh
  // pixels.
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  RECT client{};
  GetClientRect(hwnd, &client);
  Frame frame;
  frame.m_width = client.right;
  frame.m_height = client.bottom;
  WindowDC screen(hwnd);
  MemoryDC memory(screen.get());
  void* bits = nullptr;
  GdiObject<HBITMAP> dib = MakeDib(screen.get(), frame.m_width, frame.m_height, &bits);
  if (!dib.get()) return frame;
  {
    ScopedSelect select(memory.get(), dib.get());
    BitBlt(memory.get(), 0, 0, frame.m_width, frame.m_height, screen.get(), 0, 0, SRCCOPY);
    // GDI may batch the blit; the flush completes it before the bits are read directly through the
    // pointer.
    GdiFlush();
  }
  auto* p = static_cast<const uint32_t*>(bits);
  // Rows of 32-bit pixels need no padding, so the whole image is one run of width * height values.
  frame.m_pixels.assign(p, p + static_cast<size_t>(frame.m_width) * frame.m_height);
  // The top byte of a BI_RGB pixel carries no colour; clearing it lets pixels compare equal to
  // plain 0xRRGGBB values.
  for (uint32_t& px : frame.m_pixels) px &= 0xFFFFFF;
  return frame;
}

uint32_t Frame::At(int x, int y) const {
  // Stored pixels have a zero top byte, so this value matches none of them, and Count adds nothing
  // for the parts of an area beyond the frame.
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) return 0xFF000000;  // outside: no colour
  return m_pixels[static_cast<size_t>(y) * m_width + x];
}

int Frame::Count(uint32_t rgb, RECT area) const {
  int n = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) n += At(x, y) == rgb;
  return n;
}

RECT Frame::BoundsOfAllBut(uint32_t rgb) const {
  // Starts inside out so that the first differing pixel sets all four edges. Right and bottom are
  // exclusive: a lone pixel at (3, 5) gives {3, 5, 4, 6}.
  RECT r{m_width, m_height, 0, 0};
  for (int y = 0; y < m_height; ++y)
    for (int x = 0; x < m_width; ++x)
      if (At(x, y) != rgb) {
        if (x < r.left) r.left = x;
        if (y < r.top) r.top = y;
        if (x + 1 > r.right) r.right = x + 1;
        if (y + 1 > r.bottom) r.bottom = y + 1;
      }
  // With no differing pixel, right is still 0 and the inverted start value becomes an empty
  // rectangle.
  if (r.right <= r.left) r = RECT{0, 0, 0, 0};
  return r;
}

bool Frame::Save(const std::string& path) const {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  std::fprintf(f, "P6\n%d %d\n255\n", m_width, m_height);
  for (uint32_t px : m_pixels) {
    unsigned char rgb[3] = {static_cast<unsigned char>(px >> 16), static_cast<unsigned char>(px >> 8),
                            static_cast<unsigned char>(px)};
    std::fwrite(rgb, 1, 3, f);
  }
  // Buffered bytes may be written only here, so the result of the close decides success.
  return std::fclose(f) == 0;
}

std::string Hex(uint32_t rgb) {
  char text[16];
  // The mask keeps six digits; the outside value from At therefore prints as #000000.
  std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFF));
  return text;
}

}  // namespace corvane::guitest
