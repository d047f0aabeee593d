// The main window: set-up, skin painting, control colours and the commands.
#include "CorvaneDlg.h"

#include <shellapi.h>

#include <memory>

#include "AboutDlg.h"
#include "CaptionHitTest.h"
#include "DebugPrivilege.h"
#include "MessageBoxReporter.h"
#include "Settings.h"
#include "SkinFont.h"

namespace {

constexpr COLORREF kOuterFill = RGB(0, 151, 209);
constexpr COLORREF kInnerPanel = RGB(0, 151, 200);
constexpr COLORREF kCaptionText = RGB(255, 255, 0);
constexpr COLORREF kControlText = RGB(0, 0, 255);

// The group box is the template's one control with id -1.
bool IsGroupBoxId(int id) { return id == IDC_STATIC || id == 0xFFFF; }

}  // namespace

CCorvaneDlg::CCorvaneDlg(CWnd* pParent)
    : CDialogEx(IDD_CORVANE_DIALOG, pParent),
      m_hIcon(nullptr),
      m_openUrl([](const CString& url) {
        ::ShellExecuteA(nullptr, "open", url, nullptr, nullptr, SW_SHOW);
      }),
      m_requestMessageBox([this](const CString& text, const CString& caption, unsigned int style) {
        MessageBox(text, caption, style);
      }) {
  m_hIcon = ::LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDR_MAINFRAME));
}

CCorvaneDlg::~CCorvaneDlg() {
  // A modeless window still open goes while the whole object can still answer its messages.
  if (m_hWnd) DestroyWindow();
}

void CCorvaneDlg::DoDataExchange(CDataExchange* pDX) {
  CDialogEx::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_BTN_CLOSE, m_btnClose);
  DDX_Control(pDX, IDC_BTN_MIN, m_btnMinimize);
  DDX_Control(pDX, IDC_BTN_START, m_btnStart);
  DDX_Control(pDX, IDC_BTN_PASTE, m_btnPaste);
}

BOOL CCorvaneDlg::OnInitDialog() {
  CDialogEx::OnInitDialog();

  CMenu sysMenu = GetSystemMenu(FALSE);
  if (sysMenu.GetSafeHmenu()) {
    CString aboutItem;
    AfxLoadString(IDS_ABOUTBOX, aboutItem);
    if (!aboutItem.IsEmpty()) {
      sysMenu.AppendMenu(MF_SEPARATOR);
      sysMenu.AppendMenu(MF_STRING, IDM_ABOUTBOX, aboutItem);
    }
  }

  // The one 32x32 image serves both sizes.
  SetIcon(m_hIcon, TRUE);
  SetIcon(m_hIcon, FALSE);

  EnableDebugPrivilege();

  CRect client;
  GetClientRect(client);
  m_rcCaption = CRect(0, 5, client.Width(), 30);

  GetClientRect(client);
  const int right = client.right;
  const int bottom = client.bottom;
  m_btnClose.MoveWindow(right - 29, 0, 29, 29, TRUE);
  m_btnMinimize.MoveWindow(right - 58, 0, 29, 29, TRUE);
  // The start button's x follows the client height, not the width.
  m_btnStart.MoveWindow(bottom + 30, 110, 90, 30, TRUE);
  m_btnPaste.MoveWindow(right - 115, 63, 85, 26, TRUE);

  SetDlgItemText(IDC_STATIC_CREDIT, settings::kAuthorCreditLine);
  return TRUE;
}

void CCorvaneDlg::OnOK() {}

BOOL CCorvaneDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  // BN_CLICKED and STN_CLICKED are both 0.
  if (HIWORD(wParam) == BN_CLICKED) {
    switch (LOWORD(wParam)) {
      case IDC_BTN_START:
        OnBnClickedStart();
        return TRUE;
      case IDC_BTN_CLOSE:
        OnBnClickedClose();
        return TRUE;
      case IDC_BTN_MIN:
        OnBnClickedMinimize();
        return TRUE;
      case IDC_STATIC_CREDIT:
        OnStnClickedCredit();
        return TRUE;
      case IDC_BTN_PASTE:
        OnBnClickedPaste();
        return TRUE;
      default:
        break;
    }
  }
  return CDialogEx::OnCommand(wParam, lParam);
}

