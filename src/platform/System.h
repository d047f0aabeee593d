// Operating-system services the pipeline needs: where the executable lives and the current
// directory. One implementation per platform, and the portable ExecutableName in System.cpp.
#pragma once

#include "CString.h"

namespace system_services {

// Full path of the running executable in the ANSI code page; empty when it cannot be read.
CString ExecutablePath();

// The executable's file name without folder and extension (the application's name); empty
// when the executable's path cannot be read.
CString ExecutableName();

// The process's current directory, without a trailing separator; empty when it cannot be read.
CString CurrentDirectory();

// The separator between folder names: '\\' on Windows, '/' elsewhere.
char PathSeparator();

}  // namespace system_services
