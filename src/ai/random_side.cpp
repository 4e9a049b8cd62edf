#include "ai/random_side.h"

#include "ai/ai_names.h"
#include "ai/pass_side.h"
#include "base/hex_steps.h"
#include "base/mouse_buttons.h"
#include "rules/combat.h"
#include "rules/exploitation.h"
#include "rules/movement_phase.h"
#include "rules/reinforcements.h"
#include "state/hex_code.h"

namespace ostrel {
namespace {

using Hex = int;  // HexCode(column, row)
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
      const bool landing = allied ? t == kCity || t == kTown || t == kBeach
                                  : t == kCity || (para && t < kHill && t != kOcean);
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

AiAction RandomSide::Step(Game& game, Player& screen) {
  if (game.SideToMove != side_ || game.Phase < kPhaseReinforcements || game.Phase > kPhaseExploitation) return {};
  const int key = game.Turn * 16 + game.Phase * 2 + side_;
  if (key != phaseKey_) {
    phaseKey_ = key;
    clicks_ = 0;
  }
  ++clicks_;
  AnsweringPlayer player(screen);
  switch (game.Phase) {
    case kPhaseReinforcements: return Reinforce(game, player);
    case kPhaseMovement: return Movement(game, player);
    case kPhaseCombat: return Combat(game, player);
    default: return Exploitation(game, player);
  }
}

AiAction RandomSide::Reinforce(Game& game, AnsweringPlayer& player) {
  ListArrivals(game);
  const int arrived = game.ReinforcementList[0];
  if (clicks_ > kReinforcementClicks || arrived < 1) return EndPhase(game, player);
  const std::string side = SideLabel(side_);
  const int picked = game.SelectedUnit;
  const bool hasPick = game.ActionIndex == kActionSelectHex && picked >= 1 && picked <= game.UnitCount;
  if (!hasPick || random_.Below(4) == 0) {
    ApplyAction(game, player, PickArrival{1 + random_.Below(arrived)});
    return {AiAction::kActed, side + " pick " + UnitLabel(game, game.SelectedUnit)};
  }
  const int unit = game.SelectedUnit;
  const std::vector<Hex> hexes = LandingCandidates(game, unit);
  if (hexes.empty()) return EndPhase(game, player);
  const Hex hex = Pick(hexes);
  ApplyAction(game, player, LandArrival{HexCodeColumn(hex), HexCodeRow(hex)});
  return {AiAction::kActed, side + " land " + UnitLabel(game, unit) + " " +
                                HexName(game, HexCodeColumn(hex), HexCodeRow(hex))};
}

AiAction RandomSide::SelectAny(Game& game, AnsweringPlayer& player, bool exploitation) {
  const std::vector<int> units = OwnUnitsOnMap(game, side_);
  if (units.empty()) return EndPhase(game, player);
  const int unit = Pick(units);
  const UnitRecord& u = game.Units[unit];
  player.stack = [unit](int, int) { return unit; };
  const int column = u.Column, row = u.Row;
  if (exploitation)
    ExploitationClick(game, player, kLeftButton, column, row);
  else
    MovementClick(game, player, kLeftButton, column, row);
  // The rules may pick another unit of the stack (all alike): name the one selected.
  const int selected = game.SelectedUnit > 0 ? game.SelectedUnit : unit;
  return {AiAction::kActed, std::string(SideLabel(side_)) + " select " +
                                UnitLabel(game, selected) + " " + HexName(game, column, row)};
}

AiAction RandomSide::MoveSelected(Game& game, AnsweringPlayer& player, bool exploitation) {
  const int unit = game.SelectedUnit;
  const UnitRecord& u = game.Units[unit];
  const int fromC = u.Column, fromR = u.Row;
  const std::string side = SideLabel(side_);
  const std::string name = UnitLabel(game, unit);
  const std::vector<Hex> reach = ReachableHexes(game, unit);
  const std::vector<Hex> enemies = exploitation ? std::vector<Hex>{} : EnemyNeighbours(game, unit);
  const int roll = random_.Below(10);
  auto click = [&](int buttons, int c, int r) {
    if (exploitation)
      ExploitationClick(game, player, buttons, c, r);
    else
      MovementClick(game, player, buttons, c, r);
  };
  if (roll < 6 && !reach.empty()) {
    const Hex to = Pick(reach);
    click(1, HexCodeColumn(to), HexCodeRow(to));
    return {AiAction::kActed, side + " move " + name + " " + HexName(game, fromC, fromR) + " -> " +
                                  HexName(game, HexCodeColumn(to), HexCodeRow(to))};
  }
  if (roll < 8 && !enemies.empty()) {
    const Hex target = Pick(enemies);
    click(1, HexCodeColumn(target), HexCodeRow(target));
    return {AiAction::kActed, side + " attack " + HexName(game, HexCodeColumn(target), HexCodeRow(target)) +
                                  " from " + HexName(game, fromC, fromR)};
  }
  if (roll == 8 && !exploitation) {
    const int posture = random_.Below(4);
    player.posture = [posture](int) { return posture; };
    click(2, fromC, fromR);
    return {AiAction::kActed,
            side + " posture " + name + " " + game.PostureNames[size_t(posture)]};
  }
  // A right click away from the unit drops the selection (and its order).
  const int c = (fromC + 1) % game.MapColumns, r = fromR;
  click(2, c, r);
  return {AiAction::kActed, side + " deselect " + name};
}

AiAction RandomSide::Movement(Game& game, AnsweringPlayer& player) {
  if (clicks_ > kMovementClicks) return EndPhase(game, player);
  const int s = game.SelectedUnit;
  if (game.ActionIndex == kActionSelectHex && s >= 1 && s <= kMaxUnits && game.Units[s].OnMap())
    return MoveSelected(game, player, false);
  return SelectAny(game, player, false);
}

AiAction RandomSide::Exploitation(Game& game, AnsweringPlayer& player) {
  if (clicks_ > kExploitationClicks) return EndPhase(game, player);
  const int s = game.SelectedUnit;
  if (game.ActionIndex == kActionSelectHex && s >= 1 && s <= kMaxUnits && game.Units[s].OnMap())
    return MoveSelected(game, player, true);
  return SelectAny(game, player, true);
}

AiAction RandomSide::Combat(Game& game, AnsweringPlayer& player) {
  int target = 0;
  for (int n = 1; n <= game.UnitCount && n <= kMaxUnits && target == 0; ++n)
    if (game.AttackOrders[n][1] > 0 && game.Units[n].OnMap()) target = game.AttackOrders[n][1];
  // Every declared attack is resolved (one a step); a bound keeps a stuck
  // order from holding the phase for ever.
  if (target == 0 || clicks_ > kMaxUnits) return EndPhase(game, player);
  const int choice = 1 + random_.Below(3);
  const bool fire = random_.Below(2) == 0;
  player.dialog = [choice, fire](const std::vector<std::string>&,
                                 const std::vector<std::string>& buttons) {
    if (ButtonNamed(buttons, "PROBE")) return choice;
    if (ButtonNamed(buttons, "FIRE!")) return fire ? 1 : 2;
    return 0;
  };
  CombatClick(game, player, kLeftButton, HexCodeColumn(target), HexCodeRow(target));
  return {AiAction::kActed, std::string(SideLabel(side_)) + " resolve " +
                                HexName(game, HexCodeColumn(target), HexCodeRow(target)) + " " + ChoiceName(choice)};
}

}  // namespace ostrel
