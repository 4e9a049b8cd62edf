// The computer side's memory as text, so that it outlasts the program: play
// by e-mail keeps it in a file of the player's own from one of the side's
// turns to the next, and the side chooses as it would in one program.
//
//   kind normal                  the controller it belongs to
//   memories 1                   that many blocks follow
//   memory 1300                  a block: the map's hex count
//   seen 212 5 0 3 0             hex strength armour turn coastal (0/1)
//   departed 14 15               AXIS units set out for the Evacuate hexes
//   objective 14 212 15 388      unit hex pairs
//   started 14 212               unit hex pairs
//   came 14 211                  unit hex pairs
//   done
//
// Each list line may be left out (nothing in it); what is not named keeps
// its value of a fresh memory. The text is read strictly: a line out of
// place, a number out of its range or a hex off the map refuses it all.
#pragma once

#include <string>
#include <vector>

#include "ai/side_view.h"

namespace ostrel {

// A memory file is a few tens of KB; anything far beyond is refused unread.
constexpr size_t kMaxMemoryTextBytes = size_t(1) << 20;

std::string EncodeSideMemories(const std::string& kind, const std::vector<const SideMemory*>& memories);
// `hexes`: the map's hex count, which every hex must be below. False with
// the fault (naming the line), *kind and *out then untouched.
bool DecodeSideMemories(const std::string& text, int hexes, std::string* kind,
                        std::vector<SideMemory>* out, std::string* fault);

}  // namespace ostrel
