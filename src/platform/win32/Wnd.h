// CWnd: one C++ object per window. A subclassed window's procedure is WndProcThunk, which finds
// the object through a window property and calls its virtual WindowProc; WindowProc sends each
// message to a virtual On... handler, whose base version passes it on with Default() to the
// procedure the window had before (the control's class or the dialog manager).
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "CString.h"
#include "Dc.h"
#include "Geometry.h"
#include "Menu.h"

class CWnd {
 public:
  CWnd() = default;
  // A borrowed wrapper over an existing window: no subclassing, and the window is not
  // destroyed with the object.
  explicit CWnd(HWND hWnd) : m_hWnd(hWnd) {}
  // Lets go of a subclassed window and destroys it if it still exists.
  virtual ~CWnd();
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  HWND m_hWnd = nullptr;
  HWND GetSafeHwnd() const { return m_hWnd; }
  operator HWND() const { return m_hWnd; }  // NOLINT: as window handles are passed

  // The object subclassing `hWnd`, or null.
  static CWnd* FromHandlePermanent(HWND hWnd);

  // Subclasses `hWnd` with this object: its messages reach WindowProc from now on.
  BOOL SubclassWindow(HWND hWnd);
  // Subclasses the child `id` of `parent`.
  BOOL SubclassDlgItem(UINT id, CWnd* parent);
  // Gives the window its previous procedure back and lets go of it.
  HWND UnsubclassWindow();
  // Borrows `hWnd` without subclassing it; Detach lets go again.
  BOOL Attach(HWND hWnd);
  HWND Detach();

  // Passes the message being handled to the window's previous procedure; its result.
  LRESULT Default();
  // The object's message handling; the base sends messages to the On... handlers.
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

  virtual BOOL DestroyWindow();
  void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
  BOOL ShowWindow(int command);
  BOOL IsIconic() const;
  BOOL IsWindowVisible() const;
  void SetDlgItemText(int id, const char* text);
  // The whole text of child `id`; its length.
  int GetDlgItemText(int id, CString& text) const;
  // The child `id`: its subclassing object, else a borrowed wrapper kept by this object until
  // its window is destroyed. Null when there is no such child.
  CWnd* GetDlgItem(int id);
  int GetDlgCtrlID() const;
  void SetWindowText(const char* text);
  void GetWindowText(CString& text) const;
  void GetClientRect(LPRECT rect) const;
  void GetWindowRect(LPRECT rect) const;
  void InvalidateRect(LPCRECT rect, BOOL erase = TRUE);
  void Invalidate(BOOL erase = TRUE) { InvalidateRect(nullptr, erase); }
  void UpdateWindow();
  // MessageBoxA owned by this window; no caption: the application's name.
  int MessageBox(const char* text, const char* caption = nullptr, UINT type = MB_OK);
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  // The window menu (borrowed); its handle is null when the window has none.
  CMenu GetSystemMenu(BOOL revert) const;
  HICON SetIcon(HICON icon, BOOL bigIcon);
  // Centres the window over its owner (or `alternateOwner`) when that is visible and not
  // minimised, else on the work area, kept inside the work area of the owner's monitor.
  void CenterWindow(CWnd* alternateOwner = nullptr);

  // Handlers; each base version passes the message on with Default().
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);  // TRUE when handled
  virtual void OnPaint();
  virtual BOOL OnEraseBkgnd(CDC* pDC);
  // The base offers the request to the control's object first (reflection), then Default().
  virtual HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT ctlColor);
  virtual LRESULT OnNcHitTest(CPoint point);
  virtual void OnSysCommand(UINT id, LPARAM lParam);
  virtual HCURSOR OnQueryDragIcon();
  virtual void OnMouseMove(UINT flags, CPoint point);
  virtual void OnMouseHover(UINT flags, CPoint point);
  virtual void OnMouseLeave();
  virtual void OnLButtonDown(UINT flags, CPoint point);
  virtual void OnLButtonUp(UINT flags, CPoint point);
  virtual void OnDestroy();

  // A message that the parent hands back to this child's object (WM_DRAWITEM, control
  // colours). TRUE and `result` set when the object answered it.
  virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

 protected:
  // Called after the window's last message (WM_NCDESTROY), once the object has let go of it.
  virtual void PostNcDestroy() {}
  // The window procedure of every subclassed window.
  static LRESULT CALLBACK WndProcThunk(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
  // The wrapper that GetDlgItem and OnCtlColor hand out for `hWnd`.
  CWnd* ChildObject(HWND hWnd);

 private:
  bool m_bSubclassed = false;
  WNDPROC m_pfnSuper = nullptr;  // the procedure the window had before it was subclassed
  MSG m_currentMsg{};            // the message being handled, for Default()
  std::vector<std::unique_ptr<CWnd>> m_borrowedChildren;
};
