// CBitmap: one owned GDI bitmap, loaded from the module's resources.
#pragma once

#include <windows.h>

#include "ScopedWin.h"

class CBitmap {
 public:
  CBitmap() = default;

  // Loads bitmap resource `id` with LoadBitmapW from the resource module.
  BOOL LoadBitmap(UINT id);
  // Releases the bitmap now.
  void DeleteObject() { m_hBitmap.reset(); }

  HBITMAP GetSafeHandle() const { return m_hBitmap.get(); }
  operator HBITMAP() const { return m_hBitmap.get(); }  // NOLINT: as GDI handles are passed

 private:
  win::UniqueBitmap m_hBitmap;
};
