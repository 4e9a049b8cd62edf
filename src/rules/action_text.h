// Actions as one line of text each, for game records, turn files and the
// network. The form is a keyword and its fields, separated by one blank;
// hexes are written as the map numbers them (column * 100 + row, four
// digits), an unanswered question as "-":
//   select HHHH UNIT|- chooser|plain    (UNIT -1: the chooser was cancelled)
//   drop [keep]
//   move UNIT HHHH
//   evacuate UNIT HHHH
//   attack UNIT HHHH
//   undo UNIT yes|no|-
//   posture UNIT 0..3|-1|-
//   resolve HHHH probe|attack|assault|- fire|save|-
//   pick SLOT
//   unpick
//   land HHHH
//   end proceed|cancel|- hotseat|nohotseat|- continue|newgame|quit|-
// Parsing is strict: one blank between fields, no trailing text, numbers in
// range (units 1..100, hexes 0000..9999 with a row below 100, slots 1..10),
// at most kMaxActionText characters.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rules/actions.h"

namespace ostrel {

constexpr size_t kMaxActionText = 64;

std::string ActionText(const Action& action);
// The action the line holds, or nothing with `error` saying what is wrong.
std::optional<Action> ParseAction(std::string_view line, std::string& error);

}  // namespace ostrel
