// CWinApp: the program's one application object, found by the entry point, which sets its
// module handle and name and calls InitInstance. The object's address is the layer's only
// global state.
#pragma once

#include <windows.h>

#include "CString.h"

class CWnd;

// m_dwRestartManagerSupportFlags: let the system restart the program after a crash, hang or
// update.
constexpr DWORD AFX_RESTART_MANAGER_SUPPORT_RESTART = 0x01;

class CWinApp {
 public:
  // Makes this the application object; `appName` null: the name is taken from the module.
  explicit CWinApp(const char* appName = nullptr);
  virtual ~CWinApp();
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  // The base initialisation: registers with the restart facility when the flags ask for it.
  // FALSE ends the program without running a message loop.
  virtual BOOL InitInstance();
  // Runs the thread's message loop until WM_QUIT, then ExitInstance; the exit code.
  virtual int Run();
  // Clean-up before the process ends; the exit code.
  virtual int ExitInstance();

  CWnd* m_pMainWnd = nullptr;
  HINSTANCE m_hInstance = nullptr;
  CString m_strAppName;  // the string 0xE000, else the executable's name without extension
  DWORD m_dwRestartManagerSupportFlags = 0;
};

// The application object, or null when the program has none.
CWinApp* AfxGetApp();
// The application's main window, or null.
CWnd* AfxGetMainWnd();
// Sets the module handle and, when not given, the application's name.
void AfxWinInit(CWinApp* app, HINSTANCE instance);
// What WinMain does: AfxWinInit, InitInstance, then Run or ExitInstance; the exit code.
int AfxWinMain(HINSTANCE instance);
