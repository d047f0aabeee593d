// The four bitmap buttons: how each message moves the state, and which face shows in each state,
// read back from the screen.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "Dib.h"
#include "Frame.h"
#include "Input.h"
#include "MainDialogFixture.h"
#include "ModuleResource.h"
#include "Wait.h"
#include "resource.h"

namespace corvane::guitest {
namespace {

using restest::Dib;

struct ButtonCase {
  const char* name;
  int id;
  int faces[3];  // normal, hover, pressed
  int width, height;
};

const ButtonCase kButtons[] = {
    {"Start", IDC_BTN_START, {IDB_START_NORMAL, IDB_START_HOVER, IDB_START_DOWN}, 90, 30},
    {"Minimise", IDC_BTN_MIN, {IDB_MIN_NORMAL, IDB_MIN_HOVER, IDB_MIN_DOWN}, 29, 29},
    {"Close", IDC_BTN_CLOSE, {IDB_CLOSE_NORMAL, IDB_CLOSE_HOVER, IDB_CLOSE_DOWN}, 29, 29},
    {"Paste", IDC_BTN_PASTE, {IDB_PASTE_NORMAL, IDB_PASTE_HOVER, IDB_PASTE_DOWN}, 85, 26},
};

// The state members of whichever button class sits on control id.
struct ButtonState {
  int* state;
  bool* hover;
};

ButtonState StateOf(CCorvaneDlg& dlg, int id) {
  switch (id) {
    case IDC_BTN_START: return {&dlg.m_btnStart.m_nState, &dlg.m_btnStart.m_bHover};
    case IDC_BTN_MIN: return {&dlg.m_btnMinimize.m_nState, &dlg.m_btnMinimize.m_bHover};
    case IDC_BTN_CLOSE: return {&dlg.m_btnClose.m_nState, &dlg.m_btnClose.m_bHover};
    default: return {&dlg.m_btnPaste.m_nState, &dlg.m_btnPaste.m_bHover};
  }
}

Dib Face(int id) {
  return Dib(restest::ResourceBytes(RT_BITMAP, id));
}

uint32_t Rgb(restest::Rgba p) { return static_cast<uint32_t>(p.r) << 16 | p.g << 8 | p.b; }

class ButtonTest : public MainDialogTest, public testing::WithParamInterface<ButtonCase> {
 protected:
  HWND Button() const { return Item(GetParam().id); }
  ButtonState State() { return StateOf(*m_dlg, GetParam().id); }
  // Sends a mouse message as the system would, at a point of the button's client area.
  void Mouse(UINT message, int x = 2, int y = 2) {
    SendMessageA(Button(), message, message == WM_LBUTTONDOWN ? MK_LBUTTON : 0, MAKELPARAM(x, y));
  }
  // Release away from the button: the state moves, no click reaches the dialog.
  void ReleaseOutside() { Mouse(WM_LBUTTONUP, -20, -20); }

