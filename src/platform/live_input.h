// What the desktop window and the browser page do alike with a person's
// input and the program's clock: the pointer kept on the screen; a release
// that arrives with its press held back (up to 0.1 s of the program's clock)
// until the program has looked at the buttons, so no click goes unseen; the
// wheel's notches and the typed keys kept within bounds until read; and the
// clock, kLiveTickMs a poll, each poll due when the real time (at the pace)
// has caught up with it.
#pragma once

#include <cstddef>

#include "platform/types.h"

namespace ostrel {

// The program's clock in a window or a page: this many ms a poll.
constexpr int kLiveTickMs = 5;

class LiveInput {
 public:
  // The keyboard buffer keeps at most this many keys.
  static constexpr size_t kMaxKeys = 32;
  // Wheel notches kept unread, either way.
  static constexpr int kMaxNotches = 100;
  // How long a release waits for the program to see its press.
  static constexpr double kHoldReleaseSeconds = 0.1;
  // After a long piece of work the clock catches up no more than this.
  static constexpr double kMaxLagSeconds = 0.1;

  // The pointer at (x, y) of the screen, kept on it.
  static void MoveTo(InputState& in, int x, int y);
  // A button (its bit; 0 for one the game does not use) pressed, released.
  // Release is false when it is held back: read no more events this poll.
  void Press(InputState& in, int bit);
  bool Release(InputState& in, int bit);
  // Wheel notches (positive up and right), added to those unread.
  static void Turn(InputState& in, int x, int y);
  static void PushKey(InputState& in, KeyPress key);
  // Printable ASCII typed (the fonts and the game know no other characters).
  static void TypeText(InputState& in, const char* text);

  // A poll begins at the real time `real` (seconds): the clock moves one
  // tick, the poll falls due a tick later at the pace. True when the events
  // are to be read (no release is held back any more).
  bool StartPoll(InputState& in, double real);
  // When the poll is due, in real seconds.
  double Due() const { return due_; }
  double Now() const { return clock_; }
  void SetClock(double now) { clock_ = now; }
  // Polls at `speed` times the real time (1/16 to 64), from `real` on.
  void SetPace(double speed, double real);
  // The clock starts at the real time `real`.
  void StartAt(double real) { due_ = real; }

 private:
  double clock_ = 0, due_ = 0, pace_ = 1;
  int heldRelease_ = 0;
  double pressedAt_ = 0;
};

}  // namespace ostrel
