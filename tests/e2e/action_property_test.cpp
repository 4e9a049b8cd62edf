// Random actions, legal and not, from every phase of seeded games on the
// bundled scenario: a refused action leaves the game exactly as it was, an
// applied one keeps the state sound, and the reach a const game gives is
// the one the rules put on the map.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "rules/action_text.h"
#include "rules/actions.h"
#include "rules/hex_adjacency.h"
#include "rules/reach.h"
#include "scenario/game_state.h"
#include "scenario/saved_game_format.h"
#include "support/ai_game.h"

namespace ostrel {
namespace {

// Everything of the game an action may change (the screen's state is not
// the action's to change: it does not get it).
struct Snapshot {
  // The saved-game bytes are made with a fresh ScreenState, so that half is the same in both
  // snapshots and a difference can come from the game alone.
  explicit Snapshot(const Game& g)
      : state(EncodeGameState(g)),
        saved(EncodeSavedGame(g, ScreenState{})),
        layers{g.TerrainMap, g.RoadMap,  g.RiverMap,   g.ControlMap, g.ZocMap,
               g.ReachMap,   g.PathCostMap, g.StackMap, g.TopUnitMap, g.InfluenceMap},
        scalars{g.Phase,         g.Turn,          g.SideToMove,    g.ActionIndex,
                g.SelectedUnit,  g.AlliedSupply,  g.NothingMovedYet, g.NavyFireUsed,
                g.Hotseat,       g.LastReachUnit, g.LastExploitUnit, g.EndOfGameChoice},
        list(g.ReinforcementList),
        orders(g.AttackOrders),
        draws(g.dice.Draws()),
        seed(g.dice.LastSeed()) {}
  // Compares member by member, so a field added to the struct is compared too, provided the
  // constructor fills it.
  bool operator==(const Snapshot&) const = default;

  std::vector<uint8_t> state, saved;
  std::vector<Layer> layers;
  std::vector<int16_t> scalars;
  std::array<int16_t, 11> list;
  std::array<std::array<int16_t, 3>, kMaxUnits + 1> orders;
  // With the last seed, this exposes a refused action that rolled dice: the roll may leave no mark
  // on the map but would shift later results.
  uint64_t draws;
  uint32_t seed;
};

// Answers every question at random; shows nothing.
class RandomAnswers : public test::HeadlessScreen {
 public:
  // Holds a reference, not a copy, so the answers and the actions draw from one sequence and a
  // seed repeats the whole game.
  explicit RandomAnswers(std::mt19937& rng) : rng_(rng) {}
  int ButtonDialog(const std::vector<std::string>& lines,
                   const std::vector<std::string>& buttons) override {
    // The base class still gets the call, but its answer is dropped for a random one. Buttons
    // count from 1, and the list must not be empty.
    test::HeadlessScreen::ButtonDialog(lines, buttons);
    return Below(int(buttons.size())) + 1;
  }
  // One time in three the answer is -1, otherwise the unit that was offered.
  int ChooseFromStack(int, int unit) override { return Below(3) == 0 ? -1 : unit; }
  int PostureMenu(int) override { return Below(5) - 1; }

 private:
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  std::mt19937& rng_;
};

// Draws the next action from the live game, which it sees through a const reference. Each draw
// therefore reflects the state the last action left, and drawing cannot change the game. Most
// helpers lean towards plausible hexes and units and fall back to random ones, so that both legal
// and refused actions turn up.
class Actions {
 public:
  Actions(const Game& g, std::mt19937& rng) : g_(g), rng_(rng) {}

  Action Random() {
    // Kept rare, about one try in 30, so that a phase lasts long enough for the other actions to
    // be tried in it.
    if (Below(30) == 0)
      return EndPhase{MaybeBool(), MaybeBool(), Below(3) == 0 ? Maybe(Below(4)) : std::nullopt};
    switch (Below(12)) {
      case 0: return SelectUnit{Col(), Row(), Maybe(Unit()), Below(2) == 0};
      case 1:
      case 2: {
        // Two of the twelve cases lead here, because moves, attacks and postures mostly act on the
        // selected unit and need one chosen first.
        const auto [c, r] = Below(2) == 0 ? UnitHex() : InContact();
        return SelectUnit{c, r, std::nullopt, Below(4) == 0};
      }
      case 3: return DropSelection{Below(2) == 0};
      case 4: {
        const auto [c, r] = NearSelected();
        return MoveUnit{Actor(), c, r};
      }
      case 5: {
        const auto [c, r] = NearSelected();
        return EvacuateUnit{Actor(), c, r};
      }
      case 6: {
        const auto [c, r] = Below(4) == 0 ? NearSelected() : EnemyNextTo(g_.SelectedUnit);
        return DeclareAttack{Actor(), c, r};
      }
      case 7: return UndoMove{Actor(), MaybeBool()};
      // Runs from -2 to 3, one lower than the smallest answer PostureMenu gives above.
      case 8: return SetPosture{Actor(), Maybe(Below(6) - 2)};
      case 9: {
        const auto [c, r] = Attacked();
        return ResolveCombat{c, r, Maybe(Below(5)), MaybeBool()};
      }
      case 10: return PickArrival{Below(12)};
      default: {
        if (Below(4) == 0) return DropArrival{};
        const auto [c, r] = OwnControl();
        return LandArrival{c, r};
      }
    }
  }

