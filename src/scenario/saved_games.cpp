// Saving and loading the game file.
#include "scenario/saved_games.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "platform/file_checks.h"
#include "platform/writable_files.h"
#include "scenario/saved_game_format.h"

namespace ostrel {
namespace {

// Matched without regard to case, like the scenario files, so that a save
// replaces an existing OSTREL.SAV rather than writing a second file.
std::string SavePath(const Game& game) { return WritableScenarioPath(game.Places, game.ScenarioBase, ".sav"); }

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>* bytes, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = "can not open " + path + ": " + std::strerror(errno);
    return false;
  }
  bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // The iterators stop at a read error just as they do at the end of the file; only bad() tells
  // the two apart.
  if (in.bad()) {
    *error = "can not read " + path;
    return false;
  }
  return true;
}

}  // namespace

// The temporary file lies beside the target, so the rename stays within one file system and swaps
// the files in a single step. Until then `path` is untouched, and a failed write or rename removes
// the temporary file.
bool WriteFileReplacing(const std::string& path, const std::vector<uint8_t>& bytes,
                        std::string* error, const std::function<void()>& beforeRename) {
  const std::string temp = path + ".tmp";
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) {
    *error = "can not create " + temp + ": " + std::strerror(errno);
    return false;
  }
  // On the disk before the rename, so that a crash leaves one whole file.
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() &&
                       std::fflush(f) == 0 && ::fsync(::fileno(f)) == 0;
  // Closes the file even after a failed write, so the handle is not lost, and counts a failed
  // close as a failed write.
  const bool closed = std::fclose(f) == 0;
  if (!written || !closed) {
    *error = "can not write " + temp + ": " + std::strerror(errno);
    std::remove(temp.c_str());
    return false;
  }
  // If this throws, `path` still has its old content and the finished temporary file stays behind,
  // as after a crash at this point.
  if (beforeRename) beforeRename();
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    *error = "can not replace " + path + ": " + std::strerror(errno);
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

// Only turn 1 before the combat phase asks; later saves go ahead without a question. Button 2 is
// CANCEL and returns before anything is written.
bool SaveGame(Game& game, const ScreenState& screen, Player& player) {
  if (game.Phase < kPhaseCombat && game.Turn == 1) {
    const int answer = player.ButtonDialog({" Save Game as ostrel.sav? ", "", ""},
                                           {" SAVE ", "CANCEL"});
    if (answer == 2) return false;
  }
  std::string error;
  const std::string path = SavePath(game);
  // The file is written only when the folder could be prepared, and either step leaves its reason
  // in `error` for the one message.
  if (!PrepareWritableGameDir(game.Places, &error) ||
      !WriteFileReplacing(path, EncodeSavedGame(game, screen), &error)) {
    player.MessageBox("Game not saved: " + error, game.LongMessageSeconds);
    return false;
  }
  // Out of the scenario's folder, the message says where the file went.
  player.MessageBox(WritesToUserDir(game.Places) ? "Game saved as " + path : "Game saved as Ostrel.sav",
                    game.ShortMessageSeconds);
  return true;
}

bool LoadGame(Game& game, ScreenState& screen, Player& player) {
  const int answer = player.ButtonDialog(
      {"  Load Saved Game ?  ", "     Ostrel.sav      ", ""}, {" LOAD ", "CANCEL"});
  if (answer == 2) return false;
  const std::string path = SavePath(game);
  std::vector<uint8_t> bytes;
  std::string error;
  SavedGame saved;
  if (!ReadWholeFile(path, &bytes, &error)) {
    player.MessageBox("Game not loaded: " + error, game.LongMessageSeconds);
    return false;
  }
  // The decoder's messages do not name the file ("too short for the header"), so the path is put
  // in front here; those of ReadWholeFile already contain it.
  if (!DecodeSavedGame(game, bytes, &saved, &error)) {
    player.MessageBox("Game not loaded: " + path + " " + error, game.LongMessageSeconds);
    return false;
  }
  // The first change to the game or screen; each earlier return leaves both as they were.
  ApplySavedGame(game, screen, saved);
  return true;
}

}  // namespace ostrel
