// The application object's class: start-up runs the main dialog modally and then ends the
// program.
#pragma once

#include "WinLayer.h"

class CCorvaneApp : public CWinApp {
 public:
  // Restart support only: no recovery, autosave or reopening of files.
  CCorvaneApp();

  // Common controls, restart registration, the main dialog run modally; FALSE, so the program
  // ends when the dialog closes.
  BOOL InitInstance() override;
};
