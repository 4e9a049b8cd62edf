/*
 * Turns the program's arguments into a CommandLine and refuses combinations that do not fit
 * together. ParseCommandLine walks the words; ParseOne handles one option and, through the Take
 * helpers, moves the shared index i past a value it uses up. The names typed are collected in a
 * Given set beside the parsed fields, because a field holding its default can not tell whether its
 * option was given. The checks of pairs run after the last word, and the first failure leaves its
 * message in *error and ends the parse with false.
 */
#include "app/command_line.h"

#include <charconv>
#include <set>
#include <string_view>
#include <vector>

#include "ai/side_controller.h"
#include "app/installed_places.h"

namespace ostrel {
namespace {

// Succeeds when the whole text is a number that fits T. from_chars skips no blanks and takes a
// minus sign just for signed types, so -1 fails here as a seed but reaches the range check as a
// count.
template <typename T>
bool ParseNumber(std::string_view text, T* out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), *out);
  // Both tests are needed: an empty text, or 70000 for a port, sets ec, while 12x gives no error
  // but stops at the x. By then *out is already 12, so callers must go by the result.
  return ec == std::errc() && end == text.data() + text.size();
}

// The next word is an option, not this one's value, when it starts with "--".
bool TakeValue(int argc, char** argv, int& i, std::string* value, std::string* error) {
  // A single dash does pass as a value, so --turns -5 gets the range message and not this one.
  if (i + 1 >= argc || std::string_view(argv[i + 1]).substr(0, 2) == "--") {
    *error = std::string(argv[i]) + " needs a value";
    return false;
  }
  *value = argv[++i];
  return true;
}

bool TakeCount(int argc, char** argv, int& i, int low, int high, int* out, std::string* error) {
  // Copied first, because TakeValue moves i on to the value and the message must name the option.
  const std::string name = argv[i];
  std::string value;
  if (!TakeValue(argc, argv, i, &value, error)) return false;
  // Both limits are included, and ParseNumber has to run first, since the comparisons read what it
  // stored. For 1 to 1000, 1000 passes while 1001 and 10.5 are refused.
  if (ParseNumber(value, out) && *out >= low && *out <= high) return true;
  *error = name + " needs a whole number from " + std::to_string(low) + " to " +
           std::to_string(high) + ", not " + value;
  return false;
}

// The word is in *out before it is checked, so a refused kind stays there after false. The kinds
// listed in the message must be kept in step with KnownControllerKind.
bool TakeKind(int argc, char** argv, int& i, std::string* out, std::string* error) {
  const std::string name = argv[i];
  if (!TakeValue(argc, argv, i, out, error)) return false;
  if (KnownControllerKind(*out)) return true;
  *error = name + " needs ai, easy, normal, hard, pass or random, not " + *out;
  return false;
}

// Parses into a local 16-bit number, so anything above 65535 fails and *out is left alone on
// failure. Port 0 passes for --host but not for --join.
bool TakePort(std::string_view text, const std::string& option, std::optional<uint16_t>* out,
              std::string* error) {
  uint16_t port = 0;
  if (ParseNumber(text, &port) && (port > 0 || option == "--host")) {
    *out = port;
    return true;
  }
  *error = option + " needs a port from 1 to 65535, not " + std::string(text);
  return false;
}

// --host [PORT] and --join HOST[:PORT] (an IPv6 address in brackets).
bool TakeNetwork(int argc, char** argv, int& i, CommandLine* out, std::string* error) {
  const std::string option = argv[i];
  if (option == "--host") {
    out->host = true;
    // A following word without -- is taken as the port, so --host abc fails in TakePort and not as
    // an unknown option. With no such word out->port stays empty.
    if (i + 1 < argc && std::string_view(argv[i + 1]).substr(0, 2) != "--")
      return TakePort(argv[++i], option, &out->port, error);
    return true;
  }
  std::string value;
  if (!TakeValue(argc, argv, i, &value, error)) return false;
  // The last colon is the candidate for the port: in host:19430 it is at 4, giving the host before
  // it and the port text 19430 after it.
  size_t colon = value.rfind(':');
  if (value.front() == '[') {  // [::1]:PORT
    const size_t close = value.find(']');
    // Assignment binds tighter than the comma, so this stores the message and then returns false;
    // the other one-line failures work the same way.
    if (close == std::string::npos) return *error = "--join: no ] after the address " + value, false;
    // In [::1]:19430 the ] is at 4, so the address is the 3 characters from 1, the colon must be
    // at 5 and the port starts at 6.
    out->join = value.substr(1, close - 1);
    // Without this test a plain [::1] would be refused below for lacking its colon.
    if (close + 1 == value.size()) return true;
    if (value[close + 1] != ':') return *error = "--join: no :PORT after the address " + value, false;
    return TakePort(value.substr(close + 2), option, &out->port, error);
  }
  // With two or more colons the last part can not be told from a port. In ::1 the first is at 0
  // and the last at 1, so the whole text becomes the host and no port is set.
  if (colon != std::string::npos && value.find(':') != colon) colon = std::string::npos;  // bare IPv6
  out->join = value.substr(0, colon);
  if (out->join.empty()) return *error = "--join needs a host, not " + value, false;
  if (colon == std::string::npos) return true;
  return TakePort(std::string_view(value).substr(colon + 1), option, &out->port, error);
}

