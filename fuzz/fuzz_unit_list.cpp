// The unit list reader on arbitrary bytes.
#include "scenario/scenario_units.h"
#include "fuzz/fuzz_scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ostrel::fuzz::ScenarioFuzz f;
  // The game outlives each call, so the 30 by 20 map size is set only while the columns are still
  // zero.
  if (f.game.MapColumns == 0) {
    f.game.MapColumns = 30;
    f.game.MapRows = 20;
  }
  ostrel::fuzz::WriteInput("f.csv", data, size);
  std::string error;
  ostrel::LoadUnitList(f.game, f.kit, &error);
  return 0;
}
