// CDialog and CDialogEx: a dialog made by the dialog manager from a template of the module,
// modal (DoModal) or modeless (Create). The dialog's window is subclassed with the object when
// WM_INITDIALOG arrives, so every later message reaches WindowProc; data exchange binds control
// objects to the controls the template made.
#pragma once

#include "Wnd.h"

// What DoDataExchange is asked to do: bind controls and move data in (save) or out.
class CDataExchange {
 public:
  CDataExchange(CWnd* dialog, BOOL saveAndValidate)
      : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}
  BOOL m_bSaveAndValidate;
  CWnd* m_pDlgWnd;
};

// Subclasses the dialog's existing control `id` with `control`, once.
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);

class CDialog : public CWnd {
 public:
  explicit CDialog(UINT templateId, CWnd* parent = nullptr);

  // Runs the dialog modally, owned by `parent`, else by the application's main window; the
  // value given to EndDialog, or -1 when the dialog cannot be made.
  virtual INT_PTR DoModal();
  // Makes the dialog modeless from `templateId`, owned by `parent` (none when null).
  virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
  // Runs DoDataExchange; FALSE moves data into the controls.
  BOOL UpdateData(BOOL saveAndValidate = TRUE);
  // Ends a modal dialog with `result`.
  void EndDialog(int result);

  // WM_INITDIALOG: runs the data exchange; TRUE gives the focus to the first tab stop.
  virtual BOOL OnInitDialog();
  // IDOK and IDCANCEL: end a modal dialog with that id, destroy a modeless one.
  virtual void OnOK();
  virtual void OnCancel();
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  bool IsModal() const { return m_bModal; }

 protected:
  virtual void DoDataExchange(CDataExchange* pDX);

  UINT m_nIDTemplate;
  CWnd* m_pParentWnd;

 private:
  // The dialog procedure: on WM_INITDIALOG it subclasses the window, runs OnInitDialog and
  // centres the dialog if it was not moved; every later message already went to WindowProc.
  static INT_PTR CALLBACK DialogProcThunk(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
  HWND ModalOwner() const;
  // Ends a modal dialog with `result`; destroys a modeless one.
  void End(int result);

  bool m_bModal = false;
};

// The extended dialog: no background colour or image of its own, so the same as CDialog.
class CDialogEx : public CDialog {
 public:
  explicit CDialogEx(UINT templateId, CWnd* parent = nullptr) : CDialog(templateId, parent) {}
};
