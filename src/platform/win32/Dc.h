// CDC and CPaintDC: a device context, owned (a memory context made here, deleted at the end) or
// borrowed (a context the system handed in), with the drawing calls the window code uses.
#pragma once

#include <windows.h>

#include "Geometry.h"

class CFont;
class CBitmap;

class CDC {
 public:
  CDC() = default;
  virtual ~CDC();
  CDC(CDC&& other) noexcept;
  CDC& operator=(CDC&&) = delete;
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  // A borrowed wrapper over `hDC`: drawing goes to it, nothing is released at the end.
  static CDC FromHandle(HDC hDC);

  HDC m_hDC = nullptr;
  HDC GetSafeHdc() const { return m_hDC; }

  // Makes an owned memory context compatible with `pDC` (the screen when null).
  BOOL CreateCompatibleDC(CDC* pDC);
  // Deletes an owned context now; a borrowed one is only let go.
  void DeleteDC();

  // Sets the background colour to `color` and fills `rect` with it, opaquely.
  void FillSolidRect(LPCRECT rect, COLORREF color);
  void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
  // DrawTextA of the whole text into `rect`; the height of the text drawn.
  int DrawText(const char* text, LPRECT rect, UINT format);
  // Selects an object and returns the one it displaces.
  HGDIOBJ SelectObject(HGDIOBJ object);
  HGDIOBJ SelectObject(CFont* font);
  HGDIOBJ SelectObject(CBitmap* bitmap);
  int SetBkMode(int mode);
  COLORREF SetBkColor(COLORREF color);
  COLORREF SetTextColor(COLORREF color);
  BOOL StretchBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc,
                  int widthSrc, int heightSrc, DWORD rop);
  BOOL DrawIcon(int x, int y, HICON icon);
  int GetDeviceCaps(int index) const;

 protected:
  bool m_bOwned = false;  // a memory context made by CreateCompatibleDC
};

// The paint context of one WM_PAINT: BeginPaint when made, EndPaint when it ends.
class CPaintDC : public CDC {
 public:
  explicit CPaintDC(HWND hWnd);
  ~CPaintDC() override;

  PAINTSTRUCT m_ps{};

 private:
  HWND m_hWnd;
};
