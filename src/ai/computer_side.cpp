#include "ai/computer_side.h"

#include <algorithm>

#include "ai/attack_planner.h"
#include "ai/combat_planner.h"
#include "ai/ai_names.h"
#include "ai/landing_planner.h"
#include "ai/move_planner.h"
#include "ai/objectives.h"
#include "ai/posture_planner.h"
#include "ai/quiet_player.h"
#include "ai/situation.h"
#include "rules/combat.h"
#include "rules/combat_gather.h"
#include "rules/exploitation.h"
#include "rules/reach.h"
#include "rules/supply_paths.h"
#include "rules/hex_adjacency.h"
#include "rules/movement_phase.h"
#include "rules/actions.h"
#include "rules/phases.h"
#include "rules/reinforcements.h"
#include "state/hex_code.h"

namespace ostrel {

namespace {

constexpr int kLeft = 1, kRight = 2;
constexpr int kMaxPlansPerStep = 64;

std::string Label(const Game& game, int hex) {
  const int columns = std::max<int>(1, game.MapColumns);
  return HexName(game, hex % columns, hex / columns);
}

// The unit as its counter names it, for the log.
std::string Named(const Game& game, int unit) { return UnitLabel(game, unit); }

// Where the unit stands, as the map numbers it.
std::string Where(const Game& game, int unit) {
  const UnitRecord& u = game.Units[unit];
  return HexName(game, u.Column, u.Row);
}

int HexOf(const Game& game, int unit) {
  return game.Units[unit].Row * game.MapColumns + game.Units[unit].Column;
}

// One decimal, with its sign: "+2.4", "-0.3".
std::string Points(long hundredths) {
  const long tenths = (hundredths >= 0 ? hundredths + 5 : hundredths - 5) / 10;
  const long whole = std::labs(tenths) / 10, part = std::labs(tenths) % 10;
  return std::string(tenths < 0 ? "-" : "+") + std::to_string(whole) + "." + std::to_string(part);
}

const char* ChoiceName(int choice) {
  return choice == kProbe ? "Probe" : choice == kAssault ? "Assault" : "Attack";
}

// A click on the map in the current phase's handler.
void Click(Game& game, Player& p, int buttons, int column, int row) {
  if (game.Phase == kPhaseExploitation) ExploitationClick(game, p, buttons, column, row);
  else MovementClick(game, p, buttons, column, row);
}

// A hex no unit stands on, for the right click that drops a selection.
void EmptyHex(const Game& game, int& column, int& row) {
  for (int r = 0; r < game.MapRows; ++r)
    for (int c = 0; c < game.MapColumns; ++c)
      if ((game.StackMap(c, r) & 0xFF) == 0) {
        column = c;
        row = r;
        return;
      }
  column = row = -1;
}

}  // namespace

ComputerSide::ComputerSide(int side, uint32_t seed, AiLevel level)
    : side_(side), seed_(seed), level_(level), random_(seed, side) {}

std::string ComputerSide::Name() const { return SideLabel(side_); }

void ComputerSide::Answer(AnsweringPlayer& p) {
  p.dialog = [this](const std::vector<std::string>&, const std::vector<std::string>& buttons) {
    if (ButtonNamed(buttons, "PROBE") == 1 && buttons.size() == 3) return combatChoice_;
    if (ButtonNamed(buttons, "FIRE!") == 1) return fireNavy_ ? 1 : 2;
    return 0;
  };
  p.stack = [this](int, int unit) { return stackPick_ > 0 ? stackPick_ : unit; };
  p.posture = [this](int) { return posture_; };
}

AiAction ComputerSide::Acted(const std::string& text) const {
  return {AiAction::kActed, Name() + " " + text};
}

AiAction ComputerSide::Step(Game& game, Player& screen) {
  if (game.SideToMove != side_ || game.Phase < kPhaseReinforcements || game.Phase > kPhaseExploitation) return {};
  AnsweringPlayer p(screen);
  Answer(p);
  if (planTurn_ != game.Turn || planPhase_ != game.Phase) {
    // A game that went back in time (a new game, an older saved game) is
    // not the one remembered.
    if (game.Turn < planTurn_) {
      memory_ = SideMemory{};
      random_ = AiRandom(seed_, side_);
    }
    planTurn_ = game.Turn;
    planPhase_ = game.Phase;
    stage_ = 0;
    orders_.clear();
    tried_.assign(size_t(kMaxUnits + 1), 0);
  }
  // Every stage either acts or moves on; the bound only guards against a
  // plan that keeps offering what cannot be done.
  for (int plans = 0; plans < kMaxPlansPerStep; ++plans) {
    while (!orders_.empty()) {
      bool finished = true;
      AiAction a = Execute(game, p, orders_.front(), finished);
      if (finished) orders_.pop_front();
      if (a.kind == AiAction::kActed) return a;
    }
    if (!PlanNext(game)) break;
  }
  const int phase = game.Phase, turn = game.Turn;
  ApplyAction(game, p, Action{std::in_place_type<struct EndPhase>});  // as NEXT does, so that the action is told
  p.Redraw();
  // Still in the same phase (attacks unresolved, say): plan it again.
  if (game.Phase == phase && game.Turn == turn && game.SideToMove == side_) planPhase_ = -1;
  return {AiAction::kPhaseEnded, Name() + " next phase"};
}

bool ComputerSide::PlanNext(Game& game) {
  QuietPlayer quiet;
  RefreshMaps(game, quiet, game.SelectedUnit);
  Situation s(game, side_, memory_);
  s.view.Remember(memory_.sight, game.Turn);
  for (int u : s.view.own)
    if (s.evacuee[size_t(u)]) memory_.departed[size_t(u)] = 1;
  std::vector<int> occupied = s.ownCount, strengthAt = s.ownStrength;
  std::vector<char> used(size_t(kMaxUnits + 1), 0);
  switch (game.Phase * 10 + stage_) {
    case 10:  // reinforcements
      stage_ = 1;
      for (const Order& o : PlanLandings(s)) orders_.push_back(o);
      return true;
    case 20:  // evacuations, again while units behind come within reach
      // A unit whose evacuation came to nothing is not tried again.
      for (const Order& o : PlanEvacuations(s, occupied, strengthAt, tried_)) orders_.push_back(o);
      if (!orders_.empty()) return true;
      stage_ = 1;
      [[fallthrough]];
    case 21:  // attacks and moves
      stage_ = 2;
      PlanAttacksAndMoves(s, occupied, strengthAt, used);
      return true;
    case 22:  // postures
      stage_ = 3;
      for (const Order& o : PlanPostureOrders(s)) orders_.push_back(o);
      return true;
    case 30: {  // one combat at a time, the best first, chosen afresh each time
      const std::vector<Order> combats = PlanResolutions(s);
      if (combats.empty()) return false;
      orders_.push_back(combats.front());
      return true;
    }
    case 40:  // exploitation
      stage_ = 1;
    {
      const Objectives goals(s, memory_.objective);
      for (const Order& o : PlanMoves(s, goals, random_, occupied, strengthAt, used)) orders_.push_back(o);
      return true;
    }
    default:
      return false;
  }
}

void ComputerSide::PlanAttacksAndMoves(const Situation& s, std::vector<int>& occupied,
                                       std::vector<int>& strengthAt, std::vector<char>& used) {
  const Game& game = s.game;
  for (const PlannedAttack& a : PlanAttacks(s, occupied, used)) {
    std::string from;
    for (size_t i = 0; i < a.attackers.size(); ++i) {
      const AttackerSpot& spot = a.attackers[i];
      const int here = s.UnitHex(spot.unit);
      const int to = s.board.Hex(spot.column, spot.row);
      const int strength = game.Units[spot.unit].Strength;
      if (to != here) {
        Order m;
        m.kind = Order::kMove;
        m.unit = spot.unit;
        m.hex = to;
        orders_.push_back(m);
        strengthAt[here] -= strength;
        strengthAt[to] += strength;
      }
      Order o;
      o.kind = Order::kAttack;
      o.unit = spot.unit;
      o.hex = a.target;
      o.lastOfGroup = i + 1 == a.attackers.size();
      orders_.push_back(o);
      if (!from.empty()) from += ",";
      from += HexName(game, spot.column, spot.row);
    }
    orders_.back().summary = "attack " + Label(game, a.target) + " from " + from + " odds " +
                             a.forecast.odds + " expect " + Points(a.value);
  }
  const Objectives goals(s, memory_.objective);
  for (const Order& o : PlanMoves(s, goals, random_, occupied, strengthAt, used)) orders_.push_back(o);
}

// The first of the order's hexes the unit reaches now: by the reach on
// the screen when it is selected, else as its selection would show it.
int ComputerSide::MoveTarget(const Game& game, const Order& o, bool selected) const {
  const Game* reach = &game;
  Game scratch;
  if (!selected) {
    scratch = game;
    QuietPlayer quiet;
    scratch.SelectedUnit = int16_t(o.unit);
    RefreshMaps(scratch, quiet, o.unit);
    reach = &scratch;
  }
  const int columns = game.MapColumns, here = HexOf(game, o.unit);
  std::vector<int> choices{o.hex};
  choices.insert(choices.end(), o.fallback.begin(), o.fallback.end());
  for (int h : choices)
    if (h >= 0 && h != here && reach->ReachMap.Inside(h % columns, h / columns) &&
        reach->ReachMap(h % columns, h / columns) >= 0)
      return h;
  return -1;
}

AiAction ComputerSide::SelectUnit(Game& game, AnsweringPlayer& p, int unit) {
  if (game.ActionIndex == kActionSelectHex) {
    // Drop the selection first, with a right click away from it.
    int c, r;
    EmptyHex(game, c, r);
    Click(game, p, kRight, c, r);
  }
  const UnitRecord& u = game.Units[unit];
  // Shift held: the stack chooser always asks, and the answer is this unit.
  stackPick_ = unit;
  p.shift = 1;
  Click(game, p, kLeft, u.Column, u.Row);
  stackPick_ = -1;
  p.shift = 0;
  if (game.SelectedUnit != unit || game.ActionIndex != kActionSelectHex) return {};
  return Acted("select " + Named(game, unit) + " " + Where(game, unit));
}

AiAction ComputerSide::Execute(Game& game, AnsweringPlayer& p, Order& o, bool& finished) {
  finished = true;
  if (o.kind == Order::kResolve) return Resolve(game, p, o);
  if (o.kind == Order::kLand) return Land(game, p, o);
  if (o.unit < 1 || o.unit > game.UnitCount || !game.Units[o.unit].OnMap()) return {};
  const int columns = game.MapColumns;
  if (o.kind == Order::kPosture) {
    if (game.ActionIndex == kActionSelectHex) {
      int c, r;
      EmptyHex(game, c, r);
      Click(game, p, kRight, c, r);
    }
    const UnitRecord& u = game.Units[o.unit];
    if (u.Posture == o.posture) return {};
    posture_ = o.posture;
    Click(game, p, kRight, u.Column, u.Row);
    posture_ = -1;
    if (u.Posture != o.posture) return {};
    return Acted("posture " + Named(game, o.unit) + " " +
                 std::string(game.PostureNames[size_t(o.posture)].substr(
                     0, game.PostureNames[size_t(o.posture)].find_last_not_of(' ') + 1)));
  }
  if (game.SelectedUnit != o.unit || game.ActionIndex != kActionSelectHex) {
    // An order that can no longer be carried out is dropped unselected: a
    // move that leads nowhere better, an attack from a hex not next to the
    // target, an evacuation out of reach.
    if ((o.kind == Order::kMove || o.kind == Order::kEvacuate) && MoveTarget(game, o, false) < 0)
      return {};
    const UnitRecord& a = game.Units[o.unit];
    if (o.kind == Order::kAttack && !HexesAdjacent(a.Column, a.Row, o.hex % columns, o.hex / columns))
      return {};
    AiAction selected = SelectUnit(game, p, o.unit);
    if (selected.kind == AiAction::kActed) finished = false;
    return selected;
  }
  const UnitRecord& u = game.Units[o.unit];
  if (o.kind == Order::kMove) {
    const int to = MoveTarget(game, o, true);
    if (to < 0) return {};
    const std::string from = Where(game, o.unit);
    Click(game, p, kLeft, to % columns, to / columns);
    if (HexOf(game, o.unit) != to) return {};
    return Acted("move " + Named(game, o.unit) + " " + from + " -> " + Label(game, to));
  }
  if (o.kind == Order::kEvacuate) {
    const std::string name = Named(game, o.unit);
    Click(game, p, kLeft, o.hex % columns, o.hex / columns);
    if (game.Units[o.unit].OnMap()) return {};
    return Acted("evacuate " + name);
  }
  // An attack declaration, unless the moves made since the plan have cut
  // the unit's supply path (its trace is the rules' own, on a copy).
  const int tc = o.hex % columns, tr = o.hex / columns;
  if (!HexesAdjacent(u.Column, u.Row, tc, tr)) return {};
  Game scratch = game;
  QuietPlayer quiet;
  if (!InAttackSupply(scratch, quiet, o.unit)) return {};
  Click(game, p, kLeft, tc, tr);
  if (game.AttackOrders[o.unit][1] != HexCode(tc, tr))
    return Acted("attack " + Label(game, o.hex) + " refused for " + Named(game, o.unit));
  if (o.lastOfGroup && !o.summary.empty()) return Acted(o.summary);
  return Acted("declare " + Named(game, o.unit) + " " + Where(game, o.unit) + " -> " +
               Label(game, o.hex));
}

AiAction ComputerSide::Resolve(Game& game, AnsweringPlayer& p, const Order& o) {
  const int columns = game.MapColumns;
  const int c = o.hex % columns, r = o.hex / columns;
  bool any = false;
  for (int n = 1; n <= game.UnitCount; ++n) any = any || game.AttackOrders[n][1] == HexCode(c, r);
  if (!any) return {};
  QuietPlayer quiet;
  RefreshMaps(game, quiet, 0);
  Situation s(game, side_, memory_);
  const CombatPlan plan = PlanCombat(s, o.hex);
  combatChoice_ = plan.choice;
  fireNavy_ = plan.fireNavy;
  CombatClick(game, p, kLeft, c, r);
  // What the combat showed is remembered.
  RefreshMaps(game, quiet, 0);
  Situation after(game, side_, memory_);
  after.view.Remember(memory_.sight, game.Turn);
  return Acted("resolve " + Label(game, o.hex) + " " + ChoiceName(plan.choice));
}

AiAction ComputerSide::Land(Game& game, AnsweringPlayer& p, const Order& o) {
  const int unit = o.unit;
  if (game.Units[unit].ArrivalTurn == 0) return {};
  ListArrivals(game);
  int slot = 0;
  for (int i = 1; i <= game.ReinforcementList[0]; ++i)
    if (game.ReinforcementList[size_t(i)] == unit) slot = i;
  if (slot == 0) return {};
  const int columns = game.MapColumns;
  std::vector<int> choices{o.hex};
  choices.insert(choices.end(), o.fallback.begin(), o.fallback.end());
  for (int h : choices) {
    ApplyAction(game, p, PickArrival{slot});
    ApplyAction(game, p, LandArrival{h % columns, h / columns});
    if (game.Units[unit].ArrivalTurn == 0 && game.Units[unit].OnMap())
      return Acted("land " + Named(game, unit) + " " + Label(game, h));
  }
  ApplyAction(game, p, DropArrival{});
  return {};
}

}  // namespace ostrel
