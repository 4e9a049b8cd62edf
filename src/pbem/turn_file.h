// Play by e-mail: the turn file one player sends the other. Text, one item a
// line; the last line is a crc32 of all the lines before it:
//
//   ostrel turn file
//   version 1.0.0
//   turn 3                      the turn just played
//   side ALLIED                 the side that played it
//   follows 1a2b3c4d            the check of the turn file it follows, or none
//   seed 1943 given             the seed of the game's dice (as in a recording)
//   start position              or "start new": the turn began a new game
//   dice 1943 517               the dice at the start: seed and draws since
//   clock 0x1.8p+6              the program's clock at the start
//   position 0a00...            the position at the start (hex), with "start position"
//   end 5e6f7a8b                crc32 of the state the turn ended in
//   lines 120                   the recording of the turn: that many lines follow
//   ...
//   check 9c8d7e6f
//
// A checksum only finds damage: anyone can write a new one. What a player
// could change by hand is found by the one who receives the file, who plays
// the turn again from the position and dice they handed over themselves and
// refuses a file whose start is not where their own turn ended, or whose
// recording does not end where the file says.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ostrel {

struct TurnFile {
  std::string version;
  int turn = 0;
  int side = 0;  // 1 AXIS, 0 ALLIED
  std::string follows = "none";
  uint32_t seed = 0;
  bool seedGiven = false;
  bool startNew = true;
  uint32_t diceSeed = 0;
  uint64_t diceDraws = 0;
  double clock = 0;
  std::vector<uint8_t> position;  // with startNew false
  uint32_t endState = 0;
  std::string recording;  // script lines, each ending in a newline
};

// The file's name: ostrel-<turn>-<side>.turn.
std::string TurnFileName(int turn, int side);
// The text of the file, its check line last.
std::string EncodeTurnFile(const TurnFile& file);
// Reads a turn file's text; false with the fault (without the file's name).
// Nothing is taken from a file whose check does not match.
bool DecodeTurnFile(const std::string& text, TurnFile* out, std::string* fault);
// The crc32 a turn file's text ends with: what the next file's "follows" names.
std::string TurnFileCheck(const std::string& text);

}  // namespace ostrel
