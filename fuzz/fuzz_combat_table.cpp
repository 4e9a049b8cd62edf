// The combat results table reader on arbitrary bytes.
#include "scenario/scenario_crt.h"
#include "fuzz/fuzz_scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ostrel::fuzz::ScenarioFuzz f;
  ostrel::fuzz::WriteInput("f.CRT", data, size);
  std::string error;
  ostrel::LoadCrtFile(f.game, f.player, &error);
  return 0;
}
