// The skin font of the main window: the face "宋体" with every other field of the LOGFONT
// zero, made without a device context, so its height stays 0 and the font system picks the
// face's default size.
#pragma once

#include "WinLayer.h"

// Makes the skin font into `font`.
BOOL CreateSkinFont(CFont& font);
