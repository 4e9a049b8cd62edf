// Takes the selected unit back to where it began the phase.
#include "rules/undo.h"

#include "base/text_util.h"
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

void UndoMove(Game& game, Player& player, int unit) {
  if (!cells::ValidUnit(game, unit)) return;
  UnitRecord& u = game.Units[unit];
  if (!u.OnMap()) return;  // evacuated or eliminated: nothing to take back
  const int column = u.StartHex / 256, row = u.StartHex & 0xFF;
  // A start hex that is not a map hex (never set) cannot be returned to.
  const bool startOnMap = OnMapHex(game, column, row) && !(column == 0 && row == 0);
  if (u.UndoFlag == 'N' || !cells::HasMoved(u) || !startOnMap) {
    player.MessageBox("Can not undo", game.ShortMessageSeconds);
    return;
  }
  const int answer = player.ButtonDialog({"  Undo last move  ", UndoUnitLine(u), ""},
                                         {" UNDO ", "CANCEL"});
  if (answer != 1) return;
  u.Column = static_cast<int16_t>(column);
  u.Row = static_cast<int16_t>(row);
  u.MovesLeft = static_cast<int16_t>(u.SavedMoves());
  cells::CancelAttackOrder(game, unit);
  RefreshMaps(game, player, unit);
}

}  // namespace ostrel
