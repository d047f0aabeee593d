// The window class layer on its own: forwarding of the message being handled, letting go of a
// window when it is destroyed, owner-draw requests handed back to the control's object, cleanup
// that keeps the last error, fonts made from points, resource strings as ANSI text and the
// application's name. Windows only; windows are made hidden, so no display is looked at.
#include <gtest/gtest.h>

#include <string>

#include "WinLayer.h"
#include "resource.h"

namespace {

// A hidden top-level window of the standard Static class, destroyed at the end.
HWND MakeStatic(const char* text, DWORD style = WS_POPUP, HWND parent = nullptr) {
  return ::CreateWindowExA(0, "Static", text, style, 0, 0, 100, 40, parent, nullptr,
                           ::GetModuleHandleA(nullptr), nullptr);
}

// On WM_SETTEXT, first sends itself another message, then passes WM_SETTEXT on.
class NestingWnd : public CWnd {
 public:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_SETTEXT) {
      SendMessage(WM_GETTEXTLENGTH);  // handled (and passed on) while WM_SETTEXT is pending
      ++m_nSetText;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
  int m_nSetText = 0;
};

TEST(WinLayer, DefaultPassesOnTheOuterMessageAfterANestedOne) {
  NestingWnd wnd;
  const HWND hWnd = MakeStatic("before");
  ASSERT_TRUE(hWnd);
  ASSERT_TRUE(wnd.SubclassWindow(hWnd));
  wnd.SetWindowText("after");
  EXPECT_EQ(wnd.m_nSetText, 1);
  CString text;
  wnd.GetWindowText(text);
  EXPECT_STREQ(text, "after");
}

TEST(WinLayer, DestroyedWindowIsLetGo) {
  NestingWnd wnd;
  const HWND hWnd = MakeStatic("x");
  ASSERT_TRUE(wnd.SubclassWindow(hWnd));
  EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), &wnd);
  ::DestroyWindow(hWnd);
  EXPECT_EQ(wnd.m_hWnd, nullptr);
  // A second object may take a new window at once.
  const HWND next = MakeStatic("y");
  EXPECT_TRUE(wnd.SubclassWindow(next));
}

TEST(WinLayer, ObjectEndDestroysItsWindowAndRestoresTheProcedure) {
  const HWND hWnd = MakeStatic("x");
  const LONG_PTR original = ::GetWindowLongPtrA(hWnd, GWLP_WNDPROC);
  {
    NestingWnd wnd;
    ASSERT_TRUE(wnd.SubclassWindow(hWnd));
    EXPECT_NE(::GetWindowLongPtrA(hWnd, GWLP_WNDPROC), original);
    EXPECT_EQ(wnd.UnsubclassWindow(), hWnd);
    EXPECT_EQ(::GetWindowLongPtrA(hWnd, GWLP_WNDPROC), original);
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
    ASSERT_TRUE(wnd.SubclassWindow(hWnd));
  }
  EXPECT_FALSE(::IsWindow(hWnd));
}

TEST(WinLayer, OneWindowTakesOneObject) {
  NestingWnd first;
  NestingWnd second;
  const HWND hWnd = MakeStatic("x");
  ASSERT_TRUE(first.SubclassWindow(hWnd));
  EXPECT_FALSE(second.SubclassWindow(hWnd));
  EXPECT_EQ(second.m_hWnd, nullptr);
}

class CountingButton : public CButton {
 public:
  void DrawItem(LPDRAWITEMSTRUCT drawItem) override {
    ++m_nDraws;
    m_hLastDc = drawItem->hDC;
  }
  int m_nDraws = 0;
  HDC m_hLastDc = nullptr;
};

TEST(WinLayer, OwnerDrawRequestReachesTheButtonObject) {
  CWnd parent;
  ASSERT_TRUE(parent.SubclassWindow(MakeStatic("")));
  const HWND button = ::CreateWindowExA(0, "Button", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 0, 0,
                                        20, 20, parent.m_hWnd, reinterpret_cast<HMENU>(7),
                                        ::GetModuleHandleA(nullptr), nullptr);
  CountingButton object;
  ASSERT_TRUE(object.SubclassWindow(button));
  DRAWITEMSTRUCT drawItem = {};
  drawItem.CtlType = ODT_BUTTON;
  drawItem.CtlID = 7;
  drawItem.hwndItem = button;
  drawItem.hDC = reinterpret_cast<HDC>(0x1234);
  EXPECT_EQ(parent.SendMessage(WM_DRAWITEM, 7, reinterpret_cast<LPARAM>(&drawItem)), TRUE);
  EXPECT_EQ(object.m_nDraws, 1);
  EXPECT_EQ(object.m_hLastDc, reinterpret_cast<HDC>(0x1234));
}

