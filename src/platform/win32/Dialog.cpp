// CDialog over DialogBoxParamA and CreateDialogParamA.
#include "Dialog.h"

#include "Module.h"
#include "WinApp.h"

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
  if (control.m_hWnd) return;  // bound once, on the first exchange
  control.SubclassDlgItem(static_cast<UINT>(id), pDX->m_pDlgWnd);
}

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

HWND CDialog::ModalOwner() const {
  if (m_pParentWnd) return m_pParentWnd->m_hWnd;
  if (CWinApp* const app = AfxGetApp()) {
    // The main window owns the program's boxes; the main dialog itself has no owner.
    CWnd* const main = app->m_pMainWnd;
    return main && main != this ? main->m_hWnd : nullptr;
  }
  // A host without an application object (a test program): the thread's active window.
  return ::GetActiveWindow();
}

INT_PTR CDialog::DoModal() {
  m_bModal = true;
  const INT_PTR result =
      ::DialogBoxParamA(AfxGetResourceHandle(), MAKEINTRESOURCEA(m_nIDTemplate), ModalOwner(),
                        &CDialog::DialogProcThunk, reinterpret_cast<LPARAM>(this));
  m_bModal = false;
  return result;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
  if (m_hWnd) return FALSE;
  m_nIDTemplate = templateId;
  m_pParentWnd = parent;
  m_bModal = false;
  const HWND hWnd = ::CreateDialogParamA(AfxGetResourceHandle(), MAKEINTRESOURCEA(templateId),
                                         parent ? parent->m_hWnd : nullptr,
                                         &CDialog::DialogProcThunk, reinterpret_cast<LPARAM>(this));
  return hWnd != nullptr;
}

INT_PTR CALLBACK CDialog::DialogProcThunk(HWND hWnd, UINT message, WPARAM, LPARAM lParam) {
  if (message != WM_INITDIALOG) return FALSE;  // the dialog manager's defaults apply
  auto* const dialog = reinterpret_cast<CDialog*>(lParam);
  if (!dialog || !dialog->SubclassWindow(hWnd)) return TRUE;
  CRect before;
  ::GetWindowRect(hWnd, &before);
  const BOOL result = dialog->OnInitDialog();
  // A dialog that initialisation did not move, and whose template asks for no placement of
  // its own, is centred over its owner.
  CRect after;
  ::GetWindowRect(hWnd, &after);
  const LONG style = ::GetWindowLongA(hWnd, GWL_STYLE);
  if (::IsWindow(hWnd) && before == after &&
      !(style & (DS_CENTER | DS_CENTERMOUSE | DS_ABSALIGN))) {
    dialog->CenterWindow();
  }
  return result;
}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
  CDataExchange exchange(this, saveAndValidate);
  DoDataExchange(&exchange);
  return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::EndDialog(int result) { ::EndDialog(m_hWnd, result); }

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() { End(IDOK); }

void CDialog::OnCancel() { End(IDCANCEL); }

void CDialog::End(int result) {
  if (m_bModal) {
    EndDialog(result);
  } else {
    DestroyWindow();
  }
}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM) {
  if (HIWORD(wParam) != BN_CLICKED) return FALSE;
  switch (LOWORD(wParam)) {
    case IDOK:
      OnOK();
      return TRUE;
    case IDCANCEL:
      OnCancel();
      return TRUE;
    default:
      return FALSE;
  }
}
