/*
 * Plays a side by drawing one action at a time from what the map shows and leaving the rules to
 * accept or refuse it. Decide counts its calls within a phase and hands over to the method for
 * that phase, which returns an action or, once the count passes its limit or nothing is left to
 * do, the end of the phase. Between calls the selected unit lives in the game, not here: one call
 * picks a unit and a later one acts on it.
 */
#include "ai/random_side.h"

#include "ai/ai_names.h"
#include "base/hex_steps.h"
#include "state/hex_code.h"

namespace ostrel {
namespace {

using Hex = int;  // a hex code (state/hex_code.h)
constexpr Hex HexOf(int column, int row) { return HexCode(column, row); }

std::vector<int> OwnUnitsOnMap(const Game& game, int side) {
  std::vector<int> units;
  for (int n = 1; n <= game.UnitCount && n <= kMaxUnits; ++n)
    if (game.Units[n].OnMap() && UnitSide(game, n) == side) units.push_back(n);
  return units;
}

// Hexes next to the unit where an enemy counter stands.
std::vector<Hex> EnemyNeighbours(const Game& game, int unit) {
  std::vector<Hex> hexes;
  const UnitRecord& u = game.Units[unit];
  for (int d : kDirections) {
    int c = 0, r = 0;
    HexStep(d, u.Column, u.Row, c, r);
    if (!OnMapHex(game, c, r) || !game.StackMap.Inside(c, r)) continue;
    if ((game.StackMap(c, r) & 0xFF) == 0) continue;
    const int top = game.TopUnitMap(c, r);
    if (top > 0 && UnitSide(game, top) != UnitSide(game, unit)) hexes.push_back(HexOf(c, r));
  }
  return hexes;
}

// The hexes the reach of the selected unit shows, its own excepted.
std::vector<Hex> ReachableHexes(const Game& game, int unit) {
  // ReachMap holds the reach of the selected unit alone, so `unit` must be game.SelectedUnit; a
  // value of 0 or more counts as reachable, a negative one does not.
  std::vector<Hex> hexes;
  const UnitRecord& u = game.Units[unit];
  for (int c = 0; c < game.MapColumns; ++c)
    for (int r = 0; r < game.MapRows; ++r)
      if (game.ReachMap.Inside(c, r) && game.ReachMap(c, r) >= 0 && !(c == u.Column && r == u.Row))
        hexes.push_back(HexOf(c, r));
  return hexes;
}

// Where the landing rules could take the unit: own control hexes of its
// landing terrain (the rules have the last word).
std::vector<Hex> LandingCandidates(const Game& game, int unit) {
  std::vector<Hex> hexes;
  const bool allied = game.SideToMove == kAllied;
  const bool para = game.Units[unit].UnitType == kPara;
  for (int c = 0; c < game.MapColumns; ++c)
    for (int r = 0; r < game.MapRows; ++r) {
      const int own = allied ? kAlliedControl : kAxisControl;
      if (game.ControlMap(c, r) != own || (c == 0 && r == 0)) continue;
      const int t = game.TerrainMap(c, r);
      // ALLIED units may try cities, towns and beaches, AXIS ones cities, and AXIS kPara units
      // also terrain numbered below kHill.
      const bool landing = allied ? t == kCity || t == kTown || t == kBeach
                                  : t == kCity || (para && t < kHill);
      if (landing) hexes.push_back(HexOf(c, r));
    }
  return hexes;
}

const char* ChoiceName(int choice) {
  switch (choice) {
    case 1: return "Probe";
    case 3: return "Assault";
    default: return "Attack";
  }
}

}  // namespace

AiChoice RandomSide::Act(Action action, const std::string& text) const {
  return {AiChoice::kAct, std::move(action), std::string(SideWord(side_)) + " " + text};
}

AiChoice RandomSide::Decide(const Game& game) {
  if (game.SideToMove != side_ || game.Phase < kPhaseReinforcements || game.Phase > kPhaseExploitation) return {};
  // Distinct for each turn, phase and side as long as phases stay below 8: turn 3, phase 2, side 1
  // gives 48 + 4 + 1 = 53. A new key restarts the count and the random stream, so a phase's draws
  // do not depend on how many the earlier phases used.
  const int key = game.Turn * 16 + game.Phase * 2 + side_;
  if (key != phaseKey_) {
    phaseKey_ = key;
    clicks_ = 0;
    random_ = AiRandom::ForPhase(seed_, side_, game.Turn, game.Phase);
  }
  ++clicks_;
  switch (game.Phase) {
    case kPhaseReinforcements: return Reinforce(game);
    case kPhaseMovement: return Moves(game, false, kMovementClicks);
    case kPhaseCombat: return Combat(game);
    default: return Moves(game, true, kExploitationClicks);
  }
}

AiChoice RandomSide::Reinforce(const Game& game) {
  const int arrived = game.ReinforcementList[0];
  if (clicks_ > kReinforcementClicks || arrived < 1) return EndPhaseChoice(side_);
  const int picked = game.SelectedUnit;
  const bool hasPick = game.ActionIndex == kActionSelectHex && picked >= 1 && picked <= game.UnitCount;
  // Even with an arrival in hand, about one call in four picks again, so a unit the rules keep
  // refusing need not take up the whole phase.
  if (!hasPick || random_.Below(4) == 0) {
    const int slot = 1 + random_.Below(arrived);
    return Act(PickArrival{slot}, "pick " + UnitLabel(game, game.ReinforcementList[size_t(slot)]));
  }
  const std::vector<Hex> hexes = LandingCandidates(game, picked);
  if (hexes.empty()) return EndPhaseChoice(side_);
  const Hex hex = Pick(hexes);
  const int c = HexCodeColumn(hex), r = HexCodeRow(hex);
  return Act(LandArrival{c, r}, "land " + UnitLabel(game, picked) + " " + HexName(game, c, r));
}

AiChoice RandomSide::SelectAny(const Game& game) {
  const std::vector<int> units = OwnUnitsOnMap(game, side_);
  if (units.empty()) return EndPhaseChoice(side_);
  const int unit = Pick(units);
  const UnitRecord& u = game.Units[unit];
  SelectUnit select;
  select.column = u.Column;
  select.row = u.Row;
  select.unit = unit;
  return Act(select, "select " + UnitLabel(game, unit) + " " + HexName(game, u.Column, u.Row));
}

AiChoice RandomSide::MoveSelected(const Game& game, bool exploitation) {
  const int unit = game.SelectedUnit;
  const UnitRecord& u = game.Units[unit];
  const int fromC = u.Column, fromR = u.Row;
  const std::string name = UnitLabel(game, unit);
  const std::vector<Hex> reach = ReachableHexes(game, unit);
  const std::vector<Hex> enemies = exploitation ? std::vector<Hex>{} : EnemyNeighbours(game, unit);
  // 0 to 5 move, 6 and 7 attack, 8 sets a posture, 9 drops the selection. A case that cannot be
  // met falls through: a 3 with no reachable hex attacks if an enemy is adjacent and otherwise
  // deselects. In exploitation no enemies are listed and no posture is set, so 6 to 9 all
  // deselect.
  const int roll = random_.Below(10);
  if (roll < 6 && !reach.empty()) {
    const Hex to = Pick(reach);
    const int c = HexCodeColumn(to), r = HexCodeRow(to);
    return Act(MoveUnit{unit, c, r},
               "move " + name + " " + HexName(game, fromC, fromR) + " -> " + HexName(game, c, r));
  }
  if (roll < 8 && !enemies.empty()) {
    const Hex target = Pick(enemies);
    const int c = HexCodeColumn(target), r = HexCodeRow(target);
    return Act(DeclareAttack{unit, c, r},
               "attack " + HexName(game, c, r) + " from " + HexName(game, fromC, fromR));
  }
  if (roll == 8 && !exploitation) {
    const int posture = random_.Below(4);
    return Act(SetPosture{unit, posture}, "posture " + name + " " + game.PostureNames[size_t(posture)]);
  }
  return Act(DropSelection{}, "deselect " + name);
}

AiChoice RandomSide::Moves(const Game& game, bool exploitation, int limit) {
  if (clicks_ > limit) return EndPhaseChoice(side_);
  const int s = game.SelectedUnit;
  // The selection may be gone or off the map since the last call, so it is checked afresh before a
  // unit is indexed by it.
  if (game.ActionIndex == kActionSelectHex && s >= 1 && s <= kMaxUnits && game.Units[s].OnMap())
    return MoveSelected(game, exploitation);
  return SelectAny(game);
}

AiChoice RandomSide::Combat(const Game& game) {
  int target = 0;
  // Stops at the first unit on the map with a declared attack; its entry is the target's hex code,
  // and 0 is left to mean none.
  for (int n = 1; n <= game.UnitCount && n <= kMaxUnits && target == 0; ++n)
    if (game.AttackOrders[n][1] > 0 && game.Units[n].OnMap()) target = game.AttackOrders[n][1];
  // Every declared attack is resolved (one a step); a bound keeps a stuck
  // order from holding the phase for ever.
  if (target == 0 || clicks_ > kMaxUnits) return EndPhaseChoice(side_);
  struct ResolveCombat resolve;
  resolve.column = HexCodeColumn(target);
  resolve.row = HexCodeRow(target);
  // 1 to 3, the values ChoiceName turns into words; 2 is its default, "Attack".
  resolve.choice = 1 + random_.Below(3);
  resolve.navalFire = random_.Below(2) == 0;
  return Act(resolve, "resolve " + HexName(game, resolve.column, resolve.row) + " " +
                          ChoiceName(*resolve.choice));
}

}  // namespace ostrel
