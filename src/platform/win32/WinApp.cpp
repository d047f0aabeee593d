// CWinApp: the application object, its name and the restart registration.
#include "WinApp.h"

#include "Module.h"
#include "System.h"
#include "Wnd.h"

namespace {

// The one application object, set by its constructor.
CWinApp* g_pApplication = nullptr;

// The framework's application-title string id.
constexpr UINT kAppTitleStringId = 0xE000;

}  // namespace

CWinApp::CWinApp(const char* appName) {
  if (appName) m_strAppName = appName;
  g_pApplication = this;
}

CWinApp::~CWinApp() {
  if (g_pApplication == this) g_pApplication = nullptr;
}

BOOL CWinApp::InitInstance() {
  if (m_dwRestartManagerSupportFlags & AFX_RESTART_MANAGER_SUPPORT_RESTART) {
    // The system starts the program again with its own command line; nothing is added to it.
    ::RegisterApplicationRestart(L"", 0);
  }
  return TRUE;
}

int CWinApp::Run() {
  MSG msg = {};
  while (::GetMessageA(&msg, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
  ExitInstance();
  return static_cast<int>(msg.wParam);
}

int CWinApp::ExitInstance() { return 0; }

CWinApp* AfxGetApp() { return g_pApplication; }

CWnd* AfxGetMainWnd() { return g_pApplication ? g_pApplication->m_pMainWnd : nullptr; }

void AfxWinInit(CWinApp* app, HINSTANCE instance) {
  app->m_hInstance = instance;
  if (app->m_strAppName.IsEmpty() && !AfxLoadString(kAppTitleStringId, app->m_strAppName)) {
    app->m_strAppName = system_services::ExecutableName();
  }
}

int AfxWinMain(HINSTANCE instance) {
  CWinApp* const app = AfxGetApp();
  if (!app) return -1;
  AfxWinInit(app, instance);
  if (!app->InitInstance()) return app->ExitInstance();
  return app->Run();
}
