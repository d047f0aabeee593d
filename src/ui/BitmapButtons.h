// The main dialog's four owner-drawn buttons. Each is a push button that draws one of three
// faces of its own (0 normal, 1 hover, 2 pressed) and follows the mouse to choose it. The four
// classes are one template over their faces, each derived directly from CButton; the shared
// logic is in BitmapButtonFaces.
#pragma once

#include "BitmapButtonFaces.h"
#include "WinLayer.h"
#include "resource.h"

namespace bitmap_button {
// Face ids, then destination width and height, then source width and height of the copy.
// The start face (100x33) is squeezed across onto the 90x30 button; the paste copy is 180x100,
// of which the 85x26 button shows its face at 1:1.
inline constexpr FaceSet kStartFaces = {
    IDB_START_NORMAL, IDB_START_HOVER, IDB_START_DOWN, 112, 112, 125, 112};
inline constexpr FaceSet kMinxFaces = {IDB_MIN_NORMAL, IDB_MIN_HOVER, IDB_MIN_DOWN, 29, 29, 29, 29};
inline constexpr FaceSet kCloseFaces = {
    IDB_CLOSE_NORMAL, IDB_CLOSE_HOVER, IDB_CLOSE_DOWN, 29, 29, 29, 29};
inline constexpr FaceSet kPasteFaces = {
    IDB_PASTE_NORMAL, IDB_PASTE_HOVER, IDB_PASTE_DOWN, 180, 100, 180, 100};
}  // namespace bitmap_button

template <const bitmap_button::FaceSet& Faces>
class CBitmapFaceButton : public CButton {
 public:
  CBitmapFaceButton() = default;

  // Draws the face that m_nState names.
  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override {
    bitmap_button::DrawFace(*lpDrawItemStruct, Faces, m_nState);
  }
  // Arms the leave and hover notifications; no state change.
  void OnMouseMove(UINT, CPoint) override { bitmap_button::OnMouseMove(*this); }
  // The first hover since the last leave shows the hover face; a repeated one is dropped.
  void OnMouseHover(UINT, CPoint) override {
    bitmap_button::OnMouseHover(*this, m_nState, m_bHover);
  }
  // Back to the normal face.
  void OnMouseLeave() override { bitmap_button::OnMouseLeave(*this, m_nState, m_bHover); }
  // The pressed face.
  void OnLButtonDown(UINT, CPoint) override { bitmap_button::OnLButtonDown(*this, m_nState); }
  // The hover face, wherever the pointer is.
  void OnLButtonUp(UINT, CPoint) override { bitmap_button::OnLButtonUp(*this, m_nState); }

  int m_nState = 0;
  bool m_bHover = false;
};

using CMyButton_START = CBitmapFaceButton<bitmap_button::kStartFaces>;  // start download (1001)
using CMyButton_MINX = CBitmapFaceButton<bitmap_button::kMinxFaces>;    // minimise (1004)
using CMyButton_CLOSE = CBitmapFaceButton<bitmap_button::kCloseFaces>;  // close (1003)
using CMyButton_PASTE = CBitmapFaceButton<bitmap_button::kPasteFaces>;  // paste (1005)
