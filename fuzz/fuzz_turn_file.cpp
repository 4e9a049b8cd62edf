// The turn-file reader on arbitrary bytes: a file it accepts writes back to
// the same text, and its position either fits a game's map or is refused
// with a reason, never read out of bounds.
#include <cstdlib>
#include <string>

#include "pbem/pbem_position.h"
#include "pbem/turn_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  ostrel::TurnFile file;
  std::string fault;
  if (!ostrel::DecodeTurnFile(text, &file, &fault)) {
    if (fault.empty()) std::abort();
    return 0;
  }
  ostrel::TurnFile again;
  if (!ostrel::DecodeTurnFile(ostrel::EncodeTurnFile(file), &again, &fault)) std::abort();
  if (again.recording != file.recording || again.position != file.position) std::abort();
  ostrel::Game game;
  game.MapColumns = 40;
  game.MapRows = 30;
  for (ostrel::Layer* l : {&game.TerrainMap, &game.ControlMap})
    l->Resize(game.MapColumns, game.MapRows);
  if (!ostrel::ApplyPosition(game, file.position, &fault) && fault.empty()) std::abort();
  return 0;
}
