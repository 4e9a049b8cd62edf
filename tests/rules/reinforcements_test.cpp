/*
 * Drives the arrival of reinforcements through the same actions a player would use: pick a slot
 * from the list, then land the picked unit on a hex, or drop it. Each test builds a small game for
 * one side, applies the actions in that order and checks the unit record, the selection and what
 * the scripted player logged. A refused landing must leave the pick in place, while a successful
 * one places the unit and clears the selection. The list tests check which units are offered and
 * how slot numbers map to them.
 */
#include "rules/reinforcements.h"

#include <gtest/gtest.h>

#include "rules/actions.h"
#include "rules/stacks.h"
#include "support/scripted_player.h"
#include "support/reinforcements_game.h"
#include "support/test_game.h"

namespace ostrel {
namespace {

using test::AddUnit;
using test::SelectionDropped;
using test::TurnsGame;
using test::UnitSetup;

using CountingPlayer = ostrel::test::ScriptedPlayer;

// One landing attempt on hex (5, 3), with the terrain, the control and the stack already there as
// the conditions that decide it.
struct LandingCase {
  int16_t side, nationality, type;
  int moves;
  int16_t terrain, control;
  int stacked;  // units already in the hex
  std::string message;  // "" = placed without a message
  int movesAfter;  // -99 = refused
};

// The table fixes both the refusals and the moves left. Infantry with 6 moves keeps 3 on a beach,
// 4 in a town and 5 in a city; with 1 move in a town it ends at 0, not below. Paratroops in a city
// land like other units, without the air landing message.
TEST(ReinforcementLanding, RulesOfEachSide) {
  const std::string control = "Reinforcements can only be placed in control hexes";
  const std::string beaches = "Allied Reinforcements can only land on beaches or ports";
  const std::string ports = "AXIS Sea borne Reinforcements |can only land at ports";
  const std::string open = "Paratroopers can only land in open terrain";
  const std::string air = "Making an air landing!";
  const std::string stack = "Can not over stack reinforcements";
  const LandingCase cases[] = {
      {kAllied, kBritish, kInf, 6, kBeach, 1, 0, "", 3},
      {kAllied, kBritish, kInf, 6, kTown, 1, 0, "", 4},
      {kAllied, kBritish, kInf, 6, kCity, 1, 0, "", 5},
      {kAllied, kAmerican, kTank, 5, kBeach, 1, 0, "", 3},
      {kAllied, kAmerican, kTank, 5, kBeach, 1, 2, "", 3},
      {kAllied, kAmerican, kTank, 5, kBeach, 1, 3, stack, -99},
      {kAllied, kAmerican, kInf, 5, kBeach, -1, 0, control, -99},
      {kAllied, kAmerican, kInf, 5, kAirport, 1, 0, beaches, -99},
      {kAllied, kAmerican, kInf, 5, kClear, 1, 0, beaches, -99},
      {kAllied, kAmerican, kInf, 1, kTown, 1, 0, "", 0},
      {kAxis, kGerman, kInf, 4, kCity, -1, 0, "", 3},
      {kAxis, kGerman, kInf, 4, kBeach, -1, 0, ports, -99},
      {kAxis, kItalian, kInf, 4, kTown, -1, 0, ports, -99},
      {kAxis, kGerman, kInf, 4, kCity, 1, 0, control, -99},
      {kAxis, kGerman, kPara, 4, kCity, -1, 0, "", 3},
      {kAxis, kGerman, kPara, 2, kHill, -1, 0, open, -99},
      {kAxis, kGerman, kPara, 5, kMountain, -1, 0, open, -99},
      {kAxis, kGerman, kPara, 5, kVolcano, -1, 0, open, -99},
      {kAxis, kGerman, kPara, 5, kOcean, 0, 0, control, -99},
  };
  // Control is judged before terrain: the paratroops over ocean with control 0 get the control
  // message, not the one about open terrain.
  for (size_t i = 0; i < std::size(cases); ++i) {
    const LandingCase& c = cases[i];
    Game g = test::ReinforcementsGame(c.side);
    g.TerrainMap(5, 3) = c.terrain;
    g.ControlMap(5, 3) = c.control;
    for (int k = 0; k < c.stacked; ++k)
      AddUnit(g, {.nationality = c.nationality, .column = 5, .row = 3});
    // The units were added straight to the records, so the stack layers have to be rebuilt to
    // count them. Two units still admit a third; three refuse the arrival.
    RebuildStacks(g);
    const int n = test::AddArrival(g, c.nationality, c.type, c.moves);
    CountingPlayer p;
    ApplyAction(g, p, PickArrival{1});
    ApplyAction(g, p, LandArrival{5, 3});
    const UnitRecord& u = g.Units[n];
    // After a refusal the unit still waits with its moves unspent and stays selected, so another
    // hex can be tried without picking again.
    if (c.movesAfter == -99) {
      EXPECT_EQ(p.messages, std::vector<std::string>{c.message}) << "case " << i;
      EXPECT_EQ(u.ArrivalTurn, 3) << "case " << i;
      EXPECT_EQ(u.MovesLeft, c.moves) << "case " << i;
      EXPECT_EQ(g.SelectedUnit, n) << "case " << i;  // the pick stays
      EXPECT_EQ(g.ActionIndex, 2) << "case " << i;
    } else {
      EXPECT_TRUE(p.messages.empty()) << "case " << i;
      EXPECT_EQ(u.Column, 5) << "case " << i;
      EXPECT_EQ(u.Row, 3) << "case " << i;
      EXPECT_EQ(u.ArrivalTurn, 0) << "case " << i;
      EXPECT_EQ(u.MovesLeft, c.movesAfter) << "case " << i;
      EXPECT_TRUE(SelectionDropped(g)) << "case " << i;
    }
  }
}

TEST(ReinforcementLanding, ParatroopsOnOpenTerrainAnnounceTheAirLanding) {
  for (int16_t terrain = 0; terrain < 6; ++terrain) {
    // One value below the cap and one above it: 2 moves stay 2, while 5 are cut to 3.
    for (int moves : {2, 5}) {
      Game g = test::ReinforcementsGame(kAxis);
      g.TerrainMap(6, 2) = terrain;
      const int n = test::AddArrival(g, kGerman, kPara, moves);
      CountingPlayer p;
      ApplyAction(g, p, PickArrival{1});
      ApplyAction(g, p, LandArrival{6, 2});
      EXPECT_EQ(g.Units[n].MovesLeft, std::min(moves, 3)) << terrain;
      EXPECT_EQ(g.Units[n].Column, 6);
      // The message comes before the unit is placed and drawn.
      const std::vector<std::string> tail(p.log.end() - 2, p.log.end());
      // Only the last two log entries are compared, because the pick has already logged entries of
      // its own.
      EXPECT_EQ(tail, (std::vector<std::string>{"message: Making an air landing!", "redraw"}))
          << terrain;
    }
  }
}

// The whole map is Allied beach, so terrain and control cannot be the reason for a refusal; only
// the position or the absent pick can. Such clicks are ignored without a message.
TEST(ReinforcementLanding, OffTheMapTheCornerHexAndNoPickDoNothing) {
  Game g = test::ReinforcementsGame(kAllied);
  g.TerrainMap.Fill(kBeach);
  g.ControlMap.Fill(1);
  const int n = test::AddArrival(g, kBritish, kInf, 4);
  CountingPlayer p;
  ApplyAction(g, p, LandArrival{4, 4});  // nothing picked yet
  EXPECT_EQ(g.Units[n].ArrivalTurn, 3);
  ApplyAction(g, p, PickArrival{1});
  for (const auto& [column, row] : {std::pair{12, 3}, {3, 8}, {-1, 2}, {2, -1}, {0, 0}})
    ApplyAction(g, p, LandArrival{column, row});
  EXPECT_EQ(g.Units[n].ArrivalTurn, 3);
  EXPECT_EQ(g.SelectedUnit, n);
  // The single redraw belongs to the pick; the ignored landings add none.
  EXPECT_EQ(p.redraws, 1);
  EXPECT_TRUE(p.messages.empty());
  // The same hex that did nothing before the pick now takes the unit, which shows that the ignored
  // clicks left the pick usable.
  ApplyAction(g, p, LandArrival{4, 4});
  EXPECT_EQ(g.Units[n].Column, 4);
  EXPECT_EQ(g.Units[n].ArrivalTurn, 0);
}

// Slot 0 of the list holds the count and the unit numbers follow from slot 1. Eleven Italians are
// due but ten fit, so the last one is left out.
TEST(ReinforcementList, TheMovingSidesArrivalsOfThisTurnAtMostTenInUnitOrder) {
  Game g = test::ReinforcementsGame(kAxis);
  AddUnit(g, {.nationality = kGerman, .arrival = 4});  // not yet
  AddUnit(g, {.nationality = kBritish, .arrival = 2});  // the other side
  AddUnit(g, {.nationality = kGerman, .column = 3, .row = 3});  // on the map
  std::vector<int16_t> expected;
  for (int k = 0; k < 11; ++k)
    expected.push_back(int16_t(AddUnit(g, {.nationality = kItalian, .arrival = 3})));
  expected.resize(10);
  // Stale values are put in first, so the test fails if ListArrivals leaves the slots behind the
  // last entry uncleared.
  g.ReinforcementList.fill(9);
  ListArrivals(g);
  const auto& list = g.ReinforcementList;
  EXPECT_EQ(list[0], 10);
  EXPECT_EQ(std::vector<int16_t>(list.begin() + 1, list.begin() + 11), expected);
  for (size_t k = 11; k < list.size(); ++k) EXPECT_EQ(list[k], 0) << k;
}

TEST(ReinforcementPick, SlotsPastTheLastPickTheLastAndAnEmptyListNothing) {
  Game g = test::ReinforcementsGame(kAllied);
  CountingPlayer p;
  ListArrivals(g);
  ApplyAction(g, p, PickArrival{1});
  EXPECT_TRUE(SelectionDropped(g));
  const int a = test::AddArrival(g, kBritish, kInf, 5);
  const int b = test::AddArrival(g, kAmerican, kInf, 5);
  // Slot 0 lies before the first entry and is ignored: no selection and no redraw.
  ApplyAction(g, p, PickArrival{0});
  EXPECT_EQ(g.SelectedUnit, 0);
  EXPECT_EQ(p.redraws, 0);
  // With two arrivals, slot 7 is past the end and falls back to the second.
  ApplyAction(g, p, PickArrival{7});
  EXPECT_EQ(g.SelectedUnit, b);
  EXPECT_EQ(g.ActionIndex, 2);
  ApplyAction(g, p, PickArrival{1});
  EXPECT_EQ(g.SelectedUnit, a);
  ApplyAction(g, p, DropArrival{});
  EXPECT_TRUE(SelectionDropped(g));
  // Two successful picks and the drop make three; the picks from the empty list and of slot 0 do
  // not redraw.
  EXPECT_EQ(p.redraws, 3);
}

}  // namespace
}  // namespace ostrel
