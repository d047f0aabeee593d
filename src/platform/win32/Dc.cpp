// CDC and CPaintDC over GDI.
#include "Dc.h"

#include <utility>

#include "Bitmap.h"
#include "Font.h"
#include "ScopedWin.h"

CDC::~CDC() { DeleteDC(); }

CDC::CDC(CDC&& other) noexcept
    : m_hDC(std::exchange(other.m_hDC, nullptr)), m_bOwned(std::exchange(other.m_bOwned, false)) {}

CDC CDC::FromHandle(HDC hDC) {
  CDC dc;
  dc.m_hDC = hDC;
  return dc;
}

BOOL CDC::CreateCompatibleDC(CDC* pDC) {
  DeleteDC();
  m_hDC = ::CreateCompatibleDC(pDC ? pDC->m_hDC : nullptr);
  m_bOwned = m_hDC != nullptr;
  return m_hDC != nullptr;
}

void CDC::DeleteDC() {
  const HDC dc = std::exchange(m_hDC, nullptr);
  if (dc && std::exchange(m_bOwned, false)) {
    win::KeepLastError keep;
    ::DeleteDC(dc);
  }
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF color) {
  ::SetBkColor(m_hDC, color);
  ::ExtTextOutA(m_hDC, 0, 0, ETO_OPAQUE, rect, nullptr, 0, nullptr);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
  const RECT rect = {x, y, x + cx, y + cy};
  FillSolidRect(&rect, color);
}

int CDC::DrawText(const char* text, LPRECT rect, UINT format) {
  return ::DrawTextA(m_hDC, text, -1, rect, format);
}

HGDIOBJ CDC::SelectObject(HGDIOBJ object) { return ::SelectObject(m_hDC, object); }
HGDIOBJ CDC::SelectObject(CFont* font) {
  return SelectObject(font ? font->GetSafeHandle() : nullptr);
}
HGDIOBJ CDC::SelectObject(CBitmap* bitmap) {
  return SelectObject(bitmap ? bitmap->GetSafeHandle() : nullptr);
}

int CDC::SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }
COLORREF CDC::SetBkColor(COLORREF color) { return ::SetBkColor(m_hDC, color); }
COLORREF CDC::SetTextColor(COLORREF color) { return ::SetTextColor(m_hDC, color); }

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc,
                     int widthSrc, int heightSrc, DWORD rop) {
  return ::StretchBlt(m_hDC, x, y, width, height, source ? source->m_hDC : nullptr, xSrc, ySrc,
                      widthSrc, heightSrc, rop);
}

BOOL CDC::DrawIcon(int x, int y, HICON icon) { return ::DrawIcon(m_hDC, x, y, icon); }

int CDC::GetDeviceCaps(int index) const { return ::GetDeviceCaps(m_hDC, index); }

CPaintDC::CPaintDC(HWND hWnd) : m_hWnd(hWnd) { m_hDC = ::BeginPaint(hWnd, &m_ps); }

CPaintDC::~CPaintDC() {
  if (m_hDC) {
    win::KeepLastError keep;
    ::EndPaint(m_hWnd, &m_ps);
  }
  m_hDC = nullptr;
}
