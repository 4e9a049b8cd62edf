// The commands the dispatcher handles itself: switches, the hex inset, the
// two confirmations and the screen snapshot.
#pragma once

#include <string>

#include "commands/session.h"
#include "view/menu_bar/switch_labels.h"

namespace ostrel {

// Switch = NOT switch; its item gets the on or off label.
void Toggle(Session& s, int16_t& flag, const SwitchLabels& labels);
// AHexValue one step up (bounded by nearest(HexColumnWidth / 2 - 4)) or down
// (bounded by 0), and the Map menu's "aHex = " line.
void StepAHex(Session& s, int step);
void ConfirmNewGame(Session& s);
// Empties screen.Command unless the player confirms.
void ConfirmQuit(Session& s);
void SaveSnapshot(Session& s);
// The short message time picked from 0, 1, 3 or 5 seconds; the long one
// follows from it.
void AskMessageSeconds(Session& s);
// Hands `side` to the computer or gives it back to the person: the switch's
// label, the side the map is shown from, and the redraw.
void ToggleComputer(Session& s, int side);
// The computer's level one step on (easy, normal, hard, easy...): its sides
// play at it from their next action; the item's label and a message say so.
void NextComputerLevelChosen(Session& s);

}  // namespace ostrel
