// CFont over CreateFontIndirectA.
#include "Font.h"

#include <cstdlib>

#include "Dc.h"

BOOL CFont::CreatePointFontIndirect(const LOGFONTA* logFont, CDC* pDC) {
  LOGFONTA font = *logFont;
  if (font.lfHeight != 0) {
    // Tenths of a point to pixels at the context's vertical resolution; negative: the
    // character height rather than the cell height.
    win::ScopedScreenDc screen;
    const int pixelsPerInch = ::GetDeviceCaps(pDC ? pDC->GetSafeHdc() : screen.get(), LOGPIXELSY);
    font.lfHeight = -::MulDiv(std::abs(font.lfHeight), pixelsPerInch, 720);
  }
  m_hFont.reset(::CreateFontIndirectA(&font));
  return m_hFont ? TRUE : FALSE;
}
