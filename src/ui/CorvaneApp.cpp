// Start-up of the dialog program.
#include "CorvaneApp.h"

#include <commctrl.h>

#include "CorvaneDlg.h"

CCorvaneApp::CCorvaneApp() { m_dwRestartManagerSupportFlags = AFX_RESTART_MANAGER_SUPPORT_RESTART; }

BOOL CCorvaneApp::InitInstance() {
  INITCOMMONCONTROLSEX initControls = {};
  initControls.dwSize = sizeof initControls;
  initControls.dwICC = ICC_WIN95_CLASSES;
  ::InitCommonControlsEx(&initControls);

  CWinApp::InitInstance();

  // The program hosts no ActiveX control, uses no shell or visual manager and keeps no profile
  // settings, so nothing else is set up and nothing is written to the registry.
  CCorvaneDlg dlg;
  m_pMainWnd = &dlg;
  dlg.DoModal();
  m_pMainWnd = nullptr;

  // No message loop of our own: the program ends here.
  return FALSE;
}
