// The whole game state: the unit table, the attack orders, the map layers,
// the name tables, the combat tables and the scalars: what the rules need
// and what a saved game or a turn file carries. One object, passed by
// reference to every rule, drawing and command; the screen's own state is
// a ScreenState beside it (state/screen_state.h).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "state/dice.h"
#include "platform/file_places.h"
#include "state/layer.h"
#include "state/phase.h"
#include "state/sides.h"
#include "state/unit_record.h"

namespace ostrel {

constexpr int kMaxUnits = 100;

// Terrain indices.
enum Terrain : int16_t {
  kTerrainPlain = 0, kClear = 1, kEvacuate = 2, kTown = 3, kAirport = 4,
  kBeach = 5, kHill = 6, kMountain = 7, kOcean = 8, kCity = 9, kVolcano = 10
};

struct Game {
  // Units 0..100; record 0 stays all zeros and stands for no unit.
  std::array<UnitRecord, kMaxUnits + 1> Units{};
  // [n][1] target hex (HexCode of state/hex_code.h), [n][2] direction 1..6.
  std::array<std::array<int16_t, 3>, kMaxUnits + 1> AttackOrders{};
  int16_t UnitCount = 0;

  // Map layers, [column, row].
  Layer TerrainMap, RoadMap, RiverMap, ControlMap, ZocMap, ReachMap,
      PathCostMap, StackMap, TopUnitMap, InfluenceMap;

  // Name tables (fixed-width texts kept exactly as shown).
  std::array<std::string, 11> TerrainTable;
  std::array<std::string, 3> SideNamesTable;  // by control side, -1..1 at 0..2
  std::array<std::string, 5> PhaseNames;      // 1..4
  std::array<std::string, 3> ActionNames;     // 1..2
  std::array<std::string, 4> PostureNames;    // 0..3
  std::array<std::string, 7> DirectionNames;  // 1..6
  std::array<std::string, 7> UnitTypeNames;   // 1..6
  const std::string& SideName(int controlSide) const {
    return SideNamesTable[controlSide + 1];
  }

  // Combat tables: CrtTable[odds column 1..11][0 label, 1..8 die roll],
  // 4-character cells; AttackerLossTable[0..4], 8 digit characters.
  std::array<std::array<std::string, 9>, 12> CrtTable;
  std::array<std::string, 5> AttackerLossTable;

  // The arrived reinforcements of the side to move: [0] count, [1..10] units.
  std::array<int16_t, 11> ReinforcementList{};

  // Scalars.
  int16_t Phase = kPhaseNoGame;
  int16_t Turn = 1;
  int16_t SideToMove = kAxis;
  int16_t ActionIndex = kActionSelectUnit;
  int16_t SelectedUnit = 0;
  int16_t AlliedSupply = 0;
  int16_t NothingMovedYet = -1;
  int16_t NavyFireUsed = 0;
  int16_t Hotseat = 0;
  int16_t ShortMessageSeconds = 3;
  int16_t LongMessageSeconds = 9;
  int16_t MapColumns = 0, MapRows = 0;
  int16_t HexColumnWidth = 0, HexRowHeight = 0;
  int16_t GridOrientation = 0;
  std::array<int16_t, 6> GridParams{};  // 1 PrimeOffset .. 5 ColumnMultiplier
  std::string ScenarioBase;            // "ostrel", "ostrel/ostrel" or an installed folder's
  FilePlaces Places;

  // Movement and exploitation handlers' own memory.
  int16_t LastReachUnit = 0;
  int16_t LastExploitUnit = 0;

  // The one random source; FixedSeed replaces the time of day (--seed).
  // DrawnSeed, drawn once from the time of day at start, seeds the first new
  // game and, mixed with their number, the later ones: a recording names it.
  Dice dice;
  std::optional<uint32_t> FixedSeed;
  std::optional<uint32_t> DrawnSeed;
  int GamesStarted = 0;

  // Play by e-mail: no hotseat question; a change of player sets
  // HandOverPending, and the main loop hands the game over when it is done.
  bool PlayByEmail = false;
  bool HandOverPending = false;
  // The end-of-game choice of a turn change (2 NEW GAME, 3 QUIT; 0 none),
  // for the program to act on once the action is done: the turn change
  // stops there. Not saved.
  int16_t EndOfGameChoice = 0;
};

// True when (column, row) lies on the map: columns 0..MapColumns - 1, rows
// 0..MapRows - 1, the size of every map layer.
inline bool OnMapHex(const Game& game, int column, int row) {
  return column >= 0 && column < game.MapColumns && row >= 0 && row < game.MapRows;
}

// Side of unit n in unit-side coding: 1 AXIS, 0 ALLIED, -1 none.
int16_t UnitSide(const Game& game, int n);
// Designation without trailing blanks, "/", Division without leading blanks.
std::string UnitName(const Game& game, int n);

// Start-up name tables: PostureNames, PhaseNames, ActionNames, DirectionNames.
void FillStartupNames(Game& game);
// Scenario load: TerrainTable and SideNames.
void FillTerrainAndSideNames(Game& game);
// Unit list load: UnitTypeNames.
void FillUnitTypeNames(Game& game);

}  // namespace ostrel
