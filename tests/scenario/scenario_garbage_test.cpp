// Damaged scenario files of every kind are refused or read, never a crash:
// random bytes, and good files cut short or with bytes changed.
#include <gtest/gtest.h>

#include <random>

#include "scenario/scenario_crt.h"
#include "scenario/scenario_map.h"
#include "scenario/scenario_units.h"
#include "support/scenario_fixture.h"
#include "support/kit_fixture.h"
#include "support/scripted_player.h"

namespace ostrel {
namespace {

// Works on its own copy, so the good bytes can be damaged afresh each round. A cut always removes
// at least one byte and may remove them all.
std::vector<uint8_t> Damaged(std::vector<uint8_t> bytes, std::mt19937& rng) {
  switch (rng() % 3) {
    case 0:  // cut short
      bytes.resize(bytes.empty() ? 0 : rng() % bytes.size());
      break;
    case 1:  // bytes changed
      for (int k = 0; k < 8 && !bytes.empty(); ++k) bytes[rng() % bytes.size()] = uint8_t(rng());
      break;
    default:  // noise
      bytes.resize(rng() % 600);
      // Three bytes in four come from characters that the text formats use, so that noise gets
      // past the first checks more often. The modulus 19 covers the 18 characters and the
      // literal's closing zero byte.
      for (auto& b : bytes) b = uint8_t(rng() % 4 ? "0123456789,\"\r\n -.G"[rng() % 19] : rng());
  }
  return bytes;
}

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

TEST(ScenarioGarbage, ReadersRefuseOrReadButNeverCrash) {
  test::ScenarioFolder folder;
  test::TestKit tk;
  // Supplies a key whenever none is waiting, so that a reader that waits for the player cannot
  // hang the test.
  tk.backend.onPump = [](InputState& in) {
    if (in.keys.empty()) in.keys.push_back(KeyPress{13, 28});
  };
  test::ScriptedPlayer player;
  // A fixed seed gives the same damage on every run, so a failure can be repeated.
  std::mt19937 rng(1943);
  std::string units = test::UnitListHeader();
  // Twelve units on hexes 101, 202 and so on up to 1212.
  for (int i = 0; i < 12; ++i) units += test::UnitLine("2", "U", std::to_string(101 + i * 101));
  std::string crt;
  // 110 items: 11 odds rows of a label and 8 results, 1 title, and 5 loss rows of 2 items each.
  for (int i = 0; i < 11 * 9 + 1 + 10; ++i) crt += "D1R1,";
  const std::vector<uint8_t> map = test::MapFile().Bytes();
  for (int round = 0; round < 150; ++round) {
    Game game;
    ScreenState screen;
    game.ScenarioBase = folder.Base();
    folder.WriteBytes("ostrel.csv", Damaged(Bytes(units), rng));
    folder.WriteBytes("ostrel.CRT", Damaged(Bytes(crt), rng));
    folder.WriteBytes("ostrel.bin", Damaged(map, rng));
    std::string error;
    if (LoadMap(game, screen, tk.kit, player, &error)) {
      EXPECT_EQ(game.TerrainMap.Columns(), game.MapColumns);
    } else {
      EXPECT_FALSE(error.empty());
      // A refused map leaves the game without a size, so the default map's 20 x 12 is filled in
      // for the unit list.
      game.MapColumns = 20;
      game.MapRows = 12;
    }
    // Cleared before each reader, so that an old message cannot pass for the next reader's own.
    error.clear();
    if (LoadUnitList(game, tk.kit, &error)) {
      EXPECT_LE(game.UnitCount, 100);
      for (int n = 1; n <= game.UnitCount; ++n) {
        const UnitRecord& u = game.Units[n];
        if (u.OnMap()) {
          EXPECT_LT(u.Column, game.MapColumns);
          EXPECT_LT(u.Row, game.MapRows);
          EXPECT_GE(u.Row, 0);
        }
      }
    } else {
      EXPECT_FALSE(error.empty());
    }
    error.clear();
    if (!LoadCrtFile(game, player, &error)) {
      EXPECT_FALSE(error.empty());
    }
  }
}

}  // namespace
}  // namespace ostrel
