// The dialog is moved to a fixed place well inside the screen so that its pixels can be read
// from the window DC, and the pointer is parked away from it so that no stray hover arrives.
#include "MainDialogFixture.h"

#include "Wait.h"
#include "resource.h"

namespace corvane::guitest {

void RecordInto(CCorvaneDlg& dlg, std::vector<RecordedBox>& boxes, std::vector<std::string>& urls) {
  dlg.m_requestMessageBox = [&boxes](const CString& text, const CString& caption, unsigned int style) {
    boxes.push_back(RecordedBox{text.str(), caption.str(), style});
  };
  dlg.m_openUrl = [&urls](const CString& url) { urls.push_back(url.str()); };
}

void MainDialogTest::SetUp() {
  SetCursorPos(2, 2);
  m_dlg = std::make_unique<CCorvaneDlg>();
  RecordInto(*m_dlg, m_boxes, m_urls);
  ASSERT_TRUE(m_dlg->Create(IDD_CORVANE_DIALOG));
  ASSERT_TRUE(PollUntil([&] { return IsWindowVisible(Dialog()) != FALSE; }));
  SetWindowPos(Dialog(), HWND_TOP, 200, 150, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  SetForegroundWindow(Dialog());
  PumpFor(50);
}

void MainDialogTest::TearDown() {
  if (m_dlg && IsWindow(m_dlg->m_hWnd)) m_dlg->DestroyWindow();
  m_dlg.reset();
  PumpMessages();
}

RECT MainDialogTest::ItemRect(int id) const {
  RECT r{};
  GetWindowRect(Item(id), &r);
  MapWindowPoints(nullptr, Dialog(), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

RECT MainDialogTest::ClientRect() const {
  RECT r{};
  GetClientRect(Dialog(), &r);
  return r;
}

POINT MainDialogTest::ToScreen(int x, int y) const {
  POINT p{x, y};
  ClientToScreen(Dialog(), &p);
  return p;
}

std::string MainDialogTest::ItemText(int id) const {
  char text[1024] = {};
  GetDlgItemTextA(Dialog(), id, text, sizeof text);
  return text;
}

std::string Ansi(const char* utf8) {
  wchar_t wide[512] = {};
  MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide, 512);
  char bytes[1024] = {};
  WideCharToMultiByte(936, 0, wide, -1, bytes, sizeof bytes, nullptr, nullptr);
  return bytes;
}

}  // namespace corvane::guitest
