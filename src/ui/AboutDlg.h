// The About box (template 100): names the program and its version. Every point of it answers
// as its caption, so it moves when dragged from anywhere and its title bar's close button moves
// it rather than closing it; OK, Enter, Escape, Alt+F4 and the window menu's Close end it.
#pragma once

#include "WinLayer.h"
#include "resource.h"

class CAboutDlg : public CDialogEx {
 public:
  enum { IDD = IDD_ABOUTBOX };

  // Template 100, no parent: DoModal is owned by the application's main window.
  CAboutDlg();

  // HTCAPTION for every point.
  LRESULT OnNcHitTest(CPoint point) override;
  // Passed on to the default processing.
  void OnMouseMove(UINT nFlags, CPoint point) override;
};