TEST(WinLayer, GetDlgItemGivesTheSameWrapperEachTime) {
  CWnd parent;
  ASSERT_TRUE(parent.SubclassWindow(MakeStatic("")));
  const HWND child = MakeStatic("child", WS_CHILD, parent.m_hWnd);
  ::SetWindowLongPtrA(child, GWLP_ID, 42);
  CWnd* const first = parent.GetDlgItem(42);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->m_hWnd, child);
  EXPECT_EQ(parent.GetDlgItem(42), first);
  EXPECT_EQ(parent.GetDlgItem(43), nullptr);
  // A borrowed wrapper neither subclasses nor destroys.
  EXPECT_EQ(CWnd::FromHandlePermanent(child), nullptr);
}

TEST(WinLayer, CleanupKeepsTheLastError) {
  ::SetLastError(1234);
  {
    win::UniqueHandle event(::CreateEventA(nullptr, TRUE, FALSE, nullptr));
    ::SetLastError(1234);
  }
  EXPECT_EQ(::GetLastError(), 1234u);
  {
    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
    CBitmap face;
    ASSERT_TRUE(face.LoadBitmap(IDB_CLOSE_NORMAL));
    win::ScopedSelectObject select(memory.GetSafeHdc(), face.GetSafeHandle());
    ::SetLastError(1234);
  }
  EXPECT_EQ(::GetLastError(), 1234u);
}

TEST(WinLayer, MovedHandleHasOneOwner) {
  win::UniqueHandle first(::CreateEventA(nullptr, TRUE, FALSE, nullptr));
  const HANDLE raw = first.get();
  win::UniqueHandle second(std::move(first));
  EXPECT_FALSE(first);
  EXPECT_EQ(second.get(), raw);
  second.reset();
  DWORD flags = 0;
  EXPECT_FALSE(::GetHandleInformation(raw, &flags));
}

TEST(WinLayer, PointsUnpackSignedCoordinates) {
  const struct { int x, y; } cases[] = {{0, 0}, {5, 7}, {-5, -7}, {-32768, 32767}, {1919, -1}};
  for (const auto& c : cases) {
    const CPoint point(static_cast<LPARAM>(MAKELPARAM(c.x, c.y)));
    EXPECT_EQ(point.x, c.x);
    EXPECT_EQ(point.y, c.y);
  }
}

int FontHeight(const CFont& font) {
  LOGFONTA logFont = {};
  ::GetObjectA(font.GetSafeHandle(), sizeof logFont, &logFont);
  return logFont.lfHeight;
}

TEST(WinLayer, PointFontHeightIsConvertedAndZeroStaysZero) {
  win::ScopedScreenDc screen;
  const int dpi = ::GetDeviceCaps(screen.get(), LOGPIXELSY);
  const struct {
    int tenthsOfPoint;
    int height;
  } cases[] = {{0, 0}, {90, -::MulDiv(90, dpi, 720)}, {-120, -::MulDiv(120, dpi, 720)}};
  for (const auto& c : cases) {
    LOGFONTA logFont = {};
    logFont.lfHeight = c.tenthsOfPoint;
    CFont font;
    ASSERT_TRUE(font.CreatePointFontIndirect(&logFont));
    EXPECT_EQ(FontHeight(font), c.height) << c.tenthsOfPoint;
  }
}

TEST(WinLayer, ResourceStringComesAsAnsiText) {
  CString text;
  ASSERT_TRUE(AfxLoadString(IDS_ABOUTBOX, text));
  // Code page 936 bytes: this file is compiled as a system text.
  EXPECT_STREQ(text, "关于 Corvane(&A)...");
  EXPECT_FALSE(AfxLoadString(0xE000, text));
  EXPECT_TRUE(text.IsEmpty());
}

TEST(WinLayer, ApplicationNameIsTheExecutableName) {
  CWinApp app;
  EXPECT_EQ(AfxGetApp(), &app);
  AfxWinInit(&app, ::GetModuleHandleA(nullptr));
  EXPECT_STREQ(app.m_strAppName, "winlayer_tests");
  CWinApp named("Given");
  AfxWinInit(&named, ::GetModuleHandleA(nullptr));
  EXPECT_STREQ(named.m_strAppName, "Given");
}

}  // namespace
