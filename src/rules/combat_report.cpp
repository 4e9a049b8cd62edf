/*
 * Turns a combat into lines of text by comparing the units before and after it. RecordForces
 * copies strengths and hexes before any loss, RecordRetreatStep adds each hex a defender falls
 * back to, and CombatNotes sets that record against the current unit table. The calls must come in
 * that order, the last once losses, retreats and eliminations are done.
 */
#include "rules/combat_report.h"

#include "base/text_util.h"
#include "state/hex_label.h"

namespace ostrel {

namespace {

// The unit's name as the messages give it, without the blanks after it.
std::string Name(const Game& game, int unit) { return TrimRight(UnitName(game, unit)); }

// Copies the values, since the records themselves change during the combat.
std::vector<UnitBefore> Before(const Game& game, const std::vector<int>& units) {
  std::vector<UnitBefore> out;
  for (int u : units) {
    const UnitRecord& r = game.Units[u];
    out.push_back(UnitBefore{u, r.Strength, r.Column, r.Row});
  }
  return out;
}

// "Defender 95/48 loses 2 CP", with ": eliminated" when none is left; empty
// when the unit lost nothing.
std::string LossNote(const Game& game, const char* role, const UnitBefore& b) {
  const UnitRecord& now = game.Units[b.unit];
  const int lost = b.strength - now.Strength;
  // A unit that was already at 0, 0 beforehand is not reported as eliminated again.
  const bool gone = (b.column != 0 || b.row != 0) && !now.OnMap();
  // Leaving the map is worth a note even without lost strength, which is why both conditions are
  // needed.
  if (lost <= 0 && !gone) return "";
  std::string note = std::string(role) + " " + Name(game, b.unit);
  if (lost > 0) note += " loses " + std::to_string(lost) + " CP";
  if (gone) note += lost > 0 ? ": eliminated" : " eliminated";
  return note;
}

// Joins the steps into one route: "to X, then Y". The caller passes at least one step, or the line
// would end after "to".
std::string RetreatNote(const Game& game, const UnitBefore& b,
                        const std::vector<std::pair<int, int>>& steps) {
  std::string note = "Defender " + Name(game, b.unit) + " retreats from " +
                     HexLabel(game, b.column, b.row) + " to ";
  for (size_t i = 0; i < steps.size(); ++i) {
    if (i > 0) note += ", then ";
    note += HexLabel(game, steps[i].first, steps[i].second);
  }
  return note;
}

std::string PointsNote(int outcome) {
  if (outcome <= 0) return "The attackers win no exploitation points";
  if (outcome == 1) return "The attackers win 1 exploitation point";
  return "The attackers win " + std::to_string(outcome) + " exploitation points";
}

}  // namespace

CombatRecord RecordForces(const Game& game, const CombatForces& forces) {
  CombatRecord r;
  r.defenders = Before(game, forces.defenders);
  r.attackers = Before(game, forces.attackers);
  // One list per defender, under the same index as `defenders`.
  r.retreats.resize(r.defenders.size());
  return r;
}

void RecordRetreatStep(const Game& game, CombatRecord& record, int unit) {
  const UnitRecord& u = game.Units[unit];
  // No hex to record once the unit is off the map; LossNote reports that instead.
  if (!u.OnMap()) return;
  for (size_t i = 0; i < record.defenders.size(); ++i) {
    if (record.defenders[i].unit != unit) continue;
    auto& steps = record.retreats[i];
    // Compares with the last hex known, the starting hex at first, so a step that left the unit in
    // place adds nothing.
    const std::pair<int, int> from =
        steps.empty() ? std::pair{record.defenders[i].column, record.defenders[i].row} : steps.back();
    if (from != std::pair<int, int>{u.Column, u.Row}) steps.push_back({u.Column, u.Row});
  }
}

std::vector<std::string> CombatNotes(const Game& game, const CombatRecord& record, int outcome) {
  std::vector<std::string> notes;
  for (size_t i = 0; i < record.defenders.size(); ++i) {
    const std::string loss = LossNote(game, "Defender", record.defenders[i]);
    if (!loss.empty()) notes.push_back(loss);
    if (!record.retreats[i].empty())
      notes.push_back(RetreatNote(game, record.defenders[i], record.retreats[i]));
  }
  bool anyLeft = false;
  for (const UnitBefore& b : record.attackers) {
    const std::string loss = LossNote(game, "Attacker", b);
    if (!loss.empty()) notes.push_back(loss);
    // The points line is left out when no attacker is still on the map to use them.
    anyLeft = anyLeft || game.Units[b.unit].OnMap();
  }
  if (anyLeft) notes.push_back(PointsNote(outcome));
  return notes;
}

}  // namespace ostrel