// Leaves i on the last word it used, so that the loop's ++i reaches the next option. Fields are
// written as they are read: *out may be partly filled when this returns false.
bool ParseOne(int argc, char** argv, int& i, CommandLine* out, std::string* error) {
  const std::string_view arg = argv[i];
  std::string value;
  // Sets a flag and lets the parse go on, so a bad option later on the line still fails.
  if (arg == "--help" || arg == "-h") { out->help = true; return true; }
  if (arg == "--version") { out->version = true; return true; }
  if (arg == "--fullscreen") { out->fullscreen = true; return true; }
  if (arg == "--dir") return TakeValue(argc, argv, i, &out->dir, error);
  if (arg == "--script") return TakeValue(argc, argv, i, &out->script, error);
  if (arg == "--log") return TakeValue(argc, argv, i, &out->log, error);
  if (arg == "--record") return TakeValue(argc, argv, i, &out->record, error);
  if (arg == "--replay") return TakeValue(argc, argv, i, &out->replay, error);
  if (arg == "--record-game") return TakeValue(argc, argv, i, &out->recordGame, error);
  if (arg == "--play-record") return TakeValue(argc, argv, i, &out->playRecord, error);
  if (arg == "--pbem") {
    out->pbem = true;
    // The turn file is optional: without one a new game by e-mail starts.
    if (i + 1 < argc && std::string_view(argv[i + 1]).substr(0, 2) != "--")
      out->pbemFile = argv[++i];
    return true;
  }
  if (arg == "--host" || arg == "--join") return TakeNetwork(argc, argv, i, out, error);
  if (arg == "--continue") { out->resume = true; return true; }
  if (arg == "--side") {
    if (!TakeValue(argc, argv, i, &out->side, error)) return false;
    if (out->side == "axis" || out->side == "allied") return true;
    *error = "--side needs axis or allied, not " + out->side;
    return false;
  }
  if (arg == "--seed") {
    // A local first, so that the optional is set just for a valid seed and an empty one keeps
    // meaning that none was given.
    uint32_t seed = 0;
    if (!TakeValue(argc, argv, i, &value, error)) return false;
    if (!ParseNumber(value, &seed)) {
      *error = "--seed needs a whole number from 0 to 4294967295, not " + value;
      return false;
    }
    out->seed = seed;
    return true;
  }
  if (arg == "--scale") {
    if (!TakeValue(argc, argv, i, &value, error)) return false;
    if (!ParseNumber(value, &out->scale) || out->scale < 1 || out->scale > 8) {
      *error = "--scale needs a whole number from 1 to 8, not " + value;
      return false;
    }
    return true;
  }
  if (arg == "--ai") {
    if (!TakeValue(argc, argv, i, &out->ai, error)) return false;
    if (out->ai == "axis" || out->ai == "allied" || out->ai == "both" || out->ai == "none")
      return true;
    *error = "--ai needs axis, allied, both or none, not " + out->ai;
    return false;
  }
  if (arg == "--ai-delay") {
    int ms = 0;
    if (!TakeValue(argc, argv, i, &value, error)) return false;
    if (!ParseNumber(value, &ms) || ms < 0 || ms > 60000) {
      *error = "--ai-delay needs a whole number of milliseconds from 0 to 60000, not " + value;
      return false;
    }
    out->aiDelayMs = ms;
    return true;
  }
  // The lower limit of 1 leaves selfPlayGames == 0 to mean no self-play, which CheckSelfPlayPairs
  // relies on.
  if (arg == "--selfplay") return TakeCount(argc, argv, i, 1, 1000000, &out->selfPlayGames, error);
  if (arg == "--turns") return TakeCount(argc, argv, i, 1, 1000, &out->turns, error);
  if (arg == "--ai-level") {
    if (!TakeValue(argc, argv, i, &out->aiLevel, error)) return false;
    if (LevelNamed(out->aiLevel)) return true;
    *error = "--ai-level needs easy, normal or hard, not " + out->aiLevel;
    return false;
  }
  if (arg == "--ai-kind") return TakeKind(argc, argv, i, &out->aiKind, error);
  if (arg == "--axis") return TakeKind(argc, argv, i, &out->axis, error);
  if (arg == "--allied") return TakeKind(argc, argv, i, &out->allied, error);
  *error = "unknown option " + std::string(arg);
  return false;
}