  // The button's face on the screen equals the given face resource as the button copies it.
  void ExpectShows(int faceId, const char* what);
};

// Each row: the message sent, then the state and hover flag it must leave.
struct Row {
  const char* event;
  UINT message;  // WM_LBUTTONUP rows release outside the button
  int state;
  bool hover;
};

void RunRows(ButtonState s, const std::vector<Row>& rows, const std::function<void(UINT)>& send) {
  for (const Row& row : rows) {
    send(row.message);
    EXPECT_EQ(*s.state, row.state) << "after " << row.event;
    EXPECT_EQ(*s.hover, row.hover) << "after " << row.event;
  }
}

TEST_P(ButtonTest, StartsNormal) {
  EXPECT_EQ(*State().state, 0);
  EXPECT_FALSE(*State().hover);
}

TEST_P(ButtonTest, StateTable) {
  auto send = [&](UINT message) {
    if (message == WM_LBUTTONUP)
      ReleaseOutside();
    else
      Mouse(message);
  };
  SCOPED_TRACE("hover, repeated hover, press, hover while held, release, leave");
  RunRows(State(),
          {
              {"hover", WM_MOUSEHOVER, 1, true},
              {"repeated hover", WM_MOUSEHOVER, 1, true},
              {"press", WM_LBUTTONDOWN, 2, true},
              {"hover while held", WM_MOUSEHOVER, 2, true},
              {"release outside", WM_LBUTTONUP, 1, true},
              {"leave", WM_MOUSELEAVE, 0, false},
          },
          send);
  SCOPED_TRACE("press before any hover, then hover while held");
  RunRows(State(),
          {
              {"press", WM_LBUTTONDOWN, 2, false},
              {"first hover while held", WM_MOUSEHOVER, 1, true},
              {"release outside", WM_LBUTTONUP, 1, true},
              {"leave", WM_MOUSELEAVE, 0, false},
          },
          send);
  SCOPED_TRACE("double-click press");
  RunRows(State(),
          {
              {"double-click press", WM_LBUTTONDBLCLK, 0, false},
              {"release outside", WM_LBUTTONUP, 1, false},
              {"leave", WM_MOUSELEAVE, 0, false},
              {"leave again", WM_MOUSELEAVE, 0, false},
          },
          send);
}

// A repeated hover is the one message that neither repaints nor goes on to the push button.
TEST_P(ButtonTest, RepeatedHoverDoesNotRepaint) {
  Mouse(WM_MOUSEHOVER);
  UpdateWindow(Button());
  Mouse(WM_MOUSEHOVER);
  EXPECT_FALSE(GetUpdateRect(Button(), nullptr, FALSE));
  Mouse(WM_MOUSELEAVE);
  EXPECT_TRUE(GetUpdateRect(Button(), nullptr, FALSE)) << "a leave invalidates";
}

void ButtonTest::ExpectShows(int faceId, const char* what) {
  const ButtonCase& b = GetParam();
  Frame shot = Frame::OfClient(Button());
  ASSERT_EQ(shot.Width(), b.width);
  ASSERT_EQ(shot.Height(), b.height);
  Dib face = Face(faceId);
  if (b.id != IDC_BTN_START) {
    // Close, minimise and paste show their face at 1:1.
    int wrong = 0;
    for (int y = 0; y < b.height; ++y)
      for (int x = 0; x < b.width; ++x) wrong += shot.At(x, y) != Rgb(face.Pixel(x, y));
    if (wrong) shot.Save(std::string(b.name) + "-" + what + ".ppm");
    EXPECT_EQ(wrong, 0) << what << ": pixels unlike face " << faceId;
    return;
  }
  // Start: 100 columns squeezed into 90 (112 of 125), rows at 1:1, the last three cut off.
  const uint32_t background = 0x0097D1;
  RECT ink = shot.BoundsOfAllBut(background);
  EXPECT_NEAR(ink.left, 6 * 112 / 125, 1) << what;
  EXPECT_NEAR(ink.right - 1, 94 * 112 / 125, 1) << what << ": the caption would reach 89 unsqueezed";
  int faceTop = faceId == IDB_START_NORMAL ? 6 : 4;
  EXPECT_EQ(ink.top, faceTop) << what;
  EXPECT_EQ(ink.bottom - 1, faceTop + 21) << what;
  int same = 0, total = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 90; ++x, ++total) {
      int sx = x * 125 / 112;
      uint32_t got = shot.At(x, y);
      same += got == Rgb(face.Pixel(sx, y)) || (sx + 1 < 100 && got == Rgb(face.Pixel(sx + 1, y)));
    }
  if (same < total * 85 / 100) shot.Save(std::string("Start-") + what + ".ppm");
  EXPECT_GE(same, total * 85 / 100) << what << ": the squeezed face";
}

TEST_P(ButtonTest, FaceForEachState) {
  const ButtonCase& b = GetParam();
  ExpectShows(b.faces[0], "normal");
  Mouse(WM_MOUSEHOVER);
  ExpectShows(b.faces[1], "hover");
  Mouse(WM_LBUTTONDOWN);
  ExpectShows(b.faces[2], "pressed");
  ReleaseOutside();
  ExpectShows(b.faces[1], "released outside");
  Mouse(WM_MOUSELEAVE);
  ExpectShows(b.faces[0], "left");
}

// Focus and a disabled state change nothing in the picture: no focus rectangle, no grey.
TEST_P(ButtonTest, FocusAndDisabledLookNormal) {
  const ButtonCase& b = GetParam();
  SetFocus(Button());
  ExpectShows(b.faces[0], "focused");
  EnableWindow(Button(), FALSE);
  ExpectShows(b.faces[0], "disabled");
  EnableWindow(Button(), TRUE);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ButtonTest, testing::ValuesIn(kButtons),
                         [](const testing::TestParamInfo<ButtonCase>& info) { return info.param.name; });

// The close button turns red under the pointer.
TEST_F(MainDialogTest, CloseHoverIsRed) {
  SendMessageA(Item(IDC_BTN_CLOSE), WM_MOUSEHOVER, 0, 0);
  Frame shot = Frame::OfClient(Item(IDC_BTN_CLOSE));
  EXPECT_EQ(Hex(shot.At(0, 0)), "#D44027");
  EXPECT_EQ(Hex(shot.At(28, 28)), "#D44027");
  EXPECT_EQ(Hex(shot.At(14, 13)), "#FFFFFF") << "the cross's centre";
}

// A pointer that rests on a button shows the hover face after the short hover time; leaving
// brings the normal face back. Real pointer moves through the input queue.
TEST_F(MainDialogTest, RestingPointerHoversAndLeaving) {
  ButtonState s = StateOf(*m_dlg, IDC_BTN_PASTE);
  PointerTo(CentreOf(Item(IDC_BTN_PASTE)));
  EXPECT_TRUE(PollUntil([&] { return *s.state == 1; })) << "hover face after resting";
  EXPECT_TRUE(*s.hover);
  PointerTo(POINT{2, 2});
  EXPECT_TRUE(PollUntil([&] { return *s.state == 0; })) << "normal face after leaving";
  EXPECT_FALSE(*s.hover);
}

// The space bar on the focused start button clicks it (a request runs) without a face change.
TEST_F(MainDialogTest, SpaceBarClicksWithoutFaceChange) {
  ButtonState s = StateOf(*m_dlg, IDC_BTN_START);
  HWND start = Item(IDC_BTN_START);
  SetFocus(start);
  SendMessageA(start, WM_KEYDOWN, VK_SPACE, 0x00390001);
  EXPECT_EQ(*s.state, 0);
  SendMessageA(start, WM_KEYUP, VK_SPACE, 0xC0390001);
  PumpMessages();
  EXPECT_EQ(*s.state, 0);
  EXPECT_FALSE(*s.hover);
  ASSERT_EQ(m_boxes.size(), 1u) << "the click ran one request (empty link)";
  EXPECT_EQ(m_boxes[0].caption, Ansi("错误"));
}

// BM_CLICK is a press and a release in the platform's own terms: the click arrives and the
// face ends on hover, as after any release.
TEST_F(MainDialogTest, ButtonClickMessageIsPressAndRelease) {
  ButtonState s = StateOf(*m_dlg, IDC_BTN_START);
  SendMessageA(Item(IDC_BTN_START), BM_CLICK, 0, 0);
  PumpMessages();
  EXPECT_EQ(*s.state, 1);
  EXPECT_EQ(m_boxes.size(), 1u);
}

}  // namespace
}  // namespace corvane::guitest
