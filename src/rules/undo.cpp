// Takes the selected unit back to where it began the phase (the action
// UndoMove).

#include "base/text_util.h"
#include "rules/action_steps.h"
#include "rules/reach.h"
#include "rules/unit_cells.h"

namespace ostrel {

namespace {

// " Unit: " + Designation without leading blanks + "/" + the Division's
// three characters as stored.
std::string UndoUnitLine(const UnitRecord& u) {
  std::string division = u.DivisionText();
  for (char& c : division)
    if (c == '\0') c = ' ';
  std::string designation = u.DesignationText();
  designation = designation.substr(0, designation.find('\0'));
  return " Unit: " + TrimLeft(designation) + "/" + division;
}

}  // namespace

ActionOutcome UndoToStart(Game& game, Player& player, UndoMove a) {
  if (!cells::ValidUnit(game, a.unit) || UnitSide(game, a.unit) != game.SideToMove)
    return Refused(a, "not a unit of the side to move");
  UnitRecord& u = game.Units[a.unit];
  if (!u.OnMap()) return Refused(a, "not on the map");  // evacuated or eliminated
  const int column = u.StartHex / 256, row = u.StartHex & 0xFF;
  // A start hex that is not a map hex (never set) cannot be returned to.
  const bool startOnMap = OnMapHex(game, column, row) && !(column == 0 && row == 0);
  if (u.UndoFlag == 'N' || !cells::HasMoved(u) || !startOnMap) {
    player.MessageBox("Can not undo", game.ShortMessageSeconds);
    return Refused(a, "Can not undo");
  }
  if (!a.confirmed)
    a.confirmed = player.ButtonDialog({"  Undo last move  ", UndoUnitLine(u), ""},
                                      {" UNDO ", "CANCEL"}) == 1;
  if (!*a.confirmed) return Done(a);
  u.Column = static_cast<int16_t>(column);
  u.Row = static_cast<int16_t>(row);
  u.MovesLeft = static_cast<int16_t>(u.SavedMoves());
  cells::CancelAttackOrder(game, a.unit);
  RefreshMaps(game, player, game.SelectedUnit);  // the reach stays the selected unit's
  return Done(a);
}

}  // namespace ostrel