void CCorvaneDlg::OnSysCommand(UINT nID, LPARAM lParam) {
  if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
    CAboutDlg dlgAbout;
    dlgAbout.DoModal();
  } else {
    CDialogEx::OnSysCommand(nID, lParam);
  }
}

void CCorvaneDlg::OnPaint() {
  if (IsIconic()) {
    CPaintDC dc(m_hWnd);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    const int cxIcon = ::GetSystemMetrics(SM_CXICON);
    const int cyIcon = ::GetSystemMetrics(SM_CYICON);
    CRect rect;
    GetClientRect(rect);
    const int x = (rect.Width() - cxIcon + 1) / 2;
    const int y = (rect.Height() - cyIcon + 1) / 2;
    dc.DrawIcon(x, y, m_hIcon);
    return;
  }

  CPaintDC dc(m_hWnd);
  CRect client;
  GetClientRect(client);
  dc.FillSolidRect(client, kOuterFill);
  // The right margin is twice the left one.
  const CRect panel(7, m_rcCaption.Height(), client.Width() - 14, client.Height() - 7);
  dc.FillSolidRect(panel, kInnerPanel);

  CFont skinFont;
  CreateSkinFont(skinFont);
  {
    win::ScopedSelectObject selectFont(dc.GetSafeHdc(), skinFont.GetSafeHandle());
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kCaptionText);
    // No DT_SINGLELINE, so DT_VCENTER has no effect: the text starts at the band's top.
    CRect caption = m_rcCaption;
    dc.DrawText(settings::kProductCaption, caption, DT_CENTER | DT_VCENTER);
    // The base paint, with this paint context still open: it finds nothing left to paint.
    CDialogEx::OnPaint();
  }
  // The previous font is back in the context; the skin font goes, then the paint context.
}

HCURSOR CCorvaneDlg::OnQueryDragIcon() { return static_cast<HCURSOR>(m_hIcon); }

CFont& CCorvaneDlg::ControlSkinFont() {
  if (!m_fontControlSkin.GetSafeHandle()) CreateSkinFont(m_fontControlSkin);
  return m_fontControlSkin;
}

HBRUSH CCorvaneDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  const HBRUSH base = CDialogEx::OnCtlColor(pDC, pWnd, nCtlColor);
  const int id = pWnd ? pWnd->GetDlgCtrlID() : 0;
  if (id == IDC_STATIC_CREDIT) {
    pDC->SelectObject(&ControlSkinFont());
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(kControlText);
    return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
  }
  if (IsGroupBoxId(id)) {
    // The background mode stays as the base answer set it: the caption sits on a band of
    // the dialog face colour.
    pDC->SetTextColor(kControlText);
    pDC->SelectObject(&ControlSkinFont());
    return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
  }
  return base;
}

LRESULT CCorvaneDlg::OnNcHitTest(CPoint point) { return HitTestAsCaption(point); }

BOOL CCorvaneDlg::OnEraseBkgnd(CDC* pDC) { return CDialogEx::OnEraseBkgnd(pDC); }

void CCorvaneDlg::OnBnClickedStart() {
  CString link;
  GetDlgItemText(IDC_EDIT_URL, link);
  DownloadTarget target;
  target.reporter = std::make_shared<MessageBoxReporter>();
  ProcessDownloadRequest(link, m_strAudioUrl, m_strTitle, m_requestMessageBox, target);
}

void CCorvaneDlg::OnBnClickedClose() { SendMessage(WM_CLOSE, 0, 0); }

void CCorvaneDlg::OnBnClickedMinimize() { ShowWindow(SW_MINIMIZE); }

void CCorvaneDlg::OnStnClickedCredit() { m_openUrl(settings::kAuthorHomeUrl); }

void CCorvaneDlg::OnBnClickedPaste() {
  if (!::OpenClipboard(m_hWnd)) return;
  win::ClipboardCloser closeClipboard;
  if (!::IsClipboardFormatAvailable(CF_TEXT)) return;
  const win::ScopedGlobalLock locked(::GetClipboardData(CF_TEXT));
  // No data, or data that cannot be locked: the link box is set empty.
  SetDlgItemText(IDC_EDIT_URL, static_cast<const char*>(locked.get()));
}
