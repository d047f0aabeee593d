// CWnd: subclassing, message dispatch to the On... handlers, and the thin window calls.
#include "Wnd.h"

#include <algorithm>
#include <utility>

#include "ScopedWin.h"
#include "WinApp.h"

namespace {

// The window property that holds the subclassing object's address.
constexpr const char kObjectProperty[] = "Corvane.CWnd";

// The whole text of `hWnd`; empty for no window.
CString WindowTextOf(HWND hWnd) {
  if (!hWnd) return CString();
  const int length = ::GetWindowTextLengthA(hWnd);
  if (length <= 0) return CString();
  std::string bytes(static_cast<size_t>(length) + 1, '\0');
  const int got = ::GetWindowTextA(hWnd, &bytes[0], length + 1);
  bytes.resize(static_cast<size_t>(got > 0 ? got : 0));
  return CString(std::move(bytes));
}

bool IsControlColorMessage(UINT message) {
  return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
}

}  // namespace

CWnd::~CWnd() {
  if (m_bSubclassed) {
    // Let go first, so that the destruction's messages do not reach an object being destroyed.
    const HWND hWnd = UnsubclassWindow();
    if (hWnd && ::IsWindow(hWnd)) {
      win::KeepLastError keep;
      ::DestroyWindow(hWnd);
    }
  }
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd) {
  if (!hWnd) return nullptr;
  return static_cast<CWnd*>(::GetPropA(hWnd, kObjectProperty));
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
  if (m_hWnd || !hWnd || FromHandlePermanent(hWnd)) return FALSE;
  if (!::SetPropA(hWnd, kObjectProperty, this)) return FALSE;
  m_hWnd = hWnd;
  m_bSubclassed = true;
  m_pfnSuper = reinterpret_cast<WNDPROC>(
      ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CWnd::WndProcThunk)));
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  return parent ? SubclassWindow(::GetDlgItem(parent->m_hWnd, static_cast<int>(id))) : FALSE;
}

HWND CWnd::UnsubclassWindow() {
  const HWND hWnd = std::exchange(m_hWnd, nullptr);
  if (hWnd && std::exchange(m_bSubclassed, false)) {
    win::KeepLastError keep;
    ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    ::RemovePropA(hWnd, kObjectProperty);
  }
  m_pfnSuper = nullptr;
  m_borrowedChildren.clear();
  return hWnd;
}

BOOL CWnd::Attach(HWND hWnd) {
  if (m_hWnd || !hWnd) return FALSE;
  m_hWnd = hWnd;
  return TRUE;
}

HWND CWnd::Detach() {
  if (m_bSubclassed) return UnsubclassWindow();
  return std::exchange(m_hWnd, nullptr);
}

LRESULT CALLBACK CWnd::WndProcThunk(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* const wnd = FromHandlePermanent(hWnd);
  if (!wnd) return ::DefWindowProcA(hWnd, message, wParam, lParam);
  const MSG outer = wnd->m_currentMsg;  // messages nest: sent while another is handled
  wnd->m_currentMsg = MSG{hWnd, message, wParam, lParam, 0, {0, 0}};
  const LRESULT result = wnd->WindowProc(message, wParam, lParam);
  wnd->m_currentMsg = outer;
  if (message == WM_NCDESTROY && wnd->m_hWnd == hWnd) {
    wnd->UnsubclassWindow();
    wnd->PostNcDestroy();
  }
  return result;
}

LRESULT CWnd::Default() {
  const MSG& msg = m_currentMsg;
  if (m_pfnSuper)
    return ::CallWindowProcA(m_pfnSuper, msg.hwnd, msg.message, msg.wParam, msg.lParam);
  return ::DefWindowProcA(msg.hwnd, msg.message, msg.wParam, msg.lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (IsControlColorMessage(message)) {
    CDC dc = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
    return reinterpret_cast<LRESULT>(
        OnCtlColor(&dc, ChildObject(reinterpret_cast<HWND>(lParam)), message - WM_CTLCOLORMSGBOX));
  }
  switch (message) {
    case WM_COMMAND:
      return OnCommand(wParam, lParam) ? 0 : Default();
    case WM_DRAWITEM: {
      // Owner-drawn controls draw themselves: the request goes back to the control's object.
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      CWnd* const child =
          item && item->CtlType != ODT_MENU ? FromHandlePermanent(item->hwndItem) : nullptr;
      LRESULT result = 0;
      if (child && child->OnChildNotify(message, wParam, lParam, &result)) return result;
      return Default();
    }
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_ERASEBKGND: {
      CDC dc = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
      return OnEraseBkgnd(&dc);
    }
    case WM_NCHITTEST:
      return OnNcHitTest(CPoint(lParam));
    case WM_SYSCOMMAND:
      OnSysCommand(static_cast<UINT>(wParam), lParam);
      return 0;
    case WM_QUERYDRAGICON:
      return reinterpret_cast<LRESULT>(OnQueryDragIcon());
    case WM_MOUSEMOVE:
      OnMouseMove(static_cast<UINT>(wParam), CPoint(lParam));
      return 0;
    case WM_MOUSEHOVER:
      OnMouseHover(static_cast<UINT>(wParam), CPoint(lParam));
      return 0;
    case WM_MOUSELEAVE:
      OnMouseLeave();
      return 0;
    case WM_LBUTTONDOWN:
      OnLButtonDown(static_cast<UINT>(wParam), CPoint(lParam));
      return 0;
    case WM_LBUTTONUP:
      OnLButtonUp(static_cast<UINT>(wParam), CPoint(lParam));
      return 0;
    case WM_DESTROY:
      OnDestroy();
      return 0;
    default:
      return Default();
  }
}

BOOL CWnd::OnCommand(WPARAM, LPARAM) { return FALSE; }
void CWnd::OnPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }

