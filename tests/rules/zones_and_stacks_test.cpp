/*
 * Checks the two layers that summarise units per hex and the layer of enemy zones of control.
 * Units are placed on a small map, RebuildStacks or BuildZoc is run, and the resulting layers are
 * compared hex by hex. Both work from the current unit table, and BuildZoc also depends on the
 * terrain, the phase, the selected unit and the side to move. The zones it marks are those of the
 * side that is not moving.
 */
#include <gtest/gtest.h>

#include "rules/stacks.h"
#include "rules/zones_of_control.h"
#include "support/map_fixture.h"

namespace ostrel {
namespace {

using test::LayerRows;
using test::MapFixture;

TEST(RebuildStacks, CountsStrengthAndStrongestOnTop) {
  MapFixture f(6, 4);
  const int a = f.AddUnit(kGerman, kInf, 2, 1, 3);
  const int b = f.AddUnit(kGerman, kTank, 2, 1, 5);
  const int c = f.AddUnit(kGerman, kInf, 2, 1, 5);  // ties keep the lower index
  f.AddUnit(kGerman, kInf, 0, 0, 9);                 // off the map
  const int e = f.AddUnit(kBritish, kInf, 4, 2, 2);
  RebuildStacks(f.game);
  // The high byte holds the summed strength and the low byte the number of units: 3 + 5 + 5 = 13
  // from three units.
  EXPECT_EQ(f.game.StackMap(2, 1), 13 * 256 + 3);
  EXPECT_EQ(f.game.TopUnitMap(2, 1), b);
  EXPECT_EQ(f.game.StackMap(0, 0), 0);
  EXPECT_EQ(f.game.TopUnitMap(0, 0), 0);
  EXPECT_EQ(f.game.TopUnitMap(4, 2), e);
  f.game.SelectedUnit = static_cast<int16_t>(a);
  RebuildStacks(f.game);
  // The selected unit is on top although, with strength 3, it is the weakest of the stack.
  EXPECT_EQ(f.game.TopUnitMap(2, 1), a);
  (void)c;
}

TEST(RebuildStacks, ResizesToTheMapAndSkipsUnitsOutsideIt) {
  MapFixture f(6, 4);
  // A layer of the wrong size must be brought to the map's 6 x 4 before any unit is entered.
  f.game.StackMap.Resize(2, 2);
  f.AddUnit(kGerman, kInf, 9, 9, 3);  // damaged position: outside the map
  f.game.SelectedUnit = static_cast<int16_t>(f.AddUnit(kGerman, kInf, 0, 0, 3));
  RebuildStacks(f.game);
  EXPECT_EQ(f.game.StackMap.Columns(), 6);
  EXPECT_EQ(f.game.StackMap.Rows(), 4);
  EXPECT_EQ(f.game.TopUnitMap(0, 0), 0);  // a selected unit off the map marks nothing
}

// Zone layers on a 7 x 5 clear map, printed row by row ('1' = in a zone).
std::vector<std::string> Zones(const Game& g) {
  std::vector<std::string> out;
  for (int r = 0; r < g.MapRows; ++r) {
    std::string line;
    for (int c = 0; c < g.MapColumns; ++c) line += g.ZocMap(c, r) == -1 ? '1' : '.';
    out.push_back(line);
  }
  return out;
}

TEST(BuildZoc, GermanZoneReachesEnterableNeighbours) {
  MapFixture f(7, 5);
  f.Paint({".......",
           "...m...",
           "..~.E..",
           "..V....",
           "......."});
  // Of these six neighbours, (2,2) and (2,3) stay free because their terrain can't be entered,
  // while the mountain at (3,1) and the evacuation hex at (4,2) are covered for now.
  f.AddUnit(kGerman, kInf, 3, 2, 4);  // odd column: (3,1) (4,2) (4,3) (3,3) (2,3) (2,2)
  BuildZoc(f.game, kAllied);
  EXPECT_EQ(Zones(f.game), (std::vector<std::string>{".......", "...1...", "...11..", "...11..", "......."}));
  // Evacuate closes outside the Movement phase; a selected tank closes mountains.
  f.game.Phase = 4;
  f.game.SelectedUnit = static_cast<int16_t>(f.AddUnit(kBritish, kTank, 6, 4, 2));
  BuildZoc(f.game, kAllied);
  // The tank has closed (3,1) and the phase (4,2), so only the unit's own hex, (3,3) and (4,3)
  // remain. Marks of the earlier call must be gone.
  EXPECT_EQ(Zones(f.game), (std::vector<std::string>{".......", ".......", "...1...", "...11..", "......."}));
  // AXIS to move: German units exert nothing; the lone British tank its own hex.
  BuildZoc(f.game, kAxis);
  EXPECT_EQ(Zones(f.game), (std::vector<std::string>{".......", ".......", ".......", ".......", "......1"}));
}

TEST(BuildZoc, ItalianOnlyInItsOwnHex) {
  MapFixture f(7, 5);
  f.AddUnit(kItalian, kInf, 3, 2, 4);
  f.AddUnit(kBritish, kInf, 5, 2, 4);
  f.AddUnit(kBritish, kInf, 5, 2, 4);  // blank divisions: no zone around them
  // With the Allies to move, the British hex (5,2) is not marked either.
  BuildZoc(f.game, kAllied);
  EXPECT_EQ(Zones(f.game), (std::vector<std::string>{".......", ".......", "...1...", ".......", "......."}));
}

TEST(BuildZoc, AlliedZoneNeedsTwoUnitsOfOneDivisionInOneHex) {
  struct Case {
    const char* name;
    const char* div1;
    const char* div2;
    int c2, r2;
    bool around;
  };
  // Blank divisions are equal as text and still do not count as one division. In the last case
  // (3,1) touches both hexes, yet two single units do not add up to a zone there.
  const Case cases[] = {
      {"same division, same hex", "1 ", "1 ", 3, 2, true},
      {"division text differs", "1 ", "1A", 3, 2, false},
      {"same text, padded alike", " 45", " 45", 3, 2, true},
      {"blank divisions", "", "", 3, 2, false},
      {"same division, next hex", "1 ", "1 ", 4, 2, false},
  };
  for (const Case& k : cases) {
    MapFixture f(7, 5);
    f.AddUnit(kAmerican, kInf, 3, 2, 4, 0, k.div1);
    f.AddUnit(kAmerican, kInf, k.c2, k.r2, 4, 0, k.div2);
    BuildZoc(f.game, kAxis);
    EXPECT_EQ(f.game.ZocMap(3, 2), -1) << k.name;
    EXPECT_EQ(f.game.ZocMap(3, 1), k.around ? -1 : 0) << k.name;
    EXPECT_EQ(f.game.ZocMap(2, 2), k.around ? -1 : 0) << k.name;
    // Each Allied unit holds its own hex, whatever its division.
    EXPECT_EQ(f.game.ZocMap(k.c2, k.r2), -1) << k.name;
  }
}

}  // namespace
}  // namespace ostrel
