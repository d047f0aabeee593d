// The skin font. The face name is a system text: code page 936 bytes in the Windows build.
#include "SkinFont.h"

#include <cstring>

namespace {
constexpr const char kSkinFaceName[] = "宋体";
}

BOOL CreateSkinFont(CFont& font) {
  LOGFONTA logFont;
  std::memset(&logFont, 0, sizeof logFont);
  std::strncpy(logFont.lfFaceName, kSkinFaceName, LF_FACESIZE - 1);
  return font.CreatePointFontIndirect(&logFont);
}
