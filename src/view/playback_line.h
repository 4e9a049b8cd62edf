// The line under the map that says what is being played back: the e-mail
// opponent's turn as it is played again, a recording with its speed and
// pause. While the game is played live nothing is drawn there.
#pragma once

#include <string>

#include "base/geometry.h"
#include "platform/kit.h"
#include "state/screen_state.h"

namespace ostrel {

// The line's box, below the horizontal scroll bar.
constexpr Rect kPlaybackLine{10, 581, 768, 599};

// Draws the line of screen.PlaybackNote, if any (the redraw's last step but
// the minimap's). Leaves the font and the clip as they were.
void DrawPlaybackLine(const ScreenState& screen, Kit& kit);

// Sets the note and shows it at once on the page now shown (a replay's
// pause or speed changes while the program waits for input: no redraw comes).
void ShowPlaybackNote(ScreenState& screen, Kit& kit, const std::string& note);

}  // namespace ostrel
