// What was seen in the computer's own games, measured over whole seeded
// games of the normal level against itself: openings that repeat, units
// that walk to the exits too late, cities left empty, units shuffling
// between two hexes or never moving, the island cleared one unit a turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ai/ai_names.h"
#include "ai/side_controller.h"
#include "ai/situation.h"
#include "support/ai_game.h"

namespace ostrel {
namespace {

constexpr uint32_t kFirstSeed = 5001;
constexpr int kGames = 6;

// One game, as the measures need it.
struct Played {
  uint32_t seed = 0;
  std::vector<std::string> axisOpening;  // the AXIS turn-1 attacks, as logged
  // Per unit, its hex at the start and at the end of each of its side's
  // turns (-1 off the map).
  std::map<int, std::vector<int>> trail;
  // Units that moved to a hex next to an exit in the last Movement phase
  // before the blockade and ended it there, one hex short.
  std::vector<std::string> lateWalkers;
  // AXIS units that walked out of a city they held alone, before the
  // evacuation, neither to attack nor on their way to the exits.
  std::vector<std::string> leftCities;
  int endTurn = 0;
  bool axisGone = false;
};

int HexCode(const UnitRecord& u) { return u.OnMap() ? u.Column * 100 + u.Row : -1; }

Played Play(uint32_t seed) {
  Played p;
  p.seed = seed;
  Game game;
  EXPECT_TRUE(test::LoadBundledGame(game, seed));
  test::ScriptedPlayer screen;
  std::unique_ptr<SideController> sides[2] = {MakeSideController("normal", kAllied, seed),
                                              MakeSideController("normal", kAxis, seed)};
  // Where every unit starts (on the map or off it, to arrive later).
  for (int n = 1; n <= game.UnitCount; ++n) p.trail[n].push_back(HexCode(game.Units[n]));
  std::map<int, int> evacStart;  // unit: its hex at the start of the last phase
  int phaseKey = -1;
  std::map<int, std::string> left;  // units that left a city this phase
  std::map<int, int> leftFrom;  // their distance to the exits before
  struct Leaving {
    int unit, distance;
    std::string line;
  };
  std::vector<Leaving> leaving;  // to be checked at the next AXIS turn
  for (int step = 0; step < 80000 && game.Turn <= 30 && AxisOnMap(game); ++step) {
    const int side = game.SideToMove;
    const int key = game.Turn * 100 + side * 10 + game.Phase;
    if (key != phaseKey) {
      const bool lastPhaseEnded = phaseKey == kLastEvacuationTurn * 100 + kAxis * 10 + kPhaseMovement;
      SideMemory memory;
      if (key == kLastEvacuationTurn * 100 + kAxis * 10 + kPhaseMovement || lastPhaseEnded) {
        const Situation s(game, kAxis, memory);
        for (int u : s.view.own) {
          if (!lastPhaseEnded) evacStart[u] = s.UnitHex(u);
          else if (evacStart.count(u) && evacStart[u] != s.UnitHex(u) && s.Doorway(s.UnitHex(u)))
            p.lateWalkers.push_back(UnitLabel(game, u));
        }
      }
      // A side's turn ended: where its units stand.
      if (phaseKey >= 0 && (phaseKey / 10) % 10 != side)
        for (int n = 1; n <= game.UnitCount; ++n)
          if (UnitSide(game, n) == (phaseKey / 10) % 10) p.trail[n].push_back(HexCode(game.Units[n]));
      // A unit that left for the exits is nearer them at its next turn.
      if (key % 100 == kAxis * 10 + kPhaseMovement) {
        const Situation s(game, kAxis, memory);
        for (const Leaving& l : leaving)
          if (!game.Units[l.unit].OnMap() || s.EvacField(l.unit)[s.UnitHex(l.unit)] >= l.distance)
            if (game.Units[l.unit].ArrivalTurn != kEvacuatedArrival) p.leftCities.push_back(l.line);
        leaving.clear();
      }
      for (const auto& [unit, line] : left) leaving.push_back({unit, leftFrom[unit], line});
      left.clear();
      phaseKey = key;
    }
    const AiChoice choice = sides[side]->Decide(game);
    const auto* move = std::get_if<MoveUnit>(&choice.action);
    int leaves = 0;
    if (move && side == kAxis && game.Turn < kLastEvacuationTurn - 2) {
      const UnitRecord& u = game.Units[move->unit];
      if (game.TerrainMap(u.Column, u.Row) == kCity) {
        int here = 0;
        for (int n = 1; n <= game.UnitCount; ++n)
          here += game.Units[n].OnMap() && game.Units[n].Column == u.Column && game.Units[n].Row == u.Row;
        if (here == 1) {
          leaves = move->unit;
          SideMemory memory;
          const Situation s(game, kAxis, memory);
          leftFrom[leaves] = s.EvacField(leaves)[s.UnitHex(leaves)];
        }
      }
    }
    const AiAction a = sides[side]->Carry(game, screen, choice);
    // Leaving to attack from next door is a choice of the attack plan.
    if (leaves && !a.line.empty()) left[leaves] = "turn " + std::to_string(game.Turn) + " " + a.line;
    if (const auto* d = std::get_if<DeclareAttack>(&choice.action)) left.erase(d->unit);
    if (a.kind == AiAction::kIdle) break;
    if (side == kAxis && game.Turn == 1 && a.line.find(" attack ") != std::string::npos)
      p.axisOpening.push_back(a.line);
  }
  p.endTurn = game.Turn;
  p.axisGone = !AxisOnMap(game);
  return p;
}

const std::vector<Played>& Games() {
  static const std::vector<Played> games = [] {
    std::vector<Played> out;
    for (int i = 0; i < kGames; ++i) out.push_back(Play(kFirstSeed + uint32_t(i)));
    return out;
  }();
  return games;
}

#define NEEDS_SCENARIO() \
  if (!test::BundledScenarioPlaced()) GTEST_SKIP() << "bundled scenario not built"

TEST(Blunders, NoTwoGamesOpenAlike) {
  NEEDS_SCENARIO();
  std::set<std::vector<std::string>> openings;
  for (const Played& p : Games()) openings.insert(p.axisOpening);
  EXPECT_EQ(openings.size(), Games().size());
}

TEST(Blunders, NoUnitWalksToTheExitsTooLateToLeave) {
  NEEDS_SCENARIO();
  for (const Played& p : Games())
    for (const std::string& u : p.lateWalkers) ADD_FAILURE() << "seed " << p.seed << ": " << u;
}

TEST(Blunders, NoCityIsLeftEmptyForTheEnemyToWalkIn) {
  NEEDS_SCENARIO();
  // Before the garrison was weighed, four or five a game; an evacuee that
  // meant to leave and was held up is not told apart here.
  for (const Played& p : Games()) {
    EXPECT_LE(p.leftCities.size(), 1u) << "seed " << p.seed;
    for (const std::string& e : p.leftCities) std::printf("seed %u: %s\n", p.seed, e.c_str());
  }
}

// A unit that goes back to the hex it left the turn before, again and again.
TEST(Blunders, NoUnitShufflesBetweenTwoHexes) {
  NEEDS_SCENARIO();
  for (const Played& p : Games())
    for (const auto& [unit, hexes] : p.trail) {
      int backs = 0;
      for (size_t t = 2; t < hexes.size(); ++t)
        backs += hexes[t] >= 0 && hexes[t] == hexes[t - 2] && hexes[t] != hexes[t - 1];
      EXPECT_LE(backs, 2) << "seed " << p.seed << " unit " << unit;
    }
}

// Every unit that can move moves in some game (or leaves the map: a unit
// evacuated, one destroyed), a coastal defence unit, which holds its
// coast, excepted; one still to arrive counts from its landing.
TEST(Blunders, EveryUnitMovesInSomeGame) {
  NEEDS_SCENARIO();
  std::map<int, bool> moved;
  for (const Played& p : Games())
    for (const auto& [unit, hexes] : p.trail) {
      bool m = moved[unit];
      int first = -1;
      for (int h : hexes) {
        if (first < 0) first = h;
        m = m || (first >= 0 && h != first);
      }
      m = m || first < 0;  // never stood on the map at the end of a turn
      moved[unit] = m;
    }
  Game game;
  ASSERT_TRUE(test::LoadBundledGame(game, kFirstSeed));
  for (const auto& [unit, m] : moved)
    if (game.Units[unit].UnitType != kCost) {
      EXPECT_TRUE(m) << UnitLabel(game, unit);
    }
}

// After the blockade the ALLIED side clears what is left of the island
// within a few turns, attacking it all at once rather than a unit a turn.
TEST(Blunders, TheIslandIsClearedSoonAfterTheBlockade) {
  NEEDS_SCENARIO();
  for (const Played& p : Games()) {
    std::printf("seed %u end %d gone %d\n", p.seed, p.endTurn, p.axisGone);
    EXPECT_LE(p.endTurn, kLastEvacuationTurn + 4) << "seed " << p.seed;
  }
}

// Against an AXIS that never moves, most of its units are still on the
// island at the blockade, spread over it: the ALLIED side takes as many of
// those stacks a turn as it can reach, all in one plan, and has units near
// the others by then (before the clearing was planned as a whole, 77
// stacks in 18 ALLIED turns over these games; then in 16).
TEST(Blunders, TheIslandIsClearedManyStacksATurn) {
  NEEDS_SCENARIO();
  int stacks = 0, turns = 0;
  for (int i = 0; i < kGames; ++i) {
    const uint32_t seed = kFirstSeed + uint32_t(i);
    Game game;
    ASSERT_TRUE(test::LoadBundledGame(game, seed));
    test::ScriptedPlayer screen;
    std::unique_ptr<SideController> sides[2] = {MakeSideController("normal", kAllied, seed),
                                                MakeSideController("pass", kAxis, seed)};
    std::set<int> left;  // AXIS hexes at the blockade
    for (int step = 0; step < 80000 && game.Turn <= 30 && AxisOnMap(game); ++step) {
      if (left.empty() && game.Turn > kLastEvacuationTurn)
        for (int n = 1; n <= game.UnitCount; ++n)
          if (UnitSide(game, n) == kAxis && game.Units[n].OnMap()) left.insert(HexCode(game.Units[n]));
      const AiAction a = sides[game.SideToMove]->Carry(game, screen, sides[game.SideToMove]->Decide(game));
      if (a.kind == AiAction::kIdle) break;
    }
    ASSERT_FALSE(AxisOnMap(game)) << "seed " << seed;
    std::printf("seed %u: %zu stacks at the blockade, cleared in turn %d\n", seed, left.size(), game.Turn);
    stacks += int(left.size());
    turns += game.Turn - kLastEvacuationTurn;
  }
  EXPECT_GE(stacks * 10 / std::max(1, turns), 45) << stacks << " stacks in " << turns << " turns";
}

}  // namespace
}  // namespace ostrel
