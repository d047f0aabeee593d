// The About box: opened from the main dialog's window menu, centred over it, answering as its
// caption everywhere, showing icon 145, and closing only by OK, Enter, Escape or Alt+F4.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <functional>
#include <thread>
#include <string>

#include "AboutDlg.h"
#include "Frame.h"
#include "Input.h"
#include "MainDialogFixture.h"
#include "ModalWatcher.h"
#include "Wait.h"
#include "resource.h"

namespace corvane::guitest {
namespace {

bool IsAboutBox(HWND hwnd) {
  char title[64] = {};
  GetWindowTextA(hwnd, title, sizeof title);
  return Ansi("关于 Corvane") == title;
}

// What the helper thread saw while the box was open; checked on the test's thread afterwards.
struct Seen {
  RECT box{}, owner{};
  HWND ownerHandle = nullptr;
  bool ownerDisabled = false;
  bool okHasFocus = false, okIsDefault = false;
  int hitsNotCaption = 0, hitsTried = 0;
  RECT icon{};
  int orange = 0, green = 0, mainBlue = 0;
};

TEST_F(MainDialogTest, AboutBoxFromTheWindowMenu) {
  Seen seen;
  HWND main = Dialog();
  ModalRun run = WhileModal(
      [&] { SendMessageA(main, WM_SYSCOMMAND, IDM_ABOUTBOX, 0); },
      IsAboutBox,
      [&](HWND box) {
        seen.ownerHandle = GetWindow(box, GW_OWNER);
        GetWindowRect(box, &seen.box);
        GetWindowRect(main, &seen.owner);
        seen.ownerDisabled = !IsWindowEnabled(main);
        HWND ok = GetDlgItem(box, IDOK);
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        GetGUIThreadInfo(GetWindowThreadProcessId(box, nullptr), &info);
        seen.okHasFocus = info.hwndFocus == ok;
        seen.okIsDefault = (GetWindowLongA(ok, GWL_STYLE) & 0xF) == BS_DEFPUSHBUTTON;
        // Every point of the box, title bar and its buttons included, answers as caption.
        for (int y = seen.box.top; y < seen.box.bottom; y += 3)
          for (int x = seen.box.left; x < seen.box.right; x += 3) {
            ++seen.hitsTried;
            LRESULT hit = SendMessageA(box, WM_NCHITTEST, 0, MAKELPARAM(x, y));
            seen.hitsNotCaption += hit != HTCAPTION;
          }
        // The icon control shows the three cubes of icon 145, not the blue letter of 128.
        HWND icon = FindWindowExA(box, nullptr, "Static", nullptr);
        GetWindowRect(icon, &seen.icon);
        WaitFromHelper([&] {
          Frame shot = Frame::OfClient(icon);
          seen.orange = seen.green = seen.mainBlue = 0;
          for (int y = 0; y < shot.Height(); ++y)
            for (int x = 0; x < shot.Width(); ++x) {
              uint32_t p = shot.At(x, y);
              int r = p >> 16 & 0xFF, g = p >> 8 & 0xFF, b = p & 0xFF;
              seen.orange += r > 200 && g > 110 && g < 220 && b < 110;
              seen.green += g > 150 && r < 170 && b < 150;
              seen.mainBlue += r < 10 && g < 10 && b > 240;
            }
          return seen.orange > 5;
        }, 5000);
        PostMessageA(box, WM_COMMAND, IDOK, 0);
      });
  ASSERT_TRUE(run.opened) << "no About box";
  EXPECT_FALSE(run.forced) << "OK did not close it";
  EXPECT_EQ(seen.ownerHandle, main);
  EXPECT_TRUE(seen.ownerDisabled) << "modal over the main dialog";
  EXPECT_TRUE(IsWindowEnabled(main)) << "enabled again afterwards";
  int boxCx = (seen.box.left + seen.box.right) / 2, boxCy = (seen.box.top + seen.box.bottom) / 2;
  int ownerCx = (seen.owner.left + seen.owner.right) / 2, ownerCy = (seen.owner.top + seen.owner.bottom) / 2;
  EXPECT_NEAR(boxCx, ownerCx, 1);
  EXPECT_NEAR(boxCy, ownerCy, 1);
  EXPECT_TRUE(seen.okHasFocus);
  EXPECT_TRUE(seen.okIsDefault);
  EXPECT_GT(seen.hitsTried, 100);
  EXPECT_EQ(seen.hitsNotCaption, 0);
  EXPECT_EQ(seen.icon.right - seen.icon.left, GetSystemMetrics(SM_CXICON)) << "sized to the icon";
  EXPECT_EQ(seen.icon.bottom - seen.icon.top, GetSystemMetrics(SM_CYICON));
  EXPECT_GT(seen.orange, 5) << "the orange cube";
  EXPECT_GT(seen.green, 5) << "the green cube";
  EXPECT_EQ(seen.mainBlue, 0) << "not the main icon";
}

// As a person opens it: Alt+Space opens the window menu, Up wraps to its last item, Enter
// chooses it, and the About box comes up.
TEST_F(MainDialogTest, AboutBoxByKeyboardFromTheWindowMenu) {
  std::atomic<bool> done{false};
  bool menuSeen = false, aboutSeen = false;
  std::thread person([&] {
    menuSeen = WaitFromHelper([] { return FindWindowA("#32768", nullptr) != nullptr; }, 10000);
    if (menuSeen) {
      Chord({VK_UP});
      Chord({VK_RETURN});
    }
    HWND box = nullptr;
    aboutSeen = WaitFromHelper([&] {
      box = FindWindowA("#32770", Ansi("关于 Corvane").c_str());
      return box != nullptr && IsWindowVisible(box);
    }, 10000);
    if (aboutSeen) Chord({VK_ESCAPE});
    WaitFromHelper([&] { return !box || !IsWindow(box); }, 10000);
    if (!menuSeen) Chord({VK_ESCAPE});
    done = true;
  });
  SetFocus(Item(IDC_EDIT_URL));
  Chord({VK_MENU, VK_SPACE});
  PollUntil([&] { return done.load(); }, 40000);
  person.join();
  EXPECT_TRUE(menuSeen) << "Alt+Space opened no window menu";
  EXPECT_TRUE(aboutSeen) << "the menu's last item opened no About box";
  EXPECT_TRUE(IsWindowEnabled(Dialog()));
}

// The template's title arrives in the ANSI code page, and the box has no centring style of its own.
TEST(AboutBox, CentredOnTheWorkAreaWithoutOwner) {
  CAboutDlg about;
  RECT box{};
  ModalRun run = WhileModal([&] { about.DoModal(); }, IsAboutBox, [&](HWND hwnd) {
    GetWindowRect(hwnd, &box);
    PostMessageA(hwnd, WM_COMMAND, IDOK, 0);
  });
  ASSERT_TRUE(run.opened);
  RECT work{};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  EXPECT_NEAR((box.left + box.right) / 2, (work.left + work.right) / 2, 1);
  EXPECT_NEAR((box.top + box.bottom) / 2, (work.top + work.bottom) / 2, 1);
}

struct CloseCase {
  const char* name;
  std::function<void(HWND box)> act;
  bool closes;
  INT_PTR result;  // DoModal's result when it closes
};

// A press on the title bar's close button: the box answers caption there, so the press moves
// the box instead of closing it.
void PressTitleBarClose(HWND box) {
  RECT r{};
  GetWindowRect(box, &r);
  POINT close{r.right - GetSystemMetrics(SM_CXFRAME) - GetSystemMetrics(SM_CXSIZE) / 2,
              r.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2};
  ClickAt(close);
}

const CloseCase kCloseCases[] = {
    {"OkButton", [](HWND box) { ClickAt(CentreOf(GetDlgItem(box, IDOK))); }, true, IDOK},
    {"Enter", [](HWND) { Chord({VK_RETURN}); }, true, IDOK},
    {"Escape", [](HWND) { Chord({VK_ESCAPE}); }, true, IDCANCEL},
    {"AltF4", [](HWND) { Chord({VK_MENU, VK_F4}); }, true, IDCANCEL},
    {"WindowMenuClose", [](HWND box) { PostMessageA(box, WM_SYSCOMMAND, SC_CLOSE, 0); }, true, IDCANCEL},
    {"TitleBarCloseButton", PressTitleBarClose, false, 0},
};

class AboutBoxCloseTest : public testing::TestWithParam<CloseCase> {};

TEST_P(AboutBoxCloseTest, ClosesOrStays) {
  const CloseCase& c = GetParam();
  SetCursorPos(2, 2);
  CAboutDlg about;
  INT_PTR result = -5;
  bool stayed = false;
  ModalRun run = WhileModal([&] { result = about.DoModal(); }, IsAboutBox, [&](HWND box) {
    // Keys go to the active window; the modal box activates itself when it opens.
    WaitFromHelper([&] { return GetForegroundWindow() == box; }, 5000);
    c.act(box);
    if (!c.closes) {
      // Give the press time to be handled; the box must still be there, then end it.
      Sleep(1000);
      stayed = IsWindow(box) && IsWindowVisible(box);
      PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
    }
  });
  ASSERT_TRUE(run.opened);
  EXPECT_FALSE(run.forced);
  if (c.closes) {
    EXPECT_EQ(result, c.result);
  } else {
    EXPECT_TRUE(stayed) << "the title bar's close button closed the box";
  }
}

INSTANTIATE_TEST_SUITE_P(AboutBox, AboutBoxCloseTest, testing::ValuesIn(kCloseCases),
                         [](const testing::TestParamInfo<CloseCase>& info) { return info.param.name; });

// Dragging the box by its body moves it.
TEST(AboutBox, DragByTheBodyMovesIt) {
  SetCursorPos(2, 2);
  CAboutDlg about;
  RECT before{}, after{};
  ModalRun run = WhileModal([&] { about.DoModal(); }, IsAboutBox, [&](HWND box) {
    GetWindowRect(box, &before);
    POINT from{before.left + 20, before.bottom - 12};
    DragFromTo(from, POINT{from.x + 40, from.y + 30});
    WaitFromHelper([&] {
      GetWindowRect(box, &after);
      return after.left - before.left == 40 && after.top - before.top == 30;
    }, 5000);
    PostMessageA(box, WM_COMMAND, IDOK, 0);
  });
  ASSERT_TRUE(run.opened);
  EXPECT_EQ(after.left - before.left, 40);
  EXPECT_EQ(after.top - before.top, 30);
}

}  // namespace
}  // namespace corvane::guitest
