// The About box.
#include "AboutDlg.h"

#include "CaptionHitTest.h"

CAboutDlg::CAboutDlg() : CDialogEx(IDD_ABOUTBOX) {}

LRESULT CAboutDlg::OnNcHitTest(CPoint point) { return HitTestAsCaption(point); }

void CAboutDlg::OnMouseMove(UINT, CPoint) { Default(); }
