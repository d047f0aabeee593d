// CBitmap over LoadBitmapW.
#include "Bitmap.h"

#include "Module.h"

BOOL CBitmap::LoadBitmap(UINT id) {
  m_hBitmap.reset(::LoadBitmapW(AfxGetResourceHandle(), MAKEINTRESOURCEW(id)));
  return m_hBitmap ? TRUE : FALSE;
}
