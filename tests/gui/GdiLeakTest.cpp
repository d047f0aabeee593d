// Many repaints and button state changes leave no GDI object behind. Where the platform's count
// (GetGuiResources) answers 0, as Wine's does, the free slots of the handle table tell instead.
#include <gtest/gtest.h>

#include <windows.h>

#include <iostream>

#include "Frame.h"
#include "GdiCount.h"
#include "MainDialogFixture.h"
#include "Wait.h"
#include "resource.h"

namespace corvane::guitest {
namespace {

void RepaintEverything(HWND dialog, int times) {
  const int buttons[] = {IDC_BTN_START, IDC_BTN_MIN, IDC_BTN_CLOSE, IDC_BTN_PASTE};
  for (int i = 0; i < times; ++i) {
    for (int id : buttons) {
      HWND b = GetDlgItem(dialog, id);
      SendMessageA(b, WM_MOUSEHOVER, 0, 0);
      UpdateWindow(b);
      SendMessageA(b, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 1));
      UpdateWindow(b);
      SendMessageA(b, WM_LBUTTONUP, 0, MAKELPARAM(-20, -20));
      SendMessageA(b, WM_MOUSELEAVE, 0, 0);
      UpdateWindow(b);
    }
    RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  }
  PumpMessages();
}

TEST_F(MainDialogTest, RepaintsLeaveNoGdiObjects) {
  RepaintEverything(Dialog(), 5);  // first paints may set up caches of the platform's own
  const int reportedBefore = ReportedGdiObjects();
  const int freeBefore = FreeGdiSlots();
  const int rounds = 300;
  RepaintEverything(Dialog(), rounds);
  const int reportedAfter = ReportedGdiObjects();
  const int freeAfter = FreeGdiSlots();
  if (reportedBefore == 0 && reportedAfter == 0) {
    RecordProperty("GetGuiResources", "unsupported here (answers 0); measured by the handle table");
    std::cout << "[   INFO   ] GetGuiResources answers 0 here; counted by the free GDI handle slots ("
              << freeBefore << " before, " << freeAfter << " after)\n";
  } else
    EXPECT_LE(reportedAfter - reportedBefore, 4) << "GetGuiResources";
  // Each round paints each button three times and the dialog once: a single object left behind
  // per paint would take well over a thousand slots.
  EXPECT_LE(freeBefore - freeAfter, 8) << "free GDI slots before " << freeBefore << ", after " << freeAfter;
  // And everything still paints.
  Frame shot = Frame::OfClient(Dialog());
  EXPECT_EQ(Hex(shot.At(2, shot.Height() - 2)), "#0097D1");
}

}  // namespace
}  // namespace corvane::guitest
