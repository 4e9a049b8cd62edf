// The opening comment lines of a recording: the program version, the seed
// the dice used, the computer opponent's setting and a checksum of every
// scenario file. A replay reads them back and refuses to play a recording
// into a different game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "state/game.h"

namespace ostrel {

struct RecordingFacts {
  std::string version;
  uint32_t seed = 0;
  bool seedGiven = false;  // --seed N (every new game) or drawn at start
  std::string ai = "none";   // --ai: the sides the computer plays
  std::string aiKind = "ai";  // --ai-kind
  std::string aiLevel = "normal";  // --ai-level
  int aiDelayMs = 0;          // the pause after each computer action
  // Scenario files by name in the game folder, with their crc32.
  std::vector<std::pair<std::string, uint32_t>> files;
  // The saved game present at the start, when there was one.
  std::optional<std::pair<std::string, uint32_t>> savedGame;
};

// The first line of every recording.
constexpr const char* kRecordingMark = "# ostrel recording";

// The comment lines, each ending in a newline.
std::string RecordingHeader(const RecordingFacts& facts);
// True when `text` starts as a recording does.
bool IsRecording(const std::string& text);
// Reads the facts of a recording's opening lines; false with the fault.
bool ReadRecordingFacts(const std::string& text, RecordingFacts* out, std::string* fault);
// The scenario files of the game's scenario (as FindScenario found it) with
// their crc32 (the palette the game reads: the player's own when there is
// one), and the saved game when present.
void ReadScenarioChecksums(const Game& game, RecordingFacts* facts);
// What differs between the recorded facts and this run's (version, a scenario
// file changed, missing or added), as one line; empty when nothing does.
std::string FactsDiffer(const RecordingFacts& recorded, const RecordingFacts& here);
// crc32 of a whole file; nullopt when it cannot be read.
std::optional<uint32_t> FileCrc32(const std::string& path);

}  // namespace ostrel
