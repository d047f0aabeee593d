// CButton: a push button control. An owner-drawn one draws in DrawItem, which its dialog's
// WM_DRAWITEM reaches through OnChildNotify.
#pragma once

#include "Wnd.h"

class CButton : public CWnd {
 public:
  CButton() = default;

  // Draws the button for one draw request; the base draws nothing.
  virtual void DrawItem(LPDRAWITEMSTRUCT drawItem);
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
