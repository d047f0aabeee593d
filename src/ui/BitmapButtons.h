// The main dialog's four owner-drawn buttons. Each is a push button that draws one of three
// faces of its own (0 normal, 1 hover, 2 pressed) and follows the mouse to choose it; the
// shared logic is in BitmapButtonFaces.
#pragma once

#include "WinLayer.h"

// The start download (1001): the 100x33 face squeezed across to the 90x30 button.
class CMyButton_START : public CButton {
 public:
  CMyButton_START() = default;

  // Draws the face that m_nState names.
  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
  // Arms the leave and hover notifications; no state change.
  void OnMouseMove(UINT nFlags, CPoint point) override;
  // The first hover since the last leave shows the hover face; a repeated one is dropped.
  void OnMouseHover(UINT nFlags, CPoint point) override;
  // Back to the normal face.
  void OnMouseLeave() override;
  // The pressed face.
  void OnLButtonDown(UINT nFlags, CPoint point) override;
  // The hover face, wherever the pointer is.
  void OnLButtonUp(UINT nFlags, CPoint point) override;

  int m_nState = 0;
  bool m_bHover = false;
};

// The minimise (1004).
class CMyButton_MINX : public CButton {
 public:
  CMyButton_MINX() = default;

  // Draws the face that m_nState names.
  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
  // Arms the leave and hover notifications; no state change.
  void OnMouseMove(UINT nFlags, CPoint point) override;
  // The first hover since the last leave shows the hover face; a repeated one is dropped.
  void OnMouseHover(UINT nFlags, CPoint point) override;
  // Back to the normal face.
  void OnMouseLeave() override;
  // The pressed face.
  void OnLButtonDown(UINT nFlags, CPoint point) override;
  // The hover face, wherever the pointer is.
  void OnLButtonUp(UINT nFlags, CPoint point) override;

  int m_nState = 0;
  bool m_bHover = false;
};

// The close (1003).
class CMyButton_CLOSE : public CButton {
 public:
  CMyButton_CLOSE() = default;

  // Draws the face that m_nState names.
  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
  // Arms the leave and hover notifications; no state change.
  void OnMouseMove(UINT nFlags, CPoint point) override;
  // The first hover since the last leave shows the hover face; a repeated one is dropped.
  void OnMouseHover(UINT nFlags, CPoint point) override;
  // Back to the normal face.
  void OnMouseLeave() override;
  // The pressed face.
  void OnLButtonDown(UINT nFlags, CPoint point) override;
  // The hover face, wherever the pointer is.
  void OnLButtonUp(UINT nFlags, CPoint point) override;

  int m_nState = 0;
  bool m_bHover = false;
};

// The paste (1005): a 180x100 copy of which the 85x26 button shows the face.
class CMyButton_PASTE : public CButton {
 public:
  CMyButton_PASTE() = default;

  // Draws the face that m_nState names.
  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
  // Arms the leave and hover notifications; no state change.
  void OnMouseMove(UINT nFlags, CPoint point) override;
  // The first hover since the last leave shows the hover face; a repeated one is dropped.
  void OnMouseHover(UINT nFlags, CPoint point) override;
  // Back to the normal face.
  void OnMouseLeave() override;
  // The pressed face.
  void OnLButtonDown(UINT nFlags, CPoint point) override;
  // The hover face, wherever the pointer is.
  void OnLButtonUp(UINT nFlags, CPoint point) override;

  int m_nState = 0;
  bool m_bHover = false;
};
