// Reading --script files into steps, one step a line:
//   move X Y | down [left|right|both] | up | click X Y [left|right|both]
//   key K | hold shift|ctrl|alt|rshift | release shift|ctrl|alt|rshift
//   wheel N | tilt N | wait S | close | tick MS | shot FILE | dump FILE
//   ('#' starts a comment)
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/types.h"

namespace ostrel {

struct ScriptStep {
  enum Kind { kMove, kDown, kUp, kKey, kHold, kRelease, kWheel, kWait, kShot, kDump, kClose,
              kTick, kTilt };
  Kind kind = kMove;
  int line = 0;          // line number in the script, from 1
  std::string text;      // the line as written, for messages
  int x = 0, y = 0;      // move
  int buttons = 0;       // down: 1 left, 2 right, 3 both
  KeyPress key;          // key
  int shiftBit = 0;      // hold, release: 1 right Shift, 2 Shift (left), 4 Ctrl, 8 Alt
  int notches = 0;       // wheel: positive away from the user (up); tilt: to the right
  double seconds = 0;    // wait
  int tickMs = 0;        // tick
  std::string path;      // shot, dump: resolved against the base folder
};

// The key press of a key name ("Esc", "F1", "a", ...) or of its two codes
// ("1:30", the character and the scan code); false when unknown.
bool ScriptKeyByName(const std::string& name, KeyPress* key);
// The name a script writes for `key`: its key name when it has one, else
// the two codes.
std::string ScriptKeyName(const KeyPress& key);

// The longest script or recording read (a recording of hours of play is a
// few MB) and the longest line (a step is a few words).
constexpr size_t kMaxScriptBytes = size_t(64) << 20;
constexpr size_t kMaxScriptLine = 4096;

// Parses a script's text. Relative FILE paths are taken from `baseDir`. On a
// malformed line returns false with "NAME line N: fault" in *error.
bool ParseScript(const std::string& text, const std::string& name,
                 const std::string& baseDir, std::vector<ScriptStep>* steps,
                 std::string* error);

// Reads and parses a script file.
bool LoadScript(const std::string& file, const std::string& baseDir,
                std::vector<ScriptStep>* steps, std::string* error);

}  // namespace ostrel
