// The odds estimate's line under the hex information: while a unit is
// selected in the Movement phase and the pointer rests on an enemy hex it
// could attack. It covers nothing the game draws.
#pragma once

#include <string>

#include "platform/kit.h"
#include "state/game.h"
#include "state/screen_state.h"

namespace ostrel {

// The line for the hex under the pointer (HexColumn, HexRow), or "".
std::string OddsLineText(const Game& game, const ScreenState& screen);

class OddsLine {
 public:
  // Shows `text`, or clears the line once when the text goes.
  void Show(Kit& kit, const std::string& text);

 private:
  bool shown_ = false;
};

}  // namespace ostrel
