// One counter in full detail and the unit-type symbol with its size mark.
#include "view/counters.h"

#include "ui/text_entry.h"
#include "base/text_util.h"

namespace ostrel {

namespace {

constexpr int kShadow = 0, kEdge = 4;
constexpr int kNarrowSymbol = 14;  // x + 4 to x + 18: one blank column before x + 20

// Each nationality's ink lies 5 above its face colour, 190 + nationality; case 6 of DrawTypeMarks
// relies on that distance.
int InkOf(const Game& game, int unit) { return 195 + game.Units[unit].Nationality; }

void DrawTypeMarks(Kit& kit, int type, int x, int y, int w, int h, int c) {
  const int cx = x + w / 2, cy = y + h / 2;
  const auto cross = [&] {
    kit.DrawLine(x, y, x + w, y + h, c);
    kit.DrawLine(x, y + h, x + w, y, c);
  };
  switch (type) {
    case 1: cross(); break;
    case 2:  // the parachute's canopy under the cross
      cross();
      kit.PutPixel(cx - 2, y + 12, c);
      kit.PutPixel(cx - 1, y + 12, c);
      kit.PutPixel(cx, y + 13, c);
      kit.PutPixel(cx + 1, y + 12, c);
      kit.PutPixel(cx + 2, y + 12, c);
      break;
    case 3:
      cross();
      kit.FillBox(x, y + 2, x + 3, y + 4, c);
      kit.FillBox(x + w - 3, y + 2, x + w, y + 4, c);
      break;
    case 4: kit.DrawCircle(cx, cy, h / 2 - 2, c); break;
    case 5:
      cross();
      kit.DrawCircle(cx, cy, h / 2 - 2, c);
      break;
    case 6:
      cross();
      // With c from InkOf, c - 5 is the face colour (ink 197, face 192), so this wipes the middle
      // of the cross to make room for the letter.
      kit.FillBox(cx - 4, cy - 7, cx + 4, cy + 7, c - 5);
      kit.DrawText(cx - 3, cy - 7, "c", c, -1);
      // With h = 15 the wiped patch runs from y to y + 14 and cuts the top edge of the box, so the
      // outline is drawn again.
      kit.DrawBox(x, y, x + w, y + h, c);
      break;
    default: break;
  }
}

// Draws above the symbol, between y - 7 and y, so a caller must leave that room over the box.
void DrawSizeMark(Kit& kit, int size, int x, int y, int w, int c) {
  const int cx = x + w / 2;
  switch (size) {
    case 1:
      kit.DrawLine(x + 7, y - 6, x + 7, y - 1, c);
      kit.DrawLine(x + 13, y - 6, x + 13, y - 1, c);
      break;
    case 2:
      kit.DrawLine(cx - 3, y - 7, cx + 3, y - 1, c);
      kit.DrawLine(cx + 3, y - 7, cx - 3, y - 1, c);
      break;
    case 3:
      kit.DrawLine(cx - 4, y - 5, cx - 4, y, c);
      kit.DrawLine(cx, y - 5, cx, y, c);
      kit.DrawLine(cx + 4, y - 5, cx + 4, y, c);
      break;
    default: break;
  }
}

std::string StrengthText(const UnitRecord& u) {
  std::string s = std::to_string(u.Strength);
  // A negative MovesLeft drops the second number: strength 4 with 6 moves gives "4-6", with -1
  // just "4", while 0 still shows as "4-0".
  if (u.MovesLeft > -1) {
    s += '-';
    s += std::to_string(u.MovesLeft);
  }
  return s;
}

}  // namespace

std::string UnitField(const std::array<char, 3>& field) {
  std::string s(field.data(), field.size());
  for (char& ch : s)
    if (ch == '\0') ch = ' ';
  return s;
}

void DrawPlainCounter(Kit& kit, int x, int y, int nationality) {
  // Shadow first: the face then covers all but a strip 2 pixels wide on the right and bottom.
  kit.FillBox(x, y + 2, x + 44, y + 46, kShadow);
  kit.FillBox(x, y + 2, x + 42, y + 44, 190 + nationality);
  kit.DrawLine(x, y + 2, x, y + 46, kEdge);
}

void DrawCounter(const Game& game, const ScreenState& screen, Kit& kit, int x, int y, int unit) {
  if (unit < 0 || unit > kMaxUnits) return;
  const UnitRecord& u = game.Units[unit];
  const int ink = InkOf(game, unit);
  kit.SelectFont(1);
  DrawPlainCounter(kit, x, y, u.Nationality);
  const std::string division = TrimRight(UnitField(u.Division));
  int sx = x + 6;
  if (!division.empty()) {
    // Labels are set from the right: three letters start at x + 20, two at x + 28, and a single
    // one is moved 6 further in, to x + 30.
    int lx = x + 44 - 8 * int(division.size());
    if (division.size() == 1) lx -= 6;
    kit.SelectFont(0);
    kit.DrawText(lx, y + 16, division, ink, -1);
    kit.SelectFont(1);
  } else {
    sx = x + 12;
    const std::string name = TrimRight(UnitField(u.Designation));
    // VerticalText climbs 8 pixels a letter, so starting 4 lower per letter keeps the name
    // centred: three letters sit at y + 26, y + 18 and y + 10, two at y + 22 and y + 14.
    VerticalText(kit, screen.GlyphStoreHandle, x + 3, y + 14 + 4 * int(name.size()), name);
  }
  // A three-letter label starts at x + 20, inside the symbol's box: the
  // symbol narrows to end before it, so that both can be read.
  if (division.size() == 3)
    DrawUnitSymbol(kit, u.UnitType, u.SizeCode, x + 4, y + 15, kNarrowSymbol, 15, ink);
  else
    DrawUnitSymbol(kit, u.UnitType, u.SizeCode, sx, y + 15, 20, 15, ink);
  const std::string s = StrengthText(u);
  // "4-6" starts at sx - 6 + 10 / 2 = sx - 1. Working from sx moves the numbers right together
  // with the symbol when a vertical name takes the left side.
  kit.DrawText(sx - 6 + (40 - 10 * int(s.size())) / 2, y + 31, s, ink, -1);
}

void DrawUnitSymbol(Kit& kit, int type, int size, int x, int y, int w, int h, int colour) {
  kit.DrawBox(x, y, x + w, y + h, colour);
  DrawTypeMarks(kit, type, x, y, w, h, colour);
  DrawSizeMark(kit, size, x, y, w, colour);
}

}  // namespace ostrel
