// The program's one application object, which the entry point finds and starts.
#include "CorvaneApp.h"

CCorvaneApp theApp;
