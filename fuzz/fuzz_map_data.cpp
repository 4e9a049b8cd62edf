// The map data reader on arbitrary bytes (the pictures are missing, so an
// accepted map also goes through the fallback drawing).
#include "scenario/scenario_map.h"
#include "fuzz/fuzz_scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ostrel::fuzz::ScenarioFuzz f;
  ostrel::fuzz::WriteInput("f.bin", data, size);
  std::string error;
  ostrel::LoadMap(f.game, f.screen, f.kit, f.player, &error);
  return 0;
}
