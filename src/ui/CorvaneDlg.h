// The main window (template 102): a borderless skinned dialog with the link box, the four
// bitmap buttons, a painted caption band and a credit line, and the record of the last
// download request. Every point of its own surface answers as its caption.
#pragma once

#include <functional>

#include "BitmapButtons.h"
#include "DownloadRequest.h"
#include "WinLayer.h"
#include "resource.h"

class CCorvaneDlg : public CDialogEx {
 public:
  enum { IDD = IDD_CORVANE_DIALOG };

  // Template 102, no parent; the record empty, m_rcCaption zero, m_hIcon loaded (icon 128).
  explicit CCorvaneDlg(CWnd* pParent = nullptr);
  ~CCorvaneDlg() override;

  HICON m_hIcon;      // never destroyed: a shared icon of the module
  CRect m_rcCaption;  // where the caption text is drawn; (0, 5, client width, 30) once set up
  CMyButton_START m_btnStart;
  CMyButton_MINX m_btnMinimize;
  CMyButton_CLOSE m_btnClose;
  CMyButton_PASTE m_btnPaste;
  CString m_strAudioUrl;  // request record: the audio URL of the last request
  CString m_strTitle;     // request record: the file title of the last request

  // Opens a web address for the credit line; by default ShellExecuteA with "open".
  std::function<void(const CString& url)> m_openUrl;
  // Shows a download request's message; by default this window's MessageBox.
  MessageBoxFunction m_requestMessageBox;

  // Binds the four buttons to their controls: 1003, 1004, 1001, 1005.
  void DoDataExchange(CDataExchange* pDX) override;
  // Binds and places the buttons, adds the About item, sets the icons and the credit text.
  BOOL OnInitDialog() override;
  // Enter does nothing.
  void OnOK() override;
  // The commands of the message table, in its order; others go to the dialog's defaults.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  // IDM_ABOUTBOX opens the About box; every other command goes to the default processing.
  void OnSysCommand(UINT nID, LPARAM lParam) override;
  // The skin: outer fill, inner panel, caption text; the icon while minimised.
  void OnPaint() override;
  // The icon shown while the minimised window is dragged.
  HCURSOR OnQueryDragIcon() override;
  // Blue skin-font text for the credit line and the group box; the base answer otherwise.
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) override;
  // HTCAPTION everywhere.
  LRESULT OnNcHitTest(CPoint point) override;
  // The default erase; OnPaint covers it all.
  BOOL OnEraseBkgnd(CDC* pDC) override;

  // One download request for the whole link text.
  void OnBnClickedStart();
  // The close request, which ends the dialog with IDCANCEL.
  void OnBnClickedClose();
  // Minimises to the taskbar button.
  void OnBnClickedMinimize();
  // Opens the maker's home page.
  void OnStnClickedCredit();
  // Replaces the link text with the clipboard's text, if it holds any.
  void OnBnClickedPaste();

 private:
  // The skin font of the credit line and the group box: made on the first control-colour
  // request, kept while the controls may draw with it, released with the dialog object.
  CFont& ControlSkinFont();

  CFont m_fontControlSkin;
};
