// The hit test of the two skinned dialogs: every point of the window's own surface is caption,
// so a left press there starts the system's move and a right click opens the window menu.
// Controls that take the mouse answer their own hit tests and are not affected.
#pragma once

#include "WinLayer.h"

// HTCAPTION, whatever the point.
inline LRESULT HitTestAsCaption(CPoint) { return HTCAPTION; }
