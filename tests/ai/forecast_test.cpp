// The computer's forecast of each attack it declares against the rules'
// own odds: over every planned attack of several seeded games, the odds
// the plan logs are the column the rules then fight at (before the
// assault's own shift) when the defender was known (one counter, shown),
// and lie within the strength band's columns, as the rules' column does,
// when it was not.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ai/attack_planner.h"
#include "ai/side_controller.h"
#include "ai/situation.h"
#include "base/text_util.h"
#include "rules/combat_gather.h"
#include "rules/combat_odds.h"
#include "support/ai_game.h"

namespace ostrel {
namespace {

int ColumnOf(const std::string& odds) {
  for (int c = 0; c <= 30; ++c)
    if (WithoutBlanks(OddsText(c)) == WithoutBlanks(odds)) return c;
  return -1;
}

// The column of "Final Combat Odds 3-1|...|Assault Bonus: 2|...", less the
// assault's shift; -1 for another message.
int RulesColumn(const std::string& message) {
  const std::string mark = "Final Combat Odds ";
  const size_t at = message.find(mark);
  if (at == std::string::npos) return -1;
  const size_t from = at + mark.size();
  int column = ColumnOf(message.substr(from, message.find('|', from) - from));
  const size_t bonus = message.find("Assault Bonus:");
  if (bonus != std::string::npos) column -= std::stoi(message.substr(bonus + 14, 3));
  return column;
}

int DefenceAt(const Game& game, int column, int row) {
  int sum = 0;
  for (int n = 1; n <= game.UnitCount; ++n)
    if (game.Units[n].OnMap() && game.Units[n].Column == column && game.Units[n].Row == row)
      sum += game.Units[n].Strength;
  return sum;
}

std::vector<int> Attackers(const Game& game, int column, int row) {
  std::vector<int> units;
  for (int n = 1; n <= game.UnitCount; ++n)
    if (game.AttackOrders[n][1] == column * 100 + row && game.Units[n].OnMap()) units.push_back(n);
  return units;
}

// One planned attack, as the plan saw it.
struct Planned {
  int forecast = -1, low = -1, high = -1;  // columns: the plan's, and the band's
  bool known = false;
  int defence = 0;  // the defenders' true strength then
  std::vector<int> attackers;  // the units declared on it then
  std::string line;
};

struct Checked {
  int known = 0, hidden = 0, wrong = 0;
};

Planned Plan(const Game& game, int side, const DeclareAttack& d, const std::string& line) {
  Planned p;
  p.line = line;
  p.forecast = ColumnOf(line.substr(line.find(" odds ") + 6, line.find(" expect") - line.find(" odds ") - 6));
  SideMemory memory;
  const Situation s(game, side, memory);
  const EnemyStack* e = s.view.At(s.board.Hex(d.column, d.row));
  if (!e) return p;
  // Known: one counter, shown; a shown stack of several is known by its
  // top counter and its band only.
  p.known = e->form == StackForm::kShown && e->count == 1;
  p.defence = DefenceAt(game, d.column, d.row);
  std::vector<AttackerSpot> attackers{{d.unit, game.Units[d.unit].Column, game.Units[d.unit].Row}};
  for (int n = 1; n <= game.UnitCount; ++n)
    if (game.AttackOrders[n][1] == d.column * 100 + d.row && n != d.unit)
      attackers.push_back({n, game.Units[n].Column, game.Units[n].Row});
  // The band's ends: its top, all armour, no navy fire; its bottom, no
  // armour, the navy's fire.
  DefenderGuess guess = GuessDefender(s, *e, s.ownCount);
  guess.strength = guess.armour = e->bandHigh;
  const int a = ForecastAttack(game, side, attackers, guess, kAttack, false, WorthFor(s, *e)).column;
  guess.strength = e->bandLow;
  guess.armour = 0;
  const int b = ForecastAttack(game, side, attackers, guess, kAttack, true, WorthFor(s, *e)).column;
  p.low = std::min(a, b);
  p.high = std::max(a, b);
  return p;
}

void CheckGame(uint32_t seed, Checked& checked) {
  Game game;
  ASSERT_TRUE(test::LoadBundledGame(game, seed));
  test::ScriptedPlayer screen;
  std::unique_ptr<SideController> sides[2] = {MakeSideController("normal", kAllied, seed),
                                              MakeSideController("normal", kAxis, seed)};
  std::map<int, Planned> plans;  // by target, column * 100 + row
  for (int step = 0; step < 60000 && game.Turn <= 20 && AxisOnMap(game); ++step) {
    const int side = game.SideToMove;
    const AiChoice choice = sides[side]->Decide(game);
    const auto* declare = std::get_if<DeclareAttack>(&choice.action);
    const auto* resolve = std::get_if<struct ResolveCombat>(&choice.action);
    if (declare && choice.line.find(" odds ") != std::string::npos)
      plans[declare->column * 100 + declare->row] = Plan(game, side, *declare, choice.line);
    const int defence = resolve ? DefenceAt(game, resolve->column, resolve->row) : 0;
    const std::vector<int> attackers = resolve ? Attackers(game, resolve->column, resolve->row) : std::vector<int>{};
    const size_t before = screen.log.size();
    if (sides[side]->Carry(game, screen, choice).kind == AiAction::kIdle) break;
    if (declare && plans.count(declare->column * 100 + declare->row))
      plans[declare->column * 100 + declare->row].attackers = Attackers(game, declare->column, declare->row);
    if (!resolve) continue;
    const auto plan = plans.find(resolve->column * 100 + resolve->row);
    if (plan == plans.end()) continue;
    const Planned p = plan->second;
    plans.erase(plan);
    int rules = -1;
    for (size_t i = before; i < screen.log.size() && rules < 0; ++i) rules = RulesColumn(screen.log[i]);
    // Another combat drove defenders in or out before this one: not the
    // defence the plan saw.
    if (rules < 0 || defence != p.defence || attackers != p.attackers) continue;
    ++(p.known ? checked.known : checked.hidden);
    const bool ok = p.known ? p.forecast == rules
                            : p.forecast >= p.low && p.forecast <= p.high && rules >= p.low && rules <= p.high;
    if (!ok && ++checked.wrong <= 10)
      ADD_FAILURE() << "seed " << seed << ": " << p.line << ": the rules fought at " << OddsText(rules)
                    << (p.known ? ", the defenders known" : ", band " + OddsText(p.low) + ".." + OddsText(p.high));
  }
}

TEST(Forecast, PlannedOddsAreTheRulesOddsOverSeededGames) {
  if (!test::BundledScenarioPlaced()) GTEST_SKIP() << "bundled scenario not built";
  Checked checked;
  for (uint32_t seed = 5001; seed <= 5004; ++seed) CheckGame(seed, checked);
  EXPECT_GT(checked.known, 20);
  EXPECT_GT(checked.hidden, 20);
  EXPECT_EQ(checked.wrong, 0) << "of " << checked.known << " known and " << checked.hidden << " hidden";
}

}  // namespace
}  // namespace ostrel
