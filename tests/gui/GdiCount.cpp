// The probe stops at 200000 objects, far beyond any platform's per-process limit.
#include "GdiCount.h"

#include <windows.h>

#include <vector>

namespace corvane::guitest {

int ReportedGdiObjects() {
  return static_cast<int>(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS));
}

int FreeGdiSlots() {
  std::vector<HBRUSH> brushes;
  brushes.reserve(20000);
  while (brushes.size() < 200000) {
    HBRUSH brush = CreateSolidBrush(RGB(brushes.size() & 0xFF, 1, 2));
    if (!brush) break;
    brushes.push_back(brush);
  }
  for (HBRUSH brush : brushes) DeleteObject(brush);
  return static_cast<int>(brushes.size());
}

}  // namespace corvane::guitest
