// Mouse tracking and face drawing of the bitmap buttons.
#include "BitmapButtonFaces.h"

namespace bitmap_button {

namespace {
constexpr DWORD kHoverTimeMs = 20;  // the hover face follows a resting pointer almost at once
}

void OnMouseMove(CButton& button) {
  TRACKMOUSEEVENT track = {};
  track.cbSize = sizeof track;
  track.dwFlags = TME_LEAVE | TME_HOVER;
  track.hwndTrack = button.m_hWnd;
  track.dwHoverTime = kHoverTimeMs;
  ::TrackMouseEvent(&track);
  button.Default();
}

void OnMouseHover(CButton& button, int& nState, bool& bHover) {
  if (bHover) return;
  bHover = true;
  nState = kHover;
  button.InvalidateRect(nullptr, TRUE);
  button.Default();
}

void OnMouseLeave(CButton& button, int& nState, bool& bHover) {
  bHover = false;
  nState = kNormal;
  button.InvalidateRect(nullptr, TRUE);
  button.Default();
}

void OnLButtonDown(CButton& button, int& nState) {
  nState = kPressed;
  button.InvalidateRect(nullptr, TRUE);
  button.Default();
}

void OnLButtonUp(CButton& button, int& nState) {
  nState = kHover;
  button.InvalidateRect(nullptr, TRUE);
  button.Default();
}

void DrawFace(const DRAWITEMSTRUCT& drawItem, const FaceSet& faces, int state) {
  // Declared in this order, so they go in reverse: the memory context (with the face still
  // selected in it), then the pressed, hover and normal faces.
  CBitmap normal;
  CBitmap hover;
  CBitmap pressed;
  normal.LoadBitmap(faces.normalId);
  hover.LoadBitmap(faces.hoverId);
  pressed.LoadBitmap(faces.pressedId);

  CDC target = CDC::FromHandle(drawItem.hDC);
  CDC memory;
  memory.CreateCompatibleDC(&target);
  CBitmap* const face = state == kPressed ? &pressed : state == kHover ? &hover : &normal;
  // The bitmap displaced here is the context's stock one; deleting the context releases it.
  memory.SelectObject(face);
  target.StretchBlt(0, 0, faces.destWidth, faces.destHeight, &memory, 0, 0, faces.sourceWidth,
                    faces.sourceHeight, SRCCOPY);
}

}  // namespace bitmap_button
