// Drives a modal window from a helper thread while the test's own thread sits in its modal loop.
#pragma once

#include <windows.h>

#include <functional>

namespace corvane::guitest {

struct ModalRun {
  bool opened = false;  // a window matched and act ran
  bool forced = false;  // it was still open 15 s after act and the helper ended it
};

// Runs enter() on this thread (it returns when the modal window ends). Meanwhile a helper thread
// waits up to 15 s for a visible top-level window of this thread for which match(hwnd) holds and
// runs act(hwnd) on it. If the window is still there 15 s after act, the helper ends it with
// IDCANCEL so the test cannot hang, and says so.
ModalRun WhileModal(const std::function<void()>& enter, const std::function<bool(HWND)>& match,
                    const std::function<void(HWND)>& act);

// From the helper thread: polls up to timeoutMs for done(), without a message loop of its own.
bool WaitFromHelper(const std::function<bool()>& done, int timeoutMs = 15000);

}  // namespace corvane::guitest