// The options given, by name, for the checks of what goes together.
using Given = std::set<std::string, std::less<>>;

// The first of `names` that was given, or "".
std::string FirstGiven(const Given& given, const std::vector<std::string>& names) {
  // The order of `names`, not that of the command line, decides which option the message reports.
  for (const std::string& name : names)
    if (given.count(name)) return name;
  return "";
}

// Self-play has no window, no input and no person: the options of a game in
// the window mean nothing there, and its own options nothing elsewhere.
bool CheckSelfPlayPairs(const CommandLine& cl, const Given& given, std::string* error) {
  if (cl.selfPlayGames > 0) {
    // The network options and --play-record are absent from this list because ParseCommandLine has
    // already refused them beside --selfplay when it calls this.
    const std::string other =
        FirstGiven(given, {"--script", "--record", "--replay", "--pbem", "--ai", "--ai-kind", "--ai-level",
                           "--ai-delay", "--fullscreen", "--scale"});
    if (!other.empty()) {
      *error = "--selfplay plays its games alone, with no window and no input: it takes no " +
               other;
      return false;
    }
    // Game i, counted from 0, uses seed + i, so the last seed is seed + games - 1. It is worked
    // out in 64 bits because 32 would wrap: 4294967295 with 2 games gives 4294967296 and is
    // refused.
    const uint64_t last = uint64_t(cl.seed.value_or(1)) + uint64_t(cl.selfPlayGames) - 1;
    // Without --seed the sum is at most 1000000, so cl.seed holds a value whenever the message
    // reads it.
    if (last > 0xFFFFFFFFull) {
      *error = "--seed " + std::to_string(*cl.seed) + " with --selfplay " +
               std::to_string(cl.selfPlayGames) + " needs seeds up to " + std::to_string(last) +
               ", past the largest, 4294967295";
      return false;
    }
    return true;
  }
  // Typing a default counts too: --turns 30 without --selfplay is refused.
  const std::string own = FirstGiven(given, {"--axis", "--allied", "--turns"});
  if (!own.empty()) {
    *error = own + " is for self-play only: it needs --selfplay N (in a game in the window, " +
             "--ai chooses the computer's sides)";
    return false;
  }
  return true;
}

// A network game is live between two people (or their computer players).
bool CheckNetworkPairs(const CommandLine& cl, const Given& given, std::string* error) {
  if (!cl.Networked()) {
    const std::string own = FirstGiven(given, {"--side", "--continue"});
    if (!own.empty()) return *error = own + " is for network play: it needs --host", false;
    return true;
  }
  if (cl.host && !cl.join.empty()) return *error = "--host and --join can not be used together", false;
  const std::string other =
      FirstGiven(given, {"--pbem", "--replay", "--record", "--selfplay"});
  if (!other.empty()) return *error = "a network game takes no " + other, false;
  // The joining program gets these from the host, so a value typed here could contradict the game
  // it joins.
  if (!cl.join.empty()) {
    const std::string hosts = FirstGiven(given, {"--side", "--seed", "--continue"});
    if (!hosts.empty())
      return *error = hosts + " is the host's choice: --join takes the host's game", false;
  }
  // Tests the value, not the name: --ai with axis, allied or none passes.
  if (cl.ai == "both") return *error = "--ai both: in a network game the computer plays only this side", false;
  return true;
}

}  // namespace

