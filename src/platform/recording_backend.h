// Records what the program takes from its backend as script steps, exactly
// timed: a `tick` step with the clock's step per poll, then for every poll
// that changed the input the wait since the last such poll and the steps that
// make the change. Played as a script, the record gives the program the same
// input at the same polls on the same clock, so the game goes the same way.
#pragma once

#include <ostream>

#include "platform/backend.h"

namespace ostrel {

class RecordingBackend : public Backend {
 public:
  explicit RecordingBackend(Backend& inner) : inner_(inner) {}

  // Records from the next poll on into `out` (nullptr: records nothing).
  void Begin(std::ostream* out);
  // Writes the wait up to the last poll, so that a replay polls as long as
  // the game did, and stops recording.
  void Finish();

  void Pump(InputState& in) override;
  void Present(const Page& page, const Palette& pal, const CursorView& cursor) override {
    inner_.Present(page, pal, cursor);
  }
  double Now() override { return inner_.Now(); }
  void SetClock(double now) override { inner_.SetClock(now); }
  void Beep() override { inner_.Beep(); }
  void WarpMouse(InputState& in, int x, int y) override { inner_.WarpMouse(in, x, y); }

 private:
  struct Seen {
    int x = 0, y = 0, buttons = 0, shift = 0, wheelX = 0, wheelY = 0;
    size_t keys = 0;
    bool quit = false;
  };
  static Seen Look(const InputState& in);
  void WriteWait(int tickMs);
  void WriteChanges(const Seen& before, const InputState& after);
  void WriteNotches(const char* step, int notches);

  Backend& inner_;
  std::ostream* out_ = nullptr;
  int tickMs_ = 0;     // the clock's step written last (0: none yet)
  long poll_ = 0;      // polls since Begin()
  long lastPoll_ = 0;  // the poll of the last steps written
};

}  // namespace ostrel
