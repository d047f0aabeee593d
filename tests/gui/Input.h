// Real input through the platform's input queue (SendInput), as a person's mouse and keys arrive.
#pragma once

#include <windows.h>

#include <initializer_list>

namespace corvane::guitest {

// Moves the pointer to a screen point.
void PointerTo(POINT screen);
// Left press and release at a screen point.
void ClickAt(POINT screen);
// Left press at from, move to to, release there.
void DragFromTo(POINT from, POINT to);
// Presses the keys in order and releases them in reverse order (a chord such as Alt+F4).
void Chord(std::initializer_list<WORD> keys);

// Centre of a window in screen coordinates.
POINT CentreOf(HWND hwnd);

}  // namespace corvane::guitest
