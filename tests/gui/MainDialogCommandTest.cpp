// The main dialog's commands: window menu, paste, keys, minimise and restore, start, credit
// line, and how the dialog ends.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>

#include "Input.h"
#include "MainDialogFixture.h"
#include "ModalWatcher.h"
#include "Settings.h"
#include "Wait.h"
#include "resource.h"

namespace corvane::guitest {
namespace {

// Puts ANSI text (or, with nullptr, nothing at all) on the clipboard.
void SetClipboard(HWND owner, const char* text) {
  ASSERT_TRUE(OpenClipboard(owner));
  EmptyClipboard();
  if (text) {
    size_t n = strlen(text) + 1;
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, n);
    memcpy(GlobalLock(data), text, n);
    GlobalUnlock(data);
    SetClipboardData(CF_TEXT, data);
  }
  CloseClipboard();
}

void ClickCommand(HWND dialog, int id) {
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

TEST_F(MainDialogTest, WindowMenuEndsWithTheAboutItem) {
  HMENU menu = GetSystemMenu(Dialog(), FALSE);
  ASSERT_NE(menu, nullptr);
  int count = GetMenuItemCount(menu);
  ASSERT_GE(count, 2);
  MENUITEMINFOA separator{};
  separator.cbSize = sizeof separator;
  separator.fMask = MIIM_FTYPE;
  ASSERT_TRUE(GetMenuItemInfoA(menu, count - 2, TRUE, &separator));
  EXPECT_TRUE(separator.fType & MFT_SEPARATOR);
  EXPECT_EQ(GetMenuItemID(menu, count - 1), static_cast<UINT>(IDM_ABOUTBOX));
  char text[128] = {};
  GetMenuStringA(menu, count - 1, text, sizeof text, MF_BYPOSITION);
  EXPECT_EQ(std::string(text), "\xb9\xd8\xd3\xda Corvane(&A)...") << "code page 936 bytes";
}

TEST_F(MainDialogTest, IconsAreTheMainIcon) {
  EXPECT_EQ(reinterpret_cast<HICON>(SendMessageA(Dialog(), WM_GETICON, ICON_BIG, 0)), m_dlg->m_hIcon);
  EXPECT_EQ(reinterpret_cast<HICON>(SendMessageA(Dialog(), WM_GETICON, ICON_SMALL, 0)), m_dlg->m_hIcon);
  EXPECT_EQ(reinterpret_cast<HICON>(SendMessageA(Dialog(), WM_QUERYDRAGICON, 0, 0)), m_dlg->m_hIcon);
  EXPECT_NE(m_dlg->m_hIcon, nullptr);
  EXPECT_TRUE(GetWindowLongA(Dialog(), GWL_EXSTYLE) & WS_EX_APPWINDOW) << "a taskbar button";
}

TEST_F(MainDialogTest, LinkBoxHasTheFocus) {
  EXPECT_EQ(GetFocus(), Item(IDC_EDIT_URL));
}

// The paste replaces the whole text, wherever the caret or selection stands.
TEST_F(MainDialogTest, PasteReplacesTheWholeText) {
  const char* pasted[] = {"http://mp.weixin.qq.com/s/abc", "\xb2\xe2\xca\xd4 GBK"};
  for (const char* text : pasted) {
    SetDlgItemTextA(Dialog(), IDC_EDIT_URL, "old text here");
    SendMessageA(Item(IDC_EDIT_URL), EM_SETSEL, 4, 6);
    SetClipboard(Dialog(), text);
    ClickCommand(Dialog(), IDC_BTN_PASTE);
    EXPECT_EQ(ItemText(IDC_EDIT_URL), text);
  }
}

TEST_F(MainDialogTest, PasteWithoutTextLeavesBoxAndClipboardAlone) {
  SetDlgItemTextA(Dialog(), IDC_EDIT_URL, "keep me");
  SetClipboard(Dialog(), nullptr);
  ClickCommand(Dialog(), IDC_BTN_PASTE);
  EXPECT_EQ(ItemText(IDC_EDIT_URL), "keep me");
  EXPECT_TRUE(OpenClipboard(nullptr)) << "the paste left the clipboard open";
  CloseClipboard();
}

TEST_F(MainDialogTest, PasteLeavesTheClipboardClosed) {
  SetClipboard(Dialog(), "text");
  ClickCommand(Dialog(), IDC_BTN_PASTE);
  EXPECT_TRUE(OpenClipboard(nullptr));
  CloseClipboard();
}

// A press on the paste button, as a person makes it, pastes.
TEST_F(MainDialogTest, PasteButtonClick) {
  SetClipboard(Dialog(), "clicked");
  ClickAt(CentreOf(Item(IDC_BTN_PASTE)));
  EXPECT_TRUE(PollUntil([&] { return ItemText(IDC_EDIT_URL) == "clicked"; }));
}

// The start command reads the link box and runs one request, whose message is the dialog's.
TEST_F(MainDialogTest, StartWithBadLinksShowsTheLinkError) {
  const char* links[] = {"", "ftp://mp.weixin.qq.com/s/x", "HTTP://MP.WEIXIN.QQ.COM/s/x", "hello"};
  for (const char* link : links) {
    m_boxes.clear();
    SetDlgItemTextA(Dialog(), IDC_EDIT_URL, link);
    ClickCommand(Dialog(), IDC_BTN_START);
    ASSERT_EQ(m_boxes.size(), 1u) << link;
    EXPECT_EQ(m_boxes[0].text, Ansi("请粘贴来自微信公众号的文章链接，否则无法下载音频！")) << link;
    EXPECT_EQ(m_boxes[0].caption, Ansi("错误"));
    EXPECT_EQ(m_boxes[0].style, static_cast<unsigned>(MB_OK | MB_ICONERROR));
  }
  EXPECT_TRUE(m_dlg->m_strAudioUrl.IsEmpty()) << "the record is untouched";
  EXPECT_TRUE(m_dlg->m_strTitle.IsEmpty());
}

TEST_F(MainDialogTest, CreditLineOpensTheHomePage) {
  SendMessageA(Dialog(), WM_COMMAND, MAKEWPARAM(IDC_STATIC_CREDIT, STN_CLICKED),
               reinterpret_cast<LPARAM>(Item(IDC_STATIC_CREDIT)));
  ASSERT_EQ(m_urls.size(), 1u);
  EXPECT_EQ(m_urls[0], settings::kAuthorHomeUrl);
}

// A real press on the credit line opens the page and does not move the window.
TEST_F(MainDialogTest, CreditLineClickDoesNotMove) {
  RECT before{}, after{};
  GetWindowRect(Dialog(), &before);
  ClickAt(CentreOf(Item(IDC_STATIC_CREDIT)));
  EXPECT_TRUE(PollUntil([&] { return !m_urls.empty(); }));
  GetWindowRect(Dialog(), &after);
  EXPECT_TRUE(EqualRect(&before, &after));
  EXPECT_EQ(m_urls.size(), 1u);
}

// Enter in the link box does nothing: a character typed after it still lands in the box.
TEST_F(MainDialogTest, EnterDoesNothing) {
  SetFocus(Item(IDC_EDIT_URL));
  SetDlgItemTextA(Dialog(), IDC_EDIT_URL, "");
  Chord({VK_RETURN});
  Chord({'Z'});
  EXPECT_TRUE(PollUntil([&] { return ItemText(IDC_EDIT_URL).find_first_of("zZ") != std::string::npos; }));
  EXPECT_TRUE(IsWindowVisible(Dialog()));
  EXPECT_TRUE(m_boxes.empty()) << "Enter started no request";
}

TEST_F(MainDialogTest, MinimiseAndRestoreKeepTextAndRecord) {
  SetDlgItemTextA(Dialog(), IDC_EDIT_URL, "http://mp.weixin.qq.com/s/keep");
  m_dlg->m_strAudioUrl = "http://example/a.mp3";
  m_dlg->m_strTitle = "title";
  ClickCommand(Dialog(), IDC_BTN_MIN);
  EXPECT_TRUE(PollUntil([&] { return IsIconic(Dialog()) != FALSE; }));
  SendMessageA(Dialog(), WM_SYSCOMMAND, SC_RESTORE, 0);  // what the taskbar button sends
  EXPECT_TRUE(PollUntil([&] { return !IsIconic(Dialog()) && IsWindowVisible(Dialog()); }));
  EXPECT_EQ(ItemText(IDC_EDIT_URL), "http://mp.weixin.qq.com/s/keep");
  EXPECT_EQ(m_dlg->m_strAudioUrl, CString("http://example/a.mp3"));
  EXPECT_EQ(m_dlg->m_strTitle, CString("title"));
}

// How the modal dialog ends: each way gives IDCANCEL.
struct EndCase {
  const char* name;
  std::function<void(HWND dialog)> act;
};

const EndCase kEndCases[] = {
    {"Escape", [](HWND) { Chord({VK_ESCAPE}); }},
    {"CloseButton", [](HWND d) { ClickAt(CentreOf(GetDlgItem(d, IDC_BTN_CLOSE))); }},
    {"AltF4", [](HWND) { Chord({VK_MENU, VK_F4}); }},
    {"WindowMenuClose", [](HWND d) { PostMessageA(d, WM_SYSCOMMAND, SC_CLOSE, 0); }},
};

class MainDialogEndTest : public testing::TestWithParam<EndCase> {};

bool IsMainDialog(HWND hwnd) {
  char title[8] = {"x"};
  GetWindowTextA(hwnd, title, sizeof title);
  return title[0] == 0 && GetDlgItem(hwnd, IDC_EDIT_URL) != nullptr;
}

TEST_P(MainDialogEndTest, EndsWithCancel) {
  SetCursorPos(2, 2);
  CCorvaneDlg dlg;
  std::vector<RecordedBox> boxes;
  std::vector<std::string> urls;
  RecordInto(dlg, boxes, urls);
  INT_PTR result = -5;
  ModalRun run = WhileModal([&] { result = dlg.DoModal(); }, IsMainDialog, [&](HWND d) {
    // Keys go to the active window: make sure it is this one, clicking its bottom-left margin
    // (a press there answers as caption) until it is.
    RECT r{};
    GetWindowRect(d, &r);
    for (int tries = 0; tries < 10 && GetForegroundWindow() != d; ++tries) {
      ClickAt(POINT{r.left + 3, r.bottom - 3});
      WaitFromHelper([&] { return GetForegroundWindow() == d; }, 1000);
    }
    GetParam().act(d);
  });
  ASSERT_TRUE(run.opened);
  EXPECT_FALSE(run.forced) << "it did not end by itself";
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_TRUE(boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(MainDialog, MainDialogEndTest, testing::ValuesIn(kEndCases),
                         [](const testing::TestParamInfo<EndCase>& info) { return info.param.name; });

}  // namespace
}  // namespace corvane::guitest
