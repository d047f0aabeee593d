// How many GDI objects the process holds, where the platform tells, and a probe where it doesn't.
#pragma once

namespace corvane::guitest {

// GetGuiResources(GR_GDIOBJECTS) of this process; 0 when the platform does not count.
int ReportedGdiObjects();

// Free slots in this process's GDI handle table, found by making brushes until it is full and
// deleting them again. Fewer free slots after some work means objects were left behind.
int FreeGdiSlots();

}  // namespace corvane::guitest