bool ParseCommandLine(int argc, char** argv, CommandLine* out, std::string* error) {
  Given given;
  for (int i = 1; i < argc; ++i) {
    // Has to come before ParseOne, which may move i on to the option's value; this way the values
    // stay out of the set.
    given.insert(argv[i]);
    if (!ParseOne(argc, argv, i, out, error)) return false;
  }
  const int inputs = !out->script.empty() + !out->replay.empty();
  if (inputs > 1) {
    *error = "--script and --replay can not be used together";
    return false;
  }
  if (!CheckNetworkPairs(*out, given, error)) return false;
  if (out->pbem && !out->replay.empty()) {
    *error = "--pbem replays the opponent's turn itself; it takes no --replay";
    return false;
  }
  // Without --play-record each pass goes straight on. With it the three names are a list of what
  // is allowed, so an option added to the program is refused beside --play-record until it is
  // named here.
  for (const std::string& option : given) {
    if (out->playRecord.empty() || option == "--play-record" || option == "--dir" ||
        option == "--log")
      continue;
    *error = "--play-record plays the record alone, with no window and no input: it takes no " +
             option;
    return false;
  }
  if (out->pbem && !out->recordGame.empty()) {
    *error = "--pbem keeps each turn's actions in its turn file; it takes no --record-game";
    return false;
  }
  return CheckSelfPlayPairs(*out, given, error);
}

// Fixed text apart from BuiltInScenarioDir(). The defaults and limits are written out by hand and
// repeat those in CommandLine and ParseOne, such as 30 turns and scale 1, so a change there needs
// one here.
std::string UsageText() {
  return "usage: ostrel [options]\n"
         "Invasion of Ostrel 1943: a hex wargame for one player against the computer,\n"
         "or two at one screen or by e-mail.\n"
         "  --dir DIR       run in folder DIR (the current folder below), and search\n"
         "                  the scenario there only\n"
         "  --script FILE   no window: take the input from a script (see ostrel(6))\n"
         "  --log FILE      append every message, dialog and beep to FILE\n"
         "  --seed N        seed the dice with N at every new game (self-play:\n"
         "                  game i, counted from 0, uses N + i; default 1)\n"
         "  --record FILE   write every input to FILE, a script that replays the game\n"
         "  --replay FILE   play a recording in the window (Space pauses, + and -\n"
         "                  change the speed), then go on playing from its end\n"
         "  --pbem [FILE]   play by e-mail: each turn ends in a turn file for the\n"
         "                  opponent; FILE is the opponent's last turn file\n"
         "  --record-game FILE  write the game record to FILE: every action, one\n"
         "                  line each, with a check of the state at each phase's end\n"
         "  --play-record FILE  no window: play a game record through its actions\n"
         "                  and check every state it names\n"
         "  --host [PORT]   play over the network: wait for the opponent on PORT\n"
         "                  (default 19430); the dice seed is --seed or drawn\n"
         "  --side SIDE     the host's side: axis (default) or allied\n"
         "  --continue      the host goes on with its last network game\n"
         "  --join HOST[:PORT]  join the network game of the host HOST\n"
         "  --fullscreen    start in fullscreen (F11 toggles)\n"
         "  --scale N       initial window size 800N x 600N\n"
         "  --ai SIDES      the computer plays axis, allied, both or none; the\n"
         "                  GAME menu then switches each side between a person\n"
         "                  and the computer (without --ai: two people)\n"
         "  --ai-delay MS   pause after each computer action (default 300;\n"
         "                  0 under --script)\n"
         "  --ai-level L    the computer's level: easy, normal (default) or hard\n"
         "  --ai-kind KIND  who plays the computer's sides: ai (default, at the\n"
         "                  --ai-level), or pass or random to try the game out\n"
         "  --selfplay N    no window: play N games computer against computer\n"
         "                  and print one JSON line per game, then a summary\n"
         "  --axis KIND     self-play: who plays AXIS: easy, normal, hard, ai\n"
         "                  (= normal), pass or random (ai)\n"
         "  --allied KIND   self-play: who plays ALLIED (ai)\n"
         "  --turns T       self-play: stop a game after turn T (30)\n"
         "  --version       print the version\n"
         "  --help          print this text\n"
         "\n"
         "Files:\n"
         "  The scenario is searched as ostrel.* and then ostrel/ostrel.* in the\n"
         "  current folder, then in the installed folder (share/ostrel beside the\n"
         "  program's bin folder, or " + BuiltInScenarioDir() + ").\n"
         "  Where the scenario's folder can be written, the saved game ostrel.sav and\n"
         "  the palette ostrel.pal go beside the scenario, the snapshot Snapshot.bmp\n"
         "  and the temporary palette tempPAL.txt in the current folder.\n"
         "  For an installed scenario, or one in a folder that can not be written,\n"
         "  all four go to $XDG_DATA_HOME/ostrel (~/.local/share/ostrel when\n"
         "  XDG_DATA_HOME is not set), made when first needed; a palette saved\n"
         "  there is read at start in place of the scenario's own.\n";
}

}  // namespace ostrel
