// The other side's actions in a player's words: each kind of action, the
// combat with its hex, attackers, odds and result, and no name the reader's
// map does not show.
#include "rules/action_story.h"

#include <gtest/gtest.h>

#include "rules/combat_gather.h"
#include "state/hex_label.h"
#include "support/test_game.h"

namespace ostrel {
namespace {

struct Story {
  Game g = test::TurnsGame(12, 8);
  ActionStory story{kAllied};  // an ALLIED person reads of the AXIS side
  int german = 0, italian = 0, british = 0;

  Story() {
    g.Turn = 3;
    g.SideToMove = kAxis;
    g.Phase = kPhaseMovement;
    german = test::AddUnit(g, {.nationality = kGerman, .column = 4, .row = 3,
                               .division = "16", .designation = "31"});
    italian = test::AddUnit(g, {.nationality = kItalian, .column = 5, .row = 3,
                                .division = "", .designation = "207"});
    british = test::AddUnit(g, {.nationality = kBritish, .column = 6, .row = 3,
                                .division = "50", .designation = "151"});
    g.Units[german].AttackState = kEngaged;  // seen in full by the ALLIED side
    g.Units[italian].AttackState = kUnseen;
  }
  std::string Hex(int c, int r) const { return HexLabel(g, c, r); }
  // Before, then the action's change, then the line.
  template <typename Change>
  std::string Tell(const Action& applied, Change change,
                   const std::optional<CombatResult>& combat = std::nullopt) {
    story.Before(g);
    change(g);
    return story.Describe(g, ActionOutcome{true, "", applied}, combat);
  }
};

TEST(ActionStory, EachActionInAPlayersWords) {
  Story s;
  const std::string a = s.Hex(4, 3), b = s.Hex(4, 4), c = s.Hex(5, 3), d = s.Hex(5, 4);
  EXPECT_EQ(s.Tell(MoveUnit{s.german, 4, 4}, [&](Game& g) { g.Units[s.german].Row = 4; }),
            "AXIS moves 31/16 from " + a + " to " + b);
  // A unit the reader sees only as a hidden counter is not named.
  EXPECT_EQ(s.Tell(MoveUnit{s.italian, 5, 4}, [&](Game& g) { g.Units[s.italian].Row = 4; }),
            "AXIS moves a unit from " + c + " to " + d);
  EXPECT_EQ(s.Tell(SetPosture{s.german, kPostureDelay}, [](Game&) {}),
            "AXIS sets the posture DELAY on " + b);
  EXPECT_EQ(s.Tell(DeclareAttack{s.german, 5, 5}, [](Game&) {}),
            "AXIS declares an attack on " + s.Hex(5, 5) + " by 31/16 from " + b);
  EXPECT_EQ(s.Tell(EvacuateUnit{s.italian, 5, 5}, [&](Game& g) { g.Units[s.italian].Column = 0; g.Units[s.italian].Row = 0; }),
            "AXIS evacuates a unit from " + d);
  EXPECT_EQ(s.Tell(EndPhase{}, [](Game& g) { g.Phase = kPhaseCombat; }),
            "AXIS ends the Movement phase");
  // Steps that change nothing a player sees, and refused actions: no line.
  EXPECT_EQ(s.Tell(SelectUnit{4, 4, std::nullopt, false}, [](Game&) {}), "");
  s.story.Before(s.g);
  EXPECT_EQ(s.story.Describe(s.g, ActionOutcome{false, "no", MoveUnit{s.german, 9, 9}}), "");
  // A unit of no division, seen: its designation alone.
  s.g.Units[s.italian].AttackState = kEngaged;
  s.g.Units[s.italian].Column = 5;
  s.g.Units[s.italian].Row = 4;
  EXPECT_EQ(s.Tell(MoveUnit{s.italian, 5, 3}, [&](Game& g) { g.Units[s.italian].Row = 3; }),
            "AXIS moves 207 from " + d + " to " + c);
}

TEST(ActionStory, ACombatNamesTheHexTheAttackersTheOddsAndTheResult) {
  Story s;
  s.g.SideToMove = kAllied;
  s.g.Phase = kPhaseCombat;
  const int canadian = test::AddUnit(s.g, {.nationality = kCanadian, .column = 6, .row = 4,
                                          .division = "1", .designation = "T23"});
  const int target = 5 * 100 + 3;
  s.g.AttackOrders[size_t(s.british)][1] = int16_t(target);
  s.g.AttackOrders[size_t(canadian)][1] = int16_t(target);
  s.story.SetReader(kAxis);  // the AXIS person: the ALLIED attackers are named once engaged
  const auto engage = [&](Game& g) {
    g.Units[s.british].AttackState = kEngaged;
    g.Units[canadian].AttackState = kEngaged;
  };
  EXPECT_EQ(s.Tell(ResolveCombat{5, 3, kAttack, std::nullopt}, engage, CombatResult{5, "D1", 1}),
            "ALLIED attacks " + s.Hex(5, 3) + " (151/50, T23/1) at 3-1: D1, attacker loses 1 CP");
  EXPECT_EQ(s.Tell(ResolveCombat{5, 3, kAssault, std::nullopt}, engage, CombatResult{1, "NE", 0}),
            "ALLIED assaults " + s.Hex(5, 3) + " (151/50, T23/1) at 1-3: NE");
}

// Where each action took place, the hex it ended on last: what a view that
// follows the other side shows.
TEST(ActionStory, ThePlacesOfAnAction) {
  using Hexes = std::vector<std::pair<int, int>>;
  Story s;
  s.story.Before(s.g);
  s.g.Units[s.german].Row = 4;
  EXPECT_EQ(s.story.Places(s.g, ActionOutcome{true, "", MoveUnit{s.german, 4, 4}}),
            (Hexes{{4, 3}, {4, 4}}));
  EXPECT_TRUE(s.story.Places(s.g, ActionOutcome{true, "", SelectUnit{4, 4, std::nullopt, false}}).empty());
  EXPECT_TRUE(s.story.Places(s.g, ActionOutcome{false, "no", MoveUnit{s.german, 4, 4}}).empty());
  s.g.AttackOrders[size_t(s.british)][1] = 5 * 100 + 3;
  s.story.Before(s.g);
  EXPECT_EQ(s.story.Places(s.g, ActionOutcome{true, "", ResolveCombat{5, 3, kAttack, std::nullopt}}),
            (Hexes{{6, 3}, {5, 3}}));
}

}  // namespace
}  // namespace ostrel
