#include "ai/computer_side.h"

#include <algorithm>
#include <utility>

#include "ai/ai_names.h"
#include "ai/attack_planner.h"
#include "ai/combat_planner.h"
#include "ai/landing_planner.h"
#include "ai/move_planner.h"
#include "ai/objectives.h"
#include "ai/posture_planner.h"
#include "ai/rule_layers.h"
#include "rules/combat_gather.h"
#include "rules/hex_adjacency.h"
#include "state/hex_code.h"

namespace ostrel {

namespace {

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

std::string PostureName(const Game& game, int posture) {
  const std::string& name = game.PostureNames[size_t(posture)];
  return name.substr(0, name.find_last_not_of(' ') + 1);
}

// A selection (a unit or a picked arrival) is under way.
bool Selecting(const Game& game) { return game.ActionIndex == kActionSelectHex; }

bool Selected(const Game& game, int unit) { return game.SelectedUnit == unit && Selecting(game); }

}  // namespace

ComputerSide::ComputerSide(int side, uint32_t seed, AiLevel level)
    : side_(side), seed_(seed), level_(level), random_(seed, side) {}

std::string ComputerSide::Name() const { return SideWord(side_); }

AiChoice ComputerSide::Choice(Pending step, Action action, const std::string& text) {
  pending_ = step;
  return {AiChoice::kAct, std::move(action), text.empty() ? text : Name() + " " + text};
}

void ComputerSide::StartPhase(const Game& game) {
  // A game that went back in time (a new game, an older saved game) is
  // not the one remembered.
  if (game.Turn < planTurn_) memory_ = SideMemory{};
  // The phase's own stream, drawn once when the phase begins (not again
  // when a phase that did not end is planned afresh).
  const int key = game.Turn * 8 + game.Phase;
  if (key != streamKey_) random_ = AiRandom::ForPhase(seed_, side_, game.Turn, game.Phase);
  streamKey_ = key;
  if (game.Turn != planTurn_) navyTarget_ = -1;
  planTurn_ = game.Turn;
  planPhase_ = game.Phase;
  stage_ = 0;
  orders_.clear();
  tried_.assign(size_t(kMaxUnits + 1), 0);
  if (game.Phase != kPhaseMovement) return;
  for (int n = 1; n <= game.UnitCount && n <= kMaxUnits; ++n) {
    const UnitRecord& u = game.Units[n];
    const int hex = u.OnMap() ? u.Row * game.MapColumns + u.Column : -1;
    if (hex != memory_.startedAt[size_t(n)]) memory_.cameFrom[size_t(n)] = memory_.startedAt[size_t(n)];
    memory_.startedAt[size_t(n)] = hex;
  }
}

AiChoice ComputerSide::Decide(const Game& game) {
  pending_ = Pending::kNone;
  refusedLine_.clear();
  if (game.SideToMove != side_ || game.Phase < kPhaseReinforcements || game.Phase > kPhaseExploitation) return {};
  if (planTurn_ != game.Turn || planPhase_ != game.Phase) StartPhase(game);
  // Every stage either acts or moves on; the bound only guards against a
  // plan that keeps offering what cannot be done.
  for (int plans = 0; plans < kMaxPlansPerStep; ++plans) {
    while (!orders_.empty()) {
      AiChoice c = Next(game, orders_.front());
      if (c.kind != AiChoice::kNothing) return c;
      orders_.pop_front();
    }
    if (!PlanNext(game)) break;
  }
  pending_ = Pending::kEnd;
  return EndPhaseChoice(side_);
}

std::string ComputerSide::Applied(const Game& game, const AiChoice& choice, const ActionOutcome& outcome) {
  const Pending step = pending_;
  pending_ = Pending::kNone;
  switch (step) {
    case Pending::kEnd:
      // Still in the same phase (attacks unresolved, say): plan it again.
      if (game.Phase == planPhase_ && game.Turn == planTurn_ && game.SideToMove == side_) planPhase_ = -1;
      return choice.line;
    case Pending::kDrop:
      return "";
    case Pending::kPick:
    case Pending::kSelect:
      if (!outcome.done && !orders_.empty()) orders_.pop_front();
      return outcome.done ? choice.line : "";
    case Pending::kLand:
      if (outcome.done) {
        if (!orders_.empty()) orders_.pop_front();
        return choice.line;
      }
      if (!orders_.empty()) ++orders_.front().refused;
      return "";
    case Pending::kResolve: {
      if (!orders_.empty()) orders_.pop_front();
      // What the combat showed is remembered.
      SideView(game, side_, memory_.sight).Remember(memory_.sight, game.Turn);
      return choice.line;
    }
    case Pending::kUnpick:
      if (!orders_.empty()) orders_.pop_front();
      return "";
    case Pending::kAct:
      if (!orders_.empty()) orders_.pop_front();
      if (outcome.done) return choice.line;
      return std::exchange(refusedLine_, std::string());
    default:
      return outcome.done ? choice.line : "";
  }
}

bool ComputerSide::PlanNext(const Game& game) {
  Situation s(game, side_, memory_);
  if (level_ == AiLevel::kEasy) s.BeginnersView();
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
      if (!s.beginner)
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
  for (const PlannedAttack& a : PlanAttacks(s, occupied, used, &random_, level_ == AiLevel::kEasy)) {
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
      orders_.push_back(o);
    }
    if (a.fire) navyTarget_ = a.target;
    Order& last = orders_.back();
    last.lastOfGroup = true;
    last.defender = a.defender;
    last.worth = a.worth;
    last.fire = a.fire;
    last.cost = a.forecast.value - a.value;
  }
  const Objectives goals(s, memory_.objective);
  for (const Order& o : PlanMoves(s, goals, random_, occupied, strengthAt, used)) orders_.push_back(o);
}

