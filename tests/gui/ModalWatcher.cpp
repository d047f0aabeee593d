// The helper thread only sends and posts messages to the windows of the test's thread; it
// never touches the window objects.
#include "ModalWatcher.h"

#include <atomic>
#include <thread>

namespace corvane::guitest {

namespace {

struct Search {
  const std::function<bool(HWND)>* match;
  HWND found;
};

BOOL CALLBACK TakeMatching(HWND hwnd, LPARAM lp) {
  auto* s = reinterpret_cast<Search*>(lp);
  if (IsWindowVisible(hwnd) && (*s->match)(hwnd)) {
    s->found = hwnd;
    return FALSE;
  }
  return TRUE;
}

HWND FindThreadWindow(DWORD threadId, const std::function<bool(HWND)>& match) {
  Search search{&match, nullptr};
  EnumThreadWindows(threadId, TakeMatching, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace

bool WaitFromHelper(const std::function<bool()>& done, int timeoutMs) {
  DWORD start = GetTickCount();
  while (!done()) {
    if (GetTickCount() - start > static_cast<DWORD>(timeoutMs)) return done();
    Sleep(10);
  }
  return true;
}

ModalRun WhileModal(const std::function<void()>& enter, const std::function<bool(HWND)>& match,
                    const std::function<void(HWND)>& act) {
  DWORD owner = GetCurrentThreadId();
  std::atomic<bool> matched{false}, forced{false};
  std::thread helper([&] {
    HWND found = nullptr;
    WaitFromHelper([&] { return (found = FindThreadWindow(owner, match)) != nullptr; });
    if (!found) return;
    matched = true;
    act(found);
    if (!WaitFromHelper([&] { return !IsWindow(found); })) {
      forced = true;
      PostMessageA(found, WM_COMMAND, IDCANCEL, 0);
    }
  });
  enter();
  helper.join();
  return ModalRun{matched, forced};
}

}  // namespace corvane::guitest