 private:
  using Hex = std::pair<int, int>;
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  // Now and then a hex or a unit off the table.
  int Col() { return Below(20) == 0 ? Below(200) - 50 : Below(g_.MapColumns); }
  // One draw in 20 comes from -50 to 149, which may still land on the map; the others are valid
  // rows.
  int Row() { return Below(20) == 0 ? Below(200) - 50 : Below(g_.MapRows); }
  // Units are numbered from 1, so the usual draw is 1 to UnitCount. One in 20 comes from -100 to
  // 199 instead.
  int Unit() { return Below(20) == 0 ? Below(300) - 100 : 1 + Below(g_.UnitCount); }
  // Three times in four this is the selected unit; a wholly random unit would be refused too often
  // to get far.
  int Actor() { return Below(4) == 0 ? Unit() : g_.SelectedUnit; }
  template <class T>
  std::optional<T> Maybe(T v) {
    // The value has been drawn before this coin is tossed, so the generator advances equally
    // whether or not the value is kept.
    return Below(2) == 0 ? std::nullopt : std::optional<T>(v);
  }
  std::optional<bool> MaybeBool() { return Maybe(Below(2) == 0); }
  // Mostly a unit of the side to move.
  Hex UnitHex() {
    std::vector<int> own;
    for (int n = 1; n <= g_.UnitCount; ++n)
      if (UnitSide(g_, n) == g_.SideToMove && g_.Units[n].OnMap()) own.push_back(n);
    // With no unit of its own on the map, or one time in four, it takes a unit of either side,
    // possibly one that is off the map.
    const int n = own.empty() || Below(4) == 0 ? 1 + Below(g_.UnitCount) : own[size_t(Below(int(own.size())))];
    return {g_.Units[n].Column, g_.Units[n].Row};
  }
  bool Enemy(int n) const {
    return g_.Units[n].OnMap() && UnitSide(g_, n) != g_.SideToMove;
  }
  // An enemy hex next to the unit, or anywhere.
  Hex EnemyNextTo(int unit) {
    // Returns the lowest-numbered adjacent enemy, not a random one. The braces in the returns
    // evaluate left to right, so a seed gives the same column and row each time.
    const UnitRecord& u = g_.Units[unit];
    for (int n = 1; n <= g_.UnitCount; ++n)
      if (Enemy(n) && u.OnMap() && HexesAdjacent(u.Column, u.Row, g_.Units[n].Column, g_.Units[n].Row))
        return {g_.Units[n].Column, g_.Units[n].Row};
    return {Col(), Row()};
  }
  // A unit of the side to move next to an enemy.
  Hex InContact() {
    // A unit touching two enemies is entered twice and is twice as likely to be picked.
    std::vector<Hex> contact;
    for (int n = 1; n <= g_.UnitCount; ++n)
      if (UnitSide(g_, n) == g_.SideToMove && g_.Units[n].OnMap())
        for (int e = 1; e <= g_.UnitCount; ++e)
          if (Enemy(e) && HexesAdjacent(g_.Units[n].Column, g_.Units[n].Row, g_.Units[e].Column,
                                        g_.Units[e].Row))
            contact.push_back({g_.Units[n].Column, g_.Units[n].Row});
    if (contact.empty()) return UnitHex();
    return contact[size_t(Below(int(contact.size())))];
  }
  Hex OwnControl() {
    const int control = g_.SideToMove == kAxis ? kAxisControl : kAlliedControl;
    // Probes random hexes instead of listing the controlled ones. After 50 misses it settles for a
    // random hex, so the result may lie outside the side's control.
    for (int tries = 0; tries < 50; ++tries) {
      const int c = Below(g_.MapColumns), r = Below(g_.MapRows);
      if (g_.ControlMap(c, r) == control) return {c, r};
    }
    return {Col(), Row()};
  }
  // A hex in reach or next to the selected unit, or anywhere.
  Hex NearSelected() {
    std::vector<Hex> near;
    for (int c = 0; c < g_.MapColumns; ++c)
      for (int r = 0; r < g_.MapRows; ++r) {
        const UnitRecord& u = g_.Units[g_.SelectedUnit];
        const int dc = c - u.Column, dr = r - u.Row;
        // The square test covers nine cells: the unit's own hex, its six neighbours and two that
        // do not touch it, so some of the choices are out of reach.
        if (g_.ReachMap(c, r) >= 0 || (dc * dc <= 1 && dr * dr <= 1)) near.push_back({c, r});
      }
    if (near.empty() || Below(5) == 0) return {Col(), Row()};
    return near[size_t(Below(int(near.size())))];
  }
  Hex Attacked() {
    std::vector<Hex> targets;
    // An order packs its target as column * 100 + row, so 1412 means column 14, row 12. Several
    // attackers on one hex enter it several times and raise its chance.
    for (int n = 1; n <= g_.UnitCount; ++n)
      if (g_.AttackOrders[n][1] > 0) targets.push_back({g_.AttackOrders[n][1] / 100, g_.AttackOrders[n][1] % 100});
    if (targets.empty() || Below(4) == 0) return {Col(), Row()};
    return targets[size_t(Below(int(targets.size())))];
  }

