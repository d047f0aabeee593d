// The main dialog's surface: where the buttons and the caption band go, the painted skin and its
// margins, the control-colour answers, and hit testing.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <thread>

#include "Frame.h"
#include "Input.h"
#include "MainDialogFixture.h"
#include "Settings.h"
#include "Wait.h"
#include "resource.h"

namespace corvane::guitest {
namespace {

constexpr uint32_t kOuter = 0x0097D1;  // (0, 151, 209)
constexpr uint32_t kInner = 0x0097C8;  // (0, 151, 200)
constexpr uint32_t kYellow = 0xFFFF00;
constexpr uint32_t kBlue = 0x0000FF;

uint32_t Rgb(COLORREF c) { return GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c); }

bool Inside(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

TEST_F(MainDialogTest, ButtonsAndCaptionBandInPixels) {
  RECT client = ClientRect();
  const int R = client.right, B = client.bottom;
  struct Placement {
    const char* name;
    int id;
    RECT want;
  };
  const Placement placements[] = {
      {"close", IDC_BTN_CLOSE, {R - 29, 0, R, 29}},
      {"minimise", IDC_BTN_MIN, {R - 58, 0, R - 29, 29}},
      {"start (x follows the client height)", IDC_BTN_START, {B + 30, 110, B + 120, 140}},
      {"paste", IDC_BTN_PASTE, {R - 115, 63, R - 30, 89}},
  };
  for (const Placement& p : placements) {
    RECT got = ItemRect(p.id);
    EXPECT_TRUE(EqualRect(&got, &p.want)) << p.name << ": " << got.left << "," << got.top << "," << got.right
                                          << "," << got.bottom;
  }
  EXPECT_EQ(m_dlg->m_rcCaption.left, 0);
  EXPECT_EQ(m_dlg->m_rcCaption.top, 5);
  EXPECT_EQ(m_dlg->m_rcCaption.right, R);
  EXPECT_EQ(m_dlg->m_rcCaption.bottom, 30);
}

// The client area is the template's 299 x 99 dialog units of its 9-point font.
TEST_F(MainDialogTest, ClientAreaIsTheTemplateSize) {
  RECT units{0, 0, 299, 99};
  MapDialogRect(Dialog(), &units);
  RECT client = ClientRect();
  EXPECT_EQ(client.right, units.right);
  EXPECT_EQ(client.bottom, units.bottom);
  RECT window{};
  GetWindowRect(Dialog(), &window);
  EXPECT_EQ(window.right - window.left, client.right) << "no border";
  EXPECT_EQ(window.bottom - window.top, client.bottom) << "no caption bar";
}

class SkinTest : public MainDialogTest {
 protected:
  // True when (x, y) of the client area lies under one of the dialog's controls.
  bool UnderControl(int x, int y) const {
    for (HWND child = GetWindow(Dialog(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      RECT r{};
      GetWindowRect(child, &r);
      MapWindowPoints(nullptr, Dialog(), reinterpret_cast<POINT*>(&r), 2);
      if (IsWindowVisible(child) && Inside(r, x, y)) return true;
    }
    return false;
  }
};

// Outer colour everywhere, the inner panel from y = 25 with margins of 7 (left, bottom) and 14
// (right), and the caption's yellow text only in the band above the panel.
TEST_F(SkinTest, PanelMarginsAndCaption) {
  Frame shot = Frame::OfClient(Dialog());
  const int R = shot.Width(), B = shot.Height();
  const RECT inner{7, 25, R - 14, B - 7};
  int wrong = 0, yellowTop = B, yellowBottom = -1, yellowLeft = R, yellowRight = -1;
  for (int y = 0; y < B; ++y)
    for (int x = 0; x < R; ++x) {
      if (UnderControl(x, y)) continue;
      uint32_t p = shot.At(x, y);
      if (p == kYellow) {
        yellowTop = std::min(yellowTop, y);
        yellowBottom = std::max(yellowBottom, y);
        yellowLeft = std::min(yellowLeft, x);
        yellowRight = std::max(yellowRight, x);
        continue;
      }
      bool ok = Inside(inner, x, y) ? p == kInner : (p == kOuter || y < 30);  // text edges blend above 30
      if (!ok && wrong++ < 5)
        ADD_FAILURE() << "at " << x << "," << y << ": " << Hex(p) << (Inside(inner, x, y) ? " in the panel" : " in the margin");
    }
  if (wrong) shot.Save("skin.ppm");
  EXPECT_EQ(wrong, 0);
  // The panel's corners are exactly where they should be.
  EXPECT_EQ(Hex(shot.At(6, 60)), Hex(kOuter));
  EXPECT_EQ(Hex(shot.At(7, 60)), Hex(kInner));
  EXPECT_EQ(Hex(shot.At(R - 15, 60)), Hex(kInner));
  EXPECT_EQ(Hex(shot.At(R - 14, 60)), Hex(kOuter));
  EXPECT_EQ(Hex(shot.At(20, 24)), Hex(kOuter));
  EXPECT_EQ(Hex(shot.At(20, 25)), Hex(kInner));
  EXPECT_EQ(Hex(shot.At(20, B - 8)), Hex(kInner));
  EXPECT_EQ(Hex(shot.At(20, B - 7)), Hex(kOuter));
  // Caption: yellow text from y = 5 (not centred in the band), centred across the width.
  ASSERT_GE(yellowBottom, 0) << "no caption text";
  EXPECT_GE(yellowTop, 5);
  EXPECT_LE(yellowTop, 8) << "the text starts at the band's top edge";
  EXPECT_LT(yellowBottom, 25);
  EXPECT_NEAR((yellowLeft + yellowRight) / 2, R / 2, 6);
}

// The control-colour answers, read from the DC and brush that each request returns.
TEST_F(MainDialogTest, ControlColourAnswers) {
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  auto ask = [&](UINT message, HWND control) {
    SetTextColor(dc, RGB(1, 2, 3));
    SetBkColor(dc, RGB(4, 5, 6));
    SetBkMode(dc, OPAQUE);
    return reinterpret_cast<HBRUSH>(SendMessageA(Dialog(), message, reinterpret_cast<WPARAM>(dc),
                                                 reinterpret_cast<LPARAM>(control)));
  };
  auto fontFace = [&] {
    LOGFONTW font{};
    GetObjectW(GetCurrentObject(dc, OBJ_FONT), sizeof font, &font);
    return std::wstring(font.lfFaceName);
  };

  HWND group = FindWindowExA(Dialog(), nullptr, "Button", nullptr);  // first in the template
  ASSERT_EQ(GetDlgCtrlID(group), IDC_STATIC);

  SCOPED_TRACE("credit line: blue on no background, skin font");
  EXPECT_EQ(ask(WM_CTLCOLORSTATIC, Item(IDC_STATIC_CREDIT)), GetStockObject(NULL_BRUSH));
  EXPECT_EQ(Rgb(GetTextColor(dc)), kBlue);
  EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
  EXPECT_EQ(fontFace(), L"宋体");

  SCOPED_TRACE("group box: blue on the dialog face colour, skin font");
  EXPECT_EQ(ask(WM_CTLCOLORSTATIC, group), GetStockObject(NULL_BRUSH));
  EXPECT_EQ(Rgb(GetTextColor(dc)), kBlue);
  EXPECT_EQ(GetBkMode(dc), OPAQUE);
  EXPECT_EQ(Rgb(GetBkColor(dc)), Rgb(GetSysColor(COLOR_3DFACE)));
  EXPECT_EQ(fontFace(), L"宋体");

  SCOPED_TRACE("link box: the system's window colours");
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  EXPECT_EQ(ask(WM_CTLCOLOREDIT, Item(IDC_EDIT_URL)), GetSysColorBrush(COLOR_WINDOW));
  EXPECT_EQ(Rgb(GetTextColor(dc)), Rgb(GetSysColor(COLOR_WINDOWTEXT)));
  EXPECT_EQ(Rgb(GetBkColor(dc)), Rgb(GetSysColor(COLOR_WINDOW)));

  SCOPED_TRACE("the dialog itself: the face colour");
  EXPECT_EQ(ask(WM_CTLCOLORDLG, Dialog()), GetSysColorBrush(COLOR_3DFACE));

  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
}

// On the screen: the group-box caption is blue on a face-coloured band; the credit line is blue
// straight on the skin.
TEST_F(MainDialogTest, GroupBoxCaptionAndCreditLineOnScreen) {
  Frame shot = Frame::OfClient(Dialog());
  HWND group = FindWindowExA(Dialog(), nullptr, "Button", nullptr);
  RECT g{};
  GetWindowRect(group, &g);
  MapWindowPoints(nullptr, Dialog(), reinterpret_cast<POINT*>(&g), 2);
  const uint32_t face = Rgb(GetSysColor(COLOR_3DFACE));
  RECT band{g.left, g.top, g.right, g.top + 14};
  EXPECT_GT(shot.Count(kBlue, band), 20) << "blue caption";
  EXPECT_GT(shot.Count(face, band), 20) << "on the face colour";

  RECT c = ItemRect(IDC_STATIC_CREDIT);
  EXPECT_GT(shot.Count(kBlue, c), 20) << "blue credit text";
  EXPECT_EQ(shot.Count(face, c), 0) << "no background of its own";
  int skin = shot.Count(kInner, c) + shot.Count(kOuter, c);
  EXPECT_GT(skin, (c.right - c.left) * (c.bottom - c.top) / 2) << "the skin shows through";
  EXPECT_EQ(ItemText(IDC_STATIC_CREDIT), settings::kAuthorCreditLine);
}

// Every point of the dialog's own surface answers as caption.
TEST_F(MainDialogTest, SurfaceAnswersAsCaption) {
  RECT window{};
  GetWindowRect(Dialog(), &window);
  int tried = 0, other = 0;
  for (int y = window.top; y < window.bottom; y += 4)
    for (int x = window.left; x < window.right; x += 4, ++tried)
      other += SendMessageA(Dialog(), WM_NCHITTEST, 0, MAKELPARAM(x, y)) != HTCAPTION;
  EXPECT_GT(tried, 500);
  EXPECT_EQ(other, 0);
}

// A press on a margin, on the painted band or on the group box drags the window.
TEST_F(MainDialogTest, DraggingTheSurfaceMovesTheWindow) {
  // Start points in client coordinates: a margin, the caption band, the group box's left edge.
  RECT group{};
  GetWindowRect(FindWindowExA(Dialog(), nullptr, "Button", nullptr), &group);
  MapWindowPoints(nullptr, Dialog(), reinterpret_cast<POINT*>(&group), 2);
  const POINT starts[] = {{3, ClientRect().bottom - 3}, {ClientRect().right / 3, 15},
                          {group.left + 3, (group.top + group.bottom) / 2}};
  for (POINT start : starts) {
    RECT before{}, after{};
    GetWindowRect(Dialog(), &before);
    POINT from = ToScreen(start.x, start.y);
    // The input comes from another thread while this one runs the move loop, as a person's
    // mouse does.
    std::thread person([from] { DragFromTo(from, POINT{from.x + 24, from.y + 16}); });
    PollUntil([&] {
      GetWindowRect(Dialog(), &after);
      return after.left - before.left == 24 && after.top - before.top == 16;
    }, 5000);
    person.join();
    PumpMessages();
    EXPECT_EQ(after.left - before.left, 24) << "from " << start.x << "," << start.y;
    EXPECT_EQ(after.top - before.top, 16) << "from " << start.x << "," << start.y;
  }
}

}  // namespace
}  // namespace corvane::guitest
