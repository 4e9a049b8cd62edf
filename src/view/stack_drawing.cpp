// The counters of one hex in their visible or hidden form, the selected
// unit's frame and the attack arrows.
#include "view/stack_drawing.h"

#include <algorithm>
#include <string>

#include "view/counters.h"
#include "view/hex_geometry.h"

namespace ostrel {

namespace {

// Unit numbers start at 1; the drawing functions check this before they index Units.
bool ValidUnit(int unit) { return unit >= 1 && unit <= kMaxUnits; }

// The strength band shown for a spotted enemy stack.
std::string StrengthBracket(int sum) {
  if (sum == 0) return "[0]";
  if (sum >= 1 && sum <= 3) return "[2]";
  if (sum >= 4 && sum <= 8) return "[6]";
  if (sum >= 9 && sum <= 15) return "[12]";
  return "[20]";
}

// Draws one plain counter for each unit, stepping 2 right and 2 up, then the top unit's real
// counter over the last. The start is one step back, so a single unit sits at (o.x, o.y + 2) and
// the third at (o.x + 4, o.y - 2).
void DrawVisibleStack(const Game& game, const ScreenState& screen, Kit& kit, int unit, int count) {
  const UnitRecord& u = game.Units[unit];
  const ScreenPoint o = HexOrigin(game, u.Column, u.Row, screen.ScrollX, screen.ScrollY);
  int x = o.x - 2, y = o.y + 4;
  for (int i = 0; i < count; ++i) {
    x += 2;
    y -= 2;
    DrawPlainCounter(kit, x, y, u.Nationality);
  }
  DrawCounter(game, screen, kit, x, y, unit);
}

// Shows only what the viewing side may know: nationality, and for a spotted stack its strength
// band and a rough type.
void DrawHiddenStack(const Game& game, const ScreenState& screen, Kit& kit, int unit, int column, int row,
                     int sum) {
  const UnitRecord& u = game.Units[unit];
  const int ink = 195 + u.Nationality;
  const ScreenPoint o = HexOrigin(game, column, row, screen.ScrollX, screen.ScrollY);
  DrawPlainCounter(kit, o.x, o.y + 2, u.Nationality);
  if (u.AttackState == kSpotted) {
    const std::string band = StrengthBracket(sum);
    // Centres the band in 40 pixels at 10 a character: "[6]" is moved in by 5, "[12]" by 0.
    kit.DrawText(o.x + 4 + (40 - 10 * int(band.size())) / 2, o.y + 33, band, 3, -1);
    // Anything but a tank is shown as kInf, so the exact type stays hidden.
    const int type = u.UnitType == kTank ? kTank : kInf;
    DrawUnitSymbol(kit, type, u.SizeCode, o.x + 10, o.y + 17, 20, 15, ink);
  } else if (u.AttackState == kUnseen) {
    // Type and size are passed as 0 so that the symbol does not give away the real ones.
    DrawUnitSymbol(kit, 0, 0, o.x + 10, o.y + 17, 20, 15, ink);
    kit.DrawText(o.x + 16, o.y + 33, "?", 3, -1);
  }
}

}  // namespace

bool ShownInFull(const Game& game, const ScreenState& screen, int unit) {
  if (!ValidUnit(unit)) return false;
  return UnitSide(game, unit) == ShownSide(game, screen) || game.Units[unit].AttackState < kSpotted;
}

void DrawStack(const Game& game, const ScreenState& screen, Kit& kit, int column, int row) {
  if (!game.TopUnitMap.Inside(column, row) || !game.StackMap.Inside(column, row)) return;
  const int unit = game.TopUnitMap(column, row);
  if (!ValidUnit(unit)) return;  // a stack without a top unit: nothing to show
  const int16_t stack = game.StackMap(column, row);
  // The low byte holds the number of units and the rest the strength sum: 0x0703 is 3 units with
  // sum 7, shown as "[6]" when spotted.
  const int count = stack & 0xFF;
  const int sum = stack / 256;
  if (ShownInFull(game, screen, unit)) {
    if (count > 0) DrawVisibleStack(game, screen, kit, unit, count);
  } else {
    DrawHiddenStack(game, screen, kit, unit, column, row, sum);
  }
}

void DrawSelectedUnit(const Game& game, const ScreenState& screen, Kit& kit) {
  const int unit = game.SelectedUnit;
  if (!ValidUnit(unit)) return;
  const UnitRecord& u = game.Units[unit];
  // A unit off the map (a reinforcement, say) has no hex to be framed in.
  if (!u.OnMap() || !game.StackMap.Inside(u.Column, u.Row)) return;
  const ScreenPoint o = HexOrigin(game, u.Column, u.Row, screen.ScrollX, screen.ScrollY);
  const int count = game.StackMap(u.Column, u.Row) & 0xFF;
  // The same place where DrawVisibleStack puts its top counter: for 3 units, 4 right and 2 up. The
  // selected unit is thus drawn over the stack even when it is not the top one, so this must come
  // after DrawStack.
  const int x = o.x + 2 * count - 2, y = o.y - 2 * count + 4;
  DrawCounter(game, screen, kit, x, y, unit);
  kit.DrawBox(x - 1, y + 3, x + 45, y + 47, 3);
  kit.DrawBox(x - 2, y + 2, x + 46, y + 48, 3);
}

// Directions run from 1 to 6 and row 0 of the table only fills the index; any other direction
// draws nothing.
void DrawAttackArrow(const ScreenState& screen, Kit& kit, int x0, int y0, int direction) {
  static constexpr int kOffset[7][2] = {{0, 0},   {10, -18}, {42, -6}, {42, 34},
                                        {10, 46}, {-15, 34}, {-15, -6}};
  kit.SetColourKey(0);
  if (direction >= 1 && direction <= 6) {
    kit.PutImage(x0 + kOffset[direction][0], y0 + kOffset[direction][1],
                 screen.ArrowImages[direction]);
  }
  // Put back to -1 even when no arrow was drawn, so that later images are not affected by the key.
  kit.SetColourKey(-1);
}

void DrawAttackArrows(const Game& game, const ScreenState& screen, Kit& kit) {
  // The count is capped so that the loop cannot run past the last unit number.
  const int last = std::min<int>(game.UnitCount, kMaxUnits);
  for (int n = 1; n <= last; ++n) {
    const int direction = game.AttackOrders[n][2];
    // Zero or less means the unit has no attack arrow.
    if (direction <= 0) continue;
    const UnitRecord& u = game.Units[n];
    const ScreenPoint o = HexOrigin(game, u.Column, u.Row, screen.ScrollX, screen.ScrollY);
    DrawAttackArrow(screen, kit, o.x, o.y, direction);
  }
}

}  // namespace ostrel
