/*
 * Turns queued orders into single actions, each judged against the game as it now stands. Step
 * asks Next what the front order still needs, has Describe word it, applies it and removes the
 * order once it is finished or refused. No progress is stored with an order: Next reads from the
 * game's selection whether to select the unit or to act, so a move of an unselected unit takes two
 * calls of Step. RunAll repeats Step to work through the queue.
 */
#include "ai/lookahead/order_runner.h"

#include "ai/ai_names.h"
#include "ai/lookahead/apply_action.h"
#include "ai/quiet_player.h"
#include "rules/hex_adjacency.h"
#include "rules/reach.h"
#include "rules/supply_paths.h"
#include "state/hex_code.h"

namespace ostrel {

namespace {

// The first of the order's hexes the unit reaches now (the reach on the
// map when it is selected, else as its selection would show it), -1 none.
int MoveTarget(const Game& game, const Order& o) {
  // The reach map at hand serves only while this unit is selected; otherwise it is rebuilt on a
  // copy, which leaves the caller's game and its selection as they were.
  const Game* reach = &game;
  Game scratch;
  if (game.SelectedUnit != o.unit || game.ActionIndex != kActionSelectHex) {
    scratch = game;
    QuietPlayer quiet;
    scratch.SelectedUnit = int16_t(o.unit);
    RefreshMaps(scratch, quiet, o.unit);
    reach = &scratch;
  }
  const int columns = game.MapColumns;
  const UnitRecord& u = game.Units[o.unit];
  const int here = u.Row * columns + u.Column;
  // The planned hex is tried first, then the fallbacks in their order; the hex the unit stands on
  // never counts as a target.
  std::vector<int> choices{o.hex};
  choices.insert(choices.end(), o.fallback.begin(), o.fallback.end());
  for (int h : choices)
    if (h >= 0 && h != here && reach->ReachMap.Inside(h % columns, h / columns) &&
        reach->ReachMap(h % columns, h / columns) >= 0)
      return h;
  return -1;
}

bool Selected(const Game& game, int unit) {
  return game.SelectedUnit == unit && game.ActionIndex == kActionSelectHex;
}

}  // namespace

std::optional<Action> OrderRunner::Next(const Game& game, const Order& o) const {
  if (o.unit < 1 || o.unit > game.UnitCount || !game.Units[o.unit].OnMap()) return std::nullopt;
  const UnitRecord& u = game.Units[o.unit];
  const int columns = game.MapColumns;
  if (o.kind == Order::kPosture) {
    if (u.Posture == o.posture) return std::nullopt;
    return SetPosture{o.unit, o.posture};
  }
  const int tc = o.hex % columns, tr = o.hex / columns;
  if (o.kind == Order::kAttack) {
    // A declaration already standing against this same hex means the order is finished, so it is
    // not made twice.
    if (!HexesAdjacent(u.Column, u.Row, tc, tr) || game.AttackOrders[o.unit][1] == HexCode(tc, tr))
      return std::nullopt;
    // The moves since the plan may have cut the unit's supply path.
    Game scratch = game;
    QuietPlayer quiet;
    if (!InAttackSupply(scratch, quiet, o.unit)) return std::nullopt;
    if (!Selected(game, o.unit)) return SelectUnit{u.Column, u.Row, o.unit};
    return DeclareAttack{o.unit, tc, tr};
  }
  if (o.kind == Order::kMove) {
    // Worked out again after the selection, so the hex finally moved to comes from the selected
    // unit's own reach map.
    const int to = MoveTarget(game, o);
    if (to < 0) return std::nullopt;
    if (!Selected(game, o.unit)) return SelectUnit{u.Column, u.Row, o.unit};
    return MoveUnit{o.unit, to % columns, to / columns};
  }
  if (o.kind == Order::kEvacuate) {
    if (MoveTarget(game, o) < 0) return std::nullopt;
    if (!Selected(game, o.unit)) return SelectUnit{u.Column, u.Row, o.unit};
    return EvacuateUnit{o.unit, tc, tr};
  }
  return std::nullopt;
}

std::string OrderRunner::Describe(const Game& before, const Action& a, const Order& o) const {
  const UnitRecord& u = before.Units[o.unit];
  const std::string name = UnitLabel(before, o.unit), at = HexName(before, u.Column, u.Row);
  if (std::holds_alternative<SelectUnit>(a)) return "select " + name + " " + at;
  if (const auto* m = std::get_if<MoveUnit>(&a))
    return "move " + name + " " + at + " -> " + HexName(before, m->column, m->row);
  if (std::holds_alternative<EvacuateUnit>(a)) return "evacuate " + name;
  if (const auto* d = std::get_if<DeclareAttack>(&a)) {
    if (o.lastOfGroup && !o.summary.empty()) return o.summary;
    return "declare " + name + " " + at + " -> " + HexName(before, d->column, d->row);
  }
  if (std::holds_alternative<SetPosture>(a)) {
    const std::string& p = before.PostureNames[size_t(o.posture)];
    // Cuts trailing blanks; for a name of blanks alone find_last_not_of gives npos, and npos + 1
    // wraps to 0, which leaves an empty text.
    return "posture " + name + " " + p.substr(0, p.find_last_not_of(' ') + 1);
  }
  return "";
}

bool OrderRunner::Step(Game& game, Player& screen, std::string& line, const AppliedHook& hook) {
  line.clear();
  while (!orders_.empty()) {
    const Order& o = orders_.front();
    const std::optional<Action> a = Next(game, o);
    if (!a) {
      orders_.pop_front();
      continue;
    }
    const bool select = std::holds_alternative<SelectUnit>(*a);
    // Worded before Apply, since the text names the hex the unit stands on now, which a move
    // changes.
    const std::string text = Describe(game, *a, o);
    const bool done = Apply(game, screen, *a, hook);
    // A selection is followed by the order's own action; anything else
    // finishes the order, done or refused.
    if (!select || !done) orders_.pop_front();
    if (done) line = text;
    return true;
  }
  return false;
}

// Three orders give a bound of 8 steps, two more than they can use; orders dropped on the way cost
// none.
void OrderRunner::RunAll(Game& game, Player& screen) {
  std::string line;
  // Each order takes at most two actions.
  for (size_t bound = 2 * orders_.size() + 2; bound > 0 && Step(game, screen, line); --bound) {
  }
}

}  // namespace ostrel
