// CFont over CreateFontIndirectA.
#include "Font.h"

#include <cstdlib>

#include "Dc.h"

BOOL CFont::CreatePointFontIndirect(const LOGFONTA* logFont, CDC* pDC) {
  LOGFONTA font = *logFont;
  if (font.lfHeight != 0) {
    // Tenths of a point to pixels at the context's vertical resolution; negative: the
    // character height rather than the cell height.
    const HDC screen = pDC ? nullptr : ::GetDC(nullptr);
    const HDC dc = pDC ? pDC->GetSafeHdc() : screen;
    const int pixelsPerInch = ::GetDeviceCaps(dc, LOGPIXELSY);
    if (screen) ::ReleaseDC(nullptr, screen);
    font.lfHeight = -::MulDiv(std::abs(font.lfHeight), pixelsPerInch, 720);
  }
  m_hFont.reset(::CreateFontIndirectA(&font));
  return m_hFont ? TRUE : FALSE;
}
