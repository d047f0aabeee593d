// One download from the dialog through the fixture server that the test runner starts: the
// start command fetches the page, the worker saves the voice beside the program and reports
// with its own box, which has no owner.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "MainDialogFixture.h"
#include "Wait.h"
#include "resource.h"

namespace corvane::guitest {
namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct BoxSearch {
  std::string caption;
  HWND found;
};

BOOL CALLBACK TakeProcessBox(HWND hwnd, LPARAM lp) {
  auto* s = reinterpret_cast<BoxSearch*>(lp);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  char title[64] = {};
  GetWindowTextA(hwnd, title, sizeof title);
  if (pid == GetCurrentProcessId() && IsWindowVisible(hwnd) && s->caption == title) {
    s->found = hwnd;
    return FALSE;
  }
  return TRUE;
}

// A visible top-level window of this process with the given caption (ANSI).
HWND FindProcessBox(const std::string& caption) {
  BoxSearch search{caption, nullptr};
  EnumWindows(TakeProcessBox, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

TEST_F(MainDialogTest, VoiceArticleIsSavedBesideTheProgram) {
  const char* audio = std::getenv("CORVANE_FIXTURE_AUDIO");
  if (!audio || !*audio) GTEST_SKIP() << "no fixture server (run through run-gui-test)";
  char exe[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, exe, MAX_PATH);
  std::string folder(exe, strrchr(exe, '\\') + 1);
  const std::string saved = folder + Ansi("端到端测试文章") + ".mp3";
  DeleteFileA(saved.c_str());

  SetDlgItemTextA(Dialog(), IDC_EDIT_URL, "http://mp.weixin.qq.com/s/gui-voice");
  SendMessageA(Dialog(), WM_COMMAND, MAKEWPARAM(IDC_BTN_START, BN_CLICKED),
               reinterpret_cast<LPARAM>(Item(IDC_BTN_START)));
  EXPECT_TRUE(m_boxes.empty()) << "a started voice download shows no request message";
  EXPECT_EQ(m_dlg->m_strAudioUrl,
            CString("http://res.wx.qq.com/voice/getvoice?mediaid=MzI0MjA4NDUxMV8yNjUxMzc0NjY2"));
  EXPECT_EQ(m_dlg->m_strTitle.str(), Ansi("端到端测试文章"));

  HWND notice = nullptr;
  ASSERT_TRUE(PollUntil([&] { return (notice = FindProcessBox(Ansi("提示"))) != nullptr; }, 60000))
      << "no completion box";
  EXPECT_EQ(GetWindow(notice, GW_OWNER), nullptr) << "the worker's box has no owner";
  EXPECT_NE(GetWindowThreadProcessId(notice, nullptr), GetCurrentThreadId()) << "shown by the worker";
  char text[128] = {};
  GetDlgItemTextA(notice, 0xFFFF, text, sizeof text);  // the message box's text control
  EXPECT_EQ(std::string(text), Ansi("文件下载完成!"));
  PostMessageA(notice, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(PollUntil([&] { return !IsWindow(notice); }));

  EXPECT_EQ(ReadAll(saved), ReadAll(audio));
  DeleteFileA(saved.c_str());
}

}  // namespace
}  // namespace corvane::guitest
