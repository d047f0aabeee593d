// Mouse input uses absolute positions through SetCursorPos, then button events at that place.
#include "Input.h"

#include <vector>

namespace corvane::guitest {

namespace {

// Carries no position: the event lands wherever the pointer stands, so callers run PointerTo
// first.
void MouseButton(DWORD flags) {
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dwFlags = flags;
  SendInput(1, &in, sizeof in);
}

}  // namespace

void PointerTo(POINT screen) {
  SetCursorPos(screen.x, screen.y);
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dwFlags = MOUSEEVENTF_MOVE;  // a relative move of zero: the window under it sees a move
  SendInput(1, &in, sizeof in);
}

void ClickAt(POINT screen) {
  PointerTo(screen);
  MouseButton(MOUSEEVENTF_LEFTDOWN);
  MouseButton(MOUSEEVENTF_LEFTUP);
}

void DragFromTo(POINT from, POINT to) {
  PointerTo(from);
  MouseButton(MOUSEEVENTF_LEFTDOWN);
  // Sleep dispatches no messages, so a window owned by the calling thread handles none of the drag
  // during these pauses.
  Sleep(50);
  for (int step = 1; step <= 4; ++step) {
    // Multiplying before dividing keeps the steps even and ends exactly on the target: a distance
    // of 10 gives offsets 2, 5, 7, 10.
    PointerTo(POINT{from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4});
    Sleep(30);
  }
  MouseButton(MOUSEEVENTF_LEFTUP);
}

void Chord(std::initializer_list<WORD> keys) {
  std::vector<INPUT> events;
  for (WORD vk : keys) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    events.push_back(in);
  }
  // Walks backwards, so {VK_MENU, VK_F4} becomes Alt down, F4 down, F4 up, Alt up.
  for (auto it = keys.end(); it != keys.begin();) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = *--it;
    in.ki.dwFlags = KEYEVENTF_KEYUP;
    events.push_back(in);
  }
  // A single call inserts the whole chord, so no other input can fall between its keys.
  SendInput(static_cast<UINT>(events.size()), events.data(), sizeof(INPUT));
}

POINT CentreOf(HWND hwnd) {
  RECT r{};
  GetWindowRect(hwnd, &r);
  return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

}  // namespace corvane::guitest
