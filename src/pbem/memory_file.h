// The computer's memory of a player's side between its turns by e-mail: a
// file of the player's own beside the turn files, never sent, written when
// the computer played the turn, read back when the side's next turn begins:
//
//   ostrel computer memory
//   format 1
//   turn 3                      the turn it was written after
//   side ALLIED
//   turnfile 9f86d0...          SHA-256 of that turn's file
//   kind normal                 what the computer side keeps (side_memory_text.h)
//   ...
//
// A memory that does not belong to the player's last turn file is not used.
#pragma once

#include <string>

namespace ostrel {

// A memory file is a few tens of KB; anything far beyond is refused unread.
constexpr size_t kMaxMemoryFileBytes = size_t(1) << 20;

// ostrel-<turn>-<side>.memory, named as the turn file it goes with.
std::string MemoryFileName(int turn, int side);
std::string EncodeMemoryFile(int turn, int side, const std::string& turnFileHash, const std::string& memory);
// The memory of the file's text, which must name the turn, side and turn
// file given; false with the fault.
bool DecodeMemoryFile(const std::string& text, int turn, int side, const std::string& turnFileHash,
                      std::string* memory, std::string* fault);

}  // namespace ostrel
