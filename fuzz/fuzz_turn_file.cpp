// The turn-file reader on arbitrary bytes. The check line is made anew
// before reading, so that mutations reach the lines past it: a file it
// accepts writes back to the same text, and its start either is a game
// state of a map or is refused with a reason, never read out of bounds.
#include <cstdlib>
#include <string>

#include "pbem/turn_file.h"
#include "scenario/game_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > ostrel::kMaxTurnFileBytes) return 0;
  const std::string text = ostrel::WithFreshCheck(std::string(reinterpret_cast<const char*>(data), size));
  ostrel::TurnFile file;
  std::string fault;
  if (!ostrel::DecodeTurnFile(text, &file, &fault)) {
    if (fault.empty()) std::abort();
    return 0;
  }
  if (ostrel::EncodeTurnFile(file) != text) std::abort();
  ostrel::Game game;
  game.MapColumns = 40;
  game.MapRows = 30;
  for (ostrel::Layer* l : {&game.TerrainMap, &game.ControlMap}) l->Resize(game.MapColumns, game.MapRows);
  if (!ostrel::ApplyGameState(game, file.start, &fault) && fault.empty()) std::abort();
  return 0;
}
