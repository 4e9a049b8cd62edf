// Play by e-mail: the turn file one player sends the other. Text, one item a
// line; the last line is a crc32 of all the lines before it (it finds damage
// in the mail and tells it apart from a file that does not follow):
//
//   ostrel turn file
//   format 2                    this file's layout
//   rules 1                     the rules' version the turn was played under
//   turn 3                      the turn just played
//   side ALLIED                 the side that played it
//   follows 9f86d0...           SHA-256 of the turn file it follows, or none
//   seed 1943 given             the seed of the game's dice (--seed or drawn)
//   start 01030002...           the game state the turn began in (hex bytes)
//   actions 57                  the turn's lines: that many follow
//   select 1207 4 plain         each action as the rules applied it, and
//   ...                         "state <SHA-256>" after each end of a phase
//   end 2c26b4...               SHA-256 of the game state the turn ended in
//   check 9c8d7e6f
//
// The receiver takes nothing on trust: the file must follow the receiver's
// own last turn file (its SHA-256), start in exactly the state that turn
// ended in, and its actions, played again by the receiver's rules, must end
// in the state it names.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ostrel {

constexpr int kTurnFileFormat = 2;
// A turn holds tens of KB; anything far beyond that is refused unread.
constexpr size_t kMaxTurnFileBytes = size_t(1) << 20;

struct TurnFile {
  int format = kTurnFileFormat;
  int rules = 0;
  int turn = 0;
  int side = 0;  // 1 AXIS, 0 ALLIED
  std::string follows = "none";
  uint32_t seed = 0;
  bool seedGiven = false;
  std::vector<uint8_t> start;       // EncodeGameState
  std::vector<std::string> lines;   // actions and state lines
  std::string end;                  // 64 hex digits
  int firstLine = 0;                // the file's line number of lines[0], when read
};

// The file's name: ostrel-<turn>-<side>.turn.
std::string TurnFileName(int turn, int side);
// True when `name` (without its folder) is of that form; then the turn and
// side it names.
bool ParseTurnFileName(const std::string& name, int* turn, int* side);
// The text of the file, its check line last.
std::string EncodeTurnFile(const TurnFile& file);
// Reads a turn file's text; false with the fault (without the file's name),
// counting lines as the file does. Nothing is taken from a file whose check
// does not match.
bool DecodeTurnFile(const std::string& text, TurnFile* out, std::string* fault);
// SHA-256 of a turn file's whole text: what the next file's "follows" names.
std::string TurnFileHash(const std::string& text);
// The text with its check line made anew (for tests and the fuzz target,
// which change a file and must get past the check).
std::string WithFreshCheck(const std::string& text);

}  // namespace ostrel
