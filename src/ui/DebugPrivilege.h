// Asks to enable SeDebugPrivilege in the process's own token.
#pragma once

#include <windows.h>

// TRUE when the token could be opened and the adjustment was accepted, which it also is when
// the token does not hold the privilege at all; FALSE at the first step that fails.
BOOL EnableDebugPrivilege();
