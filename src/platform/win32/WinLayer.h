// The whole window class layer, for window code.
#pragma once

#include "Bitmap.h"
#include "Button.h"
#include "Dc.h"
#include "Dialog.h"
#include "Font.h"
#include "Geometry.h"
#include "Menu.h"
#include "Module.h"
#include "ScopedWin.h"
#include "WinApp.h"
#include "Wnd.h"
