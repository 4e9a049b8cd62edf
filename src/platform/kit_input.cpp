// The software cursor, mouse and keyboard state, the bell and the poll.
#include "platform/kit.h"

#include <algorithm>

namespace ostrel {

// The copied position is what the next Present draws. A hidden cursor still follows the mouse, but
// its movement alone asks for no redraw.
void Kit::SyncCursor() {
  if (cursor_.x == in_.mouseX && cursor_.y == in_.mouseY) return;
  cursor_.x = in_.mouseX;
  cursor_.y = in_.mouseY;
  if (cursor_.visible) dirty_ = true;
}

// Presenting before pumping puts the program's changes on view before events are read. Pointer
// movement found by this Pump sets dirty_ and is shown at the next poll.
void Kit::Poll() {
  if (dirty_) {
    backend_.Present(pages_[shownPage_], palette_, cursor_);
    dirty_ = false;
  }
  backend_.Pump(in_);
  SyncCursor();
}

void Kit::PresentNow() {
  backend_.Present(pages_[shownPage_], palette_, cursor_);
  dirty_ = false;
}

void Kit::UpdateMouse() { Poll(); }

int Kit::MouseButtons() {
  // Lets LiveInput go through with a release it held back until this press was looked at.
  in_.buttonsSeen = true;
  return in_.buttons;
}

void Kit::SetMousePos(int x, int y) {
  backend_.WarpMouse(in_, x, y);
  SyncCursor();
}

void Kit::HideMouse() {
  if (cursor_.visible) dirty_ = true;
  cursor_.visible = false;
}

void Kit::ShowMouse() {
  if (!cursor_.visible) dirty_ = true;
  cursor_.visible = true;
  SyncCursor();
}

std::optional<KeyPress> Kit::TakeKey() {
  // Polling first lets a key that arrives now be returned by this same call.
  Poll();
  if (in_.keys.empty()) return std::nullopt;
  KeyPress k = in_.keys.front();
  in_.keys.pop_front();
  return k;
}

void Kit::FlushKeys() {
  in_.keys.clear();
  in_.wheelX = 0;
  in_.wheelY = 0;
}

WheelTurn Kit::TakeWheel() {
  // Turns beyond the bounds are lost, not kept for later: 130 unread notches return 100 and leave
  // 0.
  const WheelTurn turn{std::clamp(in_.wheelX, -100, 100), std::clamp(in_.wheelY, -100, 100)};
  in_.wheelX = 0;
  in_.wheelY = 0;
  return turn;
}

bool Kit::TakeQuitRequest() {
  if (!in_.quitRequested) return false;
  in_.quitRequested = false;
  return true;
}

void Kit::Beep() {
  backend_.Beep();
  log_.Line("beep");
}

}  // namespace ostrel