// The first of the order's hexes the unit reaches now: by the reach on
// the screen when it is selected, else as its selection would show it.
int ComputerSide::MoveTarget(const Game& game, const Order& o, bool selected) const {
  const HexGrid grid(game);
  const std::vector<int16_t> reach = selected ? grid.Read(game.ReachMap) : UnitReach(game, grid, o.unit);
  const int here = HexOf(game, o.unit);
  std::vector<int> choices{o.hex};
  choices.insert(choices.end(), o.fallback.begin(), o.fallback.end());
  for (int h : choices)
    if (h >= 0 && h != here && h < int(reach.size()) && reach[size_t(h)] >= 0) return h;
  return -1;
}

AiChoice ComputerSide::Next(const Game& game, const Order& o) {
  if (o.kind == Order::kResolve) return Resolve(game, o);
  if (o.kind == Order::kLand) return Land(game, o);
  if (o.unit < 1 || o.unit > game.UnitCount || !game.Units[o.unit].OnMap()) return {};
  const UnitRecord& u = game.Units[o.unit];
  if (o.kind == Order::kPosture) {
    if (u.Posture == o.posture) return {};
    if (Selecting(game)) return Choice(Pending::kDrop, DropSelection{}, "");
    return Choice(Pending::kAct, SetPosture{o.unit, o.posture},
                  "posture " + Named(game, o.unit) + " " + PostureName(game, o.posture));
  }
  if (!Selected(game, o.unit)) return ForUnit(game, o);
  return Act(game, o);
}

// The unit is not selected yet: select it (dropping another selection
// first), unless the order can no longer be carried out: a move that leads
// nowhere better, an attack from a hex not next to the target, an
// evacuation out of reach.
AiChoice ComputerSide::ForUnit(const Game& game, const Order& o) {
  const int columns = game.MapColumns;
  const UnitRecord& u = game.Units[o.unit];
  if ((o.kind == Order::kMove || o.kind == Order::kEvacuate) && MoveTarget(game, o, false) < 0) return {};
  if (o.kind == Order::kAttack && !HexesAdjacent(u.Column, u.Row, o.hex % columns, o.hex / columns))
    return {};
  if (Selecting(game)) return Choice(Pending::kDrop, DropSelection{}, "");
  SelectUnit select;
  select.column = u.Column;
  select.row = u.Row;
  select.unit = o.unit;
  return Choice(Pending::kSelect, select, "select " + Named(game, o.unit) + " " + Where(game, o.unit));
}

