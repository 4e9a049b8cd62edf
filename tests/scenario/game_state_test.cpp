// The game state's bytes: they put back exactly the state they were made
// from; every part of the rules' state changes the hash and nothing of the
// screen does; bytes that are no state of the map are refused, changing
// nothing.
#include "scenario/game_state.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace ostrel {
namespace {

// Gives every part of the state something to show: two units on the map, a third that arrives in
// turn 6, a selection, an attack order, a listed reinforcement and dice that have already been
// used.
Game MidTurn() {
  Game g = test::MakeGame(12, 9);
  g.ControlMap.Fill(kAxisControl);
  g.ControlMap(3, 4) = kAlliedControl;
  g.Turn = 4;
  g.Phase = kPhaseMovement;
  g.SideToMove = kAllied;
  g.ActionIndex = kActionSelectHex;
  test::AddUnit(g, {.column = 2, .row = 3, .ready = true});
  test::AddUnit(g, {.nationality = kAmerican, .column = 3, .row = 4, .ready = true});
  test::AddUnit(g, {.nationality = kAmerican, .arrival = 6});
  g.SelectedUnit = 2;
  g.AttackOrders[2] = {0, 203, 5};
  g.ReinforcementList = {1, 3};
  // Seed 77 with 12 draws made. Both numbers belong to the state, since the next roll depends on
  // them.
  g.dice.Restore(77, 12);
  return g;
}

TEST(GameState, ItsBytesPutBackTheSameState) {
  const Game source = MidTurn();
  const std::vector<uint8_t> bytes = EncodeGameState(source);
  Game target = test::MakeGame(12, 9);
  std::string fault;
  ASSERT_TRUE(ApplyGameState(target, bytes, &fault)) << fault;
  // Encoding the target again covers all that the bytes hold, so the checks below only name single
  // parts to make a failure easier to read.
  EXPECT_EQ(EncodeGameState(target), bytes);
  EXPECT_EQ(GameStateHash(target), GameStateHash(source));
  EXPECT_EQ(target.Units[2], source.Units[2]);
  EXPECT_EQ(target.ControlMap(3, 4), kAlliedControl);
  // The dice go on where they stood.
  Game copy = MidTurn();
  // The copy is built afresh with the same dice, so equal rolls show that the target resumed after
  // draw 12 and did not start over.
  EXPECT_EQ(target.dice.Roll(), copy.dice.Roll());
}

TEST(GameState, TheRulesStateChangesTheHashTheScreensDoesNot) {
  const Sha256Digest base = GameStateHash(MidTurn());
  // Each change must give a value that MidTurn does not already have, or the hash would rightly
  // stay the same and the check would fail.
  const std::vector<std::pair<const char*, std::function<void(Game&)>>> rules = {
      {"a die rolled", [](Game& g) { g.dice.Roll(); }},
      {"the seed", [](Game& g) { g.dice.Restore(78, 12); }},
      {"a strength", [](Game& g) { g.Units[1].Strength--; }},
      {"a posture", [](Game& g) { g.Units[2].Posture ^= 1; }},
      {"an attack order", [](Game& g) { g.AttackOrders[2][2] = 4; }},
      {"a control hex", [](Game& g) { g.ControlMap(0, 0) = kNoControl; }},
      {"the selection", [](Game& g) { g.SelectedUnit = 1; }},
      {"nothing moved yet", [](Game& g) { g.NothingMovedYet = 0; }},
      {"naval fire used", [](Game& g) { g.NavyFireUsed = -1; }},
      {"an arrival listed", [](Game& g) { g.ReinforcementList = {0}; }},
      {"the phase", [](Game& g) { g.Phase = kPhaseCombat; }},
      {"the exploitation's memory", [](Game& g) { g.LastExploitUnit = 2; }},
  };
  for (const auto& [name, change] : rules) {
    Game g = MidTurn();
    change(g);
    EXPECT_NE(GameStateHash(g), base) << name;
  }
  // The view, the display switches, the menus, the computer switches and
  // the pointer live in the ScreenState, which the hash is not given.
  const std::vector<std::pair<const char*, std::function<void(Game&)>>> screen = {
      {"the message times", [](Game& g) { g.LongMessageSeconds = 2; }},
      {"a derived layer", [](Game& g) { g.ReachMap(1, 1) = 3; }},
  };
  for (const auto& [name, change] : screen) {
    Game g = MidTurn();
    change(g);
    EXPECT_EQ(GameStateHash(g), base) << name;
  }
}

TEST(GameState, BytesThatAreNoStateOfTheMapAreRefused) {
  const std::vector<uint8_t> good = EncodeGameState(MidTurn());
  // The bytes begin with one format byte and 24 bytes of game values, followed by 100 unit records
  // of 36 bytes. With these offsets unit 2 starts at byte 61 and the part behind the units at
  // 3625.
  const size_t units = 1 + 24, unit2 = units + 36, rest = units + 100 * 36;
  // The limits come from MidTurn: three units make selection 7 and a filled sixth record invalid,
  // and a 12 x 9 map rules out column 40 and a width of 13. Behind the units lie 22 bytes for the
  // reinforcements, 4 for the map size and then the control hexes.
  const std::vector<std::pair<std::function<void(std::vector<uint8_t>&)>, const char*>> cases = {
      {[](auto& b) { b.clear(); }, "unknown format"},
      {[](auto& b) { b[0] = 2; }, "unknown format"},
      {[](auto& b) { b.pop_back(); }, "does not fit this scenario's map"},
      {[](auto& b) { b.push_back(0); }, "does not fit this scenario's map"},
      {[](auto& b) { b[1 + 2] = 9; }, "the phase is out of range"},
      {[](auto& b) { b[1 + 18] = 101; }, "the unit count is out of range"},
      {[](auto& b) { b[1 + 8] = 7; }, "a unit number is out of range"},
      {[&](auto& b) { b[unit2 + 12] = 40; }, "unit 2 placed outside the map"},
      {[&](auto& b) { b[unit2 + 34] = 9; }, "unit 2 attack direction out of range"},
      {[&](auto& b) { b[units + 5 * 36] = 1; }, "unit 6 lies beyond the unit count"},
      {[&](auto& b) { b[rest] = 11; }, "arrived reinforcements is out of range"},
      {[&](auto& b) { b[rest + 22] = 13; }, "its map is not this scenario's"},
      {[&](auto& b) { b[rest + 26 + 7] = 3; }, "its control map holds a bad side"},
      {[](auto& b) { b[b.size() - 1] = 1; }, "its dice have drawn more than a game does"},
  };
  for (const auto& [spoil, fault] : cases) {
    std::vector<uint8_t> bytes = good;
    spoil(bytes);
    Game g = MidTurn();
    // The good bytes say turn 4. Starting from turn 2 makes a refusal that had already written
    // something visible in the comparison with the earlier bytes.
    g.Turn = 2;
    const std::vector<uint8_t> before = EncodeGameState(g);
    std::string why;
    EXPECT_FALSE(ApplyGameState(g, bytes, &why)) << fault;
    EXPECT_NE(why.find(fault), std::string::npos) << fault << ": " << why;
    EXPECT_EQ(EncodeGameState(g), before) << fault;
  }
}

}  // namespace
}  // namespace ostrel
