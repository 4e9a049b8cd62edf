/*
 * Runs HexsideCost through a table of cases, each a small setup on its own map plus the cost
 * expected for one crossing. Ordinary costs are small sums, terrain plus one for a river, while
 * results from 400 up mark crossings that are barred. A road replaces the whole sum with 1 when
 * the entered hex is empty or the mode is 0, and several cases set two rules against each other to
 * fix which one wins.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "rules/hexside_cost.h"
#include "rules/stacks.h"
#include "support/map_fixture.h"

namespace ostrel {
namespace {

using test::MapFixture;

// Every case crosses from (2, 2) downwards (direction 8) into (2, 3),
// unless it says otherwise.
struct CostCase {
  std::string name;
  // Runs after the loop has built the stacks, so a setup that puts a unit on the crossing calls
  // RebuildStacks itself.
  std::function<void(MapFixture&)> setup;
  // 0 is tracing; 1 to 5 are German, Italian, American, British and Canadian. Italians pay less on
  // high ground: mountain 3 instead of 5.
  int mode;
  // 400 is sea or volcano, 500 off the map, 600 a tank into mountains, 700 a closed evacuate hex,
  // 800 an impassable hexside.
  int expected;
  // Cases override these at their end: 1, 3, 9, 1, 8 is mode 1, cost 3, from (9, 1) down into (9,
  // 2). Direction 0 prices the hex itself, without its roads and rivers.
  int column = 2, row = 2, direction = 8;
};

void Into(MapFixture& f, int16_t terrain) { f.Terrain(2, 3, terrain); }
// The unit stands at (5, 5), clear of the crossing, and is British whatever the mode: the tank ban
// follows the selected unit's type, so it also holds for modes 0 and 2.
void SelectType(MapFixture& f, int16_t type) {
  f.game.SelectedUnit = static_cast<int16_t>(f.AddUnit(kBritish, type, 5, 5, 3));
}

TEST(HexsideCost, TerrainRoadsRiversAndModes) {
  const std::vector<CostCase> cases = {
      {"plain terrain", [](MapFixture& f) { Into(f, kTerrainPlain); }, 1, 1},
      {"clear", [](MapFixture&) {}, 3, 1},
      {"town", [](MapFixture& f) { Into(f, kTown); }, 3, 1},
      {"airport", [](MapFixture& f) { Into(f, kAirport); }, 3, 1},
      {"beach", [](MapFixture& f) { Into(f, kBeach); }, 4, 1},
      {"city", [](MapFixture& f) { Into(f, kCity); }, 4, 1},
      {"ocean", [](MapFixture& f) { Into(f, kOcean); }, 1, 400},
      {"volcano", [](MapFixture& f) { Into(f, kVolcano); }, 0, 400},
      {"evacuate German in Movement", [](MapFixture& f) { Into(f, kEvacuate); }, 1, 3},
      {"evacuate Italian in Movement", [](MapFixture& f) { Into(f, kEvacuate); }, 2, 3},
      {"evacuate tracing in Movement", [](MapFixture& f) { Into(f, kEvacuate); }, 0, 3},
      {"evacuate American", [](MapFixture& f) { Into(f, kEvacuate); }, 3, 700},
      {"evacuate Canadian", [](MapFixture& f) { Into(f, kEvacuate); }, 5, 700},
      {"evacuate German in Exploitation",
       [](MapFixture& f) { Into(f, kEvacuate); f.game.Phase = 4; }, 1, 700},
      {"evacuate tracing in Combat",
       [](MapFixture& f) { Into(f, kEvacuate); f.game.Phase = 3; }, 0, 700},
      {"evacuate (9, 2) on turn 3",
       [](MapFixture& f) { f.Terrain(9, 2, kEvacuate); f.game.Turn = 3; }, 1, 3, 9, 1, 8},
      {"evacuate (9, 2) closed on turn 4",
       [](MapFixture& f) { f.Terrain(9, 2, kEvacuate); f.game.Turn = 4; }, 1, 700, 9, 1, 8},
      {"other evacuate open on turn 4",
       [](MapFixture& f) { Into(f, kEvacuate); f.game.Turn = 4; }, 1, 3},
      {"hill German", [](MapFixture& f) { Into(f, kHill); }, 1, 3},
      {"hill Italian", [](MapFixture& f) { Into(f, kHill); }, 2, 2},
      {"hill British", [](MapFixture& f) { Into(f, kHill); }, 4, 3},
      {"mountain German", [](MapFixture& f) { Into(f, kMountain); }, 1, 5},
      {"mountain Italian", [](MapFixture& f) { Into(f, kMountain); }, 2, 3},
      {"mountain with a tank selected",
       [](MapFixture& f) { Into(f, kMountain); SelectType(f, kTank); }, 4, 600},
      {"mountain Italian with a tank selected",
       [](MapFixture& f) { Into(f, kMountain); SelectType(f, kTank); }, 2, 600},
      {"mountain tracing with a tank selected",
       [](MapFixture& f) { Into(f, kMountain); SelectType(f, kTank); }, 0, 600},
      {"mountain with a MECH selected",
       [](MapFixture& f) { Into(f, kMountain); SelectType(f, kMech); }, 4, 5},
      {"off the map", [](MapFixture&) {}, 1, 500, 0, 0, 1},
      {"off the map on the right", [](MapFixture&) {}, 0, 500, 11, 3, 4},
      {"river adds one", [](MapFixture& f) { f.River(2, 2, 8); }, 3, 2},
      {"river into hill", [](MapFixture& f) { Into(f, kHill); f.River(2, 2, 8); }, 3, 4},
      {"river on another hexside", [](MapFixture& f) { f.River(2, 2, 1); }, 3, 1},
      {"impassable", [](MapFixture& f) { f.Impassable(2, 2, 8); }, 3, 800},
      {"impassable and river",
       [](MapFixture& f) { f.Impassable(2, 2, 8); f.River(2, 2, 8); }, 3, 800},
      {"road into empty hill", [](MapFixture& f) { Into(f, kHill); f.Road(2, 2, 8); }, 3, 1},
      {"road into empty ocean", [](MapFixture& f) { Into(f, kOcean); f.Road(2, 2, 8); }, 3, 1},
      {"road across a river",
       [](MapFixture& f) { f.Road(2, 2, 8); f.River(2, 2, 8); }, 3, 1},
      {"road across an impassable hexside",
       [](MapFixture& f) { f.Road(2, 2, 8); f.Impassable(2, 2, 8); }, 3, 1},
      {"road into a friendly-held hill",
       [](MapFixture& f) {
         // The unit in (2, 3) cancels the road rate, so the hill costs its usual 3 instead of 1,
         // even though the unit is friendly.
         Into(f, kHill); f.Road(2, 2, 8); f.AddUnit(kBritish, kInf, 2, 3, 2);
         RebuildStacks(f.game);
       }, 4, 3},
      {"road and river into an occupied hex",
       [](MapFixture& f) {
         // Terrain 1 plus river 1: with the hex occupied, the road no longer hides the river.
         f.Road(2, 2, 8); f.River(2, 2, 8); f.AddUnit(kGerman, kInf, 2, 3, 2);
         RebuildStacks(f.game);
       }, 1, 2},
      {"tracing road into an occupied impassable hexside",
       [](MapFixture& f) {
         // Mode 0 keeps the road rate in an occupied hex, ahead of both the mountain and the
         // impassable hexside.
         Into(f, kMountain); f.Road(2, 2, 8); f.Impassable(2, 2, 8);
         f.AddUnit(kGerman, kInf, 2, 3, 2); RebuildStacks(f.game);
       }, 0, 1},
      {"tracing road beats a tank in the mountains",
       [](MapFixture& f) { Into(f, kMountain); f.Road(2, 2, 8); SelectType(f, kTank); }, 0, 1},
      {"road only on the far hex does not count",
       [](MapFixture& f) { Into(f, kHill); f.RoadOneWay(2, 3, 1); }, 0, 3},
      {"the hex itself", [](MapFixture& f) { f.Terrain(2, 2, kHill); f.Road(2, 2, 8); }, 1, 3, 2, 2, 0},
      {"the hex itself ignores its river", [](MapFixture& f) { f.River(2, 2, 8); }, 1, 1, 2, 2, 0},
      {"odd column, lower right", [](MapFixture& f) { f.Terrain(4, 4, kHill); }, 1, 3, 3, 3, 4},
  };
  for (const CostCase& k : cases) {
    MapFixture f(12, 6);
    RebuildStacks(f.game);
    k.setup(f);
    EXPECT_EQ(HexsideCost(f.game, k.column, k.row, k.direction, k.mode), k.expected) << k.name;
  }
}

}  // namespace
}  // namespace ostrel
