// The map of the small scenarios that end-to-end tests write themselves:
// 38 x 26 hexes of 40 x 44 pixels inside an ocean rim, with plain pictures.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/scenario_fixture.h"
#include "support/game_run.h"

namespace ostrel::test {

// `inside` gives the terrain of each hex within the rim.
inline void WriteRimmedMap(const test::GameRun& run,
                           const std::function<int16_t(int c, int r)>& inside) {
  MapFile map;
  map.columns = 38;
  map.rows = 26;
  map.width = 40;
  map.height = 44;
  map.hexes.assign(size_t(3 * map.columns * map.rows), 0);
  for (int r = 0; r < map.rows; ++r)
    for (int c = 0; c < map.columns; ++c)
      map.Terrain(c, r) = c < 2 || r < 1 || r > map.rows - 2 ? int16_t(kOcean) : inside(c, r);
  run.WriteGameFile("ostrel.bin", map.Bytes());
  const Picture picture(2);
  for (const char* q : {"01", "02", "03", "04"})
    run.WriteGameFile(std::string("ostrel") + q + ".bmp", picture.Bmp());
}

// A test on a small scenario that it writes into a fresh folder, run by the
// real program with a fixed seed.
class SmallScenarioTest : public ::testing::Test {
 protected:
  explicit SmallScenarioTest(const std::string& name)
      : run_(name, test::GameRun::Scenario::kNone) {}

  void Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    run_.WriteGameFile(name, bytes);
  }
  int Run(const std::string& script) { return run_.Run(script, "--seed 3"); }
  nlohmann::json Dump(const std::string& name) const { return run_.Dump(name); }
  std::vector<std::string> Log() const { return run_.Log(); }
  bool Logged(const std::string& line) const { return run_.Logged(line); }
  std::string Stderr() const { return run_.Stderr(); }

  test::GameRun run_;
  const std::filesystem::path dir_ = run_.Dir();
};

}  // namespace ostrel::test
