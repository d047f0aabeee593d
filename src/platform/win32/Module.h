// The module that holds the program's resources, and its string table read as ANSI text.
#pragma once

#include <windows.h>

#include "CString.h"

// The module whose resources the window code loads: the executable.
HINSTANCE AfxGetResourceHandle();

// Loads string `id` (stored as UTF-16) into `text`, converted to the thread's ANSI code page.
// FALSE, and `text` empty, when the module has no such string.
BOOL AfxLoadString(UINT id, CString& text);