HBRUSH CWnd::OnCtlColor(CDC*, CWnd* pWnd, UINT) {
  LRESULT result = 0;
  if (pWnd && pWnd != this && FromHandlePermanent(pWnd->m_hWnd) == pWnd &&
      pWnd->OnChildNotify(m_currentMsg.message, m_currentMsg.wParam, m_currentMsg.lParam,
                          &result)) {
    return reinterpret_cast<HBRUSH>(result);
  }
  return reinterpret_cast<HBRUSH>(Default());
}

LRESULT CWnd::OnNcHitTest(CPoint) { return Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
HCURSOR CWnd::OnQueryDragIcon() { return reinterpret_cast<HCURSOR>(Default()); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnMouseHover(UINT, CPoint) { Default(); }
void CWnd::OnMouseLeave() { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnDestroy() { Default(); }

BOOL CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) { return FALSE; }

CWnd* CWnd::ChildObject(HWND hWnd) {
  if (!hWnd) return nullptr;
  if (hWnd == m_hWnd) return this;
  if (CWnd* const permanent = FromHandlePermanent(hWnd)) return permanent;
  const auto found =
      std::find_if(m_borrowedChildren.begin(), m_borrowedChildren.end(),
                   [hWnd](const std::unique_ptr<CWnd>& w) { return w->m_hWnd == hWnd; });
  if (found != m_borrowedChildren.end()) return found->get();
  m_borrowedChildren.push_back(std::make_unique<CWnd>(hWnd));
  return m_borrowedChildren.back().get();
}

BOOL CWnd::DestroyWindow() {
  if (!m_hWnd) return FALSE;
  const HWND hWnd = m_hWnd;
  const BOOL destroyed = ::DestroyWindow(hWnd);
  // A borrowed window is let go here; a subclassed one was let go at WM_NCDESTROY.
  if (destroyed && m_hWnd == hWnd && !m_bSubclassed) m_hWnd = nullptr;
  return destroyed;
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
  ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

BOOL CWnd::ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
BOOL CWnd::IsIconic() const { return ::IsIconic(m_hWnd); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }

void CWnd::SetDlgItemText(int id, const char* text) {
  ::SetDlgItemTextA(m_hWnd, id, text ? text : "");
}

int CWnd::GetDlgItemText(int id, CString& text) const {
  text = WindowTextOf(::GetDlgItem(m_hWnd, id));
  return text.GetLength();
}

CWnd* CWnd::GetDlgItem(int id) { return ChildObject(::GetDlgItem(m_hWnd, id)); }

int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }

void CWnd::SetWindowText(const char* text) { ::SetWindowTextA(m_hWnd, text ? text : ""); }

void CWnd::GetWindowText(CString& text) const { text = WindowTextOf(m_hWnd); }

void CWnd::GetClientRect(LPRECT rect) const { ::GetClientRect(m_hWnd, rect); }
void CWnd::GetWindowRect(LPRECT rect) const { ::GetWindowRect(m_hWnd, rect); }
void CWnd::InvalidateRect(LPCRECT rect, BOOL erase) { ::InvalidateRect(m_hWnd, rect, erase); }
void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }

int CWnd::MessageBox(const char* text, const char* caption, UINT type) {
  CString appName;
  if (!caption) {
    if (CWinApp* const app = AfxGetApp()) appName = app->m_strAppName;
    caption = appName;
  }
  return ::MessageBoxA(m_hWnd, text, caption, type);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::PostMessageA(m_hWnd, message, wParam, lParam);
}

CMenu CWnd::GetSystemMenu(BOOL revert) const { return CMenu(::GetSystemMenu(m_hWnd, revert)); }

HICON CWnd::SetIcon(HICON icon, BOOL bigIcon) {
  return reinterpret_cast<HICON>(
      SendMessage(WM_SETICON, bigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
}

void CWnd::CenterWindow(CWnd* alternateOwner) {
  HWND owner = alternateOwner ? alternateOwner->m_hWnd : ::GetWindow(m_hWnd, GW_OWNER);
  const HMONITOR monitor = ::MonitorFromWindow(owner ? owner : m_hWnd, MONITOR_DEFAULTTOPRIMARY);
  MONITORINFO info = {};
  info.cbSize = sizeof info;
  ::GetMonitorInfoA(monitor, &info);
  const CRect workArea = info.rcWork;

  CRect center = workArea;
  if (owner && ::IsWindowVisible(owner) && !::IsIconic(owner)) ::GetWindowRect(owner, &center);
  CRect window;
  GetWindowRect(window);
  int x = (center.left + center.right) / 2 - window.Width() / 2;
  int y = (center.top + center.bottom) / 2 - window.Height() / 2;
  // Keep the whole window inside the work area where it fits.
  x = std::max(static_cast<int>(workArea.left),
               std::min(x, static_cast<int>(workArea.right) - window.Width()));
  y = std::max(static_cast<int>(workArea.top),
               std::min(y, static_cast<int>(workArea.bottom) - window.Height()));
  ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
