// The keyboard editor of the five hex-numbering parameters.
#include "view/editors/coordinate_editor.h"

#include <array>

#include "base/key_codes.h"
#include "ui/dialogs.h"
#include "ui/screen_save.h"
#include "ui/text_entry.h"
#include "base/text_util.h"
#include "state/hex_label.h"
#include "view/hex_geometry.h"

namespace ostrel {

namespace {

constexpr int kFields = 5;
// Fields count from 1, as in GridParams; the empty label fills slot 0, which this editor leaves
// alone.
constexpr std::array<const char*, kFields + 1> kLabels{
    "", "Prime Offset:", "Row Multi +/-1:", "Even Row/Col Offset", "Odd Row/Col Offset",
    "Column Multi +/-1:"};

int FieldY(int k) { return 240 + 16 * k; }

void DrawField(const Game& game, Kit& kit, int k, bool highlighted) {
  kit.DrawText(480, FieldY(k), RightAlign(game.GridParams[k], 4), 4, highlighted ? 0 : 3);
}

// The numbers of the first and last hex under the current parameters, as a preview of what an edit
// does.
void DrawCornerNumbers(const Game& game, Kit& kit) {
  kit.DrawText(510, 350, HexLabel(game, 0, 0), 4, 0);
  kit.DrawText(550, 350, HexLabel(game, game.MapColumns - 1, game.MapRows - 1), 4, 0);
}

void DrawWindow(const Game& game, Kit& kit) {
  kit.FillBox(300, 200, 600, 370, 0);
  kit.FillBox(302, 202, 598, 368, 3);
  kit.DrawText(320, 208, "Edit Parameters For", 4, 3);
  kit.DrawText(320, 224, "Calculating Map Coordinates", 4, 3);
  for (int k = 1; k <= kFields; ++k) kit.DrawText(330, FieldY(k), kLabels[k], 4, 3);
  kit.DrawText(330, 350, "Press DONE or Cancel", 4, 0);
  // Draws the key letters again over the line above in another ink: "D" is its character 6 counted
  // from 0, so 330 + 8 * 6 = 378, and "C" is character 14, at 442.
  kit.DrawText(378, 350, "D", 3, 0);
  kit.DrawText(442, 350, "C", 3, 0);
  DrawCornerNumbers(game, kit);
  for (int k = 1; k <= kFields; ++k) DrawField(game, kit, k, false);
  DrawField(game, kit, 1, true);
}

// Text entry on field k, started by `key`; returns the step to the next
// field (-1 up, +1 down).
int EnterValue(Game& game, Kit& kit, int k, int key) {
  const int y = FieldY(k);
  kit.DrawText(480, y, "    ", 3, 4);
  // The padded length is also the limit EditField keeps: 12 becomes "  12", and only once
  // Backspace leaves "  1" is there room for another digit.
  std::string text = RightAlign(game.GridParams[k], 4);
  EditField(kit, text, "-0123456789", key, 480, y);
  game.GridParams[k] = static_cast<int16_t>(DecimalValue(text));
  DrawField(game, kit, k, true);
  // EditField ends only on Up or Down, Enter having become Down.
  return key == kKeyUp ? -1 : 1;
}

}  // namespace

void CoordinateEditor(Game& game, const ScreenState& screen, Kit& kit) {
  ScreenSave saved(kit, screen.ScreenStoreHandle);
  kit.HideMouse();
  // Edits go straight into the game, so Cancel needs this copy to put them back, while Done has
  // nothing left to store.
  const std::array<int16_t, 6> backup = game.GridParams;
  DrawWindow(game, kit);

  int k = 1;
  for (bool done = false; !done;) {
    const int shown = k;
    const int key = KeyCode(kit);
    if (key < 0) continue;
    if (key == 'C') {
      for (int i = 1; i <= kFields; ++i) game.GridParams[i] = backup[i];
      done = true;
    } else if (key == 'D') {
      done = true;
    } else if (key == kKeyHome) {
      k = 1;
    } else if (key == kKeyEnd) {
      k = kFields;
    } else if (key == kKeyUp) {
      --k;
    } else if (key == kKeyDown) {
      ++k;
    } else if (key == kKeyBackspace || key == kKeyEsc || key == kKeyMinus) {
      k += EnterValue(game, kit, k, key);
    } else {
      kit.Beep();
    }
    // Wraps both ways: 6 becomes 1 and 0 becomes 5.
    if (k > kFields) k = 1;
    if (k < 1) k = kFields;
    // EnterValue always steps to another field, so a newly entered value also reaches the corner
    // numbers here.
    if (!done && k != shown) {
      DrawField(game, kit, shown, false);
      DrawField(game, kit, k, true);
      DrawCornerNumbers(game, kit);
    }
  }

  // Input still held or queued would otherwise carry over to the screen behind.
  WaitForRelease(kit);
  kit.FlushKeys();
  kit.HideMouse();
  saved.Restore();
  kit.ShowMouse();
}

}  // namespace ostrel
