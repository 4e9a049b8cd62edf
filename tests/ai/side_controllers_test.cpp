// The harness's side of the computer player: the factory, the pass side,
// the random side's actions through the rules and the guard on phases.
#include <gtest/gtest.h>

#include "ai/phase_guard.h"
#include "ai/random_side.h"
#include "ai/side_controller.h"
#include "rules/phases.h"
#include "rules/reach.h"
#include "support/scripted_player.h"
#include "support/test_game.h"

namespace ostrel {
namespace {

using test::AddUnit;
using test::TurnsGame;
using test::ScriptedPlayer;

TEST(SideControllers, FactoryKnowsTheLevelsAndTheBaselines) {
  // kind, the name it plays under ("ai" is the default level)
  const std::pair<const char*, const char*> kinds[] = {
      {"ai", "normal"}, {"easy", "easy"}, {"normal", "normal"}, {"hard", "hard"},
      {"pass", "pass"}, {"random", "random"}};
  for (const auto& [kind, name] : kinds) {
    EXPECT_TRUE(KnownControllerKind(kind)) << kind;
    auto controller = MakeSideController(kind, kAllied, 1);
    ASSERT_NE(controller, nullptr) << kind;
    EXPECT_STREQ(controller->Kind(), name);
  }
  for (const char* kind : {"smart", "Normal", "", "hard "}) {
    EXPECT_FALSE(KnownControllerKind(kind)) << kind;
    EXPECT_EQ(MakeSideController(kind, kAxis, 1), nullptr) << kind;
  }
  EXPECT_EQ(KindLevel("ai"), AiLevel::kNormal);
  EXPECT_EQ(KindLevel("pass"), std::nullopt);
  EXPECT_EQ(NextLevel(AiLevel::kHard), AiLevel::kEasy);
}

// A small war: AXIS in the west, ALLIED in the east, a few hexes apart.
Game SmallWar() {
  Game g = TurnsGame(12, 8);
  for (int c = 0; c < 12; ++c)
    for (int r = 0; r < 8; ++r) g.ControlMap(c, r) = c < 7 ? -1 : 1;
  for (int r = 1; r <= 5; r += 2) {
    AddUnit(g, {.column = 4, .row = int16_t(r)});
    AddUnit(g, {.nationality = kAmerican, .column = 7, .row = int16_t(r)});
  }
  g.Phase = 0;
  return g;
}

TEST(SideControllers, PassEndsEveryPhaseWithoutAskingThePerson) {
  Game g = SmallWar();
  ScriptedPlayer screen;
  AdvancePhase(g, screen);
  RefreshMaps(g, screen, 0);
  ASSERT_EQ(g.Phase, kPhaseMovement);
  auto axis = MakeSideController("pass", kAxis, 1);
  // Not its side: nothing.
  EXPECT_EQ(MakeSideController("pass", kAllied, 1)->Step(g, screen).kind, AiAction::kIdle);
  const AiAction a = axis->Step(g, screen);
  EXPECT_EQ(a.kind, AiAction::kPhaseEnded);
  EXPECT_EQ(a.line, "AXIS next phase");
  // Nothing moved: PROCEED was answered, no attacks: on to Exploitation.
  EXPECT_EQ(g.Phase, kPhaseExploitation);
  for (const std::string& l : screen.log) EXPECT_EQ(l.rfind("dialog:", 0), std::string::npos) << l;
  axis->Step(g, screen);
  EXPECT_EQ(g.SideToMove, kAllied);
}

// A war of the small map begun, AXIS to move.
struct Begun {
  Game g = SmallWar();
  ScriptedPlayer screen;
  Begun() {
    AdvancePhase(g, screen);
    RefreshMaps(g, screen, 0);
  }
};

// The random side only clicks; the rules keep every unit where a person
// could have put it, and it ends each phase after a bounded number of clicks.
TEST(SideControllers, RandomClicksThroughTheRulesAndEndsItsPhases) {
  Begun b;
  RandomSide axis(kAxis, 5);
  int steps = 0, acted = 0;
  while (b.g.SideToMove == kAxis && steps < 500) {
    const AiAction a = axis.Step(b.g, b.screen);
    ++steps;
    acted += a.kind == AiAction::kActed;
    ASSERT_NE(a.kind, AiAction::kIdle);
    ASSERT_EQ(a.line.rfind("AXIS ", 0), 0u) << a.line;
  }
  EXPECT_EQ(b.g.SideToMove, kAllied) << "the AXIS turn never ended";
  EXPECT_GT(acted, 10);
  EXPECT_LE(steps, RandomSide::kMovementClicks + RandomSide::kExploitationClicks + 2 * kMaxUnits);
  for (int n = 1; n <= b.g.UnitCount; ++n) {
    const UnitRecord& u = b.g.Units[n];
    if (u.OnMap()) {
      EXPECT_TRUE(b.g.TerrainMap.Inside(u.Column, u.Row)) << n;
    }
  }
}

// The same seed gives the same clicks; another seed, others.
TEST(SideControllers, RandomIsDeterministicBySeed) {
  auto clicks = [](uint32_t seed) {
    Begun b;
    RandomSide axis(kAxis, seed);
    std::vector<std::string> lines;
    for (int i = 0; i < 20 && b.g.Phase == kPhaseMovement; ++i)
      lines.push_back(axis.Step(b.g, b.screen).line);
    return lines;
  };
  EXPECT_EQ(clicks(5), clicks(5));
  EXPECT_NE(clicks(5), clicks(6));
}

// A side that idles on its turn, or never ends a phase, has the phase
// ended for it; a new phase counts afresh.
TEST(PhaseGuard, IdleOrEndlessPhasesAreCut) {
  Game g;
  g.Turn = 3;
  g.Phase = kPhaseMovement;
  PhaseGuard guard;
  const AiAction acted{AiAction::kActed, "AXIS move"};
  EXPECT_TRUE(guard.Overrun(g, AiAction{}));
  for (int i = 0; i < PhaseGuard::kStepsPerPhase; ++i) ASSERT_FALSE(guard.Overrun(g, acted));
  EXPECT_TRUE(guard.Overrun(g, acted));
  g.Phase = kPhaseCombat;
  EXPECT_FALSE(guard.Overrun(g, acted));
  g.SideToMove = kAllied;
  g.Phase = kPhaseMovement;
  EXPECT_FALSE(guard.Overrun(g, acted));
}

}  // namespace
}  // namespace ostrel
