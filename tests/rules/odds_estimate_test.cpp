// The odds estimate against the rules' own odds code: the declared attacks
// plus the selected unit's strength against the ends of the defender's
// strength band, the terrain and river die-roll modifier as the combat
// works it out, and nothing more than the strength estimate shows.
#include "rules/odds_estimate.h"

#include <gtest/gtest.h>

#include "rules/combat_odds.h"
#include "rules/naval.h"
#include "rules/stacks.h"
#include "combat_fixture.h"

namespace ostrel {
namespace {

using test::CombatFixture;

// A Movement phase around CombatFixture's defending hex: ALLIED attackers
// with supply, AXIS defenders.
struct Estimate : CombatFixture {
  Estimate() {
    game().Phase = kPhaseMovement;
    game().AlliedSupply = 5;
  }
  // The selected unit, not yet ordered, in direction `from` of the hex.
  int Selected(int strength, int from = 4) {
    int c = kC, r = kR;
    HexStep(1 << (from - 1), kC, kR, c, r);
    return f.AddUnit(kAmerican, kInf, c, r, strength);
  }
  std::optional<OddsEstimate> Of(int unit) {
    RebuildStacks(game());
    return EstimateOdds(game(), unit, kC, kR);
  }
  // A river along every hexside of the unit's hex.
  void RiverAround(int unit) { game().RiverMap(game().Units[unit].Column, game().Units[unit].Row) = 63; }
};

TEST(OddsEstimate, CasesAgainstTheRulesOddsColumns) {
  const struct {
    const char* what;
    std::vector<int> defenders;  // true strengths in the hex
    std::vector<int> declared;   // attacks already declared on it
    int self;
    int16_t terrain;
    bool rivers;  // every attacker across a river
    const char* text;
  } cases[] = {
      {"the issue's example", {5}, {}, 16, kClear, false, "vs [6]: 2-1 to 4-1"},
      {"declared attacks count", {3, 3}, {4, 4}, 4, kClear, false, "vs [6]: 1-1 to 3-1"},
      {"a weak attack", {2}, {}, 1, kClear, false, "vs [2]: 1-3 to 1-1"},
      {"the 12 band", {9, 6}, {}, 12, kHill, false, "vs [12]: 1-2 to 1-1, DR +1"},
      {"no bound above 16", {20}, {}, 8, kMountain, false, "vs [20]: 1-3 to 1-2, DR +2"},
      {"city and river, at most 2", {4}, {}, 20, kCity, true, "vs [6]: 2-1 to 5-1, DR +2"},
      {"a river alone", {4}, {}, 20, kClear, true, "vs [6]: 2-1 to 5-1, DR +2"},
      {"the best column", {1}, {9}, 9, kClear, false, "vs [2]: 6-1 to 9-1"},
      {"a defence of 0", {0}, {}, 3, kClear, false, "vs [0]: 9-1"},
  };
  for (const auto& c : cases) {
    Estimate t;
    t.game().TerrainMap(CombatFixture::kC, CombatFixture::kR) = c.terrain;
    int total = 0;
    for (int s : c.defenders) {
      t.game().Units[t.Defender(kGerman, kInf, s)].AttackState = kSpotted;  // its band shown
      total += s;
    }
    int attack = c.self, from = 1;
    for (int s : c.declared) {
      const int a = t.Attacker(kAmerican, kInf, s, from++);
      if (c.rivers) t.RiverAround(a);
      attack += s;
    }
    const int u = t.Selected(c.self, 4);
    if (c.rivers) t.RiverAround(u);
    const auto e = t.Of(u);
    ASSERT_TRUE(e.has_value()) << c.what;
    EXPECT_EQ(OddsEstimateText(*e), c.text) << c.what;
    EXPECT_EQ(e->attack, attack) << c.what;
    // The ends are the rules' columns for the band's weakest and strongest
    // defence, and the true defence lies between them.
    const StrengthBand band = BandOf(total);
    EXPECT_EQ(e->bestColumn, OddsColumn(attack, band.low, 0)) << c.what;
    if (band.high >= 0) {
      EXPECT_EQ(e->worstColumn, OddsColumn(attack, band.high, 0)) << c.what;
    }
    const int truth = OddsColumn(attack, total, 0);
    EXPECT_GE(truth, e->worstColumn) << c.what;
    EXPECT_LE(truth, e->bestColumn) << c.what;
    EXPECT_EQ(e->modifier, TerrainModifier(c.terrain, c.rivers ? 2 : 0)) << c.what;
  }
}

// A stack shown in full (engaged this turn or the last) is read from its
// counters: one unit's strength as its counter shows it; for more, the top
// counter's (the strongest) up to that many times it, within the band.
TEST(OddsEstimate, AStackShownInFullIsReadFromItsCounters) {
  const struct {
    std::vector<int> defenders;
    int16_t state;  // the defenders' attack state
    int self;
    const char* text;
  } cases[] = {
      {{5}, kEngaged, 16, "vs 5: 3-1"},
      {{5}, 1, 9, "vs 5: 1-1"},
      {{20}, kEngaged, 8, "vs 20: 1-3"},
      {{5, 2}, 1, 12, "vs 5..8: 1-1 to 2-1"},
      {{3, 3, 3}, kEngaged, 20, "vs 9: 2-1"},  // three of 3 in the band of 9 to 15
      {{9, 9}, kEngaged, 30, "vs 16..18: 1-1"},
  };
  for (const auto& c : cases) {
    Estimate t;
    int total = 0;
    for (int s : c.defenders) {
      t.game().Units[t.Defender(kGerman, kInf, s)].AttackState = c.state;
      total += s;
    }
    const auto e = t.Of(t.Selected(c.self));
    ASSERT_TRUE(e.has_value()) << c.text;
    EXPECT_EQ(OddsEstimateText(*e), c.text);
    const int truth = OddsColumn(c.self, total, 0);
    EXPECT_GE(truth, e->worstColumn) << c.text;
    EXPECT_LE(truth, e->bestColumn) << c.text;
  }
}

TEST(OddsEstimate, TheBandsAreTheStrengthEstimates) {
  for (int s = -3; s <= 40; ++s)
    EXPECT_EQ(StrengthBandText(s).rfind("Estimated Enemy Strength: " + std::to_string(BandOf(s).figure), 0), 0u) << s;
  for (int s = 0; s <= 40; ++s) {
    const StrengthBand b = BandOf(s);
    EXPECT_GE(s, b.low);
    if (b.high >= 0) {
      EXPECT_LE(s, b.high);
    }
  }
}

TEST(OddsEstimate, AHiddenDefenderShowsNoMoreThanItsBand) {
  // Two hidden stacks of the same band, one weak and one strong: the same
  // estimate, whatever their true strength.
  std::string texts[2];
  for (int k = 0; k < 2; ++k) {
    Estimate t;
    const int d = t.Defender(kGerman, k == 0 ? kInf : kTank, k == 0 ? 4 : 8);
    t.game().Units[d].AttackState = kUnseen;
    const auto e = t.Of(t.Selected(10));
    ASSERT_TRUE(e.has_value());
    texts[k] = OddsEstimateText(*e);
  }
  EXPECT_EQ(texts[0], "vs [6]: 1-1 to 2-1");
  EXPECT_EQ(texts[1], texts[0]);
}

TEST(OddsEstimate, NoneWhereTheUnitCouldNotAttack) {
  {
    Estimate t;  // an empty hex
    EXPECT_FALSE(t.Of(t.Selected(5)).has_value());
  }
  {
    Estimate t;  // its own side on top
    t.Defender(kBritish, kInf, 3);
    EXPECT_FALSE(t.Of(t.Selected(5)).has_value());
  }
  {
    Estimate t;  // not next to it
    t.Defender(kGerman, kInf, 3);
    const int u = t.f.AddUnit(kAmerican, kInf, 8, 6, 5);
    EXPECT_FALSE(t.Of(u).has_value());
  }
  {
    Estimate t;  // no ALLIED attack supply left
    t.Defender(kGerman, kInf, 3);
    t.game().AlliedSupply = 0;
    EXPECT_FALSE(t.Of(t.Selected(5)).has_value());
  }
  {
    Estimate t;  // not the Movement phase
    t.Defender(kGerman, kInf, 3);
    t.game().Phase = kPhaseExploitation;
    EXPECT_FALSE(t.Of(t.Selected(5)).has_value());
  }
  {
    Estimate t;  // a unit of the side not to move
    t.Defender(kGerman, kInf, 3);
    const int u = t.Selected(5);
    t.game().SideToMove = kAxis;
    EXPECT_FALSE(t.Of(u).has_value());
  }
}

TEST(OddsEstimate, TheCombatThatFollowsFallsWithinIt) {
  Estimate t;
  t.Defender(kGerman, kInf, 5);
  t.Defender(kGerman, kInf, 2);
  t.Attacker(kAmerican, kInf, 6, 1);
  const int u = t.Selected(6, 4);
  const auto e = t.Of(u);
  ASSERT_TRUE(e.has_value());
  t.game().Phase = kPhaseCombat;
  t.Order(u, CombatFixture::kC, CombatFixture::kR);
  t.p.dialogAnswers = {2};  // ATTACK
  t.Resolve();
  std::vector<std::string> within;
  for (int column = e->worstColumn; column <= e->bestColumn; ++column)
    within.push_back("Final Combat Odds " + OddsText(column) + "|");
  const std::string summary = t.Summary();
  EXPECT_TRUE(std::any_of(within.begin(), within.end(),
                          [&](const std::string& w) { return summary.rfind(w, 0) == 0; }))
      << summary << " vs " << OddsEstimateText(*e);
}

}  // namespace
}  // namespace ostrel