AiChoice ComputerSide::Act(const Game& game, const Order& o) {
  const int columns = game.MapColumns;
  const UnitRecord& u = game.Units[o.unit];
  if (o.kind == Order::kMove) {
    const int to = MoveTarget(game, o, true);
    if (to < 0) return {};
    return Choice(Pending::kAct, MoveUnit{o.unit, to % columns, to / columns},
                  "move " + Named(game, o.unit) + " " + Where(game, o.unit) + " -> " + Label(game, to));
  }
  if (o.kind == Order::kEvacuate)
    return Choice(Pending::kAct, EvacuateUnit{o.unit, o.hex % columns, o.hex / columns},
                  "evacuate " + Named(game, o.unit));
  // An attack declaration, unless the moves made since the plan have cut
  // the unit's supply path.
  const int tc = o.hex % columns, tr = o.hex / columns;
  if (!HexesAdjacent(u.Column, u.Row, tc, tr) || !AttackSupplied(game, o.unit)) return {};
  refusedLine_ = Name() + " attack " + Label(game, o.hex) + " refused for " + Named(game, o.unit);
  const std::string line = o.lastOfGroup ? Summary(game, o)
                                          : "declare " + Named(game, o.unit) + " " + Where(game, o.unit) +
                                                " -> " + Label(game, o.hex);
  return Choice(Pending::kAct, DeclareAttack{o.unit, tc, tr}, line);
}

// The attack as it will be declared with this unit: the hexes it is made
// from, its odds and the expected gain on the defenders the plan assumed.
std::string ComputerSide::Summary(const Game& game, const Order& o) const {
  const int columns = game.MapColumns, code = HexCode(o.hex % columns, o.hex / columns);
  std::vector<AttackerSpot> group;
  for (int n = 1; n <= game.UnitCount; ++n)
    if (game.AttackOrders[n][1] == code && game.Units[n].OnMap() && n != o.unit)
      group.push_back({n, game.Units[n].Column, game.Units[n].Row});
  group.push_back({o.unit, game.Units[o.unit].Column, game.Units[o.unit].Row});
  AttackForecast best;
  for (int choice : {kAttack, kAssault}) {
    const AttackForecast f = ForecastAttack(game, side_, group, o.defender, choice, o.fire, o.worth);
    if (choice == kAttack || f.value > best.value) best = f;
  }
  std::string from;
  for (const AttackerSpot& a : group) {
    if (!from.empty()) from += ',';
    from += HexName(game, a.column, a.row);
  }
  return "attack " + Label(game, o.hex) + " from " + from + " odds " + best.odds + " expect " +
         Points(best.value - o.cost);
}

AiChoice ComputerSide::Resolve(const Game& game, const Order& o) {
  const int columns = game.MapColumns;
  const int c = o.hex % columns, r = o.hex / columns;
  bool any = false;
  for (int n = 1; n <= game.UnitCount; ++n) any = any || game.AttackOrders[n][1] == HexCode(c, r);
  if (!any) return {};
  Situation s(game, side_, memory_);
  if (level_ == AiLevel::kEasy) s.BeginnersView();
  CombatPlan plan = PlanCombat(s, o.hex);
  // The navy fires where the plan counted on it, and is kept for it.
  if (navyTarget_ >= 0) plan.fireNavy = navyTarget_ == o.hex;
  if (s.beginner) plan.choice = kAttack;
  struct ResolveCombat resolve;
  resolve.column = c;
  resolve.row = r;
  resolve.choice = plan.choice;
  resolve.navalFire = plan.fireNavy;
  return Choice(Pending::kResolve, resolve, "resolve " + Label(game, o.hex) + " " + ChoiceName(plan.choice));
}

// Pick the arrival, then land it on the first of its hexes the rules take;
// when none does, drop the pick.
AiChoice ComputerSide::Land(const Game& game, const Order& o) {
  const int unit = o.unit;
  if (game.Units[unit].ArrivalTurn == 0) return {};
  std::vector<int> choices{o.hex};
  choices.insert(choices.end(), o.fallback.begin(), o.fallback.end());
  const bool picked = Selected(game, unit);
  if (o.refused >= int(choices.size())) {
    if (picked) return Choice(Pending::kUnpick, DropArrival{}, "");
    return {};
  }
  if (!picked) {
    int slot = 0;
    for (int i = 1; i <= game.ReinforcementList[0]; ++i)
      if (game.ReinforcementList[size_t(i)] == unit) slot = i;
    if (slot == 0) return {};
    return Choice(Pending::kPick, PickArrival{slot}, "");
  }
  const int columns = game.MapColumns, h = choices[size_t(o.refused)];
  return Choice(Pending::kLand, LandArrival{h % columns, h / columns},
                "land " + Named(game, unit) + " " + Label(game, h));
}

}  // namespace ostrel
