// CFont: one owned GDI font.
#pragma once

#include <windows.h>

#include "ScopedWin.h"

class CDC;

class CFont {
 public:
  CFont() = default;

  // Makes the font from `logFont`, whose lfHeight is in tenths of a point, converted to the
  // logical units of `pDC` (the screen when null). A height of 0 stays 0 (the font system's
  // default size for the face).
  BOOL CreatePointFontIndirect(const LOGFONTA* logFont, CDC* pDC = nullptr);
  // Releases the font now.
  void DeleteObject() { m_hFont.reset(); }

  HFONT GetSafeHandle() const { return m_hFont.get(); }
  operator HFONT() const { return m_hFont.get(); }  // NOLINT: as GDI handles are passed

 private:
  win::UniqueFont m_hFont;
};
