// The game log's notes of one combat: what each unit lost, where each
// defender retreated, who was eliminated, and the points the attackers won.
#include "rules/combat_report.h"

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace ostrel {
namespace {

using Lines = std::vector<std::string>;
using test::AddUnit;

struct Fight {
  Game g = test::MakeGame(12, 10);
  CombatForces f;
  Fight() { g.GridParams = {0, 100, 1, 0, 0, 100}; }  // (c, r) is (c + 1) x 100 + r
  int Defender(int strength) {
    std::string name = "D";
    name += char('1' + f.defenders.size());
    const int u = AddUnit(g, {.column = 5, .row = 5, .strength = strength, .designation = name});
    f.defenders.push_back(u);
    return u;
  }
  int Attacker(int strength) {
    std::string name = "A";
    name += char('1' + f.attackers.size());
    const int u = AddUnit(g, {.nationality = kBritish, .column = 5, .row = 6, .strength = strength,
                              .division = "51", .designation = name});
    f.attackers.push_back(u);
    return u;
  }
  void Lose(int u, int cp) {
    UnitRecord& r = g.Units[u];
    r.Strength = static_cast<int16_t>(std::max(0, r.Strength - cp));
    if (r.Strength == 0) r.Column = r.Row = 0;
  }
  void Step(CombatRecord& rec, int u, int16_t c, int16_t r) {
    g.Units[u].Column = c;
    g.Units[u].Row = r;
    RecordRetreatStep(g, rec, u);
  }
};

TEST(CombatNotes, LossesRetreatsEliminationsAndThePointsWon) {
  Fight t;
  const int d1 = t.Defender(4), d2 = t.Defender(1), a1 = t.Attacker(3), a2 = t.Attacker(2);
  CombatRecord rec = RecordForces(t.g, t.f);
  t.Lose(d1, 1);
  t.Lose(d2, 1);
  t.Lose(a1, 2);
  t.Step(rec, d1, 5, 4);
  t.Step(rec, d1, 5, 4);  // a step that did not move it (it paid instead): no hex
  t.Step(rec, d1, 6, 3);
  EXPECT_EQ(CombatNotes(t.g, rec, 1),
            (Lines{"Defender D1/ loses 1 CP", "Defender D1/ retreats from 0605 to 0604, then 0703",
                   "Defender D2/ loses 1 CP: eliminated", "Attacker A1/51 loses 2 CP",
                   "The attackers win 1 exploitation point"}));
  (void)a2;
}

TEST(CombatNotes, OnlyWhatHappenedIsNoted) {
  const struct {
    const char* what;
    int defenderLoss, attackerLoss, outcome;
    bool offTheMap;  // the defender taken off without a loss (a coastal unit that may not retreat)
    Lines want;
  } cases[] = {
      {"nothing", 0, 0, 0, false, {"The attackers win no exploitation points"}},
      {"defender gone", 3, 0, 2, false,
       {"Defender D1/ loses 3 CP: eliminated", "The attackers win 2 exploitation points"}},
      {"coastal unit", 0, 0, 2, true,
       {"Defender D1/ eliminated", "The attackers win 2 exploitation points"}},
      {"attackers wiped out: no points", 0, 4, 0, false, {"Attacker A1/51 loses 4 CP: eliminated"}},
  };
  for (const auto& c : cases) {
    Fight t;
    const int d = t.Defender(3), a = t.Attacker(4);
    const CombatRecord rec = RecordForces(t.g, t.f);
    t.Lose(d, c.defenderLoss);
    t.Lose(a, c.attackerLoss);
    if (c.offTheMap) t.g.Units[d].Column = t.g.Units[d].Row = 0;
    EXPECT_EQ(CombatNotes(t.g, rec, c.outcome), c.want) << c.what;
  }
}

}  // namespace
}  // namespace ostrel