  const Game& g_;
  std::mt19937& rng_;
};

// A failed ASSERT here leaves just this function, so the caller has to test for a fatal failure
// itself.
void CheckSound(const Game& g, const std::string& what) {
  ASSERT_GE(g.Phase, kPhaseReinforcements) << what;
  ASSERT_LE(g.Phase, kPhaseExploitation) << what;
  ASSERT_TRUE(g.SideToMove == 0 || g.SideToMove == 1) << what;
  // One cell for each hex, row by row, holding the side found there; -1 means empty so far.
  std::vector<int> sideAt(size_t(g.MapColumns) * g.MapRows, -1);
  for (int n = 1; n <= g.UnitCount; ++n) {
    const UnitRecord& u = g.Units[n];
    ASSERT_TRUE(u.Strength >= 0 && u.Strength <= 255) << what << ": unit " << n;
    if (!u.OnMap()) continue;
    // Must come before the lookup below, since a position off the map would index outside sideAt.
    ASSERT_TRUE(OnMapHex(g, u.Column, u.Row)) << what << ": unit " << n;
    int& side = sideAt[size_t(u.Row) * g.MapColumns + u.Column];
    ASSERT_TRUE(side == -1 || side == UnitSide(g, n)) << what << ": both sides in a hex";
    side = UnitSide(g, n);
  }
  // The reach on the map is the one a const game gives.
  if ((g.Phase == kPhaseMovement || g.Phase == kPhaseExploitation) &&
      g.ActionIndex == kActionSelectHex) {
    ASSERT_EQ(ReachOf(g, g.SelectedUnit), g.ReachMap) << what;
  }
}

TEST(ActionProperty, RefusedChangeNothingAppliedKeepTheStateSound) {
  if (!test::BundledScenarioPlaced()) GTEST_SKIP() << "the bundled scenario is not built";
  // At most 24 * 700 = 16,800 actions; a game that ends early gives fewer.
  constexpr int kGames = 24, kSteps = 700;
  long refused = 0, done = 0;
  // Indexed by phase number, 1 to 4; entry 0 is not printed.
  std::array<long, 5> phases{};
  std::array<long, std::variant_size_v<Action>> kinds{};
  int lastTurn = 0;
  for (int seed = 1; seed <= kGames; ++seed) {
    Game game;
    ASSERT_TRUE(test::LoadBundledGame(game, uint32_t(seed)));
    // The same seed starts the game's dice and this generator, so the seed and step in a failure
    // message are enough to repeat it.
    std::mt19937 rng{uint32_t(seed)};
    RandomAnswers player(rng);
    Actions actions(game, rng);
    // The game ends with its last AXIS unit, or with NEW GAME or QUIT chosen
    // at its end (the program would act on that).
    for (int step = 0; step < kSteps && AxisOnMap(game) && game.EndOfGameChoice == 0; ++step) {
      const Action action = actions.Random();
      const std::string what = "game " + std::to_string(seed) + " step " + std::to_string(step) +
                               ": " + ActionText(action);
      ++phases[size_t(game.Phase)];
      // Taken after the action is drawn and right before it is applied, so a difference can come
      // from ApplyAction alone.
      const Snapshot before(game);
      const ActionOutcome out = ApplyAction(game, player, action);
      if (!out.done) {
        ++refused;
        ASSERT_FALSE(out.reason.empty()) << what;
        ASSERT_TRUE(Snapshot(game) == before) << what << " refused (" << out.reason
                                              << ") but changed the game";
        continue;
      }
      ++done;
      ++kinds[action.index()];
      lastTurn = std::max(lastTurn, int(game.Turn));
      // Compares the kind of action, not its fields.
      ASSERT_EQ(out.applied.index(), action.index()) << what;
      CheckSound(game, what);
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
  std::printf("actions: %ld done, %ld refused; steps by phase R %ld, M %ld, C %ld, X %ld\n", done,
              refused, phases[1], phases[2], phases[3], phases[4]);
  std::printf("done by kind:");
  for (long k : kinds) std::printf(" %ld", k);
  std::printf("; turns up to %d\n", lastTurn);
  // These minimums keep the test from passing emptily, for instance if nearly all actions were
  // refused or a phase was not reached.
  for (int p = kPhaseReinforcements; p <= kPhaseExploitation; ++p) EXPECT_GT(phases[size_t(p)], 0);
  EXPECT_GT(done, 1000);
  EXPECT_GT(refused, 1000);
}

}  // namespace
}  // namespace ostrel
