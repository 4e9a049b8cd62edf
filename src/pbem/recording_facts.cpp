/*
 * Writes the facts at the top of a recording as "# key words" lines, reads them back and compares
 * them with the present run. RecordingHeader and ReadRecordingFacts are the two directions of the
 * text, and ReadFactLine handles one line by its key, so the order of the lines after the first is
 * free. ReadScenarioChecksums fills in the file part from the disk, and FactsDiffer then sets the
 * recorded version and scenario files against those found here.
 */
#include "pbem/recording_facts.h"

#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "base/hex_text.h"
#include "base/printable.h"
#include "platform/file_checks.h"
#include "platform/writable_files.h"
#include "scenario/scenario_names.h"

namespace ostrel {
namespace {

constexpr const char* kScenarioEndings[] = {".csv",   ".bin",   ".CRT",   ".PAL",   "01.gif",
                                            "02.gif", "03.gif", "04.gif", "01.bmp", "02.bmp",
                                            "03.bmp", "04.bmp", "hp.txt"};

// Pads to eight digits, the only length ParseHex takes: 255 becomes 000000ff. The ninth char holds
// the terminating zero.
std::string Hex(uint32_t v) {
  char text[9];
  std::snprintf(text, sizeof text, "%08x", v);
  return text;
}

bool ParseHex(const std::string& s, uint32_t* out) {
  // Checking length and digits first means stoul cannot throw, and eight hex digits always fit in
  // 32 bits.
  if (s.size() != 8 || !IsLowerHex(s)) return false;
  *out = uint32_t(std::stoul(s, nullptr, 16));
  return true;
}

bool ParseSeed(const std::string& s, uint32_t* out) {
  // Ten digits at most keep stoull from overflowing. They can still exceed 32 bits, as 4294967296
  // does, so the range is checked after the conversion.
  if (s.empty() || s.size() > 10 || s.find_first_not_of("0123456789") != std::string::npos)
    return false;
  const unsigned long long v = std::stoull(s);
  if (v > 0xFFFFFFFFull) return false;
  *out = uint32_t(v);
  return true;
}

// One "# key words..." line into the facts; the fault, or empty.
std::string ReadFactLine(const std::vector<std::string>& w, RecordingFacts* f) {
  // Needs at least one word in w. Each branch also tests the number of words, so a known key with
  // the wrong shape drops through to the "malformed" branch, while an unknown key matches nothing
  // and is passed over without a fault.
  const std::string& key = w[0];
  if (key == "version" && w.size() == 2) {
    f->version = w[1];
  } else if (key == "seed" && w.size() == 3 && (w[2] == "given" || w[2] == "drawn")) {
    if (!ParseSeed(w[1], &f->seed)) return "the seed \"" + Printable(w[1]) + "\" is not 0..4294967295";
    f->seedGiven = w[2] == "given";
  } else if (key == "ai" && w.size() == 2) {
    f->ai = w[1];
  } else if (key == "ai-kind" && w.size() == 2) {
    f->aiKind = w[1];
  } else if (key == "ai-level" && w.size() == 2) {
    if (w[1] != "easy" && w[1] != "normal" && w[1] != "hard")
      return "the computer's level \"" + Printable(w[1]) + "\" is not easy, normal or hard";
    f->aiLevel = w[1];
  } else if (key == "ai-delay" && w.size() == 2) {
    // Six digits fit in an int, so stoi below cannot throw.
    if (w[1].empty() || w[1].size() > 6 || w[1].find_first_not_of("0123456789") != std::string::npos)
      return "the computer's pause \"" + Printable(w[1]) + "\" is not 0..999999 ms";
    f->aiDelayMs = std::stoi(w[1]);
  } else if ((key == "file" || key == "saved-game") && w.size() == 4 && w[2] == "crc32") {
    uint32_t crc = 0;
    if (!ParseHex(w[3], &crc)) return "the checksum \"" + Printable(w[3]) + "\" is not 8 hex digits";
    // Each "file" line adds an entry, while a second "saved-game" line replaces the first.
    if (key == "file")
      f->files.emplace_back(w[1], crc);
    else
      f->savedGame = std::make_pair(w[1], crc);
  } else if (key == "seed" || key == "version" || key == "ai" || key == "file" ||
             key == "saved-game" || key == "ai-kind" || key == "ai-delay" || key == "ai-level") {
    return "the line \"# " + Printable(key) + " ...\" is malformed";
  }
  return {};
}

// Files are named without their folder: the same scenario may be found in
// the game folder itself or in its ostrel/ folder.
std::string NameOnly(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

}  // namespace

std::optional<uint32_t> FileCrc32(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  // crc32 with a null buffer gives the starting value, so an empty file yields 0, which differs
  // from the nullopt of a file that cannot be opened.
  uLong crc = crc32(0L, Z_NULL, 0);
  crc = crc32_z(crc, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
  return uint32_t(crc);
}

std::string RecordingHeader(const RecordingFacts& f) {
  std::string text = std::string(kRecordingMark) + "\n";
  text += "# version " + f.version + "\n";
  text += "# seed " + std::to_string(f.seed) + (f.seedGiven ? " given\n" : " drawn\n");
  text += "# ai " + f.ai + "\n";
  text += "# ai-kind " + f.aiKind + "\n";
  // Written when it is not the default, so that older recordings read the same.
  if (f.aiLevel != "normal") text += "# ai-level " + f.aiLevel + "\n";
  text += "# ai-delay " + std::to_string(f.aiDelayMs) + "\n";
  // Hex gives the checksum the fixed width that ReadFactLine demands when it reads these lines
  // back.
  for (const auto& [name, crc] : f.files) text += "# file " + name + " crc32 " + Hex(crc) + "\n";
  if (f.savedGame)
    text += "# saved-game " + f.savedGame->first + " crc32 " + Hex(f.savedGame->second) + "\n";
  return text;
}

bool IsRecording(const std::string& text) {
  const std::string mark = kRecordingMark;
  // The mark must be the whole first line: "# ostrel recordings" is refused because an "s" follows
  // it. Both line endings are accepted, and so is a text that holds the mark alone.
  return text.compare(0, mark.size(), mark) == 0 &&
         (text.size() == mark.size() || text[mark.size()] == '\n' || text[mark.size()] == '\r');
}

bool ReadRecordingFacts(const std::string& text, RecordingFacts* out, std::string* fault) {
  if (!IsRecording(text)) {
    *fault = "it does not start with \"" + std::string(kRecordingMark) + "\"";
    return false;
  }
  // The facts are gathered in a local and moved out at the end, so *out keeps its old content on
  // any fault.
  RecordingFacts f;
  bool seed = false;
  std::istringstream in(text);
  std::string line;
  // IsRecording has already checked this first line, so it is skipped and the count below starts
  // at 2.
  std::getline(in, line);
  // The facts end at the first line that is empty or does not begin with '#'; what follows is not
  // looked at.
  for (int number = 2; std::getline(in, line) && !line.empty() && line[0] == '#'; ++number) {
    if (line.back() == '\r') line.pop_back();
    std::istringstream words(line.substr(1));
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    // A bare "#" has no words, and ReadFactLine would read w[0] from an empty vector.
    if (w.empty()) continue;
    const std::string bad = ReadFactLine(w, &f);
    if (!bad.empty()) {
      *fault = "line " + std::to_string(number) + ": " + bad;
      return false;
    }
    // A flag is needed because 0 is both the default and a valid seed, so the field itself cannot
    // show whether a seed line was read.
    seed = seed || w[0] == "seed";
  }
  if (f.version.empty() || !seed) {
    *fault = "its opening lines do not name the version and the seed";
    return false;
  }
  *out = std::move(f);
  return true;
}

void ReadScenarioChecksums(const Game& game, RecordingFacts* facts) {
  const std::string& scenarioBase = game.ScenarioBase;
  facts->files.clear();
  for (const char* ending : kScenarioEndings) {
    std::string file = ScenarioFile(scenarioBase, ending);
    const std::string own = WritableScenarioPath(game.Places, scenarioBase, ending);
    // For the palette, the player's own copy replaces the scenario's when it exists. The checksum
    // then follows the copy, and so does the recorded name.
    if (std::string(ending) == ".PAL" && FileExists(own)) file = own;
    // An absent file is left out of the list without a fault; FactsDiffer reports it if the other
    // side has it.
    if (!FileExists(file)) continue;
    if (const auto crc = FileCrc32(file)) facts->files.emplace_back(NameOnly(file), *crc);
  }
  facts->savedGame.reset();
  const std::string save = WritableScenarioPath(game.Places, scenarioBase, ".sav");
  if (FileExists(save))
    if (const auto crc = FileCrc32(save)) facts->savedGame = std::make_pair(NameOnly(save), *crc);
}

std::string FactsDiffer(const RecordingFacts& recorded, const RecordingFacts& here) {
  if (recorded.version != here.version)
    return "it was recorded by ostrel " + Printable(recorded.version) + ", this is ostrel " + here.version;
  for (const auto& [name, crc] : recorded.files) {
    bool found = false;
    for (const auto& [hereName, hereCrc] : here.files) {
      if (hereName != name) continue;
      found = true;
      if (hereCrc != crc)
        return "the scenario file " + Printable(name) + " differs from the one it was recorded with (crc32 " +
               Hex(crc) + ", here " + Hex(hereCrc) + ")";
    }
    if (!found) return "the scenario file " + Printable(name) + " it was recorded with is missing here";
  }
  for (const auto& [hereName, hereCrc] : here.files) {
    bool found = false;
    for (const auto& entry : recorded.files) found = found || entry.first == hereName;
    if (!found) return "the scenario file " + hereName + " was not there when it was recorded";
  }
  return {};
}

}  // namespace ostrel
