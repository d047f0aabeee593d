// What the four bitmap buttons share: following the mouse (normal, hover and pressed states)
// and drawing the state's face from the module's bitmaps. The button classes differ only in
// the FaceSet they pass.
#pragma once

#include "WinLayer.h"

namespace bitmap_button {

// The three faces of one button and the rectangles of its copy.
struct FaceSet {
  UINT normalId;
  UINT hoverId;
  UINT pressedId;
  int destWidth;
  int destHeight;
  int sourceWidth;
  int sourceHeight;
};

constexpr int kNormal = 0;
constexpr int kHover = 1;
constexpr int kPressed = 2;

// The mouse handlers of every bitmap button. Each changes the state as the message asks,
// repaints the whole button (with erase) when the state changed, and passes the message on to
// the standard push button (Default), except a repeated hover, which is dropped.

// Arms one leave and one hover notification (after 20 ms) for the button's window.
void OnMouseMove(CButton& button);
// The first hover since the last leave: hover face.
void OnMouseHover(CButton& button, int& nState, bool& bHover);
// Normal face; the next hover counts again.
void OnMouseLeave(CButton& button, int& nState, bool& bHover);
// Pressed face.
void OnLButtonDown(CButton& button, int& nState);
// Hover face.
void OnLButtonUp(CButton& button, int& nState);
// Loads the three faces, copies the one `state` names onto the request's context, and releases
// everything again: the memory context first, then the faces, pressed first.
void DrawFace(const DRAWITEMSTRUCT& drawItem, const FaceSet& faces, int state);

}  // namespace bitmap_button
