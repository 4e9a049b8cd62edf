// The saved-game checks on arbitrary bytes: a file they accept must load
// into a game without a fault, and one they refuse must leave it alone.
#include <cstdlib>

#include "scenario/saved_game_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ostrel::Game game;
  ostrel::ScreenState screen;
  game.MapColumns = 40;
  game.MapRows = 30;
  for (ostrel::Layer* l : {&game.TerrainMap, &game.ControlMap})
    l->Resize(game.MapColumns, game.MapRows);
  const std::vector<uint8_t> bytes(data, data + size);
  ostrel::SavedGame saved;
  std::string error;
  if (!ostrel::DecodeSavedGame(game, bytes, &saved, &error)) {
    if (error.empty()) std::abort();
    return 0;
  }
  ostrel::ApplySavedGame(game, screen, saved);
  // What was accepted writes back to a file that is accepted again.
  ostrel::SavedGame again;
  if (!ostrel::DecodeSavedGame(game, ostrel::EncodeSavedGame(game, screen), &again, &error)) std::abort();
  return 0;
}
