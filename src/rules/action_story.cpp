/*
 * Turns an applied action into a log line and a list of hexes by setting the game before it
 * against the game after it. Before copies the side, phase, units and attack orders; Describe and
 * Places then take old positions from that copy and new ones from `after`. Before must run ahead
 * of each action, or the starting hexes belong to an older state.
 */
#include "rules/action_story.h"

#include <type_traits>

#include "base/text_util.h"
#include "rules/combat_gather.h"
#include "rules/combat_odds.h"
#include "state/hex_label.h"

namespace ostrel {

namespace {

std::string ChoiceVerb(const std::optional<int>& choice) {
  // An empty choice equals neither constant, so it reads as a plain attack.
  if (choice == kProbe) return "probes";
  if (choice == kAssault) return "assaults";
  return "attacks";
}

// Units count from 1, so entry 0 of the arrays is no unit. This guards the indexes taken from an
// action.
bool ValidUnit(int unit) { return unit >= 1 && unit <= kMaxUnits; }

}  // namespace

void ActionStory::Before(const Game& game) {
  side_ = game.SideToMove;
  phase_ = game.Phase;
  units_ = game.Units;
  orders_ = game.AttackOrders;
}

std::string ActionStory::Hex(const Game& game, int column, int row) const {
  return HexLabel(game, column, row);
}

// The unit's name when the reader sees its counter, else "a unit".
std::string ActionStory::Named(const Game& after, int unit) const {
  if (!ValidUnit(unit)) return "a unit";
  // Both the side and the sighting are judged on the game after the action. A negative reader
  // makes every unit count as its own.
  const bool own = reader_ < 0 || UnitSide(after, unit) == reader_;
  if (!own && after.Units[unit].AttackState >= kSpotted) return "a unit";
  std::string name = TrimRight(UnitName(after, unit));
  if (!name.empty() && name.back() == '/') name.pop_back();  // a unit of no division: "MGA"
  return name;
}

std::string ActionStory::Describe(const Game& after, const ActionOutcome& outcome,
                                  const std::optional<CombatResult>& combat) const {
  if (!outcome.done) return "";
  const std::string who = std::string(SideWord(side_)) + " ";
  return std::visit(
      [&](const auto& a) -> std::string {
        using T = std::decay_t<decltype(a)>;
        if constexpr (std::is_same_v<T, MoveUnit>) {
          if (!ValidUnit(a.unit)) return "";
          // The starting hex must come from the copy, because `after` already has the unit at its
          // new place.
          const UnitRecord& from = units_[size_t(a.unit)];
          return who + "moves " + Named(after, a.unit) + " from " +
                 Hex(after, from.Column, from.Row) + " to " + Hex(after, a.column, a.row);
        } else if constexpr (std::is_same_v<T, EvacuateUnit>) {
          if (!ValidUnit(a.unit)) return "";
          const UnitRecord& from = units_[size_t(a.unit)];
          return who + "evacuates " + Named(after, a.unit) + " from " +
                 Hex(after, from.Column, from.Row);
        } else if constexpr (std::is_same_v<T, DeclareAttack>) {
          if (!ValidUnit(a.unit)) return "";
          const UnitRecord& from = units_[size_t(a.unit)];
          return who + "declares an attack on " + Hex(after, a.column, a.row) + " by " +
                 Named(after, a.unit) + " from " + Hex(after, from.Column, from.Row);
        } else if constexpr (std::is_same_v<T, UndoMove>) {
          // Only an explicit no drops the line; an unanswered question still gives one.
          if (!ValidUnit(a.unit) || a.confirmed == false) return "";
          const UnitRecord& back = after.Units[size_t(a.unit)];
          return who + "takes back the move of " + Named(after, a.unit) + " to " +
                 Hex(after, back.Column, back.Row);
        } else if constexpr (std::is_same_v<T, SetPosture>) {
          // The range check protects the index into PostureNames, so a posture of -1 gives no
          // line.
          if (!ValidUnit(a.unit) || !a.posture || *a.posture < 0 || *a.posture > 3) return "";
          const UnitRecord& u = after.Units[size_t(a.unit)];
          return who + "sets the posture " +
                 TrimRight(after.PostureNames[size_t(*a.posture)]) + " on " +
                 Hex(after, u.Column, u.Row);
        } else if constexpr (std::is_same_v<T, ResolveCombat>) {
          // Orders hold their target as column * 100 + row: column 13, row 11 is 1311. A target of
          // 0 is skipped below, as it would match every unit whose entry is 0.
          const int target = a.column * 100 + a.row;
          std::string names;
          for (int n = 1; n <= kMaxUnits; ++n) {
            // The orders are those copied before the combat, so the attackers are found even if
            // resolving it changed them.
            if (target == 0 || orders_[size_t(n)][1] != target) continue;
            names += (names.empty() ? "" : ", ") + Named(after, n);
          }
          std::string line = who + ChoiceVerb(a.choice) + " " + Hex(after, a.column, a.row);
          if (!names.empty()) line += " (" + names + ")";
          if (!combat) return line;
          line += " at " + WithoutBlanks(OddsText(combat->oddsColumn)) + ": " +
                  TrimRight(combat->cell);
          if (combat->attackerLoss > 0)
            line += ", attacker loses " + std::to_string(combat->attackerLoss) + " CP";
          return line;
        } else if constexpr (std::is_same_v<T, LandArrival>) {
          // The unit that was off the map before and stands there now.
          for (int n = 1; n <= kMaxUnits; ++n) {
            // The action carries only a hex, so the unit is found by its step from off the map to
            // that hex. The lowest number wins if several fit.
            const UnitRecord& u = after.Units[size_t(n)];
            if (!units_[size_t(n)].OnMap() && u.OnMap() && u.Column == a.column && u.Row == a.row)
              return who + "lands " + Named(after, n) + " on " + Hex(after, a.column, a.row);
          }
          return who + "lands a unit on " + Hex(after, a.column, a.row);
        } else if constexpr (std::is_same_v<T, EndPhase>) {
          // The copied phase names the one that ended, since the game may have moved on to
          // another. The check also keeps the index into PhaseNames in range.
          if (phase_ < kPhaseReinforcements || phase_ > kPhaseExploitation) return "";
          return who + "ends the " + TrimRight(after.PhaseNames[size_t(phase_)]) + " phase";
        } else {
          return "";  // a selection or a pick: nothing a player sees changed
        }
      },
      outcome.applied);
}

std::vector<std::pair<int, int>> ActionStory::Places(const Game& after,
                                                    const ActionOutcome& outcome) const {
  std::vector<std::pair<int, int>> hexes;
  if (!outcome.done) return hexes;
  // Adds the hex a unit held before the action; one that was off the map adds nothing.
  const auto from = [&](int unit) {
    if (ValidUnit(unit) && units_[size_t(unit)].OnMap())
      hexes.emplace_back(units_[size_t(unit)].Column, units_[size_t(unit)].Row);
  };
  std::visit(
      [&](const auto& a) {
        using T = std::decay_t<decltype(a)>;
        if constexpr (std::is_same_v<T, MoveUnit> || std::is_same_v<T, EvacuateUnit> ||
                      std::is_same_v<T, DeclareAttack>) {
          from(a.unit);
          hexes.emplace_back(a.column, a.row);
        } else if constexpr (std::is_same_v<T, UndoMove>) {
          from(a.unit);
          // The hex the unit returned to goes last, after the one it was taken back from.
          if (ValidUnit(a.unit) && after.Units[size_t(a.unit)].OnMap())
            hexes.emplace_back(after.Units[size_t(a.unit)].Column, after.Units[size_t(a.unit)].Row);
        } else if constexpr (std::is_same_v<T, ResolveCombat>) {
          const int target = a.column * 100 + a.row;
          // Same match as in Describe. Each attacker adds its own entry, so two from one hex list
          // it twice.
          for (int n = 1; n <= kMaxUnits; ++n)
            if (target != 0 && orders_[size_t(n)][1] == target) from(n);
          hexes.emplace_back(a.column, a.row);
        } else if constexpr (std::is_same_v<T, LandArrival>) {
          hexes.emplace_back(a.column, a.row);
        }
      },
      outcome.applied);
  // Still empty for types that no branch names, such as SetPosture and EndPhase.
  return hexes;
}

}  // namespace ostrel
