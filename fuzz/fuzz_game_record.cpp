// The game-record reader on arbitrary bytes (it has no check of its own to
// get past): it refuses with a reason or reads lines each of which is a
// start, an action or a state line; a start either is a game state of a map
// or is refused with a reason.
#include <cstdlib>
#include <string>

#include "pbem/game_record.h"
#include "scenario/game_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  ostrel::GameRecord record;
  std::string fault;
  if (!ostrel::DecodeGameRecord(text, &record, &fault)) {
    if (fault.empty()) std::abort();
    return 0;
  }
  if (record.lines.empty() || record.lines[0].start.empty()) std::abort();
  ostrel::Game game;
  game.MapColumns = 40;
  game.MapRows = 30;
  for (ostrel::Layer* l : {&game.TerrainMap, &game.ControlMap}) l->Resize(game.MapColumns, game.MapRows);
  for (const ostrel::RecordLine& line : record.lines) {
    if (line.start.empty() != !line.text.empty()) std::abort();
    if (!line.start.empty() && !ostrel::ApplyGameState(game, line.start, &fault) && fault.empty())
      std::abort();
  }
  return 0;
}
