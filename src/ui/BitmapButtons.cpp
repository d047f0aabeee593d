// The four bitmap buttons: their faces and copy rectangles, and the mouse handlers, which
// change the state, repaint and pass the message on to the standard push button.
#include "BitmapButtons.h"

#include "BitmapButtonFaces.h"
#include "resource.h"

using bitmap_button::FaceSet;

namespace {
// Face ids, then destination width and height, then source width and height of the copy.
constexpr FaceSet kStartFaces = {
    IDB_START_NORMAL, IDB_START_HOVER, IDB_START_DOWN, 112, 112, 125, 112};
constexpr FaceSet kMinxFaces = {IDB_MIN_NORMAL, IDB_MIN_HOVER, IDB_MIN_DOWN, 29, 29, 29, 29};
constexpr FaceSet kCloseFaces = {IDB_CLOSE_NORMAL, IDB_CLOSE_HOVER, IDB_CLOSE_DOWN, 29, 29, 29, 29};
constexpr FaceSet kPasteFaces = {
    IDB_PASTE_NORMAL, IDB_PASTE_HOVER, IDB_PASTE_DOWN, 180, 100, 180, 100};
}  // namespace
void CMyButton_START::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
  bitmap_button::DrawFace(*lpDrawItemStruct, kStartFaces, m_nState);
}

void CMyButton_START::OnMouseMove(UINT, CPoint) { bitmap_button::OnMouseMove(*this); }
void CMyButton_START::OnMouseHover(UINT, CPoint) {
  bitmap_button::OnMouseHover(*this, m_nState, m_bHover);
}
void CMyButton_START::OnMouseLeave() { bitmap_button::OnMouseLeave(*this, m_nState, m_bHover); }
void CMyButton_START::OnLButtonDown(UINT, CPoint) { bitmap_button::OnLButtonDown(*this, m_nState); }
void CMyButton_START::OnLButtonUp(UINT, CPoint) { bitmap_button::OnLButtonUp(*this, m_nState); }
void CMyButton_MINX::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
  bitmap_button::DrawFace(*lpDrawItemStruct, kMinxFaces, m_nState);
}
void CMyButton_MINX::OnMouseMove(UINT, CPoint) { bitmap_button::OnMouseMove(*this); }
void CMyButton_MINX::OnMouseHover(UINT, CPoint) {
  bitmap_button::OnMouseHover(*this, m_nState, m_bHover);
}
void CMyButton_MINX::OnMouseLeave() { bitmap_button::OnMouseLeave(*this, m_nState, m_bHover); }
void CMyButton_MINX::OnLButtonDown(UINT, CPoint) { bitmap_button::OnLButtonDown(*this, m_nState); }
void CMyButton_MINX::OnLButtonUp(UINT, CPoint) { bitmap_button::OnLButtonUp(*this, m_nState); }
void CMyButton_CLOSE::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
  bitmap_button::DrawFace(*lpDrawItemStruct, kCloseFaces, m_nState);
}
void CMyButton_CLOSE::OnMouseMove(UINT, CPoint) { bitmap_button::OnMouseMove(*this); }
void CMyButton_CLOSE::OnMouseHover(UINT, CPoint) {
  bitmap_button::OnMouseHover(*this, m_nState, m_bHover);
}
void CMyButton_CLOSE::OnMouseLeave() { bitmap_button::OnMouseLeave(*this, m_nState, m_bHover); }
void CMyButton_CLOSE::OnLButtonDown(UINT, CPoint) { bitmap_button::OnLButtonDown(*this, m_nState); }
void CMyButton_CLOSE::OnLButtonUp(UINT, CPoint) { bitmap_button::OnLButtonUp(*this, m_nState); }
void CMyButton_PASTE::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
  bitmap_button::DrawFace(*lpDrawItemStruct, kPasteFaces, m_nState);
}
void CMyButton_PASTE::OnMouseMove(UINT, CPoint) { bitmap_button::OnMouseMove(*this); }
void CMyButton_PASTE::OnMouseHover(UINT, CPoint) {
  bitmap_button::OnMouseHover(*this, m_nState, m_bHover);
}
void CMyButton_PASTE::OnMouseLeave() { bitmap_button::OnMouseLeave(*this, m_nState, m_bHover); }
void CMyButton_PASTE::OnLButtonDown(UINT, CPoint) { bitmap_button::OnLButtonDown(*this, m_nState); }
void CMyButton_PASTE::OnLButtonUp(UINT, CPoint) { bitmap_button::OnLButtonUp(*this, m_nState); }
